#pragma once

#include <string>

namespace game {

// The classes of the app's Java layer.
inline const std::string kJavaClassADsProvider = "org.DozyWren.ADsProvider";
inline const std::string kJavaClassFacebookKit = "org.DozyWren.FacebookKit";
inline const std::string kJavaClassCRM = "org.DozyWren.CRM";
inline const std::string kJavaClassTrackingNative = "org.DozyWren.TrackingNative";
inline const std::string kJavaClassNetworkNative = "org.DozyWren.NetworkNative";
inline const std::string kJavaClassPlatformUtils = "org.DozyWren.PlatformUtils";
inline const std::string kJavaClassPayments = "org.DozyWren.Payments";

} // namespace game
