#pragma once

namespace game {

// Limits of a level.
inline constexpr int C_GAME_CONFIG_MAX_COLS = 9;
inline constexpr int C_GAME_CONFIG_MAX_ROWS = 9;
inline constexpr int C_GAME_CONFIG_MAX_LEVEL_VARIANT = 5;

// The most of any currency or booster that a player can hold.
inline constexpr int C_CURRENCY_BALANCE_MAX = 100'000'000;

// The difficulty that the map marks as hard.
inline constexpr int HARD_LEVEL_MARK_LEVEL_DIFFICULTY = 3;

// The best score that a level can hold; the backend's answers are held to it.
inline constexpr int C_LEVEL_SCORE_MAX = 100'000'000;

// Seconds without a move before the board gives a hint.
inline constexpr float C_GAME_CONFIG_IDLE_TIME_TO_HIGHLIGHT = 5.0f;
inline constexpr float C_GAME_CONFIG_IDLE_TIME_TO_QUEST_TILES_HIGHLIGHT = 1.0f;

// Points that a finger must travel along one axis to drag: on the board, and on the map and in lists.
inline constexpr float C_GAME_CONFIG_MOVING_TRESHOLD = 5.0f;
inline constexpr float C_GAME_CONFIG_MOVING_TRESHOLD_MAP = 20.0f;

// The idle battle. A "CHANGE" is a chance in per cent; times are in seconds.
inline constexpr float C_INGAME_BEHAVIOUR_MONSTER_ATTACK_CHANGE = 50.0f;
inline constexpr float C_INGAME_BEHAVIOUR_MONSTER_POWER_ATTACK_CHANGE = 25.0f;
inline constexpr float C_INGAME_BEHAVIOUR_MONSTER_ATTACK_TIME_MIN = 1.0f;
inline constexpr float C_INGAME_BEHAVIOUR_MONSTER_ATTACK_TIME_MAX = 3.0f;
inline constexpr float C_INGAME_BEHAVIOUR_BORING_TIME_MIN = 8.0f;
inline constexpr float C_INGAME_BEHAVIOUR_BORING_TIME_MAX = 15.0f;
inline constexpr float C_INGAME_BEHAVIOUR_PLAYER_POWER_ATTACK_CHANGE = 10.0f;

// The tags of a tile's actions, so that one kind can be stopped without the others.
inline constexpr int C_ANIM_TAG_GAME_TILE_HINT = 1;
inline constexpr int C_ANIM_TAG_GAME_TILE_FADE = 2;
inline constexpr int C_ANIM_TAG_GAME_TILE_ANIMATION = 3;

// The tag of a skeleton animation that its caller picked by descriptor.
inline constexpr int C_SPINE_AUTO_ANIMATION = 10000;

inline constexpr int C_NETWORK_CONTENT_LIST_TIMEOUT = 15;

} // namespace game
