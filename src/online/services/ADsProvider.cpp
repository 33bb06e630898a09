/*
 * Forwards to static methods of the Java ad class through JNI, where the signature "()Z" stands
 * for no arguments and a boolean result.
 */
#include "online/services/ADsProvider.h"

#include "core/constants/JavaClasses.h"
#include "engine/jni/Jni.h"

namespace game {

using namespace engine;

void ADsProvider::init()
{
    jni::callStatic(kJavaClassADsProvider, "init", "()V");
}

bool ADsProvider::getADsAvailable()
{
    return jni::callStatic<bool>(kJavaClassADsProvider, "getADsAvailable", "()Z");
}

bool ADsProvider::displayVideoAd(ADS_PLACEMENT placement)
{
    // Kept on this side, as the Java call takes no placement.
    _placement = placement;
    return jni::callStatic<bool>(kJavaClassADsProvider, "displayVideoAd", "()Z");
}

} // namespace game
