#include "core/device/NetworkNative.h"

#include "core/constants/JavaClasses.h"
#include "engine/jni/Jni.h"

namespace game {

namespace {

constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

} // namespace

void NetworkNative::downloadAvatar(const std::string& url, const std::string& filePath, const std::string& userId)
{
    if (isSafeUserId(userId))
        engine::jni::callStatic(kJavaClassNetworkNative, "downloadAvatar", kThreeTexts, url, filePath, userId);
}

bool NetworkNative::isSafeUserId(const std::string& userId)
{
    // A null character would cut the file's extension off.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return userId.find_first_of(kForbidden) == std::string::npos && userId.find("..") == std::string::npos;
}

void NetworkNative::downloadAsset(const std::string& first, const std::string& second, const std::string& third)
{
    engine::jni::callStatic(kJavaClassNetworkNative, "downloadAsset", kThreeTexts, first, second, third);
}

} // namespace game
