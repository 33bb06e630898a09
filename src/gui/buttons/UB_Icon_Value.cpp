/*
 * Lays out a text and an icon in one row, in either order, and adds a switch that swaps the icon.
 * Each autoSize() reserves the room that the matching updateUI() fills, so the two must change
 * together.
 */
#include "gui/buttons/UB_Icon_Value.h"

#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

void UB_Icon_Value::setIcon(const std::string& frame)
{
    iconSprite->setSpriteFrame(frame);
}

void UB_Icon_Value::initGUI()
{
    UB_Value::initGUI();
    iconSprite = addSprite();
}

void UB_Icon_Value::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    // Margins lie left, between and right: an icon of 20, a text of 50 and a margin of 10 give
    // 100, with the icon at 10 to 30 and the text at 40 to 90.
    setContentSize({widthOf(valueLabel) + widthOf(iconSprite) + 3 * margin.width,
                    tallestOf(valueLabel, iconSprite) + 2 * margin.height});
}

void UB_Icon_Value::updateUI()
{
    UB_Value::updateUI();
    placeAt(iconSprite, kAnchorLeft, midHeightAt(margin.width));
    placeAt(valueLabel, kAnchorRight, midHeightAt(width() - margin.width));
}

void UB_ValueIcon::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    setContentSize({widthOf(valueLabel) + widthOf(iconSprite) + 2 * margin.width,
                    tallestOf(valueLabel, iconSprite) + 3 * margin.height});
}

void UB_ValueIcon::updateUI()
{
    // The base puts the icon left and the text right; the lines below swap them. The text goes
    // first because the icon snaps to it.
    UB_Icon_Value::updateUI();
    placeAt(valueLabel, kAnchorLeft, midHeightAt(margin.width));
    iconSprite->setAnchorPoint(kAnchorRight);
    GlobalMethods::positionNodeSnapToNodeCenter(iconSprite, valueLabel, E_SIDE::eRight, C_GUI_DEFAULT_EDGE_OFFSET);
}

void UB_Icon_ValueToggle::setToggleIcons(const std::string& onFrame, const std::string& offFrame)
{
    _toggleIconOn = onFrame;
    _toggleIconOff = offFrame;
}

void UB_Icon_ValueToggle::setToggleState(bool on)
{
    setIcon(on ? _toggleIconOn : _toggleIconOff);
    _toggleState = on;
    // Places the new icon, but does not call autoSize().
    updateUI();
}

} // namespace game
