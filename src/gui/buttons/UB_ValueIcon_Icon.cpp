/*
 * Two-part buttons that combine texts and icons, each class changing the layout of the one it
 * derives from. autoSize() hands the width of both parts to sizeToParts(), and updateUI() places
 * the nodes from the stored widths. Where a class widens the button by twice the glow, its
 * positions shift inwards by one glow. Each updateUI() runs the base's first and then overrides
 * the places that differ.
 */
#include "gui/buttons/UB_ValueIcon_Icon.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGlow = C_NEW_UI_GLOW_OFFSET;

// Hiding alone would leave the old picture's size in the measurements, so an empty name also
// clears texture and rectangle.
void showOrDrop(Sprite& icon, const std::string& frame)
{
    icon.setVisible(!frame.empty());
    if (frame.empty()) {
        icon.setTexture(nullptr);
        icon.setTextureRect({});
    } else {
        icon.setSpriteFrame(frame);
    }
}

} // namespace

void UB_ValueIcon_Icon::setIcons(const std::string& leftFrame, const std::string& rightFrame)
{
    showOrDrop(*leftIcon, leftFrame);
    showOrDrop(*rightIcon, rightFrame);
    // Virtual, so a subclass sizes itself by its own rules. It replaces a margin set earlier, so a
    // caller with another margin calls autoSize() afterwards.
    autoSize(kDefaultMargin);
}

void UB_ValueIcon_Icon::initGUI()
{
    UB_Template_RedOrange::initGUI();
    leftLabel = addLabel(fontSize);
    leftIcon = addSprite();
    rightIcon = addSprite();
}

void UB_ValueIcon_Icon::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    sizeToParts(partAround(leftIcon, leftLabel), partAround(rightIcon), contentHeight(), {2 * kGlow, 0});
}

void UB_ValueIcon_Icon::updateUI()
{
    UB_Template_RedOrange::updateUI();
    leftLabel->setAlignment(TextHAlignment::eLeft);
    placeAt(leftLabel, kAnchorLeft, midHeightAt(margin.width + kGlow));
    placeAt(leftIcon, kAnchorRight, midHeightAt(getLeftPartWidth() - margin.width + kGlow));
    // With parts of 60 and 40 and a glow of 4 the button is 108 wide, and the icon's centre lands
    // at 84: the middle of the right part, moved by one glow.
    rightIcon->setPosition(midHeightAt(width() - getRightPartWidth() / 2 - kGlow));
}

float UB_ValueIcon_Icon::contentHeight() const
{
    return tallestOf(leftIcon, rightIcon, leftLabel);
}

void UB_ValueIcon_ValueIcon::initGUI()
{
    UB_ValueIcon_Icon::initGUI();
    rightLabel = addLabel(fontSize);
}

void UB_ValueIcon_ValueIcon::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    sizeToParts(partAround(leftIcon, leftLabel), partAround(rightIcon, rightLabel), contentHeight(), {2 * kGlow, 0});
}

void UB_ValueIcon_ValueIcon::updateUI()
{
    UB_ValueIcon_Icon::updateUI();
    // The text ends at the middle of the right part and the icon starts one margin after it. Parts
    // of 100 and 80 put that middle at 140.
    const float middle = getLeftPartWidth() + getRightPartWidth() / 2;
    rightLabel->setPosition(midHeightAt(middle - widthOf(rightLabel) / 2));
    rightIcon->setPosition(midHeightAt(middle + margin.width + widthOf(rightIcon) / 2));
}

void UB_IconValue_IconValue::updateUI()
{
    UB_ValueIcon_ValueIcon::updateUI();
    placeAt(leftIcon, kAnchorLeft, midHeightAt(margin.width + kGlow));
    leftLabel->setAlignment(TextHAlignment::eRight);
    placeAt(leftLabel, kAnchorRight, midHeightAt(getLeftPartWidth() - margin.width + kGlow));
    placeAt(rightIcon, kAnchorRight, midHeightAt(width() - margin.width - kGlow));
    rightLabel->setAlignment(TextHAlignment::eLeft);
    // Needs the icon placed first: its anchor is on the right, so position minus width is its left
    // edge. An icon of 20 ending at 190 with a margin of 10 makes the text end at 160.
    placeAt(rightLabel, kAnchorRight, midHeightAt(rightIcon->getPositionX() - widthOf(rightIcon) - margin.width));
}

void UB_Value_ValueIcon::initGUI()
{
    UB_ValueIcon_ValueIcon::initGUI();
    // setIcons() with a left name shows it again, so pass an empty one here.
    leftIcon->setVisible(false);
}

void UB_Value_ValueIcon::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    sizeToParts(partAround(leftLabel), partAround(rightIcon, rightLabel), contentHeight(), {0, 2 * kGlow});
}

void UB_Value_ValueIcon::updateUI()
{
    UB_ValueIcon_ValueIcon::updateUI();
    // The base has anchored this label at its left edge; centring it needs the anchor changed too.
    placeAt(leftLabel, kAnchorCenter, midHeightAt(getLeftPartWidth() / 2 + kGlow));
    rightLabel->setPosition(midHeightAt(getLeftPartWidth() + margin.width + widthOf(rightLabel) / 2 - kGlow));
    rightIcon->setPosition(midHeightAt(width() - widthOf(rightIcon) / 2 - margin.width - kGlow));
}

} // namespace game
