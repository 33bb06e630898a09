/*
 * Runs the game's network layer against a scripted local backend and checks that the device and
 * the account end up holding the same things. A test changes the profile, drives sign-in, uploads,
 * currency pushes or mail through the network handler, and lets frames pass until the handler is
 * idle. The backend keeps the accounts, records the calls that reach it and can be told to fail,
 * stall or give a set answer. Handler, profile and mailbox are shared singletons, so a test signs
 * out before it changes accounts, and calls the handler's init to stand for a new start of the
 * game.
 */
#include "backend/HttpClient.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationKinds.h"
#include "data/config/Data_GameConfig.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "online/services/ServiceTest.h"
#include "rules/LogicManager.h"
#include "rules/social/Logic_Mailbox.h"
#include "server/Accounts.h"
#include "support/OtherDevice.h"
#include "support/ScriptedBackend.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <regex>

namespace game {
namespace {

using namespace engine;
using namespace testing;
using server::HttpStatus;
using support::ScriptedBackend;
using Fault = ScriptedBackend::Fault;

constexpr auto kMap = E_LEVEL_WORLD_TYPE::eMap;
constexpr auto kForest = E_LEVEL_WORLD_TYPE::eForest;
// Account lookups take this number as text, 1000, while the id that the handler holds after the
// sign-in has a P before it, P1000.
constexpr int kPlayer = 1000;
constexpr int kFriend = 1001;
// A balance that rises is pushed with this call and one that falls with the next, so a list of
// calls also shows the direction of a push.
const std::string kAdd = "AddUserVirtualCurrency";
const std::string kSubtract = "SubtractUserVirtualCurrency";

// Gives each test a backend with the usual number of friends. A test that needs another number
// replaces the backend before its first sign-in.
class BackendRequestsTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        startBackend(server::LocalBackend::kUsualFriendCount);
    }

    // Replaces a backend that is already running. The accounts file is named after the friend
    // count, so a second start with the same count opens the same accounts again, which
    // gainElsewhere and signInToAGoldGift rely on, while another count uses a file of its own.
    void startBackend(int friendCount)
    {
        service.emplace(scratchFolder() + std::to_string(friendCount) + ".json", friendCount);
    }

    static NetworkHandler& front() { return *NetworkHandler::getInstance(); }
    static Data_UserState& profile() { return *Data_UserState::getInstance(); }
    static Logic_Mailbox& mailbox() { return *LogicManager::getInstance()->mailbox; }

    // Waits for the sandbox's login alone. The requests to the backend may still lie ahead, so a
    // test can hold one of them up or watch the handler between them; settle runs them to the end.
    static void startSignIn(int userId = kPlayer)
    {
        support::setSandboxPlayer(userId);
        FacebookKit::getInstance()->login(/*interactive=*/true);
        support::awaitSandbox();
    }

    /// Runs until nothing is left to do.
    static void settle()
    {
        // Both conditions are needed, as an idle handler may still have actions waiting in its
        // queue.
        const auto isIdle = [] {
            return front().isTypeScheduled(E_PLAYFAB_ACTIONS::eIdle) && !front().hasWaitingActions();
        };
        // The limit of 15 s leaves room for the ten seconds that the handler waits after a failed
        // call, so a test can settle straight after a fault. An assertion that fails here ends
        // this helper and not the test that called it.
        ASSERT_TRUE(advanceUntil(isIdle, /*maxSeconds=*/15.0f));
        step();
    }

    static void signIn(int userId = kPlayer)
    {
        startSignIn(userId);
        settle();
    }

    /// Leaves a device with a new profile.
    static void signOut()
    {
        // Nothing here waits for the backend, so a test can sign out while a request is still
        // unanswered.
        FacebookKit::logout();
        support::awaitSandbox();
    }

