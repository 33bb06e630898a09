/*
 * Checks the layout, text, time and notification id helpers against results worked out by hand.
 * The layout tests build bare nodes with box() and read back their anchor, position, scale or
 * size; the others compare returned values. Most inputs sit at a limit, such as a zero width, a
 * cut inside a character or a time just past a full day.
 */
#include "core/utils/GlobalMethods.h"

#include "engine/render/View.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace engine;

RefPtr<Node> box(Size size, Vec2 anchor = {}, Vec2 position = {})
{
    RefPtr<Node> node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

TEST(GlobalMethodsTest, CornersKeepClearOfATallScreensTop)
{
    using enum E_CORNER;
    // The area starts at (1, 2), measures 80 by 60 and has a margin of 10. Top left is x = 1 + 10
    // = 11 and y = 2 + 60 - 10 = 52. In the 100 by 217 window the top corners sit 15 lower, at 37,
    // while the bottom and middle rows get no such shift. eNil ignores the margin and takes the
    // area's origin.
    const struct {
        float windowHeight;
        E_CORNER corner;
        Vec2 anchor, position;
    } cases[] = {
        {200, eTopLeft, kAnchorTopLeft, {11, 52}},   {217, eTopLeft, kAnchorTopLeft, {11, 37}},
        {217, eMiddleTop, kAnchorTop, {41, 37}},     {217, eBottomRight, kAnchorBottomRight, {71, 12}},
        {217, eMiddleRight, kAnchorRight, {71, 32}}, {217, eNil, kAnchorBottomLeft, {1, 2}},
    };
    const auto node = box({5, 5});
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.corner));
        View::getInstance()->setFrameSize({100, c.windowHeight});
        GlobalMethods::positionNodeToCornerPosSize(node.get(), {1, 2}, {80, 60}, c.corner, 10);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        EXPECT_EQ(node->getPosition(), c.position);
    }
}

TEST(GlobalMethodsTest, SnapsByCentreWithHalfTheGapAndByAnchorWithAll)
{
    // The other node covers x 100 to 140 and y 80 to 100. By centre, eLeft puts the right edge at
    // 100 - 4 = 96 and the bottom at 90 - 3 = 87, with half the gap of 8. By anchor, the node
    // takes over the top left anchor, so eLeft gives x = 100 - 8 - 10 = 82.
    const struct {
        E_SIDE side;
        Vec2 byCenter, byAnchor;
    } cases[] = {
        {E_SIDE::eLeft, {96, 87}, {82, 100}},     {E_SIDE::eRight, {154, 87}, {148, 100}},
        {E_SIDE::eAbove, {125, 104}, {100, 114}}, {E_SIDE::eBelow, {125, 70}, {100, 72}},
        {E_SIDE::eCenter, {125, 87}, {100, 100}},
    };
    const auto other = box({40, 20}, kAnchorTopLeft, {100, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.side));
        // Built anew for each side, since the snap by anchor below changes the node's anchor and
        // the next centre case needs bottom right again.
        const auto node = box({10, 6}, kAnchorBottomRight);
        GlobalMethods::positionNodeSnapToNodeCenter(node.get(), other.get(), c.side, 8);
        EXPECT_EQ(node->getPosition(), c.byCenter);
        GlobalMethods::positionNodeSnapToNodeAnchor(node.get(), other.get(), c.side, 8);
        EXPECT_EQ(node->getPosition(), c.byAnchor);
        EXPECT_EQ(node->getAnchorPoint(), kAnchorTopLeft);
    }

    other->setScale(2);
    EXPECT_EQ(GlobalMethods::positionNextInColumn(other.get(), box({10, 8}, {0, 0.25f}).get(), 1), Vec2(100, 49.5f));
}

TEST(GlobalMethodsTest, FitsByTheRightAxisAndNeverDividesByZero)
{
    const auto node = box({100, 10});
    // The width misses its target by 50 and the height by 10, so the height decides: 20 / 10 = 2.
    // The other call follows the width: 50 / 100 = 0.5, taken from the content size and not from
    // the scale just set.
    GlobalMethods::sizeToFitSmallestDiff(node.get(), {50, 20});
    EXPECT_EQ(node->getScale(), 2);
    GlobalMethods::sizeToFitBiggesttDiff(node.get(), {50, 20});
    EXPECT_EQ(node->getScale(), 0.5f);

    // A width of 0 has no factor that reaches 50, so the x scale stays 1, while y becomes 60 / 20
    // = 3.
    const auto flat = box({0, 20});
    GlobalMethods::sizeToFitWidth(flat.get(), 50);
    GlobalMethods::sizeToFit(flat.get(), {50, 60});
    EXPECT_EQ(Vec2(flat->getScaleX(), flat->getScaleY()), Vec2(1, 3));

    // The null entry is skipped. Width and height are maximised separately, 100 from one node and
    // 20 from the other, and the scales set above play no part.
    GlobalMethods::sizeToMaxOfSet({node.get(), flat.get(), nullptr});
    EXPECT_EQ(node->getContentSize(), Size(100, 20));
    EXPECT_EQ(flat->getContentSize(), Size(100, 20));
}

