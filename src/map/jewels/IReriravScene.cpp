/*
 * Common base of the jewel screen's panels. init() fixes the geometry and derives the text widths,
 * then calls initGUI(), where a panel can build its content with the label and button helpers
 * below.
 */
#include "map/jewels/IReriravScene.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "gui/buttons/UB_Value.h"
#include "gui/text/AniNodes.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kWidestDescription = 165.0f;
constexpr float kDescriptionFontSize = 13.0f;
constexpr float kButtonFontSize = 16.0f;
constexpr Size kButtonMargin{C_GUI_DEFAULT_EDGE_OFFSET, 0.75f * C_GUI_DEFAULT_EDGE_OFFSET};
constexpr float kButtonInset = C_GUI_DEFAULT_IN_OFFSET + C_NEW_UI_GLOW_OFFSET;

} // namespace

bool IReriravNode::init(const Size& size, const Vec2& position, IReriravScene* scene)
{
    setVisible(false);
    setContentSize(size);
    setPosition(position);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    _scene = scene;
    // Wide panels are capped at 165; narrower ones keep their own width less an offset on both
    // sides.
    _descriptionWidth = std::min(size.width - 2 * C_GUI_DEFAULT_IN_OFFSET, kWidestDescription);
    _innerWidth = _descriptionWidth - 2 * C_NEW_UI_GLOW_OFFSET;
    // Comes last, because the helpers rely on the widths and getController() on _scene.
    initGUI();
    return true;
}

Label* IReriravNode::getDescLabel() const
{
    Label* label = GameText::getLabelWithFont("X", kDescriptionFontSize);
    label->setAnchorPoint(kAnchorBottom);
    label->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    label->setMaxLineWidth(_descriptionWidth);
    return label;
}

AniNodes_Label* IReriravNode::createDescription() const
{
    AniNodes_Label* description = AniNodes_Label::create(getDescLabel(), getDescLabel());
    description->setAnimationType(E_LABEL_ANIMATED_TYPE::eFadeOutThenIn);
    description->setAnchorPoint(kAnchorBottom);
    return description;
}

UB_Value* IReriravNode::createActionButton(const char* textKey, const MenuCallback& onPress)
{
    auto* button = UniversalButton::create<UB_Value*>(kButtonFontSize, onPress);
    button->setBackground_Green();
    button->setValue(textKey, /*translate=*/true);
    button->autoSize(kButtonMargin);
    // A short text is stretched to the inner width and a long one keeps its size: with an inner
    // width of 150, a button of 90 grows to 150 and one of 180 stays. This precedes the
    // positioning, which then works with the final size.
    if (button->getContentSize().width < _innerWidth)
        button->setContentSize({_innerWidth, button->getContentSize().height});
    GlobalMethods::positionNodeToCornerParent(button, this, E_CORNER::eMiddleBottom, kButtonInset);
    return button;
}

IReriravDelegate* IReriravNode::getController() const
{
    // Asked of the scene on each call, since the controller can be replaced while the panel lives.
    return _scene ? _scene->getCurrentController() : nullptr;
}

} // namespace game
