#include "gui/scenes/LaunchPicture.h"

#include "core/CMain.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Color.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// The backdrop is the picture again, dimmed, so that it reads as the edge of the scene and not as a second picture.
constexpr Color3B kBackdropTint{110, 110, 130};
constexpr int kBehind = -1;

/// Behind the picture, a copy of it that covers the whole screen.
void addBackdrop(Sprite& picture, const Size& screen)
{
    const Size size = picture.getContentSize();
    if (size.width * picture.getScale() >= screen.width)
        return;
    Sprite* backdrop = Sprite::createWithTexture(picture.getTexture());
    backdrop->setScale(screen.width / size.width / picture.getScale());
    backdrop->setPosition(size.center());
    backdrop->setColor(kBackdropTint);
    picture.addChild(backdrop, kBehind);
    // It fades with the picture.
    picture.setCascadeOpacityEnabled(true);
}

} // namespace

Sprite* createLaunchPicture(const Size& screen)
{
    Sprite* picture = Sprite::create(CMain::getInstance()->getSplashScreenFile());
    GlobalMethods::sizeToFitHeight(picture, screen.height);
    if (picture->hasPicture())
        addBackdrop(*picture, screen);
    return picture;
}

} // namespace game
