// Friends playing together through the local backend, each on a profile of his own in a process of his own: a life
// asked for on one profile, gifted from another and claimed on the first, and the last mail of the inbox accepted for
// good.

#include "core/CMain.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateInbox.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "dialogs/shop/Dialog_RefillLives.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/social/DialogSocial_AskForLife.h"
#include "dialogs/social/DialogSocial_Mailbox.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/scrolling/DynamicTable.h"
#include "map/MapTest.h"
#include "rules/LogicManager.h"
#include "rules/social/Logic_Mailbox.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"
#include "support/ChildGame.h"
#include "support/JavaSandbox.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::IsEmpty;
using Dialog = E_DIALOG_TYPE;

constexpr int kPlayedLevels = 12;
/// The player who asks, and the friend who gives; the sandbox signs in 1000 unless told otherwise.
constexpr int kAsker = 1000;
constexpr int kGiver = 1001;
/// Long enough for one dialog to slide out and the next one in.
constexpr float kSettleSeconds = 1.0f;
/// The messages of a burst go out together this long after the last, so a little more.
constexpr float kBatchSeconds = 11.0f;
/// The inbox is fetched after the sign-in and then every 30 s; a sign-in that failed is tried again 10 s later.
constexpr float kMailArrivesSeconds = 60.0f;
constexpr float kSignInSeconds = 10.0f;
constexpr float kRewardScreenSeconds = 30.0f;
constexpr float kSignedInNoteSeconds = 3.0f;
/// A claim waits for the inbox that it asks the backend for.
constexpr float kClaimAnswerSeconds = 5.0f;
constexpr int kMostDialogs = 5;
/// Far from full, so that a second payment would show.
constexpr int kFewLives = 1;

constexpr const char* kClockNote = "clock";
constexpr const char* kLivesNote = "lives";
constexpr const char* kRewardNote = "reward";

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

Logic_Mailbox& mailbox()
{
    return *LogicManager::getInstance()->mailbox;
}

Dialog_BasicPopupDuv* topDialog()
{
    Scene_Basic* shown = GameTest::screen();
    return shown && shown->getPopupManager() ? shown->getPopupManager()->getCurrentDialog() : nullptr;
}

/// Waits until a dialog of that kind has slid in on top. Null when it did not.
template <class Kind>
Kind* waitForDialog(Dialog type, float seconds = 5.0f)
{
    const bool shown = EngineTest::advanceUntil(
        [type] { return topDialog() && topDialog()->getDialogType() == type && topDialog()->getIsActive(); }, seconds);
    if (!shown)
        return nullptr;
    EngineTest::advance(kSettleSeconds);
    return dynamic_cast<Kind*>(topDialog());
}

/// The row's action button, which stands in the mailbox's menu over the row.
UB_Value* actionButtonOf(const DialogSocial_Mailbox& dialog, const DT_Cell* row)
{
    for (Node* child : dialog.getMenu()->getChildren()) {
        auto* button = dynamic_cast<UB_Value*>(child);
        if (button && button->isVisible() && row->getBoundingBox().contains(button->getPosition()))
            return button;
    }
    return nullptr;
}

