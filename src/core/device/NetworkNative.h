#pragma once

#include <string>

namespace game {

/// Downloads through the Java layer.
class NetworkNative {
public:
    NetworkNative() = delete;

    /// Ends with the event onAvatarDownloaded.
    static void downloadAvatar(const std::string& url, const std::string& filePath, const std::string& userId);
    /// An id that could lead out of the pictures' folder gets no picture.
    static bool isSafeUserId(const std::string& userId);

    // The game itself downloads no assets.
    static void downloadAsset(const std::string& first, const std::string& second, const std::string& third);
    static void downloadAssetCancel() {}
};

} // namespace game