    /// The friend sends the player a life gift, and the player signs in again to find it in the mailbox.
    static void receiveALifeGiftFromTheFriend()
    {
        // The first login makes the player's account, which has to be there for the gift to arrive
        // in.
        signIn(kPlayer);
        signOut();
        signIn(kFriend);
        mailbox().sendMessage({.recipientId = "P1000", .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
        front().mailSendMessages();
        settle();
        signOut();
        signIn(kPlayer);
    }

    static void sync()
    {
        // Asks for the upload at once instead of waiting for the handler to come to it, so that
        // the account and the device can be compared right after.
        front().uploadCurrentDiff();
        settle();
    }

    // Returns once a request hangs at the backend. What the test does next falls between that
    // request and its answer, until it calls release.
    void awaitStall()
    {
        ASSERT_TRUE(advanceUntil([&] { return service->isStalling(); }));
    }

    // The tests read gold under the code GD, diamonds under DM and hammers under BH.
    int serverBalance(const std::string& code, int userId = kPlayer) const
    {
        return service->getAccount(std::to_string(userId)).balances.at(code).asInt();
    }

    // Reads the file and not the handler's memory, so it shows what a new start would find. Zero
    // means that no gold is left to push.
    static int storedGoldChange()
    {
        return NetworkDiff::createWithFile("NetworkDiffCurrent.plist")->softCurrency.amount;
    }
    // A push is recorded here before its answer is known, and the record is gone once the push is
    // settled.
    static std::optional<S_CURRENCY_PUSH> storedPush()
    {
        return NetworkDiff::createWithFile("NetworkDiffCurrent.plist")->currencyPush;
    }

    /// A purchase on another device, while the game is not running.
    void gainElsewhere(const std::string& code, int amount)
    {
        // The backend is destroyed before its file is read and started again after the file is
        // written. One that ran on could keep the old balances or write them over the change.
        service.reset();
        server::Accounts accounts = server::loadAccounts(accountsFile());
        engine::Value& balance = server::findAccount(accounts, std::to_string(kPlayer))->balances[code];
        balance = balance.asInt() + amount;
        server::saveAccounts(accountsFile(), accounts);
        startBackend(server::LocalBackend::kUsualFriendCount);
    }

    // Has to give the name that startBackend builds for the usual friend count, or the helpers
    // would edit a file that the backend does not open.
    std::string accountsFile() const
    {
        return scratchFolder() + std::to_string(server::LocalBackend::kUsualFriendCount) + ".json";
    }

    /// Signs in to a mailbox that holds the backend's gold gift for the friends found, and gives the gift's first row.
    S_NETWORK_MESSAGE signInToAGoldGift(int userId, const std::string& friendsFound = "P" + std::to_string(kFriend))
    {
        // This sign-in makes the account whose inbox is edited below, and the second one fetches
        // the edited inbox.
        signIn(userId);
        service.reset();
        server::Accounts accounts = server::loadAccounts(accountsFile());
        server::Account& player = *server::findAccount(accounts, std::to_string(userId));
        // The game reads type 10 as a gold gift and shows one row for each friend in the data:
        // P1001,P1002 gives two rows.
        player.inbox.emplace_back(
            engine::ValueMap{{"ID", "found-" + std::to_string(userId)}, {"Type", "10"}, {"Data", friendsFound}});
        // The version goes up with the inbox, as it does when a friend's message arrives.
        ++player.inboxVersion;
        server::saveAccounts(accountsFile(), accounts);
        startBackend(server::LocalBackend::kUsualFriendCount);
        front().init();
        signIn(userId);
        // An empty inbox gives an empty message, so the callers check the type or the number of
        // rows before they claim.
        return mailbox().getMessages().empty() ? S_NETWORK_MESSAGE{} : mailbox().getMessages().front();
    }

    /// The other device of the account claims the gift: it books the gold, and its upload deletes the message.
    void claimOnAnotherDevice(const S_NETWORK_MESSAGE& gift, int userId)
    {
        support::OtherDevice other(*service, std::to_string(userId));
        other.change("GD", friendReward());
        // Names the one friend whose share is claimed, so the shares of the gift's other friends
        // can still be claimed.
        const engine::ValueMap deletion = {{"ID", gift.messageId},
                                           {"FriendsRewardIDs", engine::ValueVector{gift.senderId}}};
        service->runOnAnotherDevice(std::to_string(userId), "updateDiff",
                                    {{"DeleteMessages", engine::ValueVector{deletion}}});
    }

    static int friendReward() { return Data_GameConfig::getInstance()->getCFGJSocialFeatures().friendReward; }

    /// The one answer to the claims since the events were last cleared.
    std::optional<E_MAIL_CLAIM> claimAnswer() const
    {
        // Gives a value for exactly one answer. A claim that was answered twice fails a comparison
        // just as one that was not answered does.
        const auto answers = events.of<Notification_onMailClaimAnswered>();
        if (answers.size() != 1)
            return std::nullopt;
        return Notification_onMailClaimAnswered::read(answers.front()).claim;
    }

    // Looks through the whole log, with the lines of earlier rounds, so callers take a count
    // before the step they test and compare it with the count after.
    int countLogLines(const std::string& part) const
    {
        const std::vector<std::string> lines = logLines();
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    /// A new start of the game on what the saves hold.
    static void restart()
    {
        // The order matters. The handler reads the stored amounts first, then the profile is read
        // from its file, and only with both in place can the last call take in what the profile
        // holds beyond the amounts.
        front().init();
        profile().deserializeFromFile();
        front().takeUnrecordedChanges();
    }

    // Optional, so that a helper can destroy the backend, edit its file and start it again within
    // one test.
    std::optional<ScriptedBackend> service;
};

TEST_F(BackendRequestsTest, SignInWithoutFriends)
{
    startBackend(/*friendCount=*/0);
    userData().setSoftCurrency(70);
    userData().setHardCurrency(0);
    userData().setRareCurrency(0);
    userData().bonuses = {{E_BONUS_TYPE::eHammer, 2}};
    signIn();

    // The two pushes are the 70 gold and the 2 hammers; the diamonds and tokens stand at zero and
    // need none. Without friends there is no leaderboard to fetch either.
    EXPECT_THAT(service->takeCalls(), ElementsAre("LoginWithFacebook", "GetAccountInfo", "updateDiff", "updateDiff",
                                                  "GetUserInventory", kAdd, kAdd, "GetFriendsList", "viewMessages"));
    EXPECT_EQ(serverBalance("GD"), 70);
    EXPECT_EQ(serverBalance("BH"), 2);
    EXPECT_EQ(front().getPlayFabID(), "P1000");
    EXPECT_EQ(front().getRevision(), 2);
    EXPECT_EQ(front().getNetworkStatus(), E_NETWORK_STATUS::eGreen);
    EXPECT_TRUE(GlobalSettings::getInstance()->serverOptIn);
    EXPECT_EQ(events.count<Notification_onLoggedInByFacebook>(), 1);
}

TEST_F(BackendRequestsTest, SignInWith25FriendsAddsUpTwoBatches)
{
    startBackend(/*friendCount=*/25);
    signIn();
    std::vector<std::string> calls = service->takeCalls();
    // How many pushes a sign-in makes depends on the profile's balances, so they are taken out
    // before the order of the other calls is compared.
    std::erase(calls, kAdd);
    // The leaderboard is asked for once per batch of friends, and the mailbox is fetched between
    // the two batches.
    EXPECT_THAT(calls,
                ElementsAre("LoginWithFacebook", "GetAccountInfo", "updateDiff", "updateDiff", "GetUserInventory",
                            "GetFriendsList", "GetLeaderboard", "viewMessages", "GetLeaderboard"));
    const auto firstLevel = [] { return profile().getUserFriends()->getFriendsProgress().at(kMap).at(0); };
    ASSERT_EQ(firstLevel().size(), 25u);
    EXPECT_EQ(firstLevel().front().playerId, "1001");

    // The same 25 friends are fetched a second time. Their entries have to replace the old ones,
    // as adding them up again would give 50.
    front().getLeaderboard();
    settle();
    EXPECT_EQ(firstLevel().size(), 25u);
}

TEST_F(BackendRequestsTest, AnAccountWithoutFacebookInformationLeavesTheMachineIdle)
{
    // The answer is well-formed but lacks the Facebook part, so the sign-in stops after two calls.
    // That settle returns within signIn shows that the handler went idle and does not wait for a
    // step that cannot come.
    service->answerNext("GetAccountInfo", {HttpStatus::eOk, R"({"AccountInfo":{}})"});
    signIn();
    EXPECT_THAT(service->takeCalls(), ElementsAre("LoginWithFacebook", "GetAccountInfo"));
}

TEST_F(BackendRequestsTest, TwoDevicesOfOneAccountEndWithTheSameProgress)
{
    // The tuple holds values and not references, so a result is a snapshot that later changes of
    // the profile leave alone.
    const auto progress = [] {
        return std::tuple(userData().getStateForLevel(kMap, 0), userData().getStateForLevel(kMap, 1),
                          userData().getStateForLevel(kForest, 0), userData().openedCrates[kForest],
                          userData().getSoftCurrency(), profile().getUserTutorial()->getHeroBasketUsed());
    };
    // Called on two fresh profiles, and adds its 500 gold each time. The second call stands for a
    // device that comes back with play that the account already knows.
    const auto playOnFirstDevice = [] {
        userData().setStateForLevel(kMap, 0, {E_MAP_ITEM_STATE::eThreeStars, 9000});
        userData().openedCrates[kForest].insert(4);
        profile().getUserTutorial()->setHeroBasketUsed(true);
        userData().addSoftCurrency(500);
    };
    playOnFirstDevice();
    const int gold = userData().getSoftCurrency();
    signIn();

    signOut();
    userData().setStateForLevel(kMap, 0, {E_MAP_ITEM_STATE::eOneStar, 100});
    userData().setStateForLevel(kForest, 0, {E_MAP_ITEM_STATE::eOneStar, 300});
    signIn();
    userData().setStateForLevel(kMap, 1, {E_MAP_ITEM_STATE::eTwoStars, 200});
    userData().addSoftCurrency(30);
    settle();
    const auto second = progress();
    // The better result of each level wins: 9000 from the first device stands over the 100 played
    // here, and the levels that only this device played, with 200 and 300, are added. The crate
    // and the tutorial step come from the first device.
    EXPECT_THAT(second, FieldsAre(Field(&S_USER_LEVEL_STATE::score, 9000), Field(&S_USER_LEVEL_STATE::score, 200),
                                  Field(&S_USER_LEVEL_STATE::score, 300), ElementsAre(4), gold + 30, true));

    signOut();
    playOnFirstDevice();
    signIn();
    // The device came with its starting gold and 500, the account holds 30 more, and the higher
    // balance stands. Adding the two together would count the 500 twice.
    EXPECT_EQ(progress(), second);
}

// The sign-in hands the whole profile over; what changes later reaches the account through the changes' own uploads,
// so another device of that account finds it before this one signs in again.
TEST_F(BackendRequestsTest, TheHistoryOfThePlayerReachesTheAccountAsItChanges)
{
    // Older versions kept no tokens and no mark that they were paid.
    const std::string olderProfile = R"(<plist version="1.0"><dict>
        <key>RareCurrency</key><integer>0</integer>
        <key>LevelsMap</key><dict>
            <key>9</key><dict><key>State</key><integer>5</integer><key>Score</key><integer>100</integer></dict>
        </dict>
    </dict></plist>)";
    // A day back, so that the dates set below are earlier than that of the fresh profile and have
    // to win over it after the second sign-in.
    const std::time_t earlier = Clock::now() - 86'400;
    const struct {
        const char* change;
        std::function<void()> makeIt;
        std::function<bool()> isKept;
    } cases[] = {
        {"the player since", [&] { userData().setPlayerSince(earlier + 1); },
         [&] { return userData().getPlayerSince() == earlier + 1; }},
        {"the first run", [&] { userData().setTimeInitialRun(earlier + 2); },
         [&] { return userData().getTimeInitialRun() == earlier + 2; }},
        {"the tokens of an older version claimed", [&] { profile().ensureBackwardCompatibility(); },
         [] { return userData().getTokensClaimed(); }},
    };
    // Each case signs in to an account of its own, from 3001 on, so that nothing an earlier case
    // uploaded can pass for the change under test.
    int userId = 3000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(FileUtils::getInstance()->writeFile(userData().getPath(), olderProfile));
        restart();
        signIn(++userId);
        // The change has to be missing here, and missing again on the fresh profile after the
        // sign-out. Only then does the last check prove that it came back from the account.
        ASSERT_FALSE(c.isKept());
        c.makeIt();
        ASSERT_TRUE(c.isKept());
        settle();

        signOut();
        // As the first start on a device dates its profile.
        userData().setPlayerSince(Clock::now());
        ASSERT_FALSE(c.isKept());
        signIn(userId);
        EXPECT_TRUE(c.isKept());
        signOut();
    }
}

// A life gift adds nothing to upload of its own, but its claim takes the deletion to the account at once.
TEST_F(BackendRequestsTest, AClaimedGiftIsDeletedFromTheAccountAtOnce)
{
    receiveALifeGiftFromTheFriend();
    ASSERT_EQ(mailbox().getMessages().size(), 1u);
    ASSERT_EQ(service->getAccount(std::to_string(kPlayer)).inbox.size(), 1u);

    EXPECT_TRUE(mailbox().processMessage(mailbox().getMessages().front()));
    settle();
    EXPECT_THAT(service->getAccount(std::to_string(kPlayer)).inbox, IsEmpty());
    EXPECT_THAT(profile().getUserInbox()->getMessagesClaimed(), SizeIs(1)) << "until an inbox no longer lists it";
    // The mailbox is fetched every 30 s, so 31 s bring a new inbox. It no longer lists the gift,
    // and the note of the claim can be dropped.
    advance(31.0f);
    settle();
    EXPECT_THAT(profile().getUserInbox()->getMessagesClaimed(), IsEmpty());
}

// The run ended before the claim's upload went: the whole profile of the next sign-in takes its deletion along.
TEST_F(BackendRequestsTest, AClaimThatARunTookWithItGoesWithTheNextSignIn)
{
    receiveALifeGiftFromTheFriend();
    ASSERT_EQ(mailbox().getMessages().size(), 1u);
    const std::string claimed = mailbox().getMessages().front().messageId;
    ASSERT_TRUE(mailbox().processMessage(mailbox().getMessages().front()));

    // No frame has passed since the claim, so its upload has not left yet and the deletion exists
    // only in what was saved.
    restart();
    // Clears the record of requests, so that the upload found below belongs to the new sign-in.
    service->takeRequests();
    signIn(kPlayer);
    const std::vector<ScriptedBackend::Request> requests = service->takeRequests();
    // Finds the first upload of the sign-in, the one that hands over the whole profile; the
    // deletion has to be in this one.
    const auto upload = std::ranges::find(requests, "updateDiff", &ScriptedBackend::Request::name);
    ASSERT_NE(upload, requests.end());
    const engine::ValueVector& deleted = valueAt(upload->fields, "DeleteMessages").asValueVector();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(valueAt(deleted[0].asValueMap(), "ID").asString(), claimed);
    EXPECT_THAT(service->getAccount(std::to_string(kPlayer)).inbox, IsEmpty());
    EXPECT_THAT(mailbox().getMessages(), IsEmpty());
}

// The backend answered the claim's upload without deleting the message, and lists it again in a newer inbox.
TEST_F(BackendRequestsTest, AClaimThatTheBackendStillListsIsNeitherShownNorLeftThere)
{
    receiveALifeGiftFromTheFriend();
    ASSERT_EQ(mailbox().getMessages().size(), 1u);
    // The backend gives an earlier answer again and does not run the script. The device takes its
    // upload as accepted while the inbox still holds the gift.
    service->failNext("updateDiff", Fault::eRepeat);
    ASSERT_TRUE(mailbox().processMessage(mailbox().getMessages().front()));
    settle();
    ASSERT_FALSE(service->isScriptWaiting());
    ASSERT_EQ(service->getAccount(std::to_string(kPlayer)).inbox.size(), 1u);

    // Another friend asks for a life, which raises the version.
    service->runOnAnotherDevice(std::to_string(kFriend), "sendMessages",
                                {{"messageList", engine::ValueVector{engine::ValueMap{
                                                     {"Type", "1"}, {"RecipientId", "P1000"}, {"CustomID", 1}}}}});
    advance(31.0f);
    settle();
    ASSERT_EQ(mailbox().getMessages().size(), 1u);
    EXPECT_EQ(mailbox().getMessages().front().type, E_MAIL_MESSAGE_TYPE::eLifeRequest);
    // The friend's request made two messages in the inbox. One is left and it is the request, so
    // the device has sent the gift's deletion once more.
    ASSERT_EQ(service->getAccount(std::to_string(kPlayer)).inbox.size(), 1u) << "the gift is deleted at last";
    EXPECT_EQ(valueAt(service->getAccount(std::to_string(kPlayer)).inbox[0].asValueMap(), "Type").asString(), "1");
}

// The mailbox that a second device left open shows a gift that the first has claimed since.
TEST_F(BackendRequestsTest, AGiftClaimedOnAnotherDevicePaysNothingHere)
{
    receiveALifeGiftFromTheFriend();
    ASSERT_EQ(mailbox().getMessages().size(), 1u);
    // A copy, as the row itself leaves the mailbox with the next fetch.
    const S_NETWORK_MESSAGE shown = mailbox().getMessages().front();
    // Starts from one life, so that a gift paid by mistake would show as two.
    userData().setLives(1);

    // The other device's claim: its upload deletes the message, and the next inbox here no longer lists it.
    service->runOnAnotherDevice(std::to_string(kPlayer), "updateDiff",
                                {{"DeleteMessages", engine::ValueVector{engine::ValueMap{{"ID", shown.messageId}}}}});
    ASSERT_THAT(service->getAccount(std::to_string(kPlayer)).inbox, IsEmpty());
    advance(31.0f);
    settle();

    EXPECT_THAT(mailbox().getMessages(), IsEmpty());
    EXPECT_FALSE(mailbox().processMessage(shown));
    settle();
    EXPECT_EQ(userData().getLives(), 1);
    EXPECT_THAT(service->getAccount(std::to_string(kPlayer)).inbox, IsEmpty());
}

// A mailbox left open shows the inbox of its last fetch, which comes every 30 s. A gift that another device has
// claimed since is paid there alone, and one that the backend still lists is paid here, once however often it is
// tapped.
TEST_F(BackendRequestsTest, AClaimPaysOnlyWhatTheBackendStillLists)
{
    const struct {
        const char* what;
        bool claimedElsewhere;
        E_MAIL_CLAIM answer;
    } cases[] = {
        {"still listed", false, E_MAIL_CLAIM::eProcessed},
        {"claimed on the other device", true, E_MAIL_CLAIM::eGone},
    };
    int userId = 3000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const S_NETWORK_MESSAGE gift = signInToAGoldGift(++userId);
        ASSERT_EQ(gift.type, E_MAIL_MESSAGE_TYPE::eGoldGift);
        const int gold = userData().getSoftCurrency();
        // The device and the account agree before the claim, so a later difference can only come
        // from the gift.
        ASSERT_EQ(serverBalance("GD", userId), gold);
        if (c.claimedElsewhere)
            claimOnAnotherDevice(gift, userId);
        // Cleared before the two taps, so that claimAnswer demands one answer for both of them.
        events.clear();
        const int goneLines = countLogLines("is no longer in the inbox and pays nothing");

        EXPECT_EQ(mailbox().claimMessage(gift), E_MAIL_CLAIM::eAwaiting);
        EXPECT_EQ(mailbox().claimMessage(gift), E_MAIL_CLAIM::eAwaiting) << "tapped again while it waits";
        EXPECT_EQ(userData().getSoftCurrency(), gold) << "nothing is paid before the backend has answered";
        settle();
        EXPECT_EQ(claimAnswer(), c.answer);
        // When the other device has claimed the gift, its gold is booked on the account but not
        // yet known here. It arrives with the sync below, so the balance ends one reward higher in
        // both cases.
        EXPECT_EQ(userData().getSoftCurrency(), c.claimedElsewhere ? gold : gold + friendReward());
        EXPECT_EQ(countLogLines("is no longer in the inbox and pays nothing"),
                  goneLines + (c.claimedElsewhere ? 1 : 0));
        EXPECT_THAT(mailbox().getMessages(), IsEmpty());

        sync();
        EXPECT_EQ(userData().getSoftCurrency(), gold + friendReward()) << "one payment, here or there";
        EXPECT_EQ(serverBalance("GD", userId), gold + friendReward());
        EXPECT_THAT(service->getAccount(std::to_string(userId)).inbox, IsEmpty());
        // The next case starts from a fresh profile, with no claim or pending gold of this one.
        signOut();
    }
}

