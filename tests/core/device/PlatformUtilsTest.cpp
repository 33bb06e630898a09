#include "core/device/PlatformUtils.h"

#include "core/constants/LocalNotifications.h"
#include "core/device/NotificationCollector.h"
#include "core/device/ValueMarshalling.h"
#include "core/events/NotificationKinds.h"
#include "engine/io/FileUtils.h"
#include "rules/RuleAccess.h"
#include "support/EmbeddedJava.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using DeviceBridgeTest = GameTest;

TEST_F(DeviceBridgeTest, TellsAboutTheAppAndTheDevice)
{
    EXPECT_EQ(PlatformUtils::getAppVersion(E_GAME_VERSION::eCode), "1.00");
    EXPECT_EQ(PlatformUtils::getAppVersion(E_GAME_VERSION::eName), "1.0.0");
    EXPECT_EQ(PlatformUtils::getAppVersion(E_GAME_VERSION::eCodeAndName), "1.00 (1.0.0)");
    EXPECT_EQ(PlatformUtils::getAppVersion(E_GAME_VERSION::eForFileName), "1_00_1_0_0");
    EXPECT_NE(PlatformUtils::getDeviceName(), "");
    EXPECT_NE(PlatformUtils::createNewUniqueID(), PlatformUtils::createNewUniqueID());
}

TEST_F(DeviceBridgeTest, TimesTravelAsTextAndBack)
{
    for (const std::time_t time : {0L, 1'700'000'000L, 5'000'000'000L})
        EXPECT_EQ(PlatformUtils::convertStringToTime(PlatformUtils::convertTimeToString(time)), time);
    EXPECT_EQ(PlatformUtils::convertTimeToString(0), "1970-01-01T00:00:00Z");

    for (const char* text : {"2023-11-14T22:13:20.517Z", "2023-11-14T23:13:20+01:00", "2023-11-14T22:13:20"})
        EXPECT_EQ(PlatformUtils::convertStringToTime(text), 1'700'000'000) << text;
    EXPECT_EQ(PlatformUtils::convertStringToTime("yesterday"), 0);
}

TEST_F(DeviceBridgeTest, ListsAssetFoldersThroughJavaAndOthersDirectly)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string root = PlatformUtils::getDocumnetFolder();
    files->createDirectory(root + "packs/b");
    files->writeFile(root + "packs/a.dat", "");
    files->setAssetRoot(root);
    startJava();

    EXPECT_THAT(PlatformUtils::getFolderContent("packs/", /*fromAssets=*/true, /*withPrefix=*/true),
                ElementsAre("packs/a.dat", "packs/b"));
    EXPECT_THAT(PlatformUtils::getFolderContent("packs\\", /*fromAssets=*/true, /*withPrefix=*/false),
                ElementsAre("a.dat", "b"));
    EXPECT_THAT(PlatformUtils::getFolderContent(root + "packs/", /*fromAssets=*/false, /*withPrefix=*/true),
                ElementsAre(root + "packs/a.dat", root + "packs/b"));
    for (const bool fromAssets : {true, false})
        EXPECT_THAT(PlatformUtils::getFolderContent(root + "none/", fromAssets, /*withPrefix=*/true), IsEmpty());
}

TEST_F(DeviceBridgeTest, RequestsReachTheirJavaMethods)
{
    PlatformUtils::setPlayfabID("A1");
    PlatformUtils::openURLInExternalBrowser("https://example.com");
    PlatformUtils::sendEmail("Help", "", "help@example.com");
    PlatformUtils::showRateUsDialog("wren");
    PlatformUtils::shareSocial("Look", "Zzz 🐦", "picture");
    PlatformUtils::showSystemDialog("Hello");
    PlatformUtils::exitApp();

    EXPECT_THAT(takeDeviceCalls(), ElementsAre("setPlayfabID(A1)", "openURLInExternalBrowser(https://example.com)",
                                               "sendEmail(Help, , help@example.com)", "showRateUsDialog(wren)",
                                               "shareSocial(Look, Zzz 🐦, picture)", "showSystemDialog(Hello)"));
    EXPECT_TRUE(jni::callStatic<bool>("org.DozyWren.Launcher", "isQuitRequested", "()Z"));
}

TEST_F(DeviceBridgeTest, NotificationsAreScheduledAndCancelledByTag)
{
    const ValueMap openShop{{C_LOCAL_NOTIFY_ACTION_KEY, C_LOCAL_NOTIFY_ACTION_OPEN_SHOP}};
    PlatformUtils::scheduleLocalNotification(60, "Lives are full", C_LOCAL_NOTIFY_LIFE);
    PlatformUtils::scheduleLocalNotification(90, "A gift", C_LOCAL_NOTIFY_RETENTION, openShop);
    PlatformUtils::unscheduleLocalNotificationsWithTag(C_LOCAL_NOTIFY_LIFE);
    EXPECT_THAT(getScheduledNotifications(),
                ElementsAre(ScheduledNotification{90, "A gift", C_LOCAL_NOTIFY_RETENTION, openShop}));

    PlatformUtils::unscheduleLocalNotifications();
    EXPECT_THAT(getScheduledNotifications(), IsEmpty());
}

