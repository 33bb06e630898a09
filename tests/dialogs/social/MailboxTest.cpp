/*
 * Opens the mailbox dialog over a probe screen, answers its rows by tapping, and checks what
 * becomes of the rows, the inbox and the player's lives and gold. Messages go first into the user
 * state's inbox, then the mailbox logic rebuilds its list from there, and the dialog shows a copy
 * taken from that side. The tests therefore compare three places: inbox, logic list and dialog
 * rows. Time moves when a test advances it, so the waits are built from the animation lengths
 * below and decide which phase of a removal is being looked at.
 */
#include "core/CMain.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateInbox.h"
#include "dialogs/social/DialogSocial_Mailbox.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Value.h"
#include "gui/scrolling/DynamicTable.h"
#include "gui/social/CellMailItem.h"
#include "gui/social/PlayerIcon.h"
#include "rules/LogicManager.h"
#include "rules/social/Logic_Mailbox.h"
#include "rules/time/Manager_Life.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::IsEmpty;
using Mail = E_MAIL_MESSAGE_TYPE;

// The distance in Y expected between two neighbouring rows at rest. The drag in the reopening test
// is measured in it too.
constexpr float kRowHeight = 75.0f;
/// The slide of the answered row, and the move of the rows below it.
constexpr float kSlideOutSeconds = 0.25f;
constexpr float kMoveUpSeconds = 0.35f;
/// A little past the end of an animation.
constexpr float kMargin = 0.05f;

/// Records the rewards and shows the reward screen as any screen does.
class MailProbe : public ProbeScreen {
public:
    // Rewards are appended before the flag is looked at, so they are recorded whether or not the
    // screen is shown. The list grows over calls; a test that compares it case by case has to
    // clear it first.
    void showRewardScreen(const std::vector<S_MAGIC_BOX_REWARD>& list, bool video, bool dream) override
    {
        rewards.insert(rewards.end(), list.begin(), list.end());
        if (showsRewardScreen)
            Scene_Basic::showRewardScreen(list, video, dream);
    }

    // While this is off, no reward screen covers the mailbox, and a test can go on reading its
    // rows right after an answer.
    bool showsRewardScreen = false;
};

// The stored inbox, which also holds the messages waiting to be sent. It is a different list from
// the one mailbox() keeps; receive() brings the two into step.
Data_UserStateInbox& inbox()
{
    return *Data_UserState::getInstance()->getUserInbox();
}

Logic_Mailbox& mailbox()
{
    return *LogicManager::getInstance()->mailbox;
}

// expectRowsInOrder() reads the number back from behind the first dash, so the part before the
// number must keep exactly one dash, at its end.
std::string senderId(int i)
{
    return "friend-" + std::to_string(i);
}

std::string senderName(int i)
{
    return "Pal" + std::to_string(i);
}

/// The kinds of message by turns: a request, a life, gold.
std::vector<S_NETWORK_MESSAGE> messagesOfAllKinds(int count)
{
    // The kind follows from i % 3, and tests rely on it: index 0 is a request, 1 a life, 2 gold, 3
    // a request again. A count of 1 thus gives a lone request, and 12 ends with gold at index 11.
    constexpr Mail kKinds[] = {Mail::eLifeRequest, Mail::eLifeGift, Mail::eGoldGift};
    std::vector<S_NETWORK_MESSAGE> messages;
    for (int i = 0; i < count; ++i)
        messages.push_back(
            {.senderId = senderId(i), .messageId = "m" + std::to_string(i), .type = kKinds[i % std::size(kKinds)]});
    return messages;
}

class MailboxDialogTest : public ScreenTest {
protected:
    // Friends are registered before the messages arrive, because the rows show the sender's name
    // while a message carries just the id. The loop numbers friends from 0 by position, so the
    // messages must come from senders 0 to size - 1. A later receive() can use these friends
    // again, but no higher numbers.
    void begin(const std::vector<S_NETWORK_MESSAGE>& messages)
    {
        startGame();
        mailProbe = enterProbe<MailProbe>();
        for (int i = 0; i < static_cast<int>(messages.size()); ++i)
            Data_UserState::getInstance()->getUserFriends()->updateOrAddFriendSocial(senderName(i), senderId(i), "");
        receive(messages);
    }

