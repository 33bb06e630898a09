/*
 * Builds a menu item from an optional label, icon and stretched background and lays it out again
 * when the text or the icon's side changes. Such changes go through recalcLayout(), which sets the
 * measured content as the item's size, and the setContentSize() override then places the parts. A
 * caller may also set a larger size directly; the parts are centred in it until the next
 * recalcLayout() fits the item to its content again.
 */
#include "gui/buttons/MenuItemLabelIconOpacity.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSpacing = 10.0f;
// Applied on both sides: a picture 100 wide keeps 45 at each end and stretches the 10 between.
constexpr float kBorderShare = 0.45f;

} // namespace

MenuItemLabelIconOpacity* MenuItemLabelIconOpacity::create(Label* label, const std::string& iconFrame,
                                                           const std::string& backgroundFrame,
                                                           const MenuCallback& callback, float value)
{
    return makeWith<MenuItemLabelIconOpacity>(&MenuItemLabelIconOpacity::initButton, label, iconFrame, backgroundFrame,
                                              callback, value);
}

bool MenuItemLabelIconOpacity::initButton(Label* label, const std::string& iconFrame,
                                          const std::string& backgroundFrame, const MenuCallback& callback, float value)
{
    if (!initWithCallback(callback))
        return false;
    extraValue = value;
    // Added before the label and the icon, so that it lies behind them.
    if (!backgroundFrame.empty())
        addBackground(backgroundFrame);
    if (label) {
        _label = label;
        addChild(_label);
    }
    if (!iconFrame.empty()) {
        _icon = Sprite::createWithSpriteFrameName(iconFrame);
        addChild(_icon);
    }
    recalcLayout();
    return true;
}

void MenuItemLabelIconOpacity::addBackground(const std::string& frame)
{
    _background = Scale9Sprite::createWithSpriteFrameName(frame);
    const Size border = _background->getContentSize() * kBorderShare;
    _background->setInsets({border.width, border.width, border.height, border.height});
    addChild(_background);
}

void MenuItemLabelIconOpacity::setString(const std::string& text)
{
    if (!_label)
        return;
    _label->setString(text);
    recalcLayout();
}

void MenuItemLabelIconOpacity::setIconSide(E_SIDE side)
{
    if (side == _iconSide)
        return;
    _iconSide = side;
    recalcLayout();
}

void MenuItemLabelIconOpacity::recalcLayout()
{
    setContentSize(measureContent());
}

// An icon of 30x20 and a label of 80x25 give 120x25 with the spacing. Without either part the size
// is zero.
Size MenuItemLabelIconOpacity::measureContent() const
{
    if (_icon && _label)
        return {widthOf(_icon) + widthOf(_label) + kSpacing, tallestOf(_icon, _label)};
    if (_icon)
        return _icon->getContentSize();
    return _label ? _label->getContentSize() : Size();
}

void MenuItemLabelIconOpacity::setContentSize(const Size& size)
{
    // Comes first because placePair() reads the new size back through getContentSize().
    DimmingMenuItem::setContentSize(size);
    if (_icon && _label)
        placePair();
    else if (_icon)
        placeAt(_icon, kAnchorCenter, size.center());
    else if (_label)
        placeAt(_label, kAnchorCenter, size.center());

    if (_background) {
        _background->setContentSize(size);
        _background->setPosition(size.center());
    }
}

// Centres the pair as one block: content 120 wide in an item 200 wide starts at x 40, and after a
// first part 30 wide the second starts at 80.
void MenuItemLabelIconOpacity::placePair()
{
    Node* first = _icon;
    Node* second = _label;
    // Any side other than eLeft puts the icon after the label, eAbove and eBelow included.
    if (_iconSide != E_SIDE::eLeft)
        std::swap(first, second);
    const Vec2 start = getContentSize().center() - Vec2(measureContent().width / 2, 0.0f);
    placeAt(first, kAnchorLeft, start);
    placeAt(second, kAnchorLeft, start + Vec2(widthOf(first) + kSpacing, 0.0f));
}

} // namespace game