// A gold gift is one message for all the friends found, and each friend's share is paid once, on either device.
TEST_F(BackendRequestsTest, EachFriendOfAGoldGiftIsPaidOnceOnEitherDevice)
{
    // Both rows are copied before the other device claims the first, so that the taps below are
    // made on rows as an open mailbox still shows them.
    const S_NETWORK_MESSAGE first = signInToAGoldGift(kPlayer, "P1001,P1002");
    ASSERT_EQ(mailbox().getMessages().size(), 2u);
    const S_NETWORK_MESSAGE second = mailbox().getMessages()[1];
    const int gold = userData().getSoftCurrency();
    claimOnAnotherDevice(first, kPlayer);

    const struct {
        const S_NETWORK_MESSAGE& row;
        E_MAIL_CLAIM answer;
    } taps[] = {{first, E_MAIL_CLAIM::eGone}, {second, E_MAIL_CLAIM::eProcessed}};
    // The first tap finds its share gone and the second is paid, so a claimed share does not block
    // the rest of the gift.
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.row.senderId);
        events.clear();
        EXPECT_EQ(mailbox().claimMessage(tap.row), E_MAIL_CLAIM::eAwaiting);
        settle();
        EXPECT_EQ(claimAnswer(), tap.answer);
    }
    sync();
    // One share was booked by the other device and one was paid here, which makes two rewards on
    // both sides.
    EXPECT_EQ(userData().getSoftCurrency(), gold + 2 * friendReward());
    EXPECT_EQ(serverBalance("GD"), gold + 2 * friendReward());
    EXPECT_THAT(service->getAccount(std::to_string(kPlayer)).inbox, IsEmpty());
}

