/*
 * Feeds taps, text and backspaces through the application and checks what an edit box makes of
 * them. A tap inside gives the box the keyboard, a tap elsewhere takes it away, and typing counts
 * only in between. The tests also cover the filtering of input, the placeholder, boxes that are
 * disabled or hidden, and two boxes that compete for the keyboard.
 */
#include "engine/nodes/EditBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/WidgetTest.h"
#include "engine/render/View.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr Vec2 kInside{60, 60};
// Clear of the box, which spans x from 20 to 100 and y from 45 to 75. The last test puts a second
// box here.
constexpr Vec2 kOutside{200, 20};

/// A box of 80 x 30 around kInside. Input goes the way the desktop window hands it on, through the application.
class EditBoxTest : public WidgetTest {
protected:
    // The member initialisers run before this body, so box already exists.
    EditBoxTest() { box->setPosition(kInside); }

    struct Host : Application {
        bool onLaunch() override { return true; }
    };

    void tapAt(Vec2 point)
    {
        host.handleEvent({.type = ViewEvent::Type::eTouchBegan, .location = point});
        host.handleEvent({.type = ViewEvent::Type::eTouchEnded, .location = point});
    }
    void type(const std::string& text) { host.handleEvent({.type = ViewEvent::Type::eTextEntered, .text = text}); }
    void backspace() { host.handleEvent({.type = ViewEvent::Type::eBackspacePressed}); }

    Host host;
    EditBox* box = show(EditBox::create({80, 30}, Scale9Sprite::create(), "BoldShadow_Small.fnt"));
};

TEST_F(EditBoxTest, TakesTypingOnlyBetweenATapInsideAndATapElsewhere)
{
    // Nobody has the keyboard yet, so this text must not turn up later either.
    type("lost");
    EXPECT_EQ(box->getText(), "");
    EXPECT_FALSE(View::getInstance()->isTextInputOn());

    tapAt(kInside);
    ASSERT_TRUE(box->hasKeyboard());
    EXPECT_TRUE(View::getInstance()->isTextInputOn());
    type("ab");
    type("c");
    backspace();
    type("d");
    EXPECT_EQ(box->getText(), "abd");

    tapAt(kOutside);
    EXPECT_FALSE(box->hasKeyboard());
    EXPECT_FALSE(View::getInstance()->isTextInputOn());
    type("x");
    backspace();
    EXPECT_EQ(box->getText(), "abd");
}

TEST_F(EditBoxTest, KeepsToOneLineOfCapitalsWithinTheMaximumLength)
{
    box->setInputFlag(EditBox::InputFlag::eAllCharactersInCapitals);
    box->setMaxLength(6);
    tapAt(kInside);
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"wr\ne\tn", "WREN"},
        {"\xC3\xA9t\xC3\xA9", "WRENÉT"}, // accented letters too, and only six characters
        {"z", "WRENÉT"},
    };
    // The cases build on each other, as the text is never cleared. The line break and the tab
    // vanish, leaving WREN; of the next three letters only two fit into the six; then the box is
    // full. Length counts characters, not bytes: WRENÉT has seven bytes in UTF-8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(box->getText(), c.text);
    }
    // Removes T and then É, which must go as a whole although it takes two bytes.
    backspace();
    backspace();
    EXPECT_EQ(box->getText(), "WREN");

    // Text set by code is cut to six characters as well, but it keeps its small letters.
    box->setText("much too long");
    EXPECT_EQ(box->getText(), "much t");
}

TEST_F(EditBoxTest, ShowsThePlaceholderWhileEmpty)
{
    box->setPlaceHolder("Your code");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());

    tapAt(kInside);
    type("A");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(box->getTextLabel()->getString(), "A");
    backspace();
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
}

TEST_F(EditBoxTest, ADisabledOrHiddenBoxTakesNoTyping)
{
    tapAt(kInside);
    // Disabling takes the keyboard from a box that already holds it, and the tap below must not
    // give it back.
    box->setEnabled(false);
    type("a");
    tapAt(kInside);
    EXPECT_FALSE(box->hasKeyboard());

    box->setEnabled(true);
    box->setVisible(false);
    tapAt(kInside);
    type("b");
    EXPECT_EQ(box->getText(), "");
}

TEST_F(EditBoxTest, TypingStopsAtTheBoxThatHasTheKeyboard)
{
    EditBox* other = show(EditBox::create({80, 30}, Scale9Sprite::create(), "BoldShadow_Small.fnt"));
    other->setPosition(kOutside);
    std::string heardBehind;
    KeyboardListener* behind = KeyboardListener::create();
    behind->onTextEntered = [&](const std::string& text, Event*) { heardBehind += text; };
    Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(behind, 1);

    tapAt(kInside);
    type("a");
    // One tap does both: the first box loses the keyboard and the second one gets it.
    tapAt(kOutside);
    EXPECT_FALSE(box->hasKeyboard());
    type("b");
    EXPECT_EQ(box->getText(), "a");
    EXPECT_EQ(other->getText(), "b");
    // The box with the keyboard swallows the text, so the listener behind hears neither letter.
    EXPECT_EQ(heardBehind, "");
    // The callback refers to a local string, so the listener must not stay registered beyond this
    // test.
    Director::getInstance()->getEventDispatcher()->removeListener(behind);
}

} // namespace
} // namespace engine
