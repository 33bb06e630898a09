/*
 * Passes the tracker's start and the user reset to static Java methods, the start with the player
 * id that NetworkHandler holds at that moment.
 */
#include "online/services/TrackingNative.h"

#include "core/constants/JavaClasses.h"
#include "engine/jni/Jni.h"
#include "online/NetworkHandler.h"

namespace game {

void TrackingNative::init()
{
    engine::jni::callStatic(kJavaClassTrackingNative, "onStartFromNative", "(Ljava/lang/String;)V",
                            NetworkHandler::getInstance()->getPlayFabID());
}

void TrackingNative::onResetUser()
{
    engine::jni::callStatic(kJavaClassTrackingNative, "onResetUser", "()V");
}

} // namespace game
