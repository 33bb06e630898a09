/*
 * Gives the texts that name configuration sections and content kinds one shared spelling, so that
 * code refers to a constant and a mistyped name fails to compile. Being inline, each string is a
 * single object however many sources include it. A constant can be renamed freely, but a changed
 * text names a different section or kind.
 */
#pragma once

#include <string>

namespace game {

// The sections of the game configuration.
inline const std::string C_UD_KEY_GC_BONUS_SCORE_LABELS = "BonusScoreLabels";
inline const std::string C_UD_KEY_GC_EXCHANGE_AND_CURRENCY = "ExchangeAndCurrency";
inline const std::string C_UD_KEY_GC_MAGIC_BOX_DROP = "MagicBoxDrop";
inline const std::string C_UD_KEY_GC_MAGIC_BOX_JACKPOT = "MagicBoxJackpot";
// The text says "MagicBoxChances" although the constant leaves out the box.
inline const std::string C_UD_KEY_GC_MAGIC_CHANCES = "MagicBoxChances";
inline const std::string C_UD_KEY_GC_RETENTION_OFFERS = "RetentionOffers";
inline const std::string C_UD_KEY_GC_NIGHTLY_CHALLENGE = "NightlyChallenge";
inline const std::string C_UD_KEY_GC_GOLD_MINE_EVENT = "GoldMineEvent";
inline const std::string C_UD_KEY_GC_PARALLEL_WORLDS = "ParallelWorlds";
// This basket and the next three carry plain names, whereas those tied to a world start with
// "WorldBasket".
inline const std::string C_UD_KEY_GC_WELCOME_BASKET = "WelcomeBasket";
inline const std::string C_UD_KEY_GC_HERO_BASKET = "HeroBasket";
inline const std::string C_UD_KEY_GC_DREAM_BASKET = "DreamBasket";
inline const std::string C_UD_KEY_GC_LOYALTY_BASKET = "LoyaltyBasket";
// In the world baskets the world comes last in the text but first in the constant, so searching
// for one form does not find the other.
inline const std::string C_UD_KEY_GC_MOUNTAINS_BASKET = "WorldBasketMountains";
inline const std::string C_UD_KEY_GC_DESERT_BASKET = "WorldBasketDesert";
inline const std::string C_UD_KEY_GC_SEA_BASKET = "WorldBasketSea";
inline const std::string C_UD_KEY_GC_CIRCUS_BASKET = "WorldBasketCircus";
// Spelled "Clockworld" here, while the crates of the parallel world use "Clockwork"; a key built
// from one shared world name would miss one of the two.
inline const std::string C_UD_KEY_GC_CLOCKWORLD_BASKET = "WorldBasketClockworld";
inline const std::string C_UD_KEY_GC_SCIENCE_BASKET = "WorldBasketScience";
inline const std::string C_UD_KEY_GC_FIVE_PLUS_BONUSES = "FivePlusBonuses";
// The main map has its own crate section; each parallel world below has a separate one, and these
// include a forest, which has no world basket above.
inline const std::string C_UD_KEY_GC_CRATES_ON_MAP = "CratesOnMap";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_FOREST = "CratesOnParallelForest";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_MOUNTAINS = "CratesOnParallelMountains";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_DESERT = "CratesOnParallelDesert";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_SEA = "CratesOnParallelSea";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_CIRCUS = "CratesOnParallelCircus";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_CLOCKWORK = "CratesOnParallelClockwork";
inline const std::string C_UD_KEY_GC_CRATES_ON_PARALLEL_SCIENCE = "CratesOnParallelScience";
inline const std::string C_UD_KEY_GC_SHOP_BONUS_ITEMS = "ShopBonusItems";
// "JewelSystem" and "Jewels" are two separate sections, and one text is not a prefix of the other.
inline const std::string C_UD_KEY_GC_JEWEL_SYSTEM = "JewelSystem";
inline const std::string C_UD_KEY_GC_JEWELS = "Jewels";
inline const std::string C_UD_KEY_GC_SOCIAL_FEATURES = "SocialFeatures";
inline const std::string C_UD_KEY_GC_TIMES = "Times";
inline const std::string C_UD_KEY_GC_SCORE = "Score";
inline const std::string C_UD_KEY_GC_PET_CARE = "PetCare";
inline const std::string C_UD_KEY_GC_TUTORIALS = "Tutorials";
inline const std::string C_UD_KEY_GC_OTHERS = "Others";
inline const std::string C_UD_KEY_GC_DYNAMIC_DIFFICULTY = "DynamicDifficulty";
// The texts of this key and the next drop part of the constant's name: "PromoSettings" has no
// "Shop" and "ShopVariants" has no "Promo".
inline const std::string C_UD_KEY_GC_PROMO_SHOP_SETTINGS = "PromoSettings";
inline const std::string C_UD_KEY_GC_PROMO_SHOP_VARIANTS = "ShopVariants";

// The kinds of downloadable content and configuration.
inline const std::string C_CDN_TYPE_GRAPHICS = "CDN_Graphics";
// Content kinds put "CDN_" in front in mixed case, while the configuration types below end in
// "_CONFIG" in capitals. "CDN_Config" and "GAME_CONFIG" are thus different texts that cannot stand
// in for each other.
inline const std::string C_CDN_TYPE_LEVELS = "CDN_Levels";
inline const std::string C_CDN_TYPE_CONFG = "CDN_Config";
inline const std::string C_CONFIG_TYPE_GAME = "GAME_CONFIG";
// The level type is shortened to "LVL" in the text.
inline const std::string C_CONFIG_TYPE_LEVEL = "LVL_CONFIG";
inline const std::string C_CONFIG_TYPE_SHOP = "SHOP_CONFIG";

} // namespace game
