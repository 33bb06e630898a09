// The native methods of the Java class PlatformUtils. The extras change the game at once, so they come on the engine's
// thread; a survey's reward may come on any thread and at any moment, as the game holds or keeps it.

#include "core/device/NotificationCollector.h"
#include "core/device/PlatformUtils.h"
#include "core/device/ValueMarshalling.h"
#include "engine/jni/Jni.h"

using namespace game;

extern "C" {

JNIEXPORT void JNICALL Java_org_DozyWren_PlatformUtils_onSurveyReward(JNIEnv*, jclass, jint amount)
{
    PlatformUtils::onSurveyReward(amount);
}

JNIEXPORT void JNICALL Java_org_DozyWren_PlatformUtils_processExtrasNative(JNIEnv*, jclass, jobject extras)
{
    NotificationCollector::onNotificationReceived_Local(hashMapToStdMap(extras),
                                                        E_NOTIFICATION_ORIGIN::eOpenedByPlayer);
}

JNIEXPORT void JNICALL Java_org_DozyWren_PlatformUtils_processExtrasNativeOne(JNIEnv*, jclass, jstring key, jobject box)
{
    const engine::ValueMap extras{{engine::jni::toString(key), JNI_ValueObjectFromJava(box)}};
    NotificationCollector::onNotificationReceived_Local(extras, E_NOTIFICATION_ORIGIN::eOpenedByPlayer);
}

} // extern "C"
