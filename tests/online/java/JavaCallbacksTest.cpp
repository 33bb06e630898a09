// The Java layer calls back at any moment: before the game has started, in its first frames, while it runs and after
// its stop. Every callback is called through the Java machine, as the Java layer calls it.

#include "app/SaveRetries.h"
#include "core/constants/JavaClasses.h"
#include "core/device/ValueMarshalling.h"
#include "core/events/NotificationKinds.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "online/java/JavaRecords.h"
#include "online/services/FacebookKit.h"
#include "online/services/JavaCredits.h"
#include "online/services/StoreRecords.h"
#include "support/ChildGame.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/JavaSandbox.h"
#include "support/KeptToPermissions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace game {
namespace {

using namespace engine;
using support::ChildGame;

constexpr const char* kPack = "org.dozywren.diamonds_110";
constexpr int kPackDiamonds = 110;

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

int startingDiamonds()
{
    return Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().InitialHardCurrency;
}

/// A Java array of one record.
jni::LocalRef<jobjectArray> arrayOf(const char* recordClass, const jni::LocalRef<>& record)
{
    return jni::LocalRef<jobjectArray>(
        jni::getEnv()->NewObjectArray(1, jni::findClass(recordClass).get(), record.get()));
}

void reportPurchase(const std::string& productId)
{
    jni::callStatic(kJavaClassPayments, "onPurchaseSuccess", "(Ljava/lang/String;)V", productId);
}

void reportSurveyReward(int diamonds)
{
    jni::callStatic(kJavaClassPlatformUtils, "onSurveyReward", "(I)V", diamonds);
}

/// One native that the Java layer calls, with arguments of its kinds.
struct Callback {
    std::string javaClass;
    const char* name;
    std::function<void()> call;
};

Callback withoutArguments(const std::string& javaClass, const char* name)
{
    return {javaClass, name, [=] { jni::callStatic(javaClass, name, "()V"); }};
}

/// A video's end follows its start, so that the frames go on.
std::vector<Callback> callbacksWithoutArguments()
{
    return {
        withoutArguments(kJavaClassADsProvider, "NativeAdsChangeAvailability"),
        withoutArguments(kJavaClassADsProvider, "NativeOnRewardedVideoShown"),
        withoutArguments(kJavaClassADsProvider, "NativeOnRewardedVideoClosed"),
        withoutArguments(kJavaClassADsProvider, "NativeOnRewardedVideoShown"),
        withoutArguments(kJavaClassADsProvider, "NativeOnRewardedVideoFinished"),
        withoutArguments(kJavaClassADsProvider, "NativeOnRewardedVideoShown"),
        withoutArguments(kJavaClassADsProvider, "NativeOnRewardedVideoFailed"),
        withoutArguments(kJavaClassCRM, "onMailboxUpdated"),
        withoutArguments(kJavaClassFacebookKit, "onLoginCancel"),
        withoutArguments(kJavaClassFacebookKit, "onLoginRemoved"),
        withoutArguments(kJavaClassFacebookKit, "onSocialInviteDialogClosed"),
        withoutArguments(kJavaClassFacebookKit, "onLoggedOut"),
        withoutArguments(kJavaClassNetworkNative, "onAssetDownloadFailed"),
        withoutArguments(kJavaClassNetworkNative, "onAssetDownloadSuccess"),
        withoutArguments(kJavaClassNetworkNative, "onAssetDownloadUpdated"),
        withoutArguments(kJavaClassPayments, "onPricesUpdatedFailed"),
        withoutArguments(kJavaClassTrackingNative, "onStartNative"),
        withoutArguments(kJavaClassTrackingNative, "onStopNative"),
    };
}

jni::LocalRef<> friendOfThePlayer()
{
    return JNI_SocialUser_initWithStruct({.id = "1001", .userName = "Pip", .accessToken = "token"});
}

std::vector<Callback> socialCallbacks()
{
    return {
        {kJavaClassFacebookKit, "onLoggedIn",
         [] {
             jni::callStatic(kJavaClassFacebookKit, "onLoggedIn", "(Lorg/DozyWren/Structs/SocialUser;)V",
                             friendOfThePlayer());
         }},
        {kJavaClassFacebookKit, "onUpdateFriendList",
         [] {
             jni::callStatic(kJavaClassFacebookKit, "onUpdateFriendList", "([Lorg/DozyWren/Structs/SocialUser;)V",
                             arrayOf("org/DozyWren/Structs/SocialUser", friendOfThePlayer()));
         }},
        {kJavaClassFacebookKit, "onLoginError",
         [] {
             jni::callStatic(kJavaClassFacebookKit, "onLoginError", "(Ljava/lang/String;I)V", std::string("refused"),
                             1);
         }},
        {kJavaClassNetworkNative, "onAvatarDownloaded",
         [] {
             jni::callStatic(kJavaClassNetworkNative, "onAvatarDownloaded", "(Ljava/lang/String;)V",
                             std::string("1001"));
         }},
    };
}

/// A record of the Java layer's own, as its store fills it.
jni::LocalRef<> newPayment()
{
    const jni::LocalRef<jclass> record = jni::findClass("org/DozyWren/Structs/Payment");
    JNIEnv* env = jni::getEnv();
    return jni::LocalRef<>(env->NewObject(record.get(), env->GetMethodID(record.get(), "<init>", "()V")));
}

std::vector<Callback> storeAndDeviceCallbacks()
{
    return {
        {kJavaClassPayments, "onPricesUpdatedSuccess",
         [] {
             const S_SHOP_PRICE price{.localizedPrice = "$4.99", .currencyName = "USD", .key = kPack, .price = 4.99f};
             jni::callStatic(kJavaClassPayments, "onPricesUpdatedSuccess", "([Lorg/DozyWren/Structs/ShopPrices;)V",
                             arrayOf("org/DozyWren/Structs/ShopPrices", JNI_ShopPrices_initWithStruct(price)));
         }},
        {kJavaClassPayments, "onPurchaseSuccess", [] { reportPurchase(kPack); }},
        {kJavaClassPayments, "onPurchaseFailed",
         [] { jni::callStatic(kJavaClassPayments, "onPurchaseFailed", "(Ljava/lang/String;)V", std::string(kPack)); }},
        {kJavaClassPayments, "onPurchaseTrack",
         [] {
             jni::callStatic(kJavaClassPayments, "onPurchaseTrack", "(Lorg/DozyWren/Structs/Payment;)V", newPayment());
         }},
        {kJavaClassPlatformUtils, "onSurveyReward", [] { reportSurveyReward(1); }},
        {kJavaClassPlatformUtils, "processExtrasNative",
         [] {
             jni::callStatic(kJavaClassPlatformUtils, "processExtrasNative", "(Ljava/util/HashMap;)V",
                             stdMapToHashMap({{"NotifyAction", 1}}));
         }},
        {kJavaClassPlatformUtils, "processExtrasNativeOne",
         [] {
             jni::callStatic(kJavaClassPlatformUtils, "processExtrasNativeOne",
                             "(Ljava/lang/String;Lorg/DozyWren/Structs/ValueObject;)V", std::string("NotifyAction"),
                             JNI_ValueObject_init(1));
         }},
    };
}

/// Every native of the Java layer's table.
std::vector<Callback> everyCallback()
{
    std::vector<Callback> callbacks = callbacksWithoutArguments();
    std::ranges::move(socialCallbacks(), std::back_inserter(callbacks));
    std::ranges::move(storeAndDeviceCallbacks(), std::back_inserter(callbacks));
    return callbacks;
}

void callEveryCallback(const char* moment)
{
    for (const Callback& callback : everyCallback()) {
        SCOPED_TRACE(std::string(moment) + ": " + callback.javaClass + "." + callback.name);
        callback.call();
        ASSERT_FALSE(jni::clearException());
    }
}

using JavaCallbacksTest = support::GameTest;

TEST_F(JavaCallbacksTest, EveryCallbackIsSafeAtEveryMoment)
{
    support::EventRecorder events;
    // As after a sign-in, so that its callbacks reach the profile.
    FacebookKit::getInstance();

    callEveryCallback("before the start");
    app().launch();
    callEveryCallback("in the first frame");
    step();
    callEveryCallback("in the second frame");
    step();
    finishStartUp();
    callEveryCallback("while the game runs");
    step(2);
    ASSERT_TRUE(Director::getInstance()->isFrameLoopRunning());
    EXPECT_NE(screen(), nullptr);

    // Each moment paid one purchase and one survey's reward, and none of them held the frames. The balances tell
    // nothing here, as the sign-out that each moment reports starts the profile afresh.
    constexpr int kMomentsBeforeTheStop = 4;
    EXPECT_EQ(events.count<Notification_onStoreItemsPurchaseCompleted>(), kMomentsBeforeTheStop);
    EXPECT_EQ(events.count<Notification_onReward>(), kMomentsBeforeTheStop);

    app().terminate();
    callEveryCallback("after the stop");
    const int afterTheStop = userData().getHardCurrency();
    step(2);
    EXPECT_EQ(userData().getHardCurrency(), afterTheStop);
    const auto kept = KeptCredits::read();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].productId, kPack);
    EXPECT_EQ(kept[1].diamonds, 1);
}

