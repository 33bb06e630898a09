#include "backend/HttpClient.h"
#include "core/device/GlobalSettings.h"
#include "online/NetworkDiff.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "online/services/ServiceTest.h"
#include "rules/LogicManager.h"
#include "rules/social/Logic_Mailbox.h"
#include "support/ScriptedBackend.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;
using server::HttpStatus;
using support::ScriptedBackend;
using Fault = ScriptedBackend::Fault;

constexpr auto kMap = E_LEVEL_WORLD_TYPE::eMap;
constexpr auto kForest = E_LEVEL_WORLD_TYPE::eForest;
constexpr int kPlayer = 1000;
constexpr int kFriend = 1001;
const std::string kAdd = "AddUserVirtualCurrency";
const std::string kSubtract = "SubtractUserVirtualCurrency";

class BackendRequestsTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        startBackend(server::LocalBackend::kUsualFriendCount);
    }

    void startBackend(int friendCount)
    {
        service.emplace(scratchFolder() + std::to_string(friendCount) + ".json", friendCount);
    }

    static NetworkHandler& front() { return *NetworkHandler::getInstance(); }
    static Data_UserState& profile() { return *Data_UserState::getInstance(); }
    static Logic_Mailbox& mailbox() { return *LogicManager::getInstance()->mailbox; }

    static void startSignIn(int userId = kPlayer)
    {
        support::setSandboxPlayer(userId);
        FacebookKit::getInstance()->login(/*interactive=*/true);
        support::awaitSandbox();
    }

    /// Runs until nothing is left to do.
    static void settle()
    {
        const auto isIdle = [] {
            return front().isTypeScheduled(E_PLAYFAB_ACTIONS::eIdle) && !front().hasWaitingActions();
        };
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
        FacebookKit::logout();
        support::awaitSandbox();
    }

    static void sync()
    {
        front().uploadCurrentDiff();
        settle();
    }

    void awaitStall()
    {
        ASSERT_TRUE(advanceUntil([&] { return service->isStalling(); }));
    }

    int serverBalance(const std::string& code, int userId = kPlayer) const
    {
        return service->getAccount(std::to_string(userId)).balances.at(code).asInt();
    }

    static int storedGoldChange()
    {
        return NetworkDiff::createWithFile("NetworkDiffCurrent.plist")->softCurrency.amount;
    }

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
    std::erase(calls, kAdd);
    EXPECT_THAT(calls,
                ElementsAre("LoginWithFacebook", "GetAccountInfo", "updateDiff", "updateDiff", "GetUserInventory",
                            "GetFriendsList", "GetLeaderboard", "viewMessages", "GetLeaderboard"));
    const auto firstLevel = [] { return profile().getUserFriends()->getFriendsProgress().at(kMap).at(0); };
    ASSERT_EQ(firstLevel().size(), 25u);
    EXPECT_EQ(firstLevel().front().playerId, "1001");

    front().getLeaderboard();
    settle();
    EXPECT_EQ(firstLevel().size(), 25u);
}

TEST_F(BackendRequestsTest, AnAccountWithoutFacebookInformationLeavesTheMachineIdle)
{
    service->answerNext("GetAccountInfo", {HttpStatus::eOk, R"({"AccountInfo":{}})"});
    signIn();
    EXPECT_THAT(service->takeCalls(), ElementsAre("LoginWithFacebook", "GetAccountInfo"));
}

TEST_F(BackendRequestsTest, TwoDevicesOfOneAccountEndWithTheSameProgress)
{
    const auto progress = [] {
        return std::tuple(userData().getStateForLevel(kMap, 0), userData().getStateForLevel(kMap, 1),
                          userData().getStateForLevel(kForest, 0), userData().openedCrates[kForest],
                          userData().getSoftCurrency(), profile().getUserTutorial()->getHeroBasketUsed());
    };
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
    EXPECT_THAT(second, FieldsAre(Field(&S_USER_LEVEL_STATE::score, 9000), Field(&S_USER_LEVEL_STATE::score, 200),
                                  Field(&S_USER_LEVEL_STATE::score, 300), ElementsAre(4), gold + 30, true));

    signOut();
    playOnFirstDevice();
    signIn();
    EXPECT_EQ(progress(), second);
}

class BackendFaultTest : public BackendRequestsTest, public WithParamInterface<Fault> {};

INSTANTIATE_TEST_SUITE_P(EachFault, BackendFaultTest, Values(Fault::eError, Fault::eStall, Fault::eNonsense));