    /// As when the backend's inbox arrives.
    static void receive(const std::vector<S_NETWORK_MESSAGE>& messages)
    {
        // The version passed is one above the stored one, so the list is handed over as newer than
        // what the inbox holds.
        inbox().updateMessagesRecieved(inbox().getInboxVersion() + 1, messages);
        // Rebuilds the logic's list from the new inbox. A dialog that is already open keeps its
        // rows, which the test of gifts claimed elsewhere depends on.
        mailbox().recreateMessageList();
    }

    // Gives null when the current dialog is missing or of another type, so callers assert the
    // result before using it.
    DialogSocial_Mailbox* openMailbox()
    {
        mailProbe->showSocialMailbox();
        settle();
        return dynamic_cast<DialogSocial_Mailbox*>(stack().getCurrentDialog());
    }

    // The visible cells are sorted by index since a freed cell is used again for another message,
    // and the table's order need not be the order on screen. The sort reads each row, so the
    // visible cells must all be CellMailItem.
    static std::vector<CellMailItem*> rowsByIndex(const DialogSocial_Mailbox& dialog)
    {
        std::vector<CellMailItem*> rows;
        for (DT_Cell* cell : dialog.getTable()->getVisibleCells())
            rows.push_back(dynamic_cast<CellMailItem*>(cell));
        std::ranges::sort(rows, {}, [](const CellMailItem* row) { return row->getIndex(); });
        return rows;
    }

    // Finds rows in sight; an index that is scrolled out or past the end gives null.
    static CellMailItem* row(const DialogSocial_Mailbox& dialog, long index)
    {
        for (CellMailItem* cell : rowsByIndex(dialog)) {
            if (cell->getIndex() == index)
                return cell;
        }
        return nullptr;
    }

    /// The row's action button, which stands in the dialog's menu over the row.
    static UB_Value* actionButtonOf(const DialogSocial_Mailbox& dialog, const CellMailItem* cell)
    {
        // The button is matched by place: its position must fall inside the cell's box. Both are
        // compared as they stand, with no conversion of coordinates, so table and menu have to
        // line up. Hidden buttons are passed over.
        for (Node* child : dialog.getMenu()->getChildren()) {
            auto* button = dynamic_cast<UB_Value*>(child);
            if (button && button->isVisible() && cell->getBoundingBox().contains(button->getPosition()))
                return button;
        }
        return nullptr;
    }

    // Taps and returns without waiting for the animation; the caller advances the time. A failed
    // assertion here ends this helper and not the test that called it.
    void answer(const DialogSocial_Mailbox& dialog, long index)
    {
        const CellMailItem* cell = row(dialog, index);
        ASSERT_NE(cell, nullptr);
        UB_Value* button = actionButtonOf(dialog, cell);
        ASSERT_NE(button, nullptr);
        tap(button);
    }

    /// Each row in sight shows the message of its index, one row height below the one before.
    static void expectRowsInOrder(const DialogSocial_Mailbox& dialog)
    {
        const std::vector<CellMailItem*> rows = rowsByIndex(dialog);
        // With no rows the loop below would check nothing and pass, so an empty list counts as a
        // failure here.
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const long index = rows[i]->getIndex();
            // Guards the lookup below: after a removal the dialog has fewer messages, and a row
            // with a stale index would read past the end.
            ASSERT_LT(index, static_cast<long>(dialog.getMessages().size()));
            const std::string& sender = dialog.getMessages()[static_cast<std::size_t>(index)].senderId;
            // For "friend-11" the dash is at 6, the rest from 7 on is "11", and the row must
            // contain "Pal11".
            const int friendNumber = std::stoi(sender.substr(sender.find('-') + 1));
            EXPECT_THAT(rows[i]->getText(), testing::HasSubstr(senderName(friendNumber)));
            if (i > 0) {
                // Neighbours must have consecutive indices, and Y falls by 75 from one to the
                // next, since Y grows upwards. Comparing X with the first row catches a row that
                // was left displaced sideways after its slide.
                EXPECT_EQ(index, rows[i - 1]->getIndex() + 1);
                EXPECT_NEAR(rows[i - 1]->getPositionY() - rows[i]->getPositionY(), kRowHeight, 0.01f);
                EXPECT_NEAR(rows[i]->getPositionX(), rows[0]->getPositionX(), 0.01f);
            }
        }
    }

    // True when the table takes touches, the menu is enabled and no removal is running. A false
    // result tells that at least one of these fails, not which.
    static bool inputIsOn(const DialogSocial_Mailbox& dialog)
    {
        return dialog.getTable()->touchEnabled && dialog.getMenu()->isEnabled() && !dialog.isRemoving();
    }

    MailProbe* mailProbe = nullptr;
};