/// What the credits told the bus, in the order of delivery: "reward 3", "purchase <product>".
std::vector<std::string> creditsTold(const support::EventRecorder& events)
{
    std::vector<std::string> told;
    for (Notification* event : events.all()) {
        if (const auto* reward = dynamic_cast<Notification_onReward*>(event))
            told.push_back("reward " + std::to_string(Notification_onReward::read(reward).amount));
        else if (const auto* purchase = dynamic_cast<Notification_onStoreItemsPurchaseCompleted*>(event))
            told.push_back("purchase " + Notification_onStoreItemsPurchaseCompleted::read(purchase));
    }
    return told;
}

TEST_F(JavaCallbacksTest, CreditsArePaidInTheOrderOfTheirArrival)
{
    constexpr const char* kSmallPack = "org.dozywren.diamonds_20";
    support::EventRecorder events;
    // What came after the last run's stop.
    KeptCredits::keep({JavaCredit::surveyReward(3)});
    reportSurveyReward(1);
    reportPurchase(kPack);
    app().launch();
    reportSurveyReward(2);
    step();
    reportPurchase(kSmallPack);
    step();
    finishStartUp();
    reportSurveyReward(4);
    step(2);

    EXPECT_THAT(creditsTold(events),
                testing::ElementsAre("reward 3", "reward 1", std::string("purchase ") + kPack, "reward 2",
                                     std::string("purchase ") + kSmallPack, "reward 4"));
}