TEST(GlobalMethodsTest, SplitsAndReplaces)
{
    using Pieces = std::vector<std::string>;
    // Empty pieces between separators are kept, but a separator at the very end opens no further
    // piece.
    EXPECT_EQ(GlobalMethods::split("a,,b,", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(GlobalMethods::split(",", ','), Pieces{""});
    EXPECT_EQ(GlobalMethods::split("", ','), Pieces{});

    std::string text = "aabb";
    // The string is changed in place, so each call starts from the result of the one before. The
    // "ab" that forms once the middle is removed is not searched again, and an empty search text
    // changes nothing.
    EXPECT_EQ(GlobalMethods::replaceString(text, "ab", ""), "ab");
    EXPECT_EQ(GlobalMethods::replaceString(text, "a", "aa"), "aab");
    EXPECT_EQ(GlobalMethods::replaceString(text, "", "x"), "aab");
}

TEST(GlobalMethodsTest, StripsNamesWithoutBreakingCharacters)
{
    // The name ends at its first space, and a limit of 0 means no limit. The limit counts
    // characters, not UTF-8 bytes, so the two-byte letter in the fifth row survives a cut at 3.
    // The emoji counts as two and would be split there, so it is dropped whole. An invalid byte
    // becomes U+FFFD.
    const struct {
        const char* name;
        int maxChars;
        const char* expected;
    } cases[] = {
        {"Jo Smith", 2, "Jo"},
        {"Maximiliano Perez", 10, "Maximilian..."},
        {"Maximiliano", 0, "Maximiliano"},
        {" Jo", 5, ""},
        {"Zo\u00EBlle", 3, "Zo\u00EB..."},
        {"Jo\U0001F600x", 3, "Jo..."},
        {"Jo\xFF", 9, "Jo\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlobalMethods::stripName(c.name, c.maxChars), c.expected);
}

TEST(GlobalMethodsTest, FormatsTimes)
{
    // The short forms show the two largest units, and the brief one drops a second unit of zero.
    // The clock has no days and lets the hours run on: 16777215 s is 194 d 4 h 20 min 15 s, so it
    // shows 194 * 24 + 4 = 4660 hours.
    const struct {
        int seconds;
        const char *brief, *padded, *clock;
    } cases[] = {
        {-5, "done", "done", "00:00"},
        {0, "done", "done", "00:00"},
        {5, "5s", "5s", "00:05"},
        {299, "4m 59s", "04m 59s", "04:59"},
        {3600, "1h", "01h 00m", "01:00:00"},
        {86459, "1d", "01d 00h", "24:00:59"},
        {90000, "1d 1h", "01d 01h", "25:00:00"},
        {16777215, "194d 4h", "194d 04h", "4660:20:15"},
        {17279999, "200d", "200d 00h", "4799:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalMethods::formatTimeRemaining(c.seconds, "done", /*twoDigits=*/false), c.brief);
        EXPECT_EQ(GlobalMethods::formatTimeRemaining(c.seconds, "done", /*twoDigits=*/true), c.padded);
        EXPECT_EQ(GlobalMethods::convertTimeToDisplayString(c.seconds), c.clock);
    }
}

TEST(GlobalMethodsTest, NotificationIdsUnpack)
{
    const int id = GlobalMethods::createLocalNotificationId(6, 3);
    EXPECT_EQ(id, 6003);
    EXPECT_EQ(GlobalMethods::getLocalNotificationPrimaryId(id), 6);
    EXPECT_EQ(GlobalMethods::getLocalNotificationSecondaryId(id), 3);
    // An id below 1000 has no second part packed in and comes back whole.
    EXPECT_EQ(GlobalMethods::getLocalNotificationPrimaryId(7), 7);
}

} // namespace
} // namespace game
