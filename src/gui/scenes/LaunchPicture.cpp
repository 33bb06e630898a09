#include "gui/scenes/LaunchPicture.h"

#include "core/CMain.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Color.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// The sides show the picture again, larger and dimmed, so that they read as the edge of the scene and not as a
/// second picture.
constexpr Color3B kSideTint{110, 110, 130};

/// Beside the picture, the strips of a copy of it that is as wide as the screen. Only the strips are drawn, as the
/// picture hides the rest of the copy.
void addSides(Sprite& picture, const Size& screen)
{
    const Size size = picture.getContentSize();
    const float enlargement = screen.width / (size.width * picture.getScale());
    if (enlargement <= 1.0f)
        return;
    // In the copy's texture: the outer part of each side, and the rows that the screen's height shows of it.
    const Size strip{size.width * (1.0f - 1.0f / enlargement) / 2.0f, size.height / enlargement};
    const float top = (size.height - strip.height) / 2.0f;
    const struct {
        float stripLeft = 0.0f;
        Vec2 anchor;
        float edge = 0.0f;
    } sides[] = {
        {0.0f, kAnchorRight, 0.0f},
        {size.width - strip.width, kAnchorLeft, size.width},
    };
    for (const auto& [stripLeft, anchor, edge] : sides) {
        Sprite* side = Sprite::createWithTexture(picture.getTexture(), Rect({stripLeft, top}, strip));
        side->setScale(enlargement);
        side->setAnchorPoint(anchor);
        side->setPosition({edge, size.height / 2.0f});
        side->setColor(kSideTint);
        picture.addChild(side);
    }
    // They fade with the picture.
    picture.setCascadeOpacityEnabled(true);
}

} // namespace

Sprite* createLaunchPicture(const Size& screen)
{
    Sprite* picture = Sprite::create(CMain::getInstance()->getSplashScreenFile());
    GlobalMethods::sizeToFitHeight(picture, screen.height);
    if (picture->hasPicture())
        addSides(*picture, screen);
    return picture;
}

} // namespace game