// The fetch that was on its way at the tap may have been answered before the other device's claim: only the next can
// tell.
TEST_F(BackendRequestsTest, AClaimMadeWhileAFetchIsOnItsWayWaitsForTheNext)
{
    const S_NETWORK_MESSAGE gift = signInToAGoldGift(kPlayer);
    ASSERT_EQ(gift.type, E_MAIL_MESSAGE_TYPE::eGoldGift);
    const int gold = userData().getSoftCurrency();
    // The order of the steps matters: the fetch leaves, the other device claims, and then the tap
    // comes. An answer to the held fetch may still list the gift, and paying on its word would pay
    // it a second time.
    service->failNext("viewMessages", Fault::eStall);
    front().mailViewMessages();
    awaitStall();
    claimOnAnotherDevice(gift, kPlayer);
    events.clear();

    EXPECT_EQ(mailbox().claimMessage(gift), E_MAIL_CLAIM::eAwaiting);
    service->release();
    settle();
    EXPECT_EQ(claimAnswer(), E_MAIL_CLAIM::eGone);
    sync();
    EXPECT_EQ(userData().getSoftCurrency(), gold + friendReward());
    EXPECT_EQ(serverBalance("GD"), gold + friendReward());
}

// Nothing is paid while the backend cannot tell whether the gift is still there, and the gift stays to be claimed
// later.
TEST_F(BackendRequestsTest, AClaimThatCannotReachTheBackendPaysNothingAndStays)
{
    const S_NETWORK_MESSAGE gift = signInToAGoldGift(kPlayer);
    ASSERT_EQ(gift.type, E_MAIL_MESSAGE_TYPE::eGoldGift);
    const int gold = userData().getSoftCurrency();
    for (const Fault fault : {Fault::eError, Fault::eNonsense, Fault::eStall}) {
        SCOPED_TRACE(static_cast<int>(fault));
        service->failNext("viewMessages", fault);
        events.clear();
        const int unreachedLines = countLogLines("pays nothing for now");
        EXPECT_EQ(mailbox().claimMessage(gift), E_MAIL_CLAIM::eAwaiting);
        advance(1.0f);
        // An error or a nonsense answer has arrived within the second above. A stalled request is
        // still open, so the client is given its full time-out at once and gives up, and the
        // backend is then let go on.
        if (service->isStalling()) {
            backend::HttpClient::getInstance()->poll(backend::HttpClient::kTimeOutSeconds);
            service->release();
        }
        settle();
        EXPECT_EQ(claimAnswer(), E_MAIL_CLAIM::eUnreached);
        EXPECT_EQ(countLogLines("pays nothing for now"), unreachedLines + 1);
        EXPECT_EQ(userData().getSoftCurrency(), gold);
        // The row stays as it was, so the next fault of the loop, and the claim that succeeds at
        // the end, can use the same gift.
        EXPECT_THAT(mailbox().getMessages(), ElementsAre(gift));
    }

    events.clear();
    EXPECT_EQ(mailbox().claimMessage(gift), E_MAIL_CLAIM::eAwaiting);
    settle();
    EXPECT_EQ(claimAnswer(), E_MAIL_CLAIM::eProcessed);
    sync();
    EXPECT_EQ(userData().getSoftCurrency(), gold + friendReward());
    EXPECT_EQ(serverBalance("GD"), gold + friendReward());
}

// The balances that the backend showed for the first account tell nothing of the second. One that the device's gold
// happens to equal would otherwise pass the second account's lower balance for a spend made elsewhere.
TEST_F(BackendRequestsTest, ASignInToAnotherAccountComparesNothingWithTheFirstOnesBalances)
{
    constexpr int kFirstGold = 100;
    // The expected gold is the higher of the account's and the device's 100: 500 stands over 100,
    // and 100 over 60. If the first account's balance of 100 were still remembered, the 60 would
    // look like 40 spent elsewhere, and the device would fall to 60.
    const struct {
        int secondUserId;
        int secondGold;
        int expected;
    } cases[] = {
        {kFriend, 500, 500},
        {kFriend + 1, 60, kFirstGold},
    };
    int firstUserId = 4000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondGold);
        userData().setSoftCurrency(c.secondGold);
        signIn(c.secondUserId);
        ASSERT_EQ(serverBalance("GD", c.secondUserId), c.secondGold);
        signOut();

        userData().setSoftCurrency(kFirstGold);
        signIn(++firstUserId);
        ASSERT_EQ(serverBalance("GD", firstUserId), kFirstGold);
        signOut();
        const NetworkDiff* left = NetworkDiff::createWithFile("NetworkDiffCurrent.plist");
        // A null result counts as nothing kept. What matters is that no balance of the first
        // account is left for the next sign-in to compare with.
        EXPECT_TRUE(!left || left->backendBalances.empty());

        // Equal to the balance last shown for the first account, which is the coincidence this
        // test is about.
        userData().setSoftCurrency(kFirstGold);
        signIn(c.secondUserId);
        sync();
        EXPECT_EQ(userData().getSoftCurrency(), c.expected);
        EXPECT_EQ(serverBalance("GD", c.secondUserId), c.expected);
        EXPECT_EQ(serverBalance("GD", firstUserId), kFirstGold);
        signOut();
    }
}