/// A phase runs on a profile folder beside the others, with the backend's accounts and the notes one folder up.
class SocialJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    std::string shared() const { return scratchFolder(); }
    std::string profileOf(int player) const { return shared() + std::to_string(player) + "/"; }

    /// On the map of a profile that has played a little, with the local backend at hand.
    void startPlaying()
    {
        ASSERT_NE(startOnMap({.passed = {{World::eMap, kPlayedLevels}}}), nullptr);
        backend = std::make_unique<ScriptedBackend>(sharedFolder() + "accounts.json",
                                                    server::LocalBackend::kUsualFriendCount);
        advance(kSettleSeconds);
    }

    /// Through the settings' sign-in button.
    void signIn(int player)
    {
        setSandboxPlayer(player);
        setSandboxOutcome("login", SandboxOutcome::eSucceed);
        tap(map()->getButtonSettings());
        auto* settings = waitForDialog<Dialog_Settings>(Dialog::eSettings);
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->getLoginButton(), nullptr);
        tap(settings->getLoginButton());
        awaitSandbox();
        ASSERT_TRUE(advanceUntil(
            [] {
                return cmain().loginType == E_LOGIN_TYPE::eFacebook &&
                       !Data_UserState::getInstance()->getUserFriends()->getFriends().empty();
            },
            kSignInSeconds));
        // The note of the sign-in goes by itself.
        advance(kSignedInNoteSeconds);
        for (int i = 0; i < kMostDialogs && topDialog(); ++i) {
            pressBack();
            advance(kSettleSeconds);
        }
        ASSERT_EQ(topDialog(), nullptr);
    }

    static DialogSocial_Mailbox* openMailbox()
    {
        tap(map()->getButtonMailbox());
        return waitForDialog<DialogSocial_Mailbox>(Dialog::eSocialMailbox);
    }

    /// Taps the first row of the mailbox, with nothing below it.
    static void answerTheOnlyRow(DialogSocial_Mailbox& dialog)
    {
        ASSERT_EQ(dialog.getTable()->getVisibleCells().size(), 1u);
        UB_Value* button = actionButtonOf(dialog, dialog.getTable()->getVisibleCells().front());
        ASSERT_NE(button, nullptr);
        tap(button);
    }

    std::string sharedFolder() const
    {
        const std::string handed = ChildGame::handedSaveFolder();
        return handed.empty() ? shared() : handed + "../";
    }

    /// In a phase: the clock goes on from where the phase before left it.
    void continueTheClock() const
    {
        if (const auto clock = ChildGame::noted(sharedFolder() + "notes.txt", kClockNote))
            setClock(static_cast<std::time_t>(*clock));
    }

    bool runPhase(const std::string& phase, int player) const
    {
        std::filesystem::create_directories(profileOf(player));
        return ChildGame::run("SocialJourneyPhase." + phase, profileOf(player), shared() + "notes.txt");
    }

    /// The gift of a friend who was asked for a life is claimed in a phase that is killed, and then the next start
    /// finds nothing left to claim; the lives stay as the claim left them, with the gift paid here or not.
    void claimAcrossAKill(const std::string& claimingPhase, bool paidHere) const
    {
        ASSERT_TRUE(runPhase("AsksFriendsForALife", kAsker));
        ASSERT_TRUE(runPhase("GivesALifeToTheFriendWhoAsked", kGiver));
        ASSERT_TRUE(runPhase(claimingPhase, kAsker));
        const auto livesClaimed = ChildGame::noted(shared() + "notes.txt", kLivesNote);
        const auto reward = ChildGame::noted(shared() + "notes.txt", kRewardNote);
        ASSERT_TRUE(runPhase("FindsNoMailLeft", kAsker));
        const auto livesAfter = ChildGame::noted(shared() + "notes.txt", kLivesNote);
        ASSERT_TRUE(livesClaimed && livesAfter && reward);
        ASSERT_GT(*reward, 0);
        const auto expected = kFewLives + (paidHere ? *reward : 0);
        EXPECT_EQ(*livesClaimed, expected);
        EXPECT_EQ(*livesAfter, expected);
    }

    std::unique_ptr<ScriptedBackend> backend;
};

class SocialJourneyPhase : public SocialJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a social journey, which starts it";
        SocialJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
        continueTheClock();
    }

    void TearDown() override
    {
        if (ChildGame::handedSaveFolder().empty())
            return;
        ChildGame::note(kClockNote, Clock::now());
        ChildGame::note(kLivesNote, data().getLives());
    }

    /// The life gift is claimed in the open mailbox, on the other device of the account first when `elsewhere`; the
    /// game is killed once the row has gone.
    void claimInTheOpenMailboxAndDie(bool elsewhere)
    {
        ASSERT_NO_FATAL_FAILURE(startPlaying());
        ASSERT_TRUE(advanceUntil([] { return !mailbox().getMessages().empty(); }, kMailArrivesSeconds));
        const S_NETWORK_MESSAGE gift = mailbox().getMessages().front();
        ASSERT_EQ(gift.type, E_MAIL_MESSAGE_TYPE::eLifeGift);
        data().setLives(kFewLives);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);

        DialogSocial_Mailbox* dialog = openMailbox();
        ASSERT_NE(dialog, nullptr);
        if (elsewhere) {
            backend->runOnAnotherDevice(std::to_string(kAsker), "updateDiff",
                                        {{"DeleteMessages", ValueVector{ValueMap{{"ID", gift.messageId}}}}});
        }
        UB_Value* button = actionButtonOf(*dialog, dialog->getTable()->getVisibleCells().front());
        ASSERT_NE(button, nullptr);
        tap(button);
        EXPECT_TRUE(dialog->isAwaitingClaim());
        EXPECT_FALSE(dialog->getMenu()->isEnabled());
        EXPECT_EQ(data().getLives(), kFewLives) << "nothing is paid before the backend has answered";
        if (elsewhere)
            saveScreenshot("journey_mailbox_claim_awaited");
        tap(button);
        ASSERT_TRUE(advanceUntil([&] { return dialog->getTable()->getVisibleCells().empty(); }, kClaimAnswerSeconds));
        if (elsewhere) {
            advance(kSettleSeconds);
            EXPECT_EQ(topDialog(), dialog) << "no reward screen";
            saveScreenshot("journey_mailbox_gift_claimed_elsewhere");
        } else {
            EXPECT_NE(waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen), nullptr);
        }
        const int reward = Data_GameConfig::getInstance()->getCFGJSocialFeatures().lifeReward;
        EXPECT_EQ(data().getLives(), kFewLives + (elsewhere ? 0 : reward));
        ChildGame::note(kRewardNote, reward);
        ChildGame::note(kClockNote, Clock::now());
        ChildGame::note(kLivesNote, data().getLives());
        ChildGame::kill();
    }
};

