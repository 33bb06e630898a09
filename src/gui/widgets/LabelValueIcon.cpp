/*
 * Builds an empty label and an empty sprite, which the setters fill without moving them. Only
 * autosize() measures and places the two, so it has to run again after a change of text or
 * picture.
 */
#include "gui/widgets/LabelValueIcon.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

LabelValueIcon* LabelValueIcon::createWithFontSize(float fontSize)
{
    return make<LabelValueIcon>(fontSize);
}

bool LabelValueIcon::init(float fontSize)
{
    _label = GameText::getLabelWithFont("", fontSize);
    addChild(_label);
    _icon = Sprite::create();
    addChild(_icon);
    return true;
}

void LabelValueIcon::setValue(const std::string& text, bool translate)
{
    _label->setString(translate ? GameText::getTranslation(text) : text);
}

void LabelValueIcon::setIcon(const std::string& frameName)
{
    _icon->setSpriteFrame(frameName);
}

void LabelValueIcon::autosize()
{
    const Size size{widthOf(_label) + widthOf(_icon), tallestOf(_label, _icon)};
    setContentSize(size);
    _icon->setAnchorPoint(kAnchorRight);
    // With a label 40 wide and an icon 20 wide, the label's left edge lands at x = -30. The icon
    // is then placed against the label, so the label goes first.
    placeAt(_label, kAnchorLeft, {-size.width / 2, size.height / 2});
    GlobalMethods::positionNodeSnapToNodeCenter(_icon, _label, E_SIDE::eRight, C_GUI_DEFAULT_EDGE_OFFSET);
}

} // namespace game
