#pragma once

#include <string>

namespace backend {

/// What the client needs to know before its first call.
struct PlayFabSettings {
    static inline const std::string sdkVersion = "DozyWren-1.0";
    /// Such as "https://backend.example.com"; the host sets it. While it is empty, every call fails.
    static inline std::string address;
};

} // namespace backend