TEST_F(SocialJourneyPhase, AsksFriendsForALife)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    ASSERT_NO_FATAL_FAILURE(signIn(kAsker));
    cmain().managerLife->removeLife();
    ASSERT_TRUE(cmain().managerTimer->getLifeFriendAvailable());

    MenuItem* lives = map()->getSceneElement(E_SCENE_ELEMENTS_MASK::eLives);
    ASSERT_NE(lives, nullptr);
    tap(lives);
    auto* refill = waitForDialog<Dialog_RefillLives>(Dialog::eRefillLives);
    ASSERT_NE(refill, nullptr) << (topDialog() ? static_cast<int>(topDialog()->getDialogType()) : -1);
    ASSERT_NE(refill->getFriendButton(), nullptr);
    ASSERT_TRUE(refill->getFriendButton()->isEnabled());
    tap(refill->getFriendButton());
    auto* ask = waitForDialog<DialogSocial_AskForLife>(Dialog::eSocialAskForLife);
    ASSERT_NE(ask, nullptr);
    tap(ask->getSendButton());
    advance(kBatchSeconds);

    EXPECT_FALSE(cmain().managerTimer->getLifeFriendAvailable());
    EXPECT_THAT(Data_UserState::getInstance()->getUserInbox()->getMessagesToSend(), IsEmpty())
        << "the backend confirmed the burst";
    EXPECT_EQ(backend->getAccount(std::to_string(kGiver)).inbox.size(), 1u);
}

TEST_F(SocialJourneyPhase, GivesALifeToTheFriendWhoAsked)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    ASSERT_NO_FATAL_FAILURE(signIn(kGiver));
    ASSERT_TRUE(advanceUntil([] { return !mailbox().getMessages().empty(); }, kMailArrivesSeconds));
    ASSERT_EQ(mailbox().getMessages().front().type, E_MAIL_MESSAGE_TYPE::eLifeRequest);

    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    saveScreenshot("journey_mailbox_a_friend_asks");
    ASSERT_NO_FATAL_FAILURE(answerTheOnlyRow(*dialog));
    advance(kBatchSeconds);
    EXPECT_TRUE(dialog->getTable()->getVisibleCells().empty());
    EXPECT_EQ(backend->getAccount(std::to_string(kAsker)).inbox.size(), 1u);
}

TEST_F(SocialJourneyPhase, ClaimsTheLifeWithTheLastMail)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    // The stored sign-in comes back by itself.
    ASSERT_TRUE(advanceUntil([] { return !mailbox().getMessages().empty(); }, kMailArrivesSeconds));
    ASSERT_EQ(mailbox().getMessages().size(), 1u);
    ASSERT_EQ(mailbox().getMessages().front().type, E_MAIL_MESSAGE_TYPE::eLifeGift);
    const int livesBefore = data().getLives();

    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    saveScreenshot("journey_mailbox_a_friend_gives");
    ASSERT_NO_FATAL_FAILURE(answerTheOnlyRow(*dialog));
    EXPECT_FALSE(dialog->getMenu()->isEnabled());
    auto* rewards = waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(dialog->getTable()->getVisibleCells().empty()) << "the row went";
    ASSERT_TRUE(advanceUntil(
        [&] {
            if (topDialog() == rewards && !rewards->isBusy())
                tap(winSize().center());
            return topDialog() == dialog && dialog->getIsActive();
        },
        kRewardScreenSeconds));
    advance(kSettleSeconds);
    EXPECT_TRUE(dialog->getMenu()->isEnabled());
    EXPECT_TRUE(dialog->getTable()->touchEnabled);
    EXPECT_EQ(data().getLives(), livesBefore + Data_GameConfig::getInstance()->getCFGJSocialFeatures().lifeReward);
    EXPECT_THAT(mailbox().getMessages(), IsEmpty());
    advance(kBatchSeconds);
}

