#pragma once

#include "engine/input/Event.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Label;
class Scale9Sprite;
class Touch;

/// A one-line text field on a nine-slice background, anchored at its middle. A tap inside gives it the keyboard and a
/// tap anywhere else takes the keyboard away; while it has the keyboard, typed text is added at the end and the
/// backspace key takes off the last character. The placeholder shows while the text is empty.
class EditBox : public Node {
public:
    enum class InputFlag { eAsTyped, eAllCharactersInCapitals };

    /// The background fills the given size; the texts are drawn in the given bitmap font.
    static EditBox* create(const Size& size, Scale9Sprite* background, const std::string& fontFile);
    EditBox(const Size& size, Scale9Sprite* background, const std::string& fontFile);
    ~EditBox() override;

    // The text and what shows in its place.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const;
    void setFontSize(float size);
    void setPlaceholderFontSize(float size);
    Label* getTextLabel() const { return _textLabel; }
    Label* getPlaceholderLabel() const { return _placeholderLabel; }

    // What typing may enter.
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    /// In characters; 0 is no limit. Text set by the program is cut to it as well.
    void setMaxLength(std::size_t characters);
    std::size_t getMaxLength() const { return _maxLength; }

    // The keyboard.
    /// A disabled box ignores taps and typing, and gives up the keyboard.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// One box at a time has it.
    bool hasKeyboard() const { return _keyboardOwner == this; }

    void setContentSize(const Size& size) override;

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch*, Event*) {}
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch*, Event*) {}

private:
    bool contains(const Touch& touch) const;
    void onKeyPressed(KeyCode key, Event* event);
    void onTextEntered(const std::string& text, Event* event);
    void showText();
    void takeKeyboard(bool take);

    RefPtr<Scale9Sprite> _background;
    RefPtr<Label> _textLabel;
    RefPtr<Label> _placeholderLabel;
    std::string _text;
    InputFlag _inputFlag = InputFlag::eAsTyped;
    std::size_t _maxLength = 0;
    bool _enabled = true;
    static inline const EditBox* _keyboardOwner = nullptr;
};

} // namespace engine
