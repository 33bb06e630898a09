#pragma once

#include <string>

namespace game {

// Sprite frames.
inline const std::string C_GAME_BATCH_TILE_EMPTY = "empty_pixel.png";
inline const std::string DEFAULT_BUTTON_BACKGROUND = "button_bg_small.png";
inline const std::string DEFAULT_BUTTON_BACKGROUND_GREEN = "buttonGreen.png";

// The keys of the preloaded tile animations, which are also the prefixes of their frame names.
inline const std::string C_ANIMATION_KEY_TILE_SMOKE = "normal_tile_";
inline const std::string C_ANIMATION_KEY_TILE_POWER_PURPLE = "Purple/purple power-purple_power_";
inline const std::string C_ANIMATION_KEY_TILE_POWER_GREEN = "Green/green power-green_power_";
inline const std::string C_ANIMATION_KEY_TILE_POWER_BLUE = "Blue/blue power-blue_power_";
inline const std::string C_ANIMATION_KEY_TILE_POWER_YELLOW = "YellowNoBlending/yellow power-without blending_";
inline const std::string C_ANIMATION_KEY_TILE_POWER_RED = "Red/red power-red_power_";

} // namespace game