// Repeats its test for an error, for a request that hangs and for an answer that makes no sense.
class BackendFaultTest : public BackendRequestsTest, public WithParamInterface<Fault> {};

INSTANTIATE_TEST_SUITE_P(EachFault, BackendFaultTest, Values(Fault::eError, Fault::eStall, Fault::eNonsense));

TEST_P(BackendFaultTest, RecoversAtEveryCall)
{
    // The number says how many calls of that name pass before the fault comes, so the three rows
    // of updateDiff hit the first, the second and the third upload.
    const struct {
        std::string name;
        int skip = 0;
    } calls[] = {
        {"LoginWithFacebook"}, {"GetAccountInfo"},
        {"updateDiff"},        {"updateDiff", 1},
        {"GetUserInventory"},  {kAdd},
        {"GetFriendsList"},    {"GetLeaderboard"},
        {"viewMessages"},      {"updateDiff", 2},
        {kSubtract},           {"sendMessages"},
        {"redeemCoupon"},      {"GetContentDownloadUrl"},
        {"WritePlayerEvent"},
    };
    // Gets past any of the three faults. A stalled request is timed out by hand, the others have
    // failed within the first second, and settle then waits until the handler has made its
    // repeats.
    const auto outlastFault = [&] {
        advance(1.0f);
        if (service->isStalling()) {
            backend::HttpClient::getInstance()->poll(backend::HttpClient::kTimeOutSeconds);
            service->release();
        }
        settle();
    };

    int userId = 2000;
    for (const auto& call : calls) {
        SCOPED_TRACE(call.name + " after " + std::to_string(call.skip));
        // Set before the sign-in, as most of the calls in the table are made during it.
        service->failNext(call.name, GetParam(), call.skip);
        userData().setSoftCurrency(100);
        startSignIn(++userId);
        outlastFault();
        front().uploadCurrentDiff();
        outlastFault();

        // The last calls of the table are not part of a sign-in, so each is set off here: a spend
        // for the subtraction, then a message, a code, a content link and an event.
        userData().drainSoftCurrency(30);
        profile().getUserInbox()->addMessageToSend({.recipientId = "1001", .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
        front().mailSendMessages();
        front().redeemCoupon("NOSUCHCODE");
        front().getContentUrl("name", "key");
        front().trackMap("event", {});
        outlastFault();
        sync();

        // Shows that the fault was met. A row whose call did not come would otherwise pass without
        // having tested anything.
        ASSERT_FALSE(service->isScriptWaiting());
        // 100 less the 30 spent gives 70 on both sides, and nothing is left to push. A change that
        // was lost or made twice during the recovery would show here.
        EXPECT_EQ(userData().getSoftCurrency(), 70);
        EXPECT_EQ(serverBalance("GD", userId), 70);
        EXPECT_EQ(storedGoldChange(), 0);
        EXPECT_EQ(front().getNetworkStatus(), E_NETWORK_STATUS::eGreen);
        signOut();
    }
}

TEST_F(BackendRequestsTest, AnAnswerForTheOldAccountIsIgnoredAfterANewSignIn)
{
    // Holds the answer to the friend's first upload, to let it arrive later under another account.
    service->failNext("updateDiff", Fault::eStall);
    startSignIn(kFriend);
    awaitStall();
    signOut();

    // The machine is back in the same state, waiting to repeat its upload, when the friend's progress arrives.
    service->failNext("updateDiff", Fault::eError);
    startSignIn(kPlayer);
    // Runs until the error has been used up, without the usual advance of time, so that neither
    // the friend's held request times out nor the wait before the repeat ends.
    while (service->isScriptWaiting()) {
        backend::HttpClient::getInstance()->poll(/*elapsedSeconds=*/0.0f);
        // A frame is run only where the sign-in has a next action waiting and needs one to send
        // it.
        if (!front().isLoggedIn() && front().hasWaitingActions())
            step();
    }
    service->release();
    step();
    // The held answer is to the same kind of call that the handler now waits to repeat. Had it
    // been taken for this account, the handler would have moved on from here.
    EXPECT_TRUE(front().isTypeScheduled(E_PLAYFAB_ACTIONS::eCloudScript_UploadLocalProfile));

    settle();
    EXPECT_EQ(front().getPlayFabID(), "P1000");
    // This player has played nothing, so a score here could only be the friend's.
    EXPECT_EQ(userData().getStateForLevel(kMap, 0).score, 0);
}

TEST_F(BackendRequestsTest, AFailedUploadIsSentAgainUnchangedAfterTenSeconds)
{
    signIn();
    service->takeCalls();
    service->failNext("updateDiff", Fault::eError);
    userData().setStateForLevel(kMap, 0, {E_MAP_ITEM_STATE::eOneStar, 100});
    // Lets the upload go out and fail before the second level is played, so that the second change
    // comes too late for it.
    advance(1.0f);
    userData().setStateForLevel(kMap, 1, {E_MAP_ITEM_STATE::eOneStar, 200});
    // That makes 9.5 s in all, still within the ten-second wait, so the failed upload is the one
    // request so far.
    advance(8.5f);
    const auto first = service->takeRequests();
    ASSERT_EQ(first.size(), 1u);
    // An upload asks for the revision after the one that the device holds. The failure left the
    // held revision as it was, so the repeat asks for the same one.
    EXPECT_EQ(first[0].fields.at("DataVersion").asInt(), front().getRevision() + 1);

    advance(1.5f);
    // The repeat carries the same fields as the first upload. The level played meanwhile stays in
    // the queue for an upload of its own.
    EXPECT_TRUE(service->takeRequests().at(0).fields == first[0].fields);
    EXPECT_TRUE(front().getDiffInQueue()->levels[kMap].contains(1));
}

TEST_F(BackendRequestsTest, SpendingDuringAPushIsPushedNext)
{
    userData().setSoftCurrency(100);
    signIn();
    service->takeCalls();
    service->failNext(kAdd, Fault::eStall);
    userData().addSoftCurrency(50);
    awaitStall();
    // The push of 50 is on its way and keeps its amount, so the 20 go in a call of their own
    // afterwards: 100 + 50 - 20 = 130.
    userData().drainSoftCurrency(20);
    service->release();
    settle();

    EXPECT_THAT(service->takeCalls(), Contains(kSubtract).Times(1));
    EXPECT_EQ(serverBalance("GD"), 130);
    EXPECT_EQ(userData().getSoftCurrency(), 130);
}

// Another device gains or spends on the same account while this one is idle, and again while a push of this one is on
// its way, before the backend books it; this one gains or spends meanwhile too. The backend's answer is taken as
// booked, with what this device did since on top, and every change counts once on both devices and the backend.
TEST_F(BackendRequestsTest, TwoDevicesThatChangeOneBalanceAtOnceEndWithEveryChangeOnce)
{
    constexpr int kPushed = 30;
    // Each row gives the other device's change while this one is idle, its change while the push
    // is on its way, and this device's own change during that push. Negative amounts are spends.
    const struct {
        int elsewhereBetween;
        int elsewhereDuring;
        int hereDuring;
    } cases[] = {
        {0, 70, 10}, {0, 70, -20}, {0, -40, 10}, {0, 0, 10}, {-40, 0, 0}, {25, 0, 0}, {-15, 60, -5},
    };
    userData().setSoftCurrency(100);
    signIn();
    support::OtherDevice other(*service, std::to_string(kPlayer));
    int expected = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elsewhereBetween << " " << c.elsewhereDuring << " " << c.hereDuring);
        other.change("GD", c.elsewhereBetween);
        bool during = false;
        // Strikes at the first add of the round: the other device changes the balance before the
        // push is booked, and the stall then holds the answer while this device changes it too.
        // The flag lets later adds of the round through, such as the one for a gain made here
        // meanwhile.
        service->setFaultPlan([&](const ScriptedBackend::Request& request) -> std::optional<Fault> {
            if (request.name != kAdd || std::exchange(during, true))
                return std::nullopt;
            other.change("GD", c.elsewhereDuring);
            return Fault::eStall;
        });
        userData().addSoftCurrency(kPushed);
        awaitStall();
        // Spending takes a positive amount, hence the changed sign. A row with no change here
        // spends zero.
        if (c.hereDuring > 0)
            userData().addSoftCurrency(c.hereDuring);
        else
            userData().drainSoftCurrency(-c.hereDuring);
        service->release();
        settle();
        // The plan refers to variables of this round, so it has to be taken away before the round
        // ends.
        service->setFaultPlan(nullptr);

        // The sum runs on through the rows. The first gives 100 + 30 + 70 + 10 = 210 and the
        // second 210 + 30 + 70 - 20 = 290.
        expected += c.elsewhereBetween + kPushed + c.elsewhereDuring + c.hereDuring;
        other.readBalances();
        EXPECT_EQ(userData().getSoftCurrency(), expected);
        EXPECT_EQ(serverBalance("GD"), expected);
        EXPECT_EQ(other.balanceOf("GD"), expected);
        EXPECT_EQ(storedGoldChange(), 0);
    }
}

