#pragma once

#include "core/enums/SceneEnums.h"

namespace game {

class Scene_Basic;

/// A new screen of that number; the world map for a number that has none. The start-up gives it to Scene_Transition.
Scene_Basic* makeScreen(E_GAME_SCENE type);

} // namespace game
