/*
 * Builds a round button from two table lookups: a style picks the background, an icon type picks
 * the symbol and its offset. initGUI() creates the sprites and, while the static sizes are still
 * empty, measures the round and the wide background into them. autoSize() turns those sizes, the
 * background's scale and the extra node into the content size, and updateUI() places symbol and
 * extra node by the same numbers. So initGUI() comes first, then style, symbol and extra node,
 * then autoSize().
 */
#include "gui/buttons/UB_Circle.h"

#include "core/CMain.h"
#include "core/constants/AssetNames.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

namespace {

using Icon = E_CIRCLE_ICON_TYPE;
using Style = E_CIRCLE_BUTTON_STYLE;

struct IconRow {
    Icon key{};
    const char* frame = nullptr;
    /// Brings a lopsided symbol to where it looks centred.
    Vec2 offset{};
};

// A type without a row, such as eNil, gets the empty tile and no offset.
constexpr IconRow kIcons[] = {
    {Icon::eCancel, "circleIconCancel.png"},
    {Icon::eConfirm, "circleIconConfirm.png"},
    {Icon::eDownload, "circleIconDownload.png"},
    {Icon::eForward, "circleIconForward.png", {1, 0}},
    {Icon::eHelp, "circleIconHelp.png"},
    {Icon::eJewel, "circleIconJewel.png"},
    {Icon::eMagicBox, "circleIconMagicBox.png", {-2, 0}},
    {Icon::eMailbox, "circleIconMailbox.png"},
    {Icon::eMap, "circleIconMap.png"},
    {Icon::eNecklace, "circleIconNecklace.png"},
    {Icon::eOption, "circleIconOption.png"},
    {Icon::ePause, "circleIconPause.png"},
    {Icon::ePlay, "circleIconPlay.png", {1, 0}},
    {Icon::eRestart, "circleIconRestart.png"},
};

struct StyleRow {
    Style key;
    const char* frame;
    bool wide;
};

constexpr StyleRow kStyles[] = {
    {Style::eBlue, "circleButtonBlue.png", false},
    {Style::eGreen, "circleButtonGreen.png", false},
    {Style::eBlueWide, "circleButtonBlueEx.png", true},
    {Style::eGreenWide, "circleButtonGreenEx.png", true},
};

/// How much of the extra node fits on a wide background that is not stretched.
constexpr float kBuiltInExtraWidth = 10.0f;
constexpr float kEnergyFontSize = 15.0f;
constexpr float kEnergyIconScale = 0.75f;

} // namespace

// The container is as wide as number and icon side by side, and autoSize() reserves that width
// when this is the extra node. The label is placed first because the icon snaps to its right side.
Node* UB_Circle::getDefaultNodeEnergy(int cost)
{
    Label* label = CMain::getLabelWithFont(std::to_string(cost), kEnergyFontSize);
    Sprite* icon = Sprite::createWithSpriteFrameName("energy_currency.png");
    icon->setScale(kEnergyIconScale);

    Node* node = Node::create();
    node->setContentSize({widthOf(label) + widthOf(icon), tallestOf(label, icon)});
    node->setAnchorPoint(kAnchorCenter);
    node->addChild(label);
    node->addChild(icon);
    GlobalMethods::positionNodeToCornerParent(label, node, E_CORNER::eMiddleLeft, 0.0f);
    GlobalMethods::positionNodeSnapToNodeCenter(icon, label, E_SIDE::eRight, 0.0f);
    return node;
}

UB_Circle* UB_Circle::createBlue(Icon icon, const MenuCallback& onPress, const Size& margin)
{
    auto* button = UniversalButton::create<UB_Circle*>(/*labelSize=*/0.0f, onPress);
    if (!button)
        return nullptr;
    // The style goes before autoSize(), which picks the size by _isWide.
    button->setStyle(Style::eBlue);
    button->setIcon(icon);
    button->autoSize(margin);
    return button;
}

void UB_Circle::setIcon(Icon type)
{
    if (type == _iconType)
        return;
    const IconRow* row = findRow(kIcons, type);
    iconSprite->setSpriteFrame(row ? row->frame : C_GAME_BATCH_TILE_EMPTY);
    _iconOffset = row ? row->offset : Vec2();
    _iconType = type;
}

void UB_Circle::setStyle(Style style)
{
    if (style == _buttonStyle)
        return;
    const StyleRow* row = findRow(kStyles, style);
    setBackgroundFrame(row ? row->frame : C_GAME_BATCH_TILE_EMPTY);
    _isWide = row && row->wide;
    _buttonStyle = style;
    if (_isWide) {
        // Only a strip just right of the round part stretches.
        const float vertical = _standardSize.height / 2 - 1;
        // With a round part 60 wide and a background 100 wide, the insets are 61 and 38, which
        // leaves a strip of 1.
        background->setInsets({_standardSize.width + 1, _wideSize.width - _standardSize.width - 2, vertical, vertical});
    }
}

void UB_Circle::setExtra(Node* node)
{
    // The old node stays referenced until it has left its parent. Passing the current node again
    // removes it and adds it back.
    const RefPtr<Node> previous = std::exchange(extraNode, node);
    if (previous)
        previous->removeFromParent();
    if (extraNode)
        addChild(extraNode);
}

void UB_Circle::autoScaleBackground()
{
    GlobalMethods::sizeToFitSmallestDiff(background, iconSprite->getContentSize() + margin * 2);
}

void UB_Circle::initGUI()
{
    UniversalButton::initGUI();
    iconSprite = addSprite();
    if (_standardSize == Size() || _wideSize == Size())
        measureStyles();
}

void UB_Circle::measureStyles()
{
    setStyle(Style::eBlue);
    _standardSize = background->getContentSize();
    setStyle(Style::eBlueWide);
    _wideSize = background->getContentSize();
    // Ends without a style, like a button that had nothing to measure.
    setStyle(Style::eNil);
}

void UB_Circle::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    const float scale = background->getScale();
    // A wide background of 100, a scale of 1 and an extra node 30 wide give 100 - 10 + 30 = 120.
    if (_isWide && extraNode)
        setContentSize(
            {(_wideSize.width - kBuiltInExtraWidth) * scale + widthOf(extraNode), _standardSize.height * scale});
    else
        setContentSize((_isWide ? _wideSize : _standardSize) * scale);
}

void UB_Circle::updateUI()
{
    UniversalButton::updateUI();
    const float scale = background->getScale();
    const Size roundPart = _standardSize * scale;
    // Centred on the round part, not on the whole button, so a wide style does not move the
    // symbol. The offset is added unscaled.
    iconSprite->setPosition(roundPart.center() + _iconOffset);
    if (!extraNode)
        return;

    extraNode->setVisible(_isWide);
    if (_isWide) {
        // A button 120 wide on a background of 100 stretches by 20, so the node sits 10 past the
        // round part, plus the glow offset.
        const float stretch = width() - _wideSize.width * scale;
        extraNode->setPosition(midHeightAt(C_NEW_UI_GLOW_OFFSET + roundPart.width + stretch / 2));
    }
}

} // namespace game
