#pragma once

#include <string>

namespace game {

/// Downloads through the Java layer.
class NetworkNative {
public:
    NetworkNative() = delete;

    /// Ends with the event onAvatarDownloaded.
    static void downloadAvatar(const std::string& url, const std::string& filePath, const std::string& userId);
    // PENDING: downloadAsset, downloadAssetCancel, the native callbacks and the host's Java class.
};

} // namespace game
