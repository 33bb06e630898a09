/*
 * Passes an avatar download to a static Java method; the three strings must keep the order of its
 * signature, and nothing is returned.
 */
#include "online/NetworkNative.h"

#include "core/constants/JavaClasses.h"
#include "engine/jni/Jni.h"

namespace game {

void NetworkNative::downloadAvatar(const std::string& url, const std::string& filePath, const std::string& userId)
{
    engine::jni::callStatic(kJavaClassNetworkNative, "downloadAvatar",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", url, filePath, userId);
}

} // namespace game
