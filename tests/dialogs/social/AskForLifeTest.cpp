/*
 * Checks the dialog in which a player picks friends to ask for a life. begin() starts the game
 * with a number of invented friends, openAsk() shows the dialog, and taps on the halves of a table
 * row tick or untick one friend each. Sending is followed through to its effects: the messages in
 * the inbox, on disk as well, the timer that blocks the next request, the note on the probe and
 * the closed dialog.
 */
#include "core/CMain.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateInbox.h"
#include "data/profile/ProfileRecords.h"
#include "data/social/S_SOCIAL_USER.h"
#include "dialogs/social/DialogSocial_AskForLife.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Value.h"
#include "gui/scrolling/DynamicTable.h"
#include "rules/time/Manager_Timer.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;

// Only takes a note where the screen would be told that the request is sent, so no further dialog
// hides whether this one closed.
class AskProbe : public ProbeScreen {
public:
    void showRequestSent() override { notes.emplace_back("request sent"); }
};

class AskForLifeTest : public ScreenTest {
protected:
    // Names and ids are numbered from 0, so the friend at index 2 is expected to have the id
    // "friend-2". With 0 the friends list gets no entries.
    void begin(int friendCount)
    {
        startGame();
        askProbe = enterProbe<AskProbe>();
        for (int i = 0; i < friendCount; ++i)
            Data_UserState::getInstance()->getUserFriends()->updateOrAddFriendSocial(
                "Friend " + std::to_string(i), "friend-" + std::to_string(i), /*pictureUrl=*/"");
    }

    DialogSocial_AskForLife* openAsk()
    {
        auto* dialog = dynamic_cast<DialogSocial_AskForLife*>(stack().getDialog(E_DIALOG_TYPE::eSocialAskForLife));
        stack().showDialog(dialog);
        settle();
        return dialog;
    }

    /// A friend's half of the first row.
    static Vec2 halfOfFirstRow(const DialogSocial_AskForLife& dialog, int half)
    {
        // Needs at least one visible row, so the dialog must be open with a friend in it. Half 0
        // is the left one and any other value the right. In a row 400 wide the taps land 100 to
        // either side of its centre, in the middle of each half.
        const DT_Cell* row = dialog.getTable()->getVisibleCells().front();
        const float quarter = widthOf(row) / 4;
        return centerOf(row) + Vec2{half == 0 ? -quarter : quarter, 0.0f};
    }

    // Null until begin() has entered the screen.
    AskProbe* askProbe = nullptr;
};

TEST_F(AskForLifeTest, EverybodyIsTickedAndSendDependsOnTheSelection)
{
    begin(/*friendCount=*/3);
    DialogSocial_AskForLife* dialog = openAsk();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(stack().getCurrentDialog(), dialog);
    EXPECT_EQ(dialog->getFriends().size(), 3u);
    // Three friends take two rows, the second half empty.
    EXPECT_EQ(dialog->dynamicTablenumberOfCells(dialog->getTable()), 2);
    for (long i = 0; i < 3; ++i)
        EXPECT_TRUE(dialog->getUserSelected(i));
    // Index 3 is the empty half of the second row: it counts as not selected.
    EXPECT_FALSE(dialog->getUserSelected(3));
    EXPECT_TRUE(dialog->getSendButton()->isEnabled());

    // Unticking by hand.
    tap(halfOfFirstRow(*dialog, 0));
    tap(halfOfFirstRow(*dialog, 1));
    EXPECT_FALSE(dialog->getUserSelected(0));
    EXPECT_FALSE(dialog->getUserSelected(1));
    // The third friend is still ticked, and one is enough to send.
    EXPECT_TRUE(dialog->getSendButton()->isEnabled());
    // This friend is in the second row, which halfOfFirstRow() does not reach, so the selection is
    // changed directly.
    dialog->onCellSelected(2, false);
    EXPECT_FALSE(dialog->getSendButton()->isEnabled());
    tap(halfOfFirstRow(*dialog, 1));
    EXPECT_TRUE(dialog->getUserSelected(1));
    EXPECT_TRUE(dialog->getSendButton()->isEnabled());

    // The missing half and rows not yet placed change nothing.
    dialog->onCellSelected(3, true);
    dialog->onCellSelected(-1, true);
    EXPECT_FALSE(dialog->getUserSelected(3));
    EXPECT_FALSE(dialog->getUserSelected(0));

    // The box unticks and ticks everybody.
    tap(dialog->getSelectAllBox());
    for (long i = 0; i < 3; ++i)
        EXPECT_FALSE(dialog->getUserSelected(i));
    EXPECT_FALSE(dialog->getSendButton()->isEnabled());
    tap(dialog->getSelectAllBox());
    for (long i = 0; i < 3; ++i)
        EXPECT_TRUE(dialog->getUserSelected(i));
    EXPECT_TRUE(dialog->getSendButton()->isEnabled());
}

