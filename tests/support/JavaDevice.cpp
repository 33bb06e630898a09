/*
 * Carries each test helper over JNI to a static Java method and turns the answers into C++ values.
 * Nothing is kept on this side: the call log, the schedule and the pending callbacks live in Java.
 * What is offered or opened here reaches the game through a posted callback, so runJavaCallbacks()
 * has to follow.
 */
#include "support/JavaDevice.h"

#include "core/constants/JavaClasses.h"
#include "core/device/ValueMarshalling.h"
#include "engine/jni/Jni.h"

namespace support {

using namespace engine;
using game::kJavaClassPlatformUtils;

namespace {

ScheduledNotification readNotification(jobject described)
{
    ValueMap fields = game::hashMapToStdMap(described);
    const auto take = [&fields](const char* key) { return fields.extract(key).mapped(); };
    // Braces evaluate left to right, so the three takes empty their keys out of the map before it
    // is copied as the extras. With delay, text, tag and "id" in the map, extras holds just "id".
    // All three keys must be present, as mapped() needs a node.
    return {take("delay").asInt(), take("text").asString(), take("tag").asInt(), fields};
}

} // namespace

std::vector<std::string> takeDeviceCalls()
{
    return jni::callStatic<std::vector<std::string>>("org.DozyWren.CallLog", "take", "()[Ljava/lang/String;");
}

std::vector<ScheduledNotification> getScheduledNotifications()
{
    const auto described = jni::callStatic<jni::LocalRef<jobjectArray>>(
        kJavaClassPlatformUtils, "getScheduledNotifications", "()[Ljava/lang/Object;");
    return jni::convertArray(described.get(), readNotification);
}

void setJavaProperty(const std::string& name, const std::string& value)
{
    // System.setProperty returns the former value; JNI finds a method by its full signature, so
    // the String result is named though dropped.
    jni::callStatic<std::string>("java.lang.System", "setProperty",
                                 "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", name, value);
}

void setDeviceLanguage(const std::string& code)
{
    setJavaProperty("wren.language", code);
}

void offerSurvey(int diamonds)
{
    jni::callStatic(kJavaClassPlatformUtils, "offerSurvey", "(I)V", diamonds);
}

void openFromNotification(const ValueMap& extras, bool oneByOne)
{
    jni::callStatic(kJavaClassPlatformUtils, "openFromNotification", "(Ljava/util/HashMap;Z)V",
                    game::stdMapToHashMap(extras), oneByOne);
}

void runJavaCallbacks()
{
    jni::callStatic("org.DozyWren.EngineThread", "runPending", "()V");
}

} // namespace support
