#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace game {

// Metrics, in design points.
inline constexpr float C_GUI_DEFAULT_EDGE_OFFSET = 15.0f; ///< From the edge of a screen or panel.
inline constexpr float C_GUI_DEFAULT_IN_OFFSET = 7.5f;    ///< Between the elements of a panel.
inline constexpr float C_GUI_DEFAULT_BUTTON_WIDTH = 80.0f;
inline constexpr float C_GUI_DEFAULT_BUTTON_HEIGHT = 52.5f;
inline constexpr float C_GUI_DEFAULT_BUTTON_MEDIUM_HEIGHT = 41.25f;
inline constexpr float C_GUI_DEFAULT_BUTTON_SMALL_HEIGHT = 30.0f;
inline constexpr float C_DIALOG_DEFAULT_WIDTH = 250.0f;
inline constexpr float C_DIALOG_DEFAULT_WIDTH_TINY = 200.0f;
inline constexpr float C_DIALOG_MIN_WIDTH = 150.0f;
inline constexpr float C_DIALOG_MIN_HEIGHT = 100.0f;
inline constexpr float C_NEW_UI_GLOW_OFFSET = 4.0f; ///< Around labels and framed elements.
inline constexpr float C_DESIGN_HEIGHT = 480.0f;
inline constexpr float C_EDGE_OFFSET = 3.0f;
inline constexpr float C_LEVEL_EDITOR_FONT_SIZE = 8.0f;
inline constexpr float C_LEVEL_EDITOR_EDITBOX_SIZE = 35.0f;
inline constexpr engine::Size C_JEWEL_ICON_FIXED_SIZE{60.0f, 60.0f};
inline constexpr engine::Size C_RERIRAV_TILE_SIZE{96.0f, 178.0f};

// Window sizes, in pixels.
inline constexpr engine::Size C_DEVICE_RESOLUTION_IPAD{768.0f, 1024.0f};
inline constexpr engine::Size C_DEVICE_RESOLUTION_IPHONE_4{640.0f, 960.0f};
inline constexpr engine::Size C_DEVICE_RESOLUTION_IPHONE_6{750.0f, 1334.0f};
inline constexpr engine::Size C_DEVICE_RESOLUTION_IPHONE_6_PLUS{1080.0f, 1920.0f};

// Colours.
inline constexpr engine::Color3B C_COLOR_IMPORTANT_VALUE{156, 249, 212}; ///< Highlighted numbers in texts.
inline constexpr engine::Color3B C_COLOR_DARK_TILE{100, 100, 100};       ///< A tile while the board is faded.
inline constexpr engine::Color3B C_COLOR_GREEN{127, 212, 104};
inline constexpr engine::Color3B C_COLOR_RED{232, 81, 86};
inline constexpr engine::Color3B C_COLOR_DARK_GRAY{186, 186, 186};
inline constexpr engine::Color3B C_COLOR_WHITE{255, 255, 255};

// The dimming behind popups, of 255.
inline constexpr int C_FADE_LAYER_OPACITY = 180;

// The tags by which a scene knows which question a message box has answered.
inline constexpr int C_MSGBOX_TAG_RESTART_GAME = 1;
inline constexpr int C_MSGBOX_TAG_EXIT_GAME = 2;
inline constexpr int C_MSGBOX_TAG_ADS_FAILURE = 3;
inline constexpr int C_MSGBOX_TAG_FB_LOGOUT = 4;
inline constexpr int C_MSGBOX_TAG_FB_LOGIN_SUCC = 5;
inline constexpr int C_MSGBOX_TAG_FB_LOGIN_FAIL = 7;
inline constexpr int C_MSGBOX_TAG_KILL_APP = 10;
inline constexpr int C_MSGBOX_TAG_ADS_DISABLE = 11;
inline constexpr int C_MSGBOX_TAG_PUSH_DISABLE = 12;
inline constexpr int C_MSGBOX_TAG_SERVER_DISABLE = 13;

} // namespace game