class CurrencyPushFaultTest : public BackendRequestsTest,
                              public WithParamInterface<std::tuple<Fault, /*booked=*/bool>> {};

// The second value says whether the backend had booked the push when the fault came. A plain error
// and a repeated answer leave it undone; with the others the push counts and just its answer is
// lost.
INSTANTIATE_TEST_SUITE_P(EachFault, CurrencyPushFaultTest,
                         Values(std::tuple(Fault::eError, false), std::tuple(Fault::eErrorAfterBooking, true),
                                std::tuple(Fault::eHangUp, true), std::tuple(Fault::eStall, true),
                                std::tuple(Fault::eNonsense, true), std::tuple(Fault::eRepeat, false)));

// The push is not made again blindly: ten seconds later the balances are read, and only one that does not show the
// push booked has it made again.
TEST_P(CurrencyPushFaultTest, AFailedPushIsSettledByTheBalancesTenSecondsLater)
{
    const auto [fault, booked] = GetParam();
    userData().setSoftCurrency(100);
    signIn();
    service->takeCalls();
    service->failNext(kAdd, fault);
    userData().addSoftCurrency(50);
    advance(1.0f);
    if (service->isStalling()) {
        backend::HttpClient::getInstance()->poll(backend::HttpClient::kTimeOutSeconds);
        service->release();
    }
    EXPECT_THAT(service->takeCalls(), ElementsAre("updateDiff", "updateDiff", "GetUserInventory", kAdd));
    // The record holds the code, the amount and the balance before the push. With it the backend's
    // next balance can tell what happened: 150 means that the push was booked and 100 that it was
    // not.
    EXPECT_EQ(storedPush(), (S_CURRENCY_PUSH{"GD", 50, 100}));
    EXPECT_THAT(logLines(), Contains(HasSubstr(kAdd)));

    // Comes to 9.5 s with the second above, so the ten-second wait is still running and no call
    // may go out.
    advance(8.5f);
    EXPECT_THAT(service->takeCalls(), IsEmpty());
    settle();
    // Booked, the balance read is enough and a second add would give 200. Not booked, the add is
    // made again, once.
    if (booked)
        EXPECT_THAT(service->takeCalls(), ElementsAre("GetUserInventory"));
    else
        EXPECT_THAT(service->takeCalls(), ElementsAre("GetUserInventory", kAdd));
    EXPECT_EQ(userData().getSoftCurrency(), 150);
    EXPECT_EQ(serverBalance("GD"), 150);
    EXPECT_EQ(storedGoldChange(), 0);
    EXPECT_EQ(storedPush(), std::nullopt);
}

// A balance that none can have is logged and refused alone. After a push's answer the balances are read again ten
// seconds later; a refused balance of the inventory keeps its amount for the next reconciliation, while the others
// reach the backend at once.
TEST_F(BackendRequestsTest, BalancesThatNoneCanHaveChangeNothing)
{
    constexpr int kDiamonds = 30;
    constexpr int kDiamondsGained = 5;
    // The diamonds in the answer are the account's true ones, so the gold is the only balance to
    // refuse.
    const auto inventoryOf = [](const std::string& gold, int diamonds) {
        return R"({"VirtualCurrency":{"GD":)" + gold + R"(,"DM":)" + std::to_string(diamonds) + "}}";
    };
    const struct {
        std::string call;
        std::string gold;
        // Tells the two ways to recover apart: a refused answer to a push is settled by reading
        // the balances again, while a refused balance of the inventory leaves its amount pending
        // until the next sync.
        bool waitsForTheNextSync;
    } answers[] = {
        {kAdd, "-1000", false},
        {kAdd, "2147483647", false},
        {kAdd, "100000001", false},
        {"GetUserInventory", "-1000", true},
        {"GetUserInventory", "2147483647", true},
    };
    userData().setSoftCurrency(100);
    userData().setHardCurrency(kDiamonds);
    signIn();
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.call + " " + answer.gold);
        // The log grows through the rounds, so only the lines after this point are searched for
        // the refusal.
        const std::size_t logged = logLines().size();
        const int diamondsBefore = serverBalance("DM");
        const std::string body = answer.call == kAdd ? R"({"VirtualCurrency":"GD","Balance":)" + answer.gold + "}"
                                                     : inventoryOf(answer.gold, diamondsBefore);
        service->answerNext(answer.call, {HttpStatus::eOk, body});
        userData().addSoftCurrency(50);
        userData().addHardCurrency(kDiamondsGained);
        const int gold = userData().getSoftCurrency();
        const int diamonds = userData().getHardCurrency();
        // Waits until the prepared answer has been given; checks made earlier would pass without
        // it.
        ASSERT_TRUE(advanceUntil([&] { return !service->isScriptWaiting(); }));
        advance(1.0f);
        EXPECT_EQ(userData().getSoftCurrency(), gold);
        EXPECT_EQ(userData().getHardCurrency(), diamonds);
        const std::vector<std::string> lines = logLines();
        EXPECT_THAT(std::vector(lines.begin() + logged, lines.end()),
                    Contains(AllOf(HasSubstr(answer.call), HasSubstr("refused"))));
        settle();
        // The 5 diamonds have reached the account although the gold beside them was refused.
        EXPECT_EQ(serverBalance("DM"), diamonds);
        EXPECT_EQ(storedGoldChange() == 0, !answer.waitsForTheNextSync);
        sync();
        EXPECT_EQ(serverBalance("GD"), gold);
        EXPECT_EQ(userData().getSoftCurrency(), gold);
        EXPECT_EQ(storedGoldChange(), 0);
    }
}

// An account that holds more diamonds than any balance can, as an older version could push, keeps refusing them; what
// the player earns of everything else reaches the backend all the same.
TEST_F(BackendRequestsTest, ABalanceOfTheBackendThatNoneCanHaveKeepsNothingElseBack)
{
    constexpr int kDiamonds = 777;
    userData().setSoftCurrency(100);
    userData().setHardCurrency(kDiamonds);
    userData().bonuses[E_BONUS_TYPE::eHammer] = 0;
    signIn();
    // The account already holds 777 diamonds, so adding the rest brings it to the largest int
    // exactly and does not overflow.
    gainElsewhere("DM", INT_MAX - kDiamonds);
    ASSERT_EQ(serverBalance("DM"), INT_MAX);
    front().init();
    signIn();

    userData().addSoftCurrency(500);
    userData().addBonus(E_BONUS_TYPE::eHammer, 3);
    sync();
    EXPECT_EQ(serverBalance("GD"), 600);
    EXPECT_EQ(userData().getSoftCurrency(), 600);
    EXPECT_EQ(serverBalance("BH"), 3);
    // The device keeps its own 777 diamonds, while the gold, 100 + 500, and the 3 hammers have
    // reached the account.
    EXPECT_EQ(userData().getHardCurrency(), kDiamonds);
    EXPECT_EQ(storedGoldChange(), 0);
    EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr("GetUserInventory"), HasSubstr("refused"), HasSubstr("DM"))));
}

