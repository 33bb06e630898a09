#pragma once

#include <string>

namespace game {

// The keys of the profile files and of the profile difference that the backend exchanges. Stored data relies on
// every text as it is, misspellings included.

// Currencies, lives, player and session.
inline const std::string C_UD_KEY_REVISION = "DataVersion";
inline const std::string C_UD_KEY_DOWNLOAD_ONLY = "DownloadOnly";
inline const std::string C_UD_KEY_HARD_CURRENCY = "HardCurrency";
inline const std::string C_UD_KEY_SOFT_CURRENCY = "SoftCurrency";
inline const std::string C_UD_KEY_RARE_CURRENCY = "RareCurrency";
inline const std::string C_UD_KEY_LIVES = "LivesAmount";
inline const std::string C_UD_KEY_TIME_LAST_LIFE = "TimeLastLife";
inline const std::string C_UD_KEY_TOKEN_CLAIMED = "TokensClaimed";
inline const std::string C_UD_KEY_PLAYER_NAME = "PlayerName";
inline const std::string C_UD_KEY_PLAYER_ID = "PlayerID";
inline const std::string C_UD_KEY_PLAYER_URL = "PlayerURL";
inline const std::string C_UD_KEY_PLAYER_EMAIL = "PlayerEmail";
inline const std::string C_UD_KEY_PLAYER_SINCE = "PlayerSince";
inline const std::string C_UD_KEY_SESSIONS_PLAYED = "SessionCount";
inline const std::string C_UD_KEY_NEW_PROFILE = "NewProfile";
inline const std::string C_UD_KEY_TIME_INITIAL_RUN = "TimeInitialRun";
inline const std::string C_UD_KEY_LAST_WORLD_PLAYED = "LastWorldPlayed";
inline const std::string C_UD_KEY_CURRENT_SHOP_VARIANT_ID = "CurrentShopVariantId";
inline const std::string C_UD_KEY_CURRENT_SHOP_VARIANT_FROM_ENGAGE = "CurrentShopVariantFromEngage";
inline const std::string C_UD_KEY_RETENTION_OFFERS = "RetentionOffers";
inline const std::string C_UD_KEY_STORE_TRANSACTIONS = "StoreTransactions";
inline const std::string C_UD_KEY_BONUSES = "Bonuses";
inline const std::string C_UD_KEY_BONUSES_TYPE = "Type";
inline const std::string C_UD_KEY_BONUSES_AMOUNT = "BonusesAmount";
inline const std::string C_UD_KEY_BONUSES_HAMMER = "BonusesHammer";
inline const std::string C_UD_KEY_BONUSES_POWER = "BonusesPower";

// Jewels.
inline const std::string C_UD_KEY_JEWEL_SYSTEM = "JewelSystem";
inline const std::string C_UD_KEY_JEWEL_SYSTEM_ID = "ID";
inline const std::string C_UD_KEY_JEWEL_SYSTEM_LEVEL = "Level";
inline const std::string C_UD_KEY_JEWEL_SYSTEM_TIME_START = "TimeStart";
inline const std::string C_UD_KEY_JEWEL_SYSTEM_TIME_END = "TimeEnd";
inline const std::string C_UD_KEY_JEWEL_SYSTEM_COLLECTED = "Collected";

// Map crates.
inline const std::string C_UD_KEY_OPENED_CRATES = "OpenedCrates";
inline const std::string C_UD_KEY_CRATES_PARALLEL = "SubOpenedCrates";
inline const std::string C_UD_KEY_CRATES_PARALLEL_FOREST = "CratesParallelForest";
inline const std::string C_UD_KEY_CRATES_PARALLEL_MOUNTAINS = "CratesParallelMountains";
inline const std::string C_UD_KEY_CRATES_PARALLEL_DESERT = "CratesParallelDesert";
inline const std::string C_UD_KEY_CRATES_PARALLEL_SEA = "CratesParallelSea";
inline const std::string C_UD_KEY_CRATES_PARALLEL_CIRCUS = "CratesParallelCircus";
inline const std::string C_UD_KEY_CRATES_PARALLEL_CLOCKWORK = "CratesParallelClockwork";
inline const std::string C_UD_KEY_CRATES_PARALLEL_SCIENCE = "CratesParallelScience";
inline const std::string C_UD_KEY_CRATE_ID = "ID";

// Level results.
inline const std::string C_UD_KEY_LEVELS = "LevelsMap";
inline const std::string C_UD_KEY_LEVELS_GOLD_MINE = "LevelsGoldMine";
inline const std::string C_UD_KEY_LEVELS_NIGHT_CHALLANGE = "LevelsNightlyChallenge";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_FOREST = "LevelsParallelForest";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_MOUNTAINS = "LevelsParallelMountains";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_DESERT = "LevelsParallelDesert";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_SEA = "LevelsParallelSea";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_CIRCUS = "LevelsParallelCircus";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_CLOCKWORK = "LevelsParallelClockwork";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_SCIENCE = "LevelsParallelScience";
inline const std::string C_UD_KEY_LEVELS_PARALLEL = "SubLevelsMap";
inline const std::string C_UD_KEY_LEVELS_PARALLEL_ID = "ID";
inline const std::string C_UD_KEY_LEVELS_LEVEL = "Level";
inline const std::string C_UD_KEY_LEVELS_SCORE = "Score";
inline const std::string C_UD_KEY_LEVELS_STATE = "State";

// Tutorial progress and one-time flags.
inline const std::string C_UD_KEY_MAGIC_BOX_STATE = "MagicBoxState";
inline const std::string C_UD_KEY_JEWEL_PASSIVE_STATE = "JewelPassiveState";
inline const std::string C_UD_KEY_JEWEL_ACTIVE_STATE_HAMMER = "JewelActiveState";
inline const std::string C_UD_KEY_JEWEL_ACTIVE_STATE_SPAWN_POWER = "JewelActivePowerState";
inline const std::string C_UD_KEY_SIGNED_IN_ONCE = "SignedInOnce";
inline const std::string C_UD_KEY_LOST_ALL_LIVES = "LostAllLives";
inline const std::string C_UD_KEY_WELCOME_BASKET_USED = "WelcomeBasketUsed";
inline const std::string C_UD_KEY_HERO_BASKET_USED = "HeroBasketUsed";
inline const std::string C_UD_KEY_DREAM_BASKET_USED = "DreamBasketUsed";
inline const std::string C_UD_KEY_LOYALTY_BASKET_USED = "LoyaltyBasketUsed";
inline const std::string C_UD_KEY_MOUNTAINS_BASKET_USED = "MountainsBasketUsed";
inline const std::string C_UD_KEY_DESERT_BASKET_USED = "DesertBasketUsed";
inline const std::string C_UD_KEY_SEA_BASKET_USED = "SeaBasketUsed";
inline const std::string C_UD_KEY_CIRCUS_BASKET_USED = "CircusBasketUsed";
inline const std::string C_UD_KEY_CLOCKWORLD_BASKET_USED = "ClockworldBasketUsed";
inline const std::string C_UD_KEY_SCIENCE_BASKET_USED = "ScienceBasketUsed";

// Friends.
inline const std::string C_UD_KEY_FRIENDS_SOCIAL = "FriendsSocial";
inline const std::string C_UD_KEY_FRIENDS_SOCIAL_NAME = "Name";
inline const std::string C_UD_KEY_FRIENDS_SOCIAL_ID = "Id";
inline const std::string C_UD_KEY_FRIENDS_SOCIAL_URL = "Url";
inline const std::string C_UD_KEY_FRIENDS_SERVER = "FriendsServer";
inline const std::string C_UD_KEY_FRIENDS_SERVER_SCORE = "Score";
inline const std::string C_UD_KEY_FRIENDS_SERVER_ID = "PlayFabID";
inline const std::string C_UD_KEY_FRIENDS_REWARD_GRANTED = "FriendsRewardGranted";

// Mailbox.
inline const std::string C_UD_KEY_INBOX = "Inbox";
inline const std::string C_UD_KEY_INBOX_VERSION = "InboxVersion";
inline const std::string C_UD_KEY_INBOX_MESSAGES = "Messages";
inline const std::string C_UD_KEY_INBOX_MESSAGES_RECIEVED = "MessagesRecieved";
inline const std::string C_UD_KEY_INBOX_MESSAGES_TO_SEND = "MessagesToSend";
/// Paid on this device, and listed by the backend until it has deleted them.
inline const std::string C_UD_KEY_INBOX_MESSAGES_CLAIMED = "MessagesClaimed";
/// In "UserState.plist": messages whose reward that file holds, until the inbox's file holds their claim.
inline const std::string C_UD_KEY_INBOX_MESSAGES_PAID = "MessagesPaid";
inline const std::string C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID = "CustomID";
inline const std::string C_UD_KEY_INBOX_SENDER_ID = "FromUserId";
inline const std::string C_UD_KEY_INBOX_RECIPIENT_ID = "RecipientId";
inline const std::string C_UD_KEY_INBOX_MESSAGE_ID = "ID";
inline const std::string C_UD_KEY_INBOX_MESSAGE_DATE = "Sent";
inline const std::string C_UD_KEY_INBOX_CUSTOM_DATA = "Data";
inline const std::string C_UD_KEY_INBOX_TYPE = "Type";
inline const std::string C_UD_KEY_INBOX_RESPONSE_SUCCESS = "SentMessages";
inline const std::string C_UD_KEY_INBOX_DELETE_MESSAGES = "DeleteMessages";
inline const std::string C_UD_KEY_INBOX_DELETE_MESSAGES_ID = "ID";
inline const std::string C_UD_KEY_INBOX_DELETE_MESSAGES_FRIEND_IDS = "FriendsRewardIDs";

// Opt-ins and settings of this device.
inline const std::string C_UD_KEY_OPTIN_ADS = "OptIn_ADS";
inline const std::string C_UD_KEY_OPTIN_SERVER = "OptIn_SERVER";
inline const std::string C_UD_KEY_OPTIN_PUSH = "OptIn_PUSH";
inline const std::string C_UD_KEY_OPTIN_PUSH_USER = "OptIn_User_PUSH";
inline const std::string C_UD_KEY_SETTING_STONE_TILES = "Global_Setting_Stone_Tiles";

// The payload of a failed purchase.
inline const std::string C_UD_KEY_PURCHASE_FAILED_ID = "PurchaseFailedId";
inline const std::string C_UD_KEY_PURCHASE_FAILED_CODE = "PurchaseFailedCode";

// The backend front's state file in the documents folder.
inline const std::string C_SER_FILE_NAME_NETWORK = "NetworkHandler.plist";

// The JSON that stands in for a missing member of a profile difference.
inline const std::string C_DEFAULT_INT32 = R"({"Int32":0})";
inline const std::string C_DEFAULT_BOOL = R"({"Bool":false})";
inline const std::string C_DEFAULT_ARRAY = "[]";

} // namespace game