TEST_F(MailboxDialogTest, TheLastRowOfAShortListGoesWithoutMovingTheOthers)
{
    begin(messagesOfAllKinds(3));
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    // The whole list must fit, or a waiting message would come up from below and rows would move
    // after all.
    ASSERT_GE(dialog->getVisibleRows(), 3);
    ASSERT_EQ(rowsByIndex(*dialog).size(), 3u);
    const float firstY = row(*dialog, 0)->getPositionY();

    // The last one is a gold gift.
    answer(*dialog, 2);
    EXPECT_FALSE(inputIsOn(*dialog));
    // The logic drops the message at the tap, while the row is still sliding out. The dialog's own
    // list is checked after the slide.
    EXPECT_EQ(mailbox().getMessages().size(), 2u);
    // Waits 0.30 seconds, which is past the slide but short of the 0.60 that a slide and a move
    // take together. Input being back by now shows that no move phase followed.
    advance(kSlideOutSeconds + kMargin);
    EXPECT_TRUE(inputIsOn(*dialog));
    EXPECT_EQ(dialog->getPendingMoves(), 0);
    EXPECT_EQ(dialog->getMessages().size(), 2u);
    EXPECT_EQ(rowsByIndex(*dialog).size(), 2u);
    EXPECT_EQ(row(*dialog, 0)->getPositionY(), firstY);
    expectRowsInOrder(*dialog);
}

TEST_F(MailboxDialogTest, ARowWithMoreWaitingBelowIsRefilledWhileInputIsFrozen)
{
    begin(messagesOfAllKinds(12));
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    // The cell pointers are kept as well as the places, to tell later that the freed cell itself
    // was used again.
    const std::vector<CellMailItem*> before = rowsByIndex(*dialog);
    ASSERT_LT(before.back()->getIndex(), 11) << "more messages wait below the screen";
    const long bottom = before.back()->getIndex();
    std::vector<float> rowYs;
    for (const CellMailItem* cell : before)
        rowYs.push_back(cell->getPositionY());

    // The second row is a life gift.
    answer(*dialog, 1);
    // At 0.30 seconds the slide is over and the move of 0.35 has just begun, so the dialog must
    // still be removing.
    advance(kSlideOutSeconds + kMargin);
    ASSERT_TRUE(dialog->isRemoving());
    // If seven rows were in sight, 0 to 6, answering row 1 moves rows 2 to 6 and brings in the
    // freed one: 5 + 1 = 6 moves, which is 7 - 1.
    EXPECT_EQ(dialog->getPendingMoves(), static_cast<int>(before.size()) - 1) << "the rows below and the freed one";
    EXPECT_EQ(dialog->getMessages().size(), 11u);
    // Taking out one message lowers the indices behind it by one, so the message that waited at
    // bottom + 1 now has the index bottom, and the freed cell shows it.
    const CellMailItem* reused = row(*dialog, bottom);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused, before[1]);
    EXPECT_LT(reused->getPositionY(), rowYs.back()) << "the freed row comes in under the bottom one";

    // Frozen: another row's button and the list do nothing.
    const std::size_t waiting = mailbox().getMessages().size();
    // Row 0 stands above the gap and does not move, so its button can still be found and tapped.
    // The unchanged count shows that the tap had no effect.
    answer(*dialog, 0);
    EXPECT_EQ(mailbox().getMessages().size(), waiting);
    EXPECT_FALSE(inputIsOn(*dialog));

    // Brings the total to 0.70 seconds, past the 0.60 of both phases.
    advance(kMoveUpSeconds + kMargin);
    EXPECT_TRUE(inputIsOn(*dialog));
    EXPECT_EQ(dialog->getPendingMoves(), 0);
    const std::vector<CellMailItem*> after = rowsByIndex(*dialog);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i]->getPositionY(), rowYs[i], 0.01f);
    expectRowsInOrder(*dialog);
    // The message that was at index 2 has moved up to 1, so the answered one, from sender 1, is
    // gone from the dialog's list too.
    EXPECT_EQ(dialog->getMessages()[1].senderId, senderId(2));
}

