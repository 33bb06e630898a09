#include "map/jewels/IReriravScene.h"

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "engine/nodes/Label.h"
#include "gui/text/AniNodes.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kWidestDescription = 165.0f;
constexpr float kDescriptionFontSize = 13.0f;

} // namespace

bool IReriravNode::init(const Size& size, const Vec2& position, IReriravScene* scene)
{
    setVisible(false);
    setContentSize(size);
    setPosition(position);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    _scene = scene;
    _descriptionWidth = std::min(size.width - 2 * C_GUI_DEFAULT_IN_OFFSET, kWidestDescription);
    _innerWidth = _descriptionWidth - 2 * C_NEW_UI_GLOW_OFFSET;
    initGUI();
    return true;
}

Label* IReriravNode::getDescLabel() const
{
    Label* label = CMain::getLabelWithFont("X", kDescriptionFontSize);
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

IReriravDelegate* IReriravNode::getController() const
{
    return _scene ? _scene->getCurrentController() : nullptr;
}

} // namespace game
