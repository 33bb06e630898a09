/*
 * Makes a map arrow button from a faint, scaled sprite and turns a press into a scroll to the
 * upper or lower gate. One picture serves both directions, and the same flag picks the flip and
 * the scroll. Press feedback fades the whole item, and the sprite follows because opacity
 * cascades.
 */
#include "map/widgets/Button_MapArrow.h"

#include "engine/base/Assert.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/buttons/DimmingMenuItem.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapWidgetLook.h"

namespace game {

using namespace engine;

namespace {

const char* const kArrowFrame = "gui_arrow_big.png";
constexpr float kArrowScaleX = 0.25f;
constexpr float kArrowScaleY = 0.3f;
/// The arrow stays faint over the map.
constexpr std::uint8_t kArrowOpacity = 80;

} // namespace

Button_MapArrow* Button_MapArrow::create(Scene_Map* scene, bool up)
{
    return makeWith<Button_MapArrow>(&Button_MapArrow::initWithDirection, scene, up);
}

bool Button_MapArrow::initWithDirection(Scene_Map* scene, bool up)
{
    if (!initWithCallback([this](Ref*) { onPressed(); }))
        return false;
    setAnchorPoint(Vec2{});
    setCascadeOpacityEnabled(true);

    Sprite* arrow = Sprite::create(kArrowFrame);
    arrow->setAnchorPoint(Vec2{});
    arrow->setScale(kArrowScaleX, kArrowScaleY);
    arrow->setOpacity(kArrowOpacity);
    arrow->setCascadeOpacityEnabled(true);
    const Size size = arrow->getContentSize();
    // The sprite's scale does not change the item's size, so it is worked out here: a 200 by 100
    // picture gives 50 by 30.
    setContentSize({size.width * kArrowScaleX, size.height * kArrowScaleY});
    addChild(arrow);

    _up = up;
    _scene = scene;
    // With the anchor at the bottom edge, the flip draws a down arrow below its position, not
    // above it.
    if (!up)
        setScaleY(-1.0f);
    return true;
}

void Button_MapArrow::onPressed()
{
    WREN_ASSERT(_scene);
    if (_up)
        _scene->scrollToUpGate();
    else
        _scene->scrollToDownGate();
}

void Button_MapArrow::selected()
{
    MenuItem::selected();
    NodeAnimator::nodeFadeTo(this, DimmingMenuItem::kDimmedOpacity, nullptr, /*animated=*/true);
}

void Button_MapArrow::unselected()
{
    MenuItem::unselected();
    NodeAnimator::nodeFadeTo(this, kOpaque, nullptr, /*animated=*/true);
}

void Button_MapArrow::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showMapButtonEnabled(this, enabled);
}

} // namespace game