TEST_F(MailboxDialogTest, OnlyGiftsBringTheRewardScreenAndEachKindDoesItsDeed)
{
    // Registers sender 0, from whom the messages of all three cases come. The message itself is
    // replaced at the start of the first case.
    begin(messagesOfAllKinds(1));
    // The expected amounts are read from the configuration, so the test holds when those values
    // are tuned.
    const S_CFG_SOCIAL_FEATURES& social = Data_GameConfig::getInstance()->getCFGJSocialFeatures();
    const struct {
        Mail type;
        std::vector<S_MAGIC_BOX_REWARD> rewards;
        int lives;
        int gold;
        // How many messages the answer adds to those waiting to be sent: one for a request, none
        // for a gift.
        std::size_t outgoing;
    } cases[] = {
        {Mail::eLifeRequest, {}, 0, 0, 1},
        {Mail::eLifeGift, {{.type = E_MAGIC_BOX_REWARD::eLives, .amount = social.lifeReward}}, social.lifeReward, 0, 0},
        {Mail::eGoldGift,
         {{.type = E_MAGIC_BOX_REWARD::eGold, .amount = social.friendReward}},
         0,
         social.friendReward,
         0},
    };
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        receive({{.senderId = senderId(0), .messageId = "only", .type = c.type}});
        // Lives start from zero and can be compared directly, while gold and outgoing messages are
        // compared with their values before the answer.
        data.setLives(0);
        mailProbe->rewards.clear();
        const int gold = data.getSoftCurrency();
        const std::size_t outgoing = inbox().getMessagesToSend().size();

        DialogSocial_Mailbox* dialog = openMailbox();
        ASSERT_NE(dialog, nullptr);
        answer(*dialog, 0);
        advance(kSlideOutSeconds + kMargin);
        EXPECT_EQ(mailProbe->rewards.size(), c.rewards.size());
        // A difference in size was reported above; the smaller size keeps the loop inside both
        // lists so that the other checks still run.
        for (std::size_t i = 0; i < std::min(c.rewards.size(), mailProbe->rewards.size()); ++i) {
            EXPECT_EQ(mailProbe->rewards[i].type, c.rewards[i].type);
            EXPECT_EQ(mailProbe->rewards[i].amount, c.rewards[i].amount);
        }
        EXPECT_EQ(data.getLives(), c.lives);
        EXPECT_EQ(data.getSoftCurrency(), gold + c.gold);
        EXPECT_EQ(inbox().getMessagesToSend().size(), outgoing + c.outgoing);
        EXPECT_THAT(inbox().getMessagesRecieved(), IsEmpty());
        EXPECT_TRUE(rowsByIndex(*dialog).empty());
        EXPECT_TRUE(inputIsOn(*dialog));
        // Closes the mailbox so that the next case opens it anew with its own message.
        dialog->closeDialog();
        settle();
    }
}