TEST_P(BackendFaultTest, RecoversAtEveryCall)
{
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
        service->failNext(call.name, GetParam(), call.skip);
        userData().setSoftCurrency(100);
        startSignIn(++userId);
        outlastFault();
        front().uploadCurrentDiff();
        outlastFault();

        userData().drainSoftCurrency(30);
        profile().getUserInbox()->addMessageToSend({.recipientId = "1001", .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
        front().mailSendMessages();
        front().redeemCoupon("NOSUCHCODE");
        front().getContentUrl("name", "key");
        front().trackMap("event", {});
        outlastFault();
        sync();

        ASSERT_FALSE(service->isScriptWaiting());
        EXPECT_EQ(userData().getSoftCurrency(), 70);
        EXPECT_EQ(serverBalance("GD", userId), 70);
        EXPECT_EQ(storedGoldChange(), 0);
        EXPECT_EQ(front().getNetworkStatus(), E_NETWORK_STATUS::eGreen);
        signOut();
    }
}

TEST_F(BackendRequestsTest, AnAnswerForTheOldAccountIsIgnoredAfterANewSignIn)
{
    service->failNext("updateDiff", Fault::eStall);
    startSignIn(kFriend);
    awaitStall();
    signOut();

    // The machine is back in the same state, waiting to repeat its upload, when the friend's progress arrives.
    service->failNext("updateDiff", Fault::eError);
    startSignIn(kPlayer);
    while (service->isScriptWaiting()) {
        backend::HttpClient::getInstance()->poll(/*elapsedSeconds=*/0.0f);
        if (!front().isLoggedIn() && front().hasWaitingActions())
            step();
    }
    service->release();
    step();
    EXPECT_TRUE(front().isTypeScheduled(E_PLAYFAB_ACTIONS::eCloudScript_UploadLocalProfile));

    settle();
    EXPECT_EQ(front().getPlayFabID(), "P1000");
    EXPECT_EQ(userData().getStateForLevel(kMap, 0).score, 0);
}

TEST_F(BackendRequestsTest, AFailedUploadIsSentAgainUnchangedAfterTenSeconds)
{
    signIn();
    service->takeCalls();
    service->failNext("updateDiff", Fault::eError);
    userData().setStateForLevel(kMap, 0, {E_MAP_ITEM_STATE::eOneStar, 100});
    advance(1.0f);
    userData().setStateForLevel(kMap, 1, {E_MAP_ITEM_STATE::eOneStar, 200});
    advance(8.5f);
    const auto first = service->takeRequests();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].fields.at("DataVersion").asInt(), front().getRevision() + 1);

    advance(1.5f);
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
    userData().drainSoftCurrency(20);
    service->release();
    settle();

    EXPECT_THAT(service->takeCalls(), Contains(kSubtract).Times(1));
    EXPECT_EQ(serverBalance("GD"), 130);
    EXPECT_EQ(userData().getSoftCurrency(), 130);
}

TEST_F(BackendRequestsTest, MailGoesThreeAtATimeAndIsGoneOnceAccepted)
{
    signIn();
    for (int i = 0; i < 5; ++i)
        mailbox().sendMessage({.recipientId = "P1001", .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
    front().mailSendMessages();
    settle();
    EXPECT_THAT(service->takeCalls(), Contains("sendMessages").Times(2));
    EXPECT_THAT(profile().getUserInbox()->getMessagesToSend(), IsEmpty());

    signOut();
    signIn(kFriend);
    ASSERT_EQ(mailbox().getMessages().size(), 5u);
    const S_NETWORK_MESSAGE gift = mailbox().getMessages().front();
    EXPECT_EQ(gift.senderId, "1000");
    mailbox().processMessage(gift);
    sync();
    service->takeCalls();
    advance(31.0f);
    EXPECT_THAT(service->takeCalls(), Contains("viewMessages"));
    EXPECT_EQ(mailbox().getMessages().size(), 4u);
}

TEST_F(BackendRequestsTest, PromoCodesAreRedeemedInTurnAndEveryFailureIsTold)
{
    signIn();
    const int diamonds = userData().getHardCurrency();
    service->failNext("redeemCoupon", Fault::eStall);
    front().redeemCoupon("NOSUCHCODE");
    awaitStall();
    front().redeemCoupon("WREN");
    service->release();
    settle();
    EXPECT_EQ(events.count<Notification_onRedeemCouponFailed>(), 1);
    EXPECT_EQ(events.count<Notification_onRedeemCouponSuccess>(), 1);
    EXPECT_EQ(serverBalance("DM"), diamonds + 25);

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
        EXPECT_EQ(events.of<Notification_onRedeemCouponFailed>()[0]->as<bool>(), flag);
    }
    EXPECT_EQ(userData().getHardCurrency(), diamonds + 25);
}

TEST_F(BackendRequestsTest, PlayerEventsSurviveARestartAndGiveWayToOtherActions)
{
    front().trackMap("first", {{"half", 0.5}, {"huge", 1e300}, {"count", 3u}, {"list", ValueVector{}}, {"text", "ë"}});
    front().trackMap("second", {});
    front().init();
    ASSERT_EQ(front().getTrackingData().size(), 2u);
    EXPECT_TRUE(front().getTrackingData().front().parameters ==
                (ValueMap{{"half", 0.5f}, {"huge", 1e300}, {"count", 3}, {"text", "ë"}}));

    signIn();
    service->takeCalls();
    front().trackMap("third", {});
    front().mailViewMessages();
    settle();
    EXPECT_THAT(service->takeCalls(),
                ElementsAre("WritePlayerEvent", "viewMessages", "WritePlayerEvent", "WritePlayerEvent"));

    front().trackEvent();
    settle();
    EXPECT_THAT(service->takeCalls(), IsEmpty());
}

} // namespace
} // namespace game