TEST_F(DeviceBridgeTest, ValuesKeepTheirKindAcrossJavaAndLeakNoReference)
{
    const ValueMap boxable{{"int", -3}, {"text", "žluť 🐦"}, {"bool", true}, {"float", 2.5f}, {"double", 2.5}};
    ValueMap sent = boxable;
    sent.insert({{"unsigned", 7u}, {"list", ValueVector{1}}, {"map", boxable}});
    ValueMap expected = boxable;
    expected.insert({{"unsigned", 7}, {"list", Value()}, {"map", Value()}});

    const int references = countLocalReferences();
    EXPECT_EQ(hashMapToStdMap(stdMapToHashMap(sent).get()), expected);
    EXPECT_TRUE(JNI_ValueObjectFromJava(jni::toJavaString("no box").get()).isNull());
    EXPECT_EQ(countLocalReferences(), references);
}

TEST_F(DeviceBridgeTest, ATappedNotificationsExtrasAreCollected)
{
    startGame();
    EventRecorder events;
    const ValueMap extras{{C_LOCAL_NOTIFY_ACTION_KEY, C_LOCAL_NOTIFY_ACTION_OPEN_SHOP}};
    openFromNotification(extras, /*oneByOne=*/false);
    openFromNotification(extras, /*oneByOne=*/true);
    runJavaCallbacks();

    const auto& collected = NotificationCollector::getNotificationListReference();
    ASSERT_EQ(collected.size(), 2u);
    for (const S_RECEIVED_NOTIFICATION& entry : collected) {
        EXPECT_EQ(entry.extras, extras);
        EXPECT_EQ(entry.origin, E_NOTIFICATION_ORIGIN::eOpenedByPlayer);
    }
    step();
    EXPECT_EQ(events.count<Notification_onNotificationCollertorUpdate>(), 2);
}

TEST_F(DeviceBridgeTest, ASurveyPaysDiamonds)
{
    startGame();
    EventRecorder events;
    const auto diamonds = userData().getHardCurrency();
    EXPECT_FALSE(PlatformUtils::isSurveyAvailable());
    offerSurvey(12);
    EXPECT_TRUE(PlatformUtils::isSurveyAvailable());
    PlatformUtils::showSurvey();
    // The frame that takes the callback pays the reward, and the next delivers its event.
    step(2);

    const RewardNotice reward = Notification_onReward::read(events.of<Notification_onReward>().at(0));
    EXPECT_EQ(reward.type, E_MAGIC_BOX_REWARD::eDiamonds);
    EXPECT_EQ(reward.amount, 12);
    EXPECT_EQ(userData().getHardCurrency(), diamonds + 12);
}

/// A Java machine that has none of the app's classes.
class BareJavaTest : public testing::Test {
protected:
    void SetUp() override
    {
        char checkCalls[] = "-Xcheck:jni";
        JavaVMOption option{checkCalls};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, /*nOptions=*/1, &option};
        JavaVM* vm = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &env, &arguments), JNI_OK);
        jni::setJavaVM(vm);
    }

    static void expectDefaults()
    {
        PlatformUtils::scheduleLocalNotification(1, "text", C_LOCAL_NOTIFY_LIFE, {{"key", 1}});
        EXPECT_EQ(PlatformUtils::getAppVersion(E_GAME_VERSION::eCodeAndName), " ()");
        EXPECT_EQ(PlatformUtils::convertTimeToString(1), "");
        EXPECT_EQ(PlatformUtils::convertStringToTime("2023-11-14T22:13:20Z"), 0);
        EXPECT_THAT(PlatformUtils::getFolderContent("/", /*fromAssets=*/true, /*withPrefix=*/false), IsEmpty());
        EXPECT_FALSE(JNI_ValueObject_init(1));
        EXPECT_FALSE(jni::clearException());
    }
};

TEST_F(BareJavaTest, AMissingClassGivesDefaults)
{
    expectDefaults();
}

TEST_F(BareJavaTest, MissingMethodsGiveDefaults)
{
    // The class file of `public class org.DozyWren.PlatformUtils {}`, without even a constructor.
    constexpr char kEmptyClass[] = "\xCA\xFE\xBA\xBE\0\0\0\x34\0\5"
                                   "\1\0\x1Aorg/DozyWren/PlatformUtils\7\0\1"
                                   "\1\0\x10java/lang/Object\7\0\3"
                                   "\0\x21\0\2\0\4\0\0\0\0\0\0\0\0";
    const jni::LocalRef<jclass> defined(jni::getEnv()->DefineClass(
        nullptr, /*loader=*/nullptr, reinterpret_cast<const jbyte*>(kEmptyClass), sizeof kEmptyClass - 1));
    ASSERT_FALSE(jni::clearException());
    ASSERT_TRUE(jni::findClass("org.DozyWren.PlatformUtils"));
    expectDefaults();
}

} // namespace
} // namespace game
