/*
 * Checks how marked-up text turns into labels, how those labels are laid out in lines, and how a
 * pair of labels switches between texts. AdvancedLabel splits a string into one child label per
 * word or element, then places them by line width and alignment. AniNodes_Label alternates between
 * two labels, so the tests look at both after a switch.
 */
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "gui/NodeLayout.h"
#include "gui/WidgetTest.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/text/AniNodes.h"

namespace game {
namespace {

using namespace engine;
using RichTextTest = support::WidgetTest;
using Words = std::vector<std::string>;

TEST_F(RichTextTest, MarksBecomeTheirElementsAndBrokenMarkupStaysPlain)
{
    // The name "num" is there twice, and the first entry wins: the cases expect "5" and never "6".
    const AdvancedLabel::Elements elements = {{"num", "5", 20, C_COLOR_RED}, {"x", "two words", 12}, {"num", "6", 9}};
    // Each word carries a trailing space, even the last one, while an element's text stays whole,
    // as "two words" does. An unknown mark vanishes but still parts the words around it. An
    // unclosed bracket turns the whole string plain, so even the valid [x] before it is not
    // replaced.
    const std::pair<std::string, Words> cases[] = {
        {"You have [num] lives", {"You ", "have ", "5", " ", "lives "}},
        {"[x] Price: [num", {"[x] ", "Price: ", "[num "}},
        {"end[", {"end[ "}},
        {"[x][num]", {"two words", "5"}},
        {"a[unknown]b", {"a ", "b "}},
        {"", {}},
    };
    AdvancedLabel* label = AdvancedLabel::create(12);
    for (const auto& [text, expected] : cases) {
        label->setString(text, elements);
        Words words;
        for (const Label* item : label->getItems()) {
            words.push_back(item->getString());
            EXPECT_EQ(item->getColor(), item->getString() == "5" ? C_COLOR_RED : kWhite);
        }
        EXPECT_EQ(words, expected) << text;
        EXPECT_EQ(label->getChildren().size(), expected.size());
    }
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(RichTextTest, WrapsBetweenWordsAndAlignsTheLines)
{
    AdvancedLabel* label = AdvancedLabel::create(12);
    label->setString("wren wren wren");
    const Size word = label->getItems()[0]->getContentSize();
    const Label* last = label->getItems()[2];

    // At 2.5 words per line the third word wraps, and the block is 2 words wide and 2 lines high.
    // Centred, the last word starts at (2 - 1) / 2 = half a word; aligned right, it starts at 2 -
    // 1 = one word.
    label->setMaxLineWidth(2.5f * word.width);
    EXPECT_EQ(label->getContentSize(), word * 2);
    EXPECT_EQ(last->getPosition(), Vec2(word.width / 2, 0));
    label->setAlignment(TextHAlignment::eRight, TextVAlignment::eTop);
    EXPECT_EQ(last->getPosition(), Vec2(word.width, 0));
    // No word fits into a width of 1, yet none is cut or dropped: each gets a line of its own.
    label->setMaxLineWidth(1);
    EXPECT_FLOAT_EQ(heightOf(label), 3 * word.height);
}

TEST_F(RichTextTest, QuickSwitchesEndOnTheLastTextAlone)
{
    using enum E_LABEL_ANIMATED_TYPE;
    for (const auto& [type, lastAnimated] :
         {std::pair(eCrossFade, true), {eCrossFade, false}, {eFadeOutThenIn, true}, {eFadeOutThenIn, false}}) {
        Label* first = GameText::getLabelWithFont("", 12);
        Label* second = GameText::getLabelWithFont("", 12);
        AniNodes_Label* pair = show(AniNodes_Label::create(first, second));
        pair->setAnimationType(type);
        pair->setString("", /*animated=*/true);
        EXPECT_EQ(pair->getNodeActive(), nullptr);

        pair->setString("one", /*animated=*/false);
        pair->setString("two", /*animated=*/true);
        // Early in the switch a cross-fade already shows the second label, while the other type is
        // still fading out the first.
        advance(0.2f);
        EXPECT_EQ(second->isVisible(), type == eCrossFade);
        pair->setString("three", lastAnimated);
        advance(2);

        // "one" went to the first label and "two" to the second, so "three" is back in the first.
        // The interrupted switch must leave no half-faded label behind.
        EXPECT_EQ(first->getString(), "three");
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->getOpacity(), kOpaque);
        EXPECT_FALSE(second->isVisible());
        EXPECT_EQ(pair->getContentSize(), first->getContentSize());
    }
}

} // namespace
} // namespace game