TEST_F(BackendRequestsTest, UploadAnswersThatNoProfileCanHoldChangeNothing)
{
    // The list travels as text inside the JSON answer, so it is serialized as a string, which
    // escapes its quotes.
    const auto answerWith = [](int revision, const std::string& member, const std::string& list) {
        return R"({"FunctionResult":{"DataVersion":)" + std::to_string(revision) + R"(,"Data":{")" + member + R"(":)" +
               json::serialize(JsonValue(rapidjson::StringRef(list.c_str()))) + "}}}";
    };
    const struct {
        // Added to the revision that the device holds. With 1 the answer has the revision expected
        // next, so its content is what gets it refused; the last row has a plain level and a
        // revision that goes back.
        int revisionAbove;
        std::string member;
        std::string list;
    } answers[] = {
        {1, "LevelsMap", R"([{"Level":-5,"Score":100,"State":3}])"},
        {1, "LevelsMap", R"([{"Level":100000,"Score":100,"State":3}])"},
        {1, "LevelsMap", R"([{"Level":2147483647,"Score":100,"State":3}])"},
        {1, "LevelsMap", R"([{"Level":2,"Score":100,"State":99}])"},
        {1, "LevelsMap", R"([{"Level":2,"Score":-7,"State":-2}])"},
        {1, "JewelSystem", R"([{"ID":3,"Level":99}])"},
        {-1, "LevelsMap", R"([{"Level":2,"Score":5000,"State":5}])"},
    };
    signIn();
    int score = 100;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.list);
        const int revision = front().getRevision();
        service->answerNext("updateDiff",
                            {HttpStatus::eOk, answerWith(revision + answer.revisionAbove, answer.member, answer.list)});
        // The score rises each round, so that there is a change to upload and the prepared answer
        // gets used.
        userData().setStateForLevel(kMap, 1, {E_MAP_ITEM_STATE::eOneStar, ++score});
        // Copied after this round's own change and before the answer, so that a difference later
        // can only come from the answer.
        const LevelsByWorld levels = userData().levels;
        const std::size_t jewels = userData().jewels.size();
        ASSERT_TRUE(advanceUntil([&] { return !service->isScriptWaiting(); }));
        advance(1.0f);
        EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr("CloudScript_UploadDiff"), HasSubstr("refused"))));
        EXPECT_EQ(front().getRevision(), revision);
        EXPECT_EQ(userData().levels, levels);
        EXPECT_EQ(userData().jewels.size(), jewels);
        // The upload is made again and answered properly, so the next round starts from an idle
        // handler.
        settle();
    }
}

TEST_F(BackendRequestsTest, APushInFlightAtARestartIsSettledByTheBalance)
{
    userData().setSoftCurrency(100);
    signIn();
    // Booked, and the game gone before the answer.
    service->failNext(kAdd, Fault::eStall);
    userData().addSoftCurrency(50);
    awaitStall();
    // The handler starts anew and forgets the open request, so the answer released next reaches
    // nobody. The record of the push in the file is what remains.
    front().init();
    service->release();
    EXPECT_EQ(storedPush(), (S_CURRENCY_PUSH{"GD", 50, 100}));
    // The next start gives something before the sign-in, so the balances differ on either side.
    userData().addSoftCurrency(10);
    service->takeCalls();
    signIn();
    // The account shows 150, the recorded 100 and the push of 50, so the push counts as booked and
    // only the 10 go out. A blind repeat would end at 210.
    EXPECT_THAT(service->takeCalls(), Contains(kAdd).Times(1));
    EXPECT_EQ(serverBalance("GD"), 160);
    EXPECT_EQ(userData().getSoftCurrency(), 160);

    // Recorded, and the game gone before it left.
    userData().addSoftCurrency(20);
    PropertyList::write(
        saveFolder() + "NetworkDiffCurrent.plist",
        ValueMap{{"Value", R"({"SoftCurrency":20,"PushCode":"GD","PushAmount":20,"PushBalance":160})"}});
    front().init();
    service->takeCalls();
    signIn();
    // The account still shows 160, the balance recorded before the push, so the push of 20 had not
    // been booked and is made now: 180.
    EXPECT_THAT(service->takeCalls(), Contains(kAdd).Times(1));
    EXPECT_EQ(serverBalance("GD"), 180);
    EXPECT_EQ(userData().getSoftCurrency(), 180);
    EXPECT_EQ(storedPush(), std::nullopt);
}

// The player gains on another device what this one still has to push, or something else, while this one is offline.
TEST_F(BackendRequestsTest, AGainOnAnotherDeviceStandsBesideWhatIsPending)
{
    // In the first row both devices gain the same, so their balances are equal at 114 although
    // neither gain includes the other. The right result is 100 + 14 + 14 = 128, and the second row
    // goes on to 128 + 14 + 30 = 172.
    const struct {
        int pending;
        int elsewhere;
    } cases[] = {{14, 14}, {14, 30}};
    userData().setHardCurrency(100);
    signIn();
    int expected = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        // The handler starts anew and is not signed in, so the gain below stays pending until the
        // sign-in.
        front().init();
        userData().addHardCurrency(c.pending);
        gainElsewhere("DM", c.elsewhere);

        signIn();
        expected += c.pending + c.elsewhere;
        EXPECT_EQ(userData().getHardCurrency(), expected);
        EXPECT_EQ(serverBalance("DM"), expected);
    }
}

// The profile's file holds a change that the file of the amounts to push does not, as a kill between their writes
// leaves, or it is not the profile that those amounts were written beside.
TEST_F(BackendRequestsTest, TheNextStartPushesWhatTheProfileSavedBeyondTheAmounts)
{
    const std::string pendingFile = saveFolder() + "NetworkDiffCurrent.plist";
    const std::string profileFile = userData().getPath();
    const int startingGold = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().InitialSoftCurrency;
    const struct {
        // The cases run in order on one account, so the gold of each builds on the case before:
        // 500, then 678, then 600 until the last adds the starting gold.
        const char* cut;
        std::function<void()> leaveTheSaves;
        int goldElsewhere;
        int gold;
        /// The balances whose change the start takes in.
        int taken;
    } cases[] = {
        {"a gain kept from the amounts",
         [&] {
             // The amounts are read before the gain and put back after it, so that only the
             // profile's file knows of the 126. With the 52 gained elsewhere the result is 500 +
             // 126 + 52 = 678.
             const std::string amounts = FileUtils::getInstance()->getStringFromFile(pendingFile);
             userData().addSoftCurrency(126);
             FileUtils::getInstance()->writeFile(pendingFile, amounts);
         },
         52, 678, 1},
        {"a spend kept from the amounts",
         [&] {
             // The same cut with a spend: 678 - 78 = 600. If the start missed it, the spent gold
             // would come back from the account.
             const std::string amounts = FileUtils::getInstance()->getStringFromFile(pendingFile);
             userData().drainSoftCurrency(78);
             FileUtils::getInstance()->writeFile(pendingFile, amounts);
         },
         0, 600, 1},
        // What the backend holds stands in for what the profile lost, also once a start saved the profile as it read
        // it and ended before the sign-in.
        {"a damaged balance in the profile",
         [&] {
             // The text stands where a number belongs, so the profile has lost its gold. This must
             // not pass for a spend of all 600, which is why the start takes in no change.
             ValueMap saved = PropertyList::readMap(profileFile);
             saved["SoftCurrency"] = "lots";
             PropertyList::write(profileFile, saved);
             restart();
             userData().serializeToDisk();
         },
         0, 600, 0},
        {"no profile",
         [&] {
             // Without a file the restart reads an empty profile, and saving it leaves balances
             // that no player's change has made. The account's 600 have to survive them.
             FileUtils::getInstance()->removeFile(profileFile);
             restart();
             userData().serializeToDisk();
         },
         0, 600, 0},
        // A file of an older version names no balances. A new profile's starting balances, saved before their
        // amounts, are the player's to push as any other change.
        {"the starting balances of a new profile kept from older amounts",
         [&] {
             std::string amounts = FileUtils::getInstance()->getStringFromFile(pendingFile);
             // The comma before the member goes with it, so that the rest stays valid JSON.
             amounts = std::regex_replace(amounts, std::regex(R"(,"LocalBalances":\{[^}]*\})"), "");
             EXPECT_EQ(amounts.find("LocalBalances"), std::string::npos);
             FileUtils::getInstance()->writeFile(pendingFile, amounts);
             FileUtils::getInstance()->removeFile(profileFile);
             restart();
             // Read again after the restart and before the starting balances are given, so that
             // putting it back leaves the profile alone with them.
             amounts = FileUtils::getInstance()->getStringFromFile(pendingFile);
             userData().addInitialCurrencies();
             FileUtils::getInstance()->writeFile(pendingFile, amounts);
         },
         0, 600 + startingGold, /*gold, diamonds and tokens*/ 3},
    };
    userData().setSoftCurrency(500);
    signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        c.leaveTheSaves();
        // Taken after the saves are cut, as some cases restart while they do it. Only the lines of
        // the restart below are counted.
        const std::size_t logged = logLines().size();
        restart();
        const std::vector<std::string> lines = logLines();
        EXPECT_EQ(std::ranges::count_if(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end(),
                                        [](const std::string& line) {
                                            return line.find("where the amounts to push were written against") !=
                                                   std::string::npos;
                                        }),
                  c.taken);
        if (c.goldElsewhere)
            gainElsewhere("GD", c.goldElsewhere);
        signIn();
        EXPECT_EQ(userData().getSoftCurrency(), c.gold);
        EXPECT_EQ(serverBalance("GD"), c.gold);
    }
}

