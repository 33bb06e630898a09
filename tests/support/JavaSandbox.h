#pragma once

#include <string>

// Steers the Java layer's stand-ins for the online services. Each function needs startJava().

namespace support {

/// eAsk: the player answers, where the service has a screen of its own (the store's sheet).
enum class SandboxOutcome { eSucceed, eFail, eCancel, eAsk };

/// The services are "login", "prices", "purchase", "videoSupply", "video", "support" and "download".
void setSandboxOutcome(const std::string& service, SandboxOutcome outcome);
/// Chooses whom the next login signs in: 1000, the default, or one of the friends 1001 to 1004.
void setSandboxPlayer(int userId);

/// Waits until the stand-ins have answered all that was asked, and then runs frames until the
/// resulting events are delivered.
void awaitSandbox();

} // namespace support
