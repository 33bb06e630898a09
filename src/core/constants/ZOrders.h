#pragma once

namespace game {

// The layers of a screen.
inline constexpr int C_GAME_ZORDER_BACKGROUND = -10;
inline constexpr int C_GAME_ZORDER_GRID = 0;
inline constexpr int C_GAME_ZORDER_QUEST = 2;
inline constexpr int C_GAME_ZORDER_TUTORIAL = 90;
inline constexpr int C_GAME_ZORDER_FADE = 100;
inline constexpr int C_GAME_ZORDER_MENU = 200;
inline constexpr int C_GAME_ZORDER_POPUP = 300;
inline constexpr int C_GAME_ZORDER_POPUP_ABOVE1 = 320;
inline constexpr int C_GAME_ZORDER_POPUP_ABOVE2 = 350;
inline constexpr int C_GAME_ZORDER_OVERLAY = 400;
inline constexpr int C_GAME_ZORDER_OVERLAY_ABOVE = 450;
inline constexpr int C_GAME_ZORDER_REWARD_SCREEN = 500;

// The layers inside the board and inside composed nodes.
inline constexpr int C_GAME_ZORDER_TILE_UNDER = 5;
inline constexpr int C_GAME_ZORDER_TILE_NORMAL = 10;
inline constexpr int C_GAME_ZORDER_TILE_ABOVE = 15;
inline constexpr int C_GAME_ZORDER_PARTICLE_UNDER = 4;
inline constexpr int C_GAME_ZORDER_PARTICLE_NORMAL = 20;
inline constexpr int C_GAME_ZORDER_PARTICLE_ABOVE = 30;
inline constexpr int C_GAME_ZORDER_FOREGROUND = 2;
inline constexpr int C_GAME_ZORDER_SPINE_BACK = 1;
inline constexpr int C_GAME_ZORDER_SPINE_FRONT = 3;
inline constexpr int C_GAME_ZORDER_RUNE_EFFECT = 3;
inline constexpr int C_GAME_ZORDER_RERIRAV_ROPE = 10;

} // namespace game