// The dialog shows its own copy of the inbox, so a row may stand for a gift that another device has claimed meanwhile.
TEST_F(MailboxDialogTest, ARowWhoseGiftHasGoneFromTheInboxLeavesWithoutPaying)
{
    begin(messagesOfAllKinds(3));
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    data.setLives(0);
    const int gold = data.getSoftCurrency();
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(rowsByIndex(*dialog).size(), 3u);

    // The other device took the life gift and the gold; the request is still there.
    receive(messagesOfAllKinds(1));
    // The lower row goes first, as removing it leaves the index of the row above unchanged.
    // Answering row 1 first would turn the gold into row 1. Being the last row, it needs just the
    // slide to be waited for.
    answer(*dialog, 2);
    advance(kSlideOutSeconds + kMargin);
    answer(*dialog, 1);
    // Waits 0.25 + 0.35 + 0.05 = 0.65 seconds, enough for a slide and a move.
    advance(kSlideOutSeconds + kMoveUpSeconds + kMargin);
    saveScreenshot("mailbox-gifts-claimed-elsewhere");

    EXPECT_THAT(mailProbe->rewards, IsEmpty());
    EXPECT_EQ(data.getLives(), 0);
    EXPECT_EQ(data.getSoftCurrency(), gold);
    EXPECT_EQ(rowsByIndex(*dialog).size(), 1u) << "the rows of what has gone leave";
    EXPECT_TRUE(inputIsOn(*dialog));
    expectRowsInOrder(*dialog);
}

TEST_F(MailboxDialogTest, AMessageOfAnUnknownKindKeepsItsRow)
{
    begin({{.senderId = senderId(0), .messageId = "odd", .type = Mail::eNil}});
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    const CellMailItem* only = row(*dialog, 0);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getText(), "");
    // The row has a button even for this kind, as answer() asserts. Pressing it must leave the
    // row, both lists and the outgoing messages as they are.
    answer(*dialog, 0);
    advance(kSlideOutSeconds + kMoveUpSeconds);
    EXPECT_TRUE(inputIsOn(*dialog));
    // The same cell object, and not merely some row at index 0.
    EXPECT_EQ(row(*dialog, 0), only);
    EXPECT_EQ(dialog->getMessages().size(), 1u);
    EXPECT_EQ(mailbox().getMessages().size(), 1u);
    EXPECT_THAT(mailProbe->rewards, IsEmpty());
    EXPECT_THAT(inbox().getMessagesToSend(), IsEmpty());
}