TEST_F(JavaCallbacksTest, AVideoThatTheGameDidNotAskForHoldsNoFrames)
{
    jni::callStatic(kJavaClassADsProvider, "NativeOnRewardedVideoShown", "()V");
    startGame();
    EXPECT_TRUE(Director::getInstance()->isFrameLoopRunning());
}

// Purchases and survey rewards at every moment, each moment with rewards of its own amount, and the game started
// again in processes of their own.
constexpr int kRewardBeforeTheStart = 1;
constexpr int kRewardInTheFirstFrame = 2;
constexpr int kRewardInTheSecondFrame = 4;
constexpr int kRewardAfterTheStop = 8;
constexpr const char* kDiamondsNote = "diamonds";
constexpr const char* kProfileFile = "UserState.plist";

void reportPurchaseAndReward(int reward)
{
    reportPurchase(kPack);
    reportSurveyReward(reward);
}

TEST_F(JavaCallbacksTest, CreditsThatTheSavesCannotKeepArePaidWhileTheGameRuns)
{
    // A folder in the place of the file, so that no write of it can succeed.
    std::filesystem::create_directories(KeptCredits::getPath() + "/in the way");
    app().launch();
    reportPurchaseAndReward(kRewardInTheFirstFrame);
    step();
    finishStartUp();
    reportPurchaseAndReward(kRewardInTheSecondFrame);
    step(2);

    EXPECT_EQ(userData().getHardCurrency(),
              startingDiamonds() + 2 * kPackDiamonds + kRewardInTheFirstFrame + kRewardInTheSecondFrame);
    EXPECT_TRUE(std::filesystem::is_directory(KeptCredits::getPath()));
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("Cannot write")));

    // After the stop nothing can pay it: the log says so, and does not say that the saves keep it.
    app().terminate();
    reportPurchase(kPack);
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("Cannot keep a purchase")));
    EXPECT_THAT(logLines(), testing::Not(testing::Contains(testing::HasSubstr("Keeping a purchase"))));
}