TEST_F(SocialJourneyTest, ALifeAskedForGiftedAndClaimedLeavesAnEmptyInbox)
{
    ASSERT_TRUE(runPhase("AsksFriendsForALife", kAsker));
    const auto livesAsked = ChildGame::noted(shared() + "notes.txt", kLivesNote);
    ASSERT_TRUE(runPhase("GivesALifeToTheFriendWhoAsked", kGiver));
    ASSERT_TRUE(runPhase("ClaimsTheLifeWithTheLastMail", kAsker));
    const auto livesClaimed = ChildGame::noted(shared() + "notes.txt", kLivesNote);
    ASSERT_TRUE(livesAsked && livesClaimed);
    EXPECT_GT(*livesClaimed, *livesAsked);

    // A restart of the asker's game.
    FileUtils::getInstance()->setWritablePath(profileOf(kAsker));
    if (const auto clock = ChildGame::noted(shared() + "notes.txt", kClockNote))
        setClock(static_cast<std::time_t>(*clock));
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    advance(kMailArrivesSeconds);
    EXPECT_THAT(mailbox().getMessages(), IsEmpty());
    EXPECT_THAT(Data_UserState::getInstance()->getUserInbox()->getMessagesRecieved(), IsEmpty());
    DialogSocial_Mailbox* dialog = openMailbox();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getTable()->getVisibleCells().empty());
}

TEST_F(SocialJourneyPhase, ClaimsTheLifeAndIsKilledAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    ASSERT_TRUE(advanceUntil([] { return !mailbox().getMessages().empty(); }, kMailArrivesSeconds));
    ASSERT_EQ(mailbox().getMessages().front().type, E_MAIL_MESSAGE_TYPE::eLifeGift);
    ASSERT_TRUE(mailbox().processMessage(mailbox().getMessages().front()));
    // Before the upload that carries the claim can go.
    ChildGame::note(kClockNote, Clock::now());
    ChildGame::note(kLivesNote, data().getLives());
    ChildGame::kill();
}

TEST_F(SocialJourneyPhase, FindsTheClaimedLifeGoneWhenAnotherFriendWrites)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    ASSERT_TRUE(advanceUntil([] { return !mailbox().getMessages().empty(); }, kMailArrivesSeconds));
    advance(kMailArrivesSeconds);
    for (const S_NETWORK_MESSAGE& message : mailbox().getMessages())
        EXPECT_NE(message.type, E_MAIL_MESSAGE_TYPE::eLifeGift) << "from " << message.senderId;
    for (const Value& message : backend->getAccount(std::to_string(kAsker)).inbox)
        EXPECT_NE(valueAt(message.asValueMap(), "Type").asString(), "2") << "the backend still lists the gift";
}

// The claim's deletion had not reached the backend when the game was killed, and another friend's message then raised
// the inbox's version.
TEST_F(SocialJourneyTest, AClaimedLifeIsPaidOnceAcrossAKillAndANewerInbox)
{
    ASSERT_TRUE(runPhase("AsksFriendsForALife", kAsker));
    ASSERT_TRUE(runPhase("GivesALifeToTheFriendWhoAsked", kGiver));
    ASSERT_TRUE(runPhase("ClaimsTheLifeAndIsKilledAtOnce", kAsker));
    const auto livesClaimed = ChildGame::noted(shared() + "notes.txt", kLivesNote);

    server::Accounts accounts = server::loadAccounts(shared() + "accounts.json");
    server::Account& asker = accounts.at(std::to_string(kAsker));
    asker.inbox.emplace_back(ValueMap{{"ID", "another"}, {"FromUserId", std::to_string(kGiver + 1)}, {"Type", "1"}});
    ++asker.inboxVersion;
    server::saveAccounts(shared() + "accounts.json", accounts);

    ASSERT_TRUE(runPhase("FindsTheClaimedLifeGoneWhenAnotherFriendWrites", kAsker));
    const auto livesAfter = ChildGame::noted(shared() + "notes.txt", kLivesNote);
    ASSERT_TRUE(livesClaimed && livesAfter);
    EXPECT_EQ(*livesAfter, *livesClaimed);
}

