/*
 * Edits a UTF-8 string that is decoded to code points for each change, so that cuts and deletions
 * never split a character's bytes. Touches decide which box is the shared _keyboardOwner, and the
 * key and text handlers act only in that box. Every change of _text is followed by showText, which
 * brings the two labels in line with it.
 */
#include "engine/nodes/EditBox.h"

#include "engine/base/Utf8.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/View.h"

namespace engine {

namespace {

/// Upper case of the Latin letters, the accented ones of the first block among them.
char32_t toCapital(char32_t c)
{
    // The distance is 32 in both ranges, so U+00E9 becomes U+00C9.
    constexpr char32_t kCaseDistance = U'a' - U'A';
    constexpr char32_t kDivisionSign = U'\u00F7';
    if (c >= U'a' && c <= U'z')
        return c - kCaseDistance;
    // The division sign sits among the small letters, but 32 below it is the multiplication sign.
    // U+00FF is left out because its capital lies outside this block.
    if (c >= U'\u00E0' && c <= U'\u00FE' && c != kDivisionSign)
        return c - kCaseDistance;
    return c;
}

/// What typing may add: a single line holds no line breaks nor other control characters.
std::u32string typeable(std::u32string_view typed, EditBox::InputFlag flag)
{
    constexpr char32_t kFirstPrintable = U' ';
    constexpr char32_t kDelete = U'\u007F';
    std::u32string kept;
    for (const char32_t c : typed) {
        if (c < kFirstPrintable || c == kDelete)
            continue;
        kept += flag == EditBox::InputFlag::eAllCharactersInCapitals ? toCapital(c) : c;
    }
    return kept;
}

} // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background, const std::string& fontFile)
{
    return makeAutoreleased<EditBox>(size, background, fontFile);
}

EditBox::EditBox(const Size& size, Scale9Sprite* background, const std::string& fontFile)
    : _background(background), _textLabel(Label::createWithBMFont(fontFile, "")),
      _placeholderLabel(Label::createWithBMFont(fontFile, ""))
{
    setAnchorPoint(kAnchorCenter);
    addChild(_background);
    addChild(_placeholderLabel);
    addChild(_textLabel);
    // Comes after the children are set, since the override places them in the middle of the box.
    setContentSize(size);
    showText();

    TouchListener* touches = TouchListener::createFor(this);
    touches->setSwallowTouches(true);
    addEventListener(touches);

    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyPressed = std::bind_front(&EditBox::onKeyPressed, this);
    keys->onTextEntered = std::bind_front(&EditBox::onTextEntered, this);
    addEventListener(keys);
}

EditBox::~EditBox()
{
    // Keeps the shared owner pointer from outliving this box; if another box is the owner, nothing
    // changes.
    takeKeyboard(false);
}

void EditBox::setText(const std::string& text)
{
    std::u32string characters = utf::toCodePoints(text);
    // The limit counts code points, not bytes: with a limit of 3, four accented letters are cut to
    // three, though they take two bytes each. The input flag and the filter for typed characters
    // play no part here.
    if (_maxLength > 0 && characters.size() > _maxLength)
        characters.resize(_maxLength);
    _text = utf::fromCodePoints(characters);
    showText();
}

void EditBox::setPlaceHolder(const std::string& text)
{
    _placeholderLabel->setString(text);
}

const std::string& EditBox::getPlaceHolder() const
{
    return _placeholderLabel->getString();
}

void EditBox::setFontSize(float size)
{
    _textLabel->setFontSize(size);
}

void EditBox::setPlaceholderFontSize(float size)
{
    _placeholderLabel->setFontSize(size);
}

void EditBox::setMaxLength(std::size_t characters)
{
    _maxLength = characters;
    // Setting the current text again cuts it to the new limit at once.
    setText(_text);
}

void EditBox::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (!enabled)
        takeKeyboard(false);
}

void EditBox::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    const Vec2 middle = size.center();
    if (_background) {
        _background->setContentSize(size);
        _background->setPosition(middle);
    }
    if (_textLabel)
        _textLabel->setPosition(middle);
    if (_placeholderLabel)
        _placeholderLabel->setPosition(middle);
}

bool EditBox::onTouchBegan(Touch* touch, Event*)
{
    // Claiming the touch does not yet give the keyboard; onTouchEnded does that if the finger is
    // lifted inside the box.
    if (contains(*touch) && _enabled && isVisibleInTree())
        return true;
    // A tap elsewhere ends the typing here.
    takeKeyboard(false);
    return false;
}

void EditBox::onTouchEnded(Touch* touch, Event*)
{
    takeKeyboard(_enabled && contains(*touch));
}

bool EditBox::contains(const Touch& touch) const
{
    // In node space the box starts at (0,0) whatever its anchor, position or scale.
    return Rect(Vec2(), getContentSize()).contains(convertToNodeSpace(touch.getLocation()));
}

void EditBox::onKeyPressed(KeyCode key, Event* event)
{
    if (key != KeyCode::eBackspace || !hasKeyboard() || !_enabled)
        return;
    // Backspace belongs to the typing box even when there is nothing left to delete, so it is
    // stopped before the check for empty text.
    event->stopPropagation();
    std::u32string characters = utf::toCodePoints(_text);
    if (characters.empty())
        return;
    characters.pop_back();
    _text = utf::fromCodePoints(characters);
    showText();
}

void EditBox::onTextEntered(const std::string& text, Event* event)
{
    if (!hasKeyboard() || !_enabled)
        return;
    event->stopPropagation();
    std::u32string characters = utf::toCodePoints(_text) + typeable(utf::toCodePoints(text), _inputFlag);
    // Text that does not fit is cut, not refused: with a limit of 5, "abc" followed by "def" gives
    // "abcde".
    if (_maxLength > 0 && characters.size() > _maxLength)
        characters.resize(_maxLength);
    _text = utf::fromCodePoints(characters);
    showText();
}

void EditBox::takeKeyboard(bool take)
{
    const bool wasTyping = _keyboardOwner != nullptr;
    // Only the owner can give the keyboard up, so a tap that misses this box does not take it from
    // another. If a box takes it straight from another, somebody was typing before and after, and
    // the view is not called.
    if (take)
        _keyboardOwner = this;
    else if (hasKeyboard())
        _keyboardOwner = nullptr;
    // The window gives typed text only while some box has the keyboard.
    if (const bool typing = _keyboardOwner != nullptr; typing != wasTyping)
        View::getInstance()->setTextInput(typing);
}

void EditBox::showText()
{
    _textLabel->setString(_text);
    // Exactly one of the two labels is visible at a time.
    _textLabel->setVisible(!_text.empty());
    _placeholderLabel->setVisible(_text.empty());
}

} // namespace engine
