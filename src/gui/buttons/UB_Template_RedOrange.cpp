/*
 * Keeps the widths of a button's left and right part and derives the button's size from them. A
 * subclass measures its content with partAround(), passes the results to sizeToParts() and later
 * places its nodes by the stored widths.
 */
#include "gui/buttons/UB_Template_RedOrange.h"

#include "engine/nodes/Label.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

void UB_Template_RedOrange::setInnerWidth(float left, float right)
{
    _leftPartWidth = left;
    _rightPartWidth = right;
    // Keeps the present height, so autoSize() comes first; a later autoSize() overwrites these
    // widths.
    setContentSize({left + right, height()});
}

float UB_Template_RedOrange::partAround(const Node* item) const
{
    return widthOf(item) + 2 * margin.width;
}

float UB_Template_RedOrange::partAround(const Node* first, const Node* second) const
{
    // Half a margin lies between the two.
    return widthOf(first) + widthOf(second) + 2.5f * margin.width;
}

// `extra` enlarges the button but not the stored parts: parts of 60 and 40 with an extra width of
// 8 make a button 108 wide.
void UB_Template_RedOrange::sizeToParts(float left, float right, float contentHeight, Size extra)
{
    _leftPartWidth = left;
    _rightPartWidth = right;
    setContentSize(Size(left + right, contentHeight + 2 * margin.height) + extra);
}

void UB_Value_Value::initGUI()
{
    UB_Template_RedOrange::initGUI();
    leftLabel = addLabel(fontSize);
    rightLabel = addLabel(fontSize);
}

void UB_Value_Value::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    sizeToParts(partAround(leftLabel), partAround(rightLabel), tallestOf(leftLabel, rightLabel));
}

void UB_Value_Value::updateUI()
{
    UB_Template_RedOrange::updateUI();
    leftLabel->setPosition(midHeightAt(getLeftPartWidth() / 2));
    // Measured from the right edge, half a part inwards.
    rightLabel->setPosition(midHeightAt(width() - getRightPartWidth() / 2));
}

} // namespace game