// The data part, which holds the life, lands first; the inbox, which holds the claim, never does.
TEST_F(SocialJourneyPhase, ClaimsTheLifeAndIsKilledBetweenTheCreditAndTheClaim)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    ASSERT_TRUE(advanceUntil([] { return !mailbox().getMessages().empty(); }, kMailArrivesSeconds));
    ASSERT_EQ(mailbox().getMessages().front().type, E_MAIL_MESSAGE_TYPE::eLifeGift);
    data().setLives(kFewLives);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    const int livesBefore = data().getLives();
    FileUtils::getInstance()->setWriteObserver([livesBefore](const std::string& path, std::string_view) {
        if (!path.ends_with("/UserState.plist") || data().getLives() == livesBefore)
            return;
        ChildGame::note(kClockNote, Clock::now());
        ChildGame::note(kLivesNote, data().getLives());
        ChildGame::kill();
    });
    mailbox().processMessage(mailbox().getMessages().front());
    ADD_FAILURE() << "the claim did not write the profile's data";
}

TEST_F(SocialJourneyPhase, ClaimsTheLifeInTheMailboxAndIsKilled)
{
    claimInTheOpenMailboxAndDie(/*elsewhere=*/false);
}

TEST_F(SocialJourneyPhase, ClaimsTheLifeThatTheOtherDeviceClaimedAndIsKilled)
{
    claimInTheOpenMailboxAndDie(/*elsewhere=*/true);
}

TEST_F(SocialJourneyPhase, FindsNoMailLeft)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    advance(kMailArrivesSeconds);
    EXPECT_THAT(mailbox().getMessages(), IsEmpty());
    EXPECT_THAT(backend->getAccount(std::to_string(kAsker)).inbox, IsEmpty());
}

TEST_F(SocialJourneyTest, ALifeClaimedInTheMailboxIsPaidOnceAcrossAKill)
{
    claimAcrossAKill("ClaimsTheLifeInTheMailboxAndIsKilled", /*paidHere=*/true);
}

// The mailbox stood open with the gift that the other device claimed after this one's last fetch of the inbox.
TEST_F(SocialJourneyTest, ALifeClaimedOnTheOtherDeviceIsNotPaidAgainInAnOpenMailbox)
{
    claimAcrossAKill("ClaimsTheLifeThatTheOtherDeviceClaimedAndIsKilled", /*paidHere=*/false);
}

TEST_F(SocialJourneyPhase, ClaimsEveryMessageShown)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    advance(kMailArrivesSeconds);
    while (!mailbox().getMessages().empty())
        ASSERT_TRUE(mailbox().processMessage(mailbox().getMessages().front()));
    advance(kMailArrivesSeconds);
    for (const Value& message : backend->getAccount(std::to_string(kAsker)).inbox)
        EXPECT_NE(valueAt(message.asValueMap(), "Type").asString(), "2") << "the backend still lists the gift";
}

TEST_F(SocialJourneyTest, ALifeCreditedButNotYetClaimedWhenKilledIsPaidOnce)
{
    ASSERT_TRUE(runPhase("AsksFriendsForALife", kAsker));
    ASSERT_TRUE(runPhase("GivesALifeToTheFriendWhoAsked", kGiver));
    ASSERT_TRUE(runPhase("ClaimsTheLifeAndIsKilledBetweenTheCreditAndTheClaim", kAsker));
    const auto livesClaimed = ChildGame::noted(shared() + "notes.txt", kLivesNote);

    ASSERT_TRUE(runPhase("ClaimsEveryMessageShown", kAsker));
    const auto livesAfter = ChildGame::noted(shared() + "notes.txt", kLivesNote);
    ASSERT_TRUE(livesClaimed && livesAfter);
    EXPECT_EQ(*livesAfter, *livesClaimed);
}

} // namespace
} // namespace game