// The first login's answer, given again, calls the account new.
TEST_F(BackendRequestsTest, ALoginAnswerThatCallsAnOldAccountNewKeepsWhatIsPending)
{
    userData().setSoftCurrency(100);
    signIn();
    front().init();
    // Spent after the handler's new start and before the sign-in, so the 30 are pending when the
    // login's answer arrives.
    userData().drainSoftCurrency(30);
    service->failNext("LoginWithFacebook", Fault::eRepeat);
    signIn();
    EXPECT_FALSE(service->isScriptWaiting());
    // 100 - 30 = 70 on both sides. Were the account treated as new, or the pending spend dropped,
    // the two would not both end there.
    EXPECT_EQ(userData().getSoftCurrency(), 70);
    EXPECT_EQ(serverBalance("GD"), 70);
}

TEST_F(BackendRequestsTest, MailGoesThreeAtATimeAndIsGoneOnceAccepted)
{
    signIn();
    for (int i = 0; i < 5; ++i)
        mailbox().sendMessage({.recipientId = "P1001", .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
    front().mailSendMessages();
    settle();
    // Five messages make two calls, three in the first and two in the second.
    EXPECT_THAT(service->takeCalls(), Contains("sendMessages").Times(2));
    EXPECT_THAT(profile().getUserInbox()->getMessagesToSend(), IsEmpty());

    signOut();
    signIn(kFriend);
    ASSERT_EQ(mailbox().getMessages().size(), 5u);
    const S_NETWORK_MESSAGE gift = mailbox().getMessages().front();
    EXPECT_EQ(gift.senderId, "1000");
    mailbox().processMessage(gift);
    // Uploads the claim's deletion, so that the inbox fetched below has four of the five gifts.
    sync();
    // Drops the calls made so far, so the fetch seen after 31 s is the mailbox's regular one.
    service->takeCalls();
    advance(31.0f);
    EXPECT_THAT(service->takeCalls(), Contains("viewMessages"));
    EXPECT_EQ(mailbox().getMessages().size(), 4u);
}

TEST_F(BackendRequestsTest, PromoCodesAreRedeemedInTurnAndEveryFailureIsTold)
{
    signIn();
    const int diamonds = userData().getHardCurrency();
    // Holds the first code's answer, so that the second code is entered while the first is still
    // open and has to wait its turn.
    service->failNext("redeemCoupon", Fault::eStall);
    front().redeemCoupon("NOSUCHCODE");
    awaitStall();
    front().redeemCoupon("WREN");
    service->release();
    settle();
    EXPECT_EQ(events.count<Notification_onRedeemCouponFailed>(), 1);
    EXPECT_EQ(events.count<Notification_onRedeemCouponSuccess>(), 1);
    EXPECT_EQ(serverBalance("DM"), diamonds + 25);

    // The flag tells a code that the backend does not know, answered as not found, from the other
    // failures. Those include answers with a good status: a script error, a result that is no
    // object, an unknown item class and a negative number of uses.
    const std::pair<server::Reply, bool> failures[] = {
        {{HttpStatus::eNotFound, "{}"}, true},
        {{HttpStatus::eBadRequest, "{}"}, false},
        {{HttpStatus::eOk, R"({"Error":{"Error":"Crash"}})"}, false},
        {{HttpStatus::eOk, R"({"FunctionResult":"{"})"}, false},
        {{HttpStatus::eOk, R"({"FunctionResult":{"GrantedItems":[{"ItemClass":"Shells","RemainingUses":1}]}})"}, false},
        {{HttpStatus::eOk, R"({"FunctionResult":{"GrantedItems":[{"ItemClass":"Diamonds","RemainingUses":-1}]}})"},
         false},
    };
    for (const auto& [reply, flag] : failures) {
        SCOPED_TRACE(reply.body);
        events.clear();
        service->answerNext("redeemCoupon", reply);
        front().redeemCoupon("WREN");
        settle();
        ASSERT_EQ(events.count<Notification_onRedeemCouponFailed>(), 1);
        EXPECT_EQ(Notification_onRedeemCouponFailed::read(events.of<Notification_onRedeemCouponFailed>()[0]), flag);
    }
    // Still the 25 diamonds of the code that worked; none of the six failures has paid anything.
    EXPECT_EQ(userData().getHardCurrency(), diamonds + 25);
}

TEST_F(BackendRequestsTest, PlayerEventsSurviveARestartAndGiveWayToOtherActions)
{
    front().trackMap("first", {{"half", 0.5},
                               {"huge", 1e300},
                               {"count", 3u},
                               {"big", 3'000'000'000u},
                               {"list", ValueVector{}},
                               {"text", "ë"}});
    front().trackMap("second", {});
    // The events are read back from the file by the new start, so both have to have been saved
    // when they were tracked.
    front().init();
    ASSERT_EQ(front().getTrackingData().size(), 2u);
    // The empty list is not kept. The small unsigned number comes back as an int, 3,000,000,000 is
    // too large for one and stays unsigned, and 1e300 is beyond a float and stays a double.
    EXPECT_TRUE(front().getTrackingData().front().parameters ==
                (ValueMap{{"half", 0.5f}, {"huge", 1e300}, {"count", 3}, {"big", 3'000'000'000u}, {"text", "ë"}}));

    signIn();
    service->takeCalls();
    front().trackMap("third", {});
    front().mailViewMessages();
    settle();
    // Three events are to be sent, two from before the restart and the new one. The mailbox fetch
    // goes after the first of them and does not wait for the rest.
    EXPECT_THAT(service->takeCalls(),
                ElementsAre("WritePlayerEvent", "viewMessages", "WritePlayerEvent", "WritePlayerEvent"));

    // With no event left, asking for the sending makes no call and the handler comes to rest.
    front().trackEvent();
    settle();
    EXPECT_THAT(service->takeCalls(), IsEmpty());
}

} // namespace
} // namespace game