TEST_F(JavaCallbacksTest, PurchasesFromAnotherThreadWhileTheGamePaysAreEachPaidOnce)
{
    constexpr int kPurchases = 40;
    startGame();
    const int before = userData().getHardCurrency();
    std::thread store([] {
        for (int i = 0; i < kPurchases; ++i)
            reportPurchase(kPack);
    });
    ASSERT_TRUE(advanceUntil([] { return !KeptCredits::read().empty(); }));
    for (int frame = 0; frame < kPurchases; ++frame)
        step();
    store.join();
    step(2);

    EXPECT_EQ(userData().getHardCurrency(), before + kPurchases * kPackDiamonds);
    EXPECT_THAT(KeptCredits::read(), testing::IsEmpty());
}

class JavaCreditsPhase : public support::GameTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a test of the Java layer's credits, which starts it";
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

TEST_F(JavaCreditsPhase, ReportsAtEveryMomentAndQuits)
{
    reportPurchaseAndReward(kRewardBeforeTheStart);
    app().launch();
    reportPurchaseAndReward(kRewardInTheFirstFrame);
    step();
    reportPurchaseAndReward(kRewardInTheSecondFrame);
    step();
    finishStartUp();
    app().terminate();
    ChildGame::note(kDiamondsNote, userData().getHardCurrency());
    reportPurchaseAndReward(kRewardAfterTheStop);
}

TEST_F(JavaCreditsPhase, StartsAgainAndQuits)
{
    startGame();
    step(2);
    app().terminate();
    ChildGame::note(kDiamondsNote, userData().getHardCurrency());
}

TEST_F(JavaCreditsPhase, StopsBeforeTheProfileIsLoaded)
{
    app().launch();
    reportPurchaseAndReward(kRewardInTheFirstFrame);
    step();
    app().terminate();
}

TEST_F(JavaCreditsPhase, IsKilledBeforeTheProfileIsLoaded)
{
    reportPurchaseAndReward(kRewardBeforeTheStart);
    app().launch();
    reportPurchaseAndReward(kRewardInTheFirstFrame);
    step();
    ChildGame::kill();
}

/// A phone's system may end a game at any moment, in the background too, where no frame comes to pay what arrived.
TEST_F(JavaCreditsPhase, IsKilledBeforeTheNextFrameWhileRunning)
{
    startGame();
    reportPurchaseAndReward(kRewardInTheFirstFrame);
    ChildGame::kill();
}

/// The saves keep a purchase and a reward from the last run's stop; the game is gone as soon as the profile holds the
/// first of them, before the saves let go of either.
TEST_F(JavaCreditsPhase, IsKilledWhilePayingWhatTheSavesKept)
{
    KeptCredits::keep({JavaCredit::purchase(kPack), JavaCredit::surveyReward(kRewardAfterTheStop)});
    const std::string firstMark = KeptCredits::read().front().mark;
    FileUtils::getInstance()->setWriteObserver([firstMark](const std::string& path, std::string_view content) {
        if (path.ends_with(kProfileFile) && content.find(firstMark) != std::string_view::npos)
            ChildGame::kill();
    });
    startGame();
    FAIL() << "the start paid nothing of what the saves kept";
}

/// A purchase comes while the game starts on a folder that takes no writes, so that the saves keep it in memory, and
/// the start pays it. Once the folder takes writes again, the game is gone as soon as a retry has written the file of
/// the kept credits, which the retries may write before the profile.
TEST_F(JavaCreditsPhase, PaysAPurchaseWhileTheFolderTakesNoWritesAndIsKilledAsItTakesThemAgain)
{
    namespace fs = std::filesystem;
    const fs::path folder = ChildGame::handedSaveFolder();
    const fs::perms writable = fs::status(folder).permissions();
    const support::KeptToPermissions keptToPermissions;
    fs::permissions(folder, writable & ~fs::perms::owner_write);

    app().launch();
    reportPurchase(kPack);
    step();
    finishStartUp();
    ChildGame::note(kDiamondsNote, userData().getHardCurrency());
    FileUtils::getInstance()->setWriteObserver([](const std::string& path, std::string_view) {
        if (path == KeptCredits::getPath())
            ChildGame::kill();
    });
    fs::permissions(folder, writable);
    SaveRetries::retryNow();
    ChildGame::kill();
}

