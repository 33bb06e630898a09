#pragma once

#include <string>
#include <string_view>

namespace game {

// Everything that a publisher sets before shipping stands in this file.

// The backend.
inline const std::string C_SDK_CONFIG_PLAYFAB_SERVER = "Public";
inline const std::string C_SDK_CONFIG_PLAYFAB_CDN = "Production";
inline const std::string C_SDK_CONFIG_PLAYFAB_APP_ID = "0000"; ///< The title id: four hexadecimal digits.
/// Leave it empty: the game never needs it, and whatever stands here ships to every player.
inline const std::string C_SDK_CONFIG_PLAYFAB_APP_SECRET;

// The store.
inline const std::string C_SDK_CONFIG_GAME_ID = "000000000";
inline const std::string C_IOS_GAME_CENTER_GLOBAL_LEADERBOARD_ID = "com.example.dozywren.leaderboard";

// Addresses.
/// The game's own name, on a domain that never reaches anyone else's mailbox.
inline const std::string C_TARROWGAMES_SUPPROT_EMAIL = "support@dozywren.test";
inline const std::string C_TARROWGAMES_TERMS_AND_CONDITIONS = "https://example.com/terms";
inline const std::string C_TARROWGAMES_PRIVACY_POLICY = "https://example.com/privacy";
inline const std::string C_FACEBOOK_SHARE_IMAGE_URL = "https://example.com/dozywren/share.png";
inline const std::string C_FACEBOOK_SHARE_CONTENT_URL = "https://example.com/dozywren";

/// The 20 bytes with which `Crypt` scrambles. They obscure a stream; they do not protect it.
inline constexpr std::string_view kScramblerKey = "DozyWrenScramblerKey";

} // namespace game
