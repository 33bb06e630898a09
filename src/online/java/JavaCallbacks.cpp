// What the online services of the Java layer call. They may do so from any thread and at any moment: each callback
// converts its arguments at once, while their references are valid, and leaves the rest to the gate, which runs it on
// the engine's thread once the game has started.

#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "online/java/CallbackGate.h"
#include "online/java/JavaRecords.h"
#include "online/services/FacebookKit.h"
#include "online/services/StoreHelper.h"
#include "online/services/Tracking.h"

namespace game {

using namespace engine;

namespace {

void onEngineThread(std::function<void()> work)
{
    CallbackGate::post(std::move(work));
}

template <class Event, class... Args>
void post(Event event, Args... args)
{
    onEngineThread([=] { (NotificationHelper::getInstance()->*event)(args...); });
}

template <class Handler, class... Args>
void tellFacebookKit(Handler handler, Args... args)
{
    onEngineThread([=] {
        if (FacebookKit* kit = FacebookKit::getListeningInstance())
            (kit->*handler)(args...);
    });
}

// These two cannot wait for a frame: none comes while a video runs. Only a running game can have asked for a video: a
// report before the start would hold the frames that the start needs, and one after the stop would open the sound
// device again.
void makeWayForVideo()
{
    if (!CallbackGate::isOpen())
        return;
    Director::getInstance()->stopFrameLoop();
    AudioEngine::getInstance()->pauseBackgroundMusic();
}

void returnFromVideo(void (NotificationHelper::*outcome)())
{
    post(outcome);
    if (!CallbackGate::isOpen())
        return;
    Director::getInstance()->startFrameLoop();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}

} // namespace

extern "C" {

// Rewarded videos.

JNIEXPORT void JNICALL Java_org_DozyWren_ADsProvider_NativeAdsChangeAvailability(JNIEnv*, jclass)
{
    post(&NotificationHelper::onADsChangeAvailability);
}

JNIEXPORT void JNICALL Java_org_DozyWren_ADsProvider_NativeOnRewardedVideoShown(JNIEnv*, jclass)
{
    makeWayForVideo();
    post(&NotificationHelper::onADsDid_StartSucceeded);
}

JNIEXPORT void JNICALL Java_org_DozyWren_ADsProvider_NativeOnRewardedVideoClosed(JNIEnv*, jclass)
{
    returnFromVideo(&NotificationHelper::onADsDid_Close);
}

JNIEXPORT void JNICALL Java_org_DozyWren_ADsProvider_NativeOnRewardedVideoFinished(JNIEnv*, jclass)
{
    returnFromVideo(&NotificationHelper::onADsDid_EndSucceeded);
}

JNIEXPORT void JNICALL Java_org_DozyWren_ADsProvider_NativeOnRewardedVideoFailed(JNIEnv*, jclass)
{
    returnFromVideo(&NotificationHelper::onADsDid_EndFailed);
}

// Customer support.

JNIEXPORT void JNICALL Java_org_DozyWren_CRM_onMailboxUpdated(JNIEnv*, jclass)
{
    onEngineThread([] {
        if (GlobalSettings::getInstance()->supportFeature)
            NotificationHelper::getInstance()->onCRMChanged();
    });
}

// The social network.

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onLoggedIn(JNIEnv*, jclass, jobject user)
{
    tellFacebookKit(&FacebookKit::onLoggedIn, JNI_SocialUser_initWithJObject(user));
}

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onLoginError(JNIEnv*, jclass, jstring message, jint code)
{
    tellFacebookKit(&FacebookKit::onLoginError, jni::toString(message), code);
}

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onLoginCancel(JNIEnv*, jclass)
{
    tellFacebookKit(&FacebookKit::onLoginCancel);
}

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onLoginRemoved(JNIEnv*, jclass)
{
    tellFacebookKit(&FacebookKit::onLoginRemoved);
}

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onSocialInviteDialogClosed(JNIEnv*, jclass)
{
    tellFacebookKit(&FacebookKit::onSocialInviteDialogClosed);
}

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onLoggedOut(JNIEnv*, jclass)
{
    tellFacebookKit(&FacebookKit::onLoggedOut);
}

JNIEXPORT void JNICALL Java_org_DozyWren_FacebookKit_onUpdateFriendList(JNIEnv*, jclass, jobjectArray friends)
{
    tellFacebookKit(&FacebookKit::onUpdateFriendList, jni::convertArray(friends, JNI_SocialUser_initWithJObject));
}

// Downloads. The game fetches no assets.

JNIEXPORT void JNICALL Java_org_DozyWren_NetworkNative_onAvatarDownloaded(JNIEnv*, jclass, jstring userId)
{
    post(&NotificationHelper::onAvatarDownloaded, jni::toString(userId));
}

JNIEXPORT void JNICALL Java_org_DozyWren_NetworkNative_onAssetDownloadFailed(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_org_DozyWren_NetworkNative_onAssetDownloadSuccess(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_org_DozyWren_NetworkNative_onAssetDownloadUpdated(JNIEnv*, jclass) {}

// The store.

JNIEXPORT void JNICALL Java_org_DozyWren_Payments_onPricesUpdatedSuccess(JNIEnv*, jclass, jobjectArray prices)
{
    onEngineThread(
        std::bind_front(StoreHelper::onPricesUpdated, jni::convertArray(prices, JNI_ShopPrices_initWithJObject)));
}

JNIEXPORT void JNICALL Java_org_DozyWren_Payments_onPricesUpdatedFailed(JNIEnv*, jclass)
{
    onEngineThread(StoreHelper::onPricesUpdateFailed);
}

JNIEXPORT void JNICALL Java_org_DozyWren_Payments_onPurchaseSuccess(JNIEnv*, jclass, jstring productId)
{
    CallbackGate::credit(JavaCredit::purchase(jni::toString(productId)));
}

JNIEXPORT void JNICALL Java_org_DozyWren_Payments_onPurchaseFailed(JNIEnv*, jclass, jstring productId)
{
    onEngineThread(std::bind_front(StoreHelper::onPurchaseFailed, jni::toString(productId)));
}

JNIEXPORT void JNICALL Java_org_DozyWren_Payments_onPurchaseTrack(JNIEnv*, jclass, jobject payment)
{
    onEngineThread([record = JNI_Payment_initWithJObject(payment)] { Tracking::getInstance()->trackPayment(record); });
}

// Analytics.

JNIEXPORT void JNICALL Java_org_DozyWren_TrackingNative_onStartNative(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_org_DozyWren_TrackingNative_onStopNative(JNIEnv*, jclass) {}

} // extern "C"

} // namespace game