TEST_F(MailboxDialogTest, ReopensAtTheRowThatWasOnTopButKeepsRowsBelowIt)
{
    begin(messagesOfAllKinds(12));
    // With the real reward screen on, an answered gift covers the mailbox, which is what makes it
    // close and reopen.
    mailProbe->showsRewardScreen = true;
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    const Vec2 listCenter = centerOf(dialog->getTable());
    // Drags upwards by two rows, 150 units, to bring later messages to the top. The pause after it
    // lets the scrolling come to rest before the top row is read.
    drag(listCenter, listCenter + Vec2(0, 2 * kRowHeight));
    advance(2.0f);
    const long top = rowsByIndex(*dialog).front()->getIndex();
    ASSERT_GT(top, 0);

    const struct {
        const char* name;
        /// The number of messages that arrive while the reward screen covers the mailbox; 0 for none.
        int arriving;
        // The index expected on top after reopening; -1 stands for the bound worked out from the
        // message count below.
        long expectedTop;
    } cases[] = {
        {"as it was", 0, top},
        {"fewer messages", static_cast<int>(top) + 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CellMailItem*> rows = rowsByIndex(*dialog);
        // Requests bring no reward screen, so the test looks for the uppermost gift in sight.
        const auto gift = std::ranges::find_if(rows, [&](const CellMailItem* cell) {
            return dialog->getMessages()[static_cast<std::size_t>(cell->getIndex())].type != Mail::eLifeRequest;
        });
        ASSERT_NE(gift, rows.end());
        answer(*dialog, (*gift)->getIndex());
        ASSERT_TRUE(advanceUntil([&] { return !dialog->getIsActive(); }, 2.0f));
        // Holds in both cases, because the first one must reopen at the same top row.
        EXPECT_EQ(dialog->getFirstVisibleIndex(), top);
        // Delivered while the mailbox is covered, so it is the reopening that has to cope with the
        // shorter list.
        if (c.arriving != 0)
            receive(messagesOfAllKinds(c.arriving));

        ASSERT_TRUE(advanceUntil(
            [&] {
                // Taps until the reward screen has given way to the mailbox. Once the mailbox is
                // current the tapping stops, so that no row is pressed by mistake.
                if (stack().getCurrentDialog() != dialog)
                    tap(winSize().center());
                return stack().getCurrentDialog() == dialog && dialog->getIsActive();
            },
            20.0f));
        settle();
        // If top was 2, five messages arrive, 0 to 4. With five visible rows the bound is 5 - 1 -
        // 3 = 1, so the list opens at row 1, with three rows below it, and not at 2.
        const long bound = static_cast<long>(dialog->getMessages().size()) - 1 - (dialog->getVisibleRows() + 1) / 2;
        EXPECT_EQ(rowsByIndex(*dialog).front()->getIndex(), c.expectedTop < 0 ? bound : c.expectedTop);
        expectRowsInOrder(*dialog);
        EXPECT_TRUE(inputIsOn(*dialog));
    }
    // The record is not cleared between the cases, and each answers one gift.
    EXPECT_EQ(mailProbe->rewards.size(), 2u);
}

TEST_F(MailboxDialogTest, AnEmptyInboxShowsTheCaptionAndAnEmptyList)
{
    begin({});
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getTable()->getVisibleCells().empty());
    // The row buttons are children of this menu, so without rows it must be empty.
    EXPECT_TRUE(dialog->getMenu()->getChildren().empty());
    EXPECT_GT(heightOf(dialog->getTable()), 0.0f);
    EXPECT_TRUE(inputIsOn(*dialog));
}

/// The mailbox at each window height.
class MailboxDialogLooksTest : public LooksTest<MailboxDialogTest> {};

TEST_P(MailboxDialogLooksTest, TheRowsAreClearAndWorded)
{
    // Registers twelve friends, enough for the smaller lists that replace this one in the loop.
    begin(messagesOfAllKinds(12));
    // A life short, the top bar shows its countdown, which the tall frame's window must leave clear.
    CMain::getInstance()->managerLife->removeLife();
    for (int count : {0, 3, 12}) {
        SCOPED_TRACE(count);
        receive(messagesOfAllKinds(count));
        DialogSocial_Mailbox* dialog = openMailbox();
        ASSERT_NE(dialog, nullptr);
        saveScreenshot("mailbox-" + std::to_string(count) + "-" + std::to_string(GetParam()));
        for (const CellMailItem* cell : rowsByIndex(*dialog)) {
            // Text keys contain ID_TXT, so finding it in a row means a key was shown in place of
            // its wording.
            EXPECT_THAT(cell->getText(), testing::Not(testing::HasSubstr("ID_TXT")));
            // Level with the text, which starts at the same inset, on tall screens too.
            EXPECT_FLOAT_EQ(cell->getPicture()->getBoundingBox().maxY(), heightOf(cell) - C_GUI_DEFAULT_IN_OFFSET);
        }
        const Rect inner = dialog->getTouchRect();
        const Rect list = dialog->getTable()->getBoundingBox();
        // The list's box is in its parent's coordinates and the frame in the window's, hence the
        // conversion. The two checks place the lower edge of the list between the bottom and the
        // top of the frame, with half a unit allowed at the bottom.
        EXPECT_LE(dialog->getTable()->getParent()->convertToWorldSpace({0, list.minY()}).y, inner.maxY());
        EXPECT_GE(dialog->getTable()->getParent()->convertToWorldSpace({0, list.minY()}).y, inner.minY() - 0.5f);
        dialog->closeDialog();
        settle();
    }
    EXPECT_THAT(missingAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MailboxDialogLooksTest, everyWindowHeight());

} // namespace
} // namespace game