TEST_F(AskForLifeTest, SendingAsksTheTickedFriendsStartsTheCoolDownTellsAndCloses)
{
    begin(/*friendCount=*/3);
    // Makes sure no cool-down is running yet. Otherwise the check after sending would prove
    // nothing.
    ASSERT_TRUE(CMain::getInstance()->managerTimer->getLifeFriendAvailable());
    DialogSocial_AskForLife* dialog = openAsk();
    ASSERT_NE(dialog, nullptr);
    tap(halfOfFirstRow(*dialog, 1));
    ASSERT_FALSE(dialog->getUserSelected(1));
    tap(dialog->getSendButton());
    settle();

    std::vector<std::string> asked;
    for (const S_NETWORK_MESSAGE& message : Data_UserState::getInstance()->getUserInbox()->getMessagesToSend()) {
        EXPECT_EQ(message.type, E_MAIL_MESSAGE_TYPE::eLifeRequest);
        asked.push_back(message.recipientId);
    }
    // The unticked friend in the middle is left out, and the others keep their order.
    EXPECT_THAT(asked, ElementsAre("friend-0", "friend-2"));
    // The requests were saved with the inbox.
    Data_UserStateInbox stored;
    // A separate inbox read from disk, so the two messages cannot come from the one in memory.
    stored.deserializeFromDisk();
    EXPECT_EQ(stored.getMessagesToSend().size(), 2u);
    EXPECT_THAT(askProbe->notes, Contains("request sent"));
    EXPECT_FALSE(CMain::getInstance()->managerTimer->getLifeFriendAvailable());
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

TEST_F(AskForLifeTest, WithNobodyToAskSendIsOffAndDoesNothing)
{
    begin(/*friendCount=*/0);
    DialogSocial_AskForLife* dialog = openAsk();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dynamicTablenumberOfCells(dialog->getTable()), 0);
    EXPECT_FALSE(dialog->getSendButton()->isEnabled());
    // The tap on the disabled button must have no effect: no note, no cool-down, and the dialog
    // stays open.
    tap(dialog->getSendButton());
    settle();
    EXPECT_THAT(askProbe->notes, testing::Not(Contains("request sent")));
    EXPECT_TRUE(CMain::getInstance()->managerTimer->getLifeFriendAvailable());
    EXPECT_EQ(stack().getCurrentDialog(), dialog);
}

/// The request to five friends at each window height.
class AskForLifeLooksTest : public LooksTest<AskForLifeTest> {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        // Five friends fill two rows and half of a third, so the photograph includes a row with an
        // empty half.
        begin(/*friendCount=*/5);
    }
};

TEST_P(AskForLifeLooksTest, TheListIsClearAndWorded)
{
    openAsk();
    photographNow("ask-for-lives");
}

INSTANTIATE_TEST_SUITE_P(Sizes, AskForLifeLooksTest, everyWindowHeight());

} // namespace
} // namespace game