class JavaCreditsTest : public support::GameTest {
protected:
    bool runPhase(const std::string& phase) const
    {
        return ChildGame::run("JavaCreditsPhase." + phase, saveFolder(), scratchFolder() + "notes.txt");
    }
    std::optional<std::int64_t> noted() const { return ChildGame::noted(scratchFolder() + "notes.txt", kDiamondsNote); }
};

TEST_F(JavaCreditsTest, EveryPurchaseAndSurveyRewardIsPaidOnceWhateverItsMoment)
{
    ASSERT_TRUE(runPhase("ReportsAtEveryMomentAndQuits"));
    const auto firstRun = noted();
    ASSERT_TRUE(firstRun);
    ASSERT_TRUE(runPhase("StartsAgainAndQuits"));
    const auto secondRun = noted();
    ASSERT_TRUE(secondRun);
    startGame();

    const int duringTheFirstRun =
        3 * kPackDiamonds + kRewardBeforeTheStart + kRewardInTheFirstFrame + kRewardInTheSecondFrame;
    EXPECT_EQ(*firstRun, startingDiamonds() + duringTheFirstRun);
    EXPECT_EQ(*secondRun, *firstRun + kPackDiamonds + kRewardAfterTheStop);
    EXPECT_EQ(userData().getHardCurrency(), *secondRun);
    EXPECT_THAT(KeptCredits::read(), testing::IsEmpty());
}

TEST_F(JavaCreditsTest, WhatWaitsWhenAStartIsCutShortIsPaidAtTheNextStart)
{
    ASSERT_TRUE(runPhase("StopsBeforeTheProfileIsLoaded"));
    ASSERT_TRUE(runPhase("IsKilledBeforeTheProfileIsLoaded"));
    startGame();
    const int whenStopped = kPackDiamonds + kRewardInTheFirstFrame;
    const int whenKilled = 2 * kPackDiamonds + kRewardBeforeTheStart + kRewardInTheFirstFrame;
    EXPECT_EQ(userData().getHardCurrency(), startingDiamonds() + whenStopped + whenKilled);
}

TEST_F(JavaCreditsTest, WhatArrivesWhileTheGameRunsOutlivesAKillBeforeItsFrame)
{
    ASSERT_TRUE(runPhase("IsKilledBeforeTheNextFrameWhileRunning"));
    startGame();
    EXPECT_EQ(userData().getHardCurrency(), startingDiamonds() + kPackDiamonds + kRewardInTheFirstFrame);
    EXPECT_THAT(KeptCredits::read(), testing::IsEmpty());
}

TEST_F(JavaCreditsTest, WhatTheSavesKeptIsPaidOnceAcrossAKill)
{
    ASSERT_TRUE(runPhase("IsKilledWhilePayingWhatTheSavesKept"));
    ASSERT_TRUE(runPhase("StartsAgainAndQuits"));
    const auto paid = noted();
    ASSERT_TRUE(paid);

    // A third start finds nothing to pay, and the profile lets go of the marks of what it paid.
    startGame();
    EXPECT_EQ(*paid, startingDiamonds() + kPackDiamonds + kRewardAfterTheStop);
    EXPECT_EQ(userData().getHardCurrency(), *paid);
    EXPECT_THAT(KeptCredits::read(), testing::IsEmpty());
    EXPECT_TRUE(std::ranges::none_of(userData().creditedTransactions, KeptCredits::isMark));
}

TEST_F(JavaCreditsTest, APurchasePaidWhileTheFolderTookNoWritesStaysInTheSavesUntilTheProfileHoldsIt)
{
    ASSERT_TRUE(runPhase("StartsAgainAndQuits"));
    const auto before = noted();
    ASSERT_TRUE(before);
    ASSERT_TRUE(runPhase("PaysAPurchaseWhileTheFolderTakesNoWritesAndIsKilledAsItTakesThemAgain"));
    const auto paid = noted();
    ASSERT_TRUE(paid);

    startGame();
    EXPECT_EQ(*paid, *before + kPackDiamonds);
    EXPECT_EQ(userData().getHardCurrency(), *paid);
    EXPECT_THAT(KeptCredits::read(), testing::IsEmpty());
}

} // namespace
} // namespace game
