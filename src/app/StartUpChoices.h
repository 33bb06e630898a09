#pragma once

#include "core/enums/SceneEnums.h"
#include "core/enums/TutorialEnums.h"
#include "core/enums/WorldEnums.h"
#include "engine/base/Geometry.h"

#include <string_view>

// The decisions that CMain takes while the game starts.

namespace game {

/// The launch picture that was drawn for the size nearest to the window's.
const char* chooseSplashPicture(const engine::Size& windowPixels);

/// The world of a level file, told by the folder names in its path; the main map when none is there.
E_LEVEL_WORLD_TYPE getWorldOfLevelPath(std::string_view path);

/// The scene in which an interrupted tutorial goes on; eNil when it asks for none.
E_GAME_SCENE getSceneToResume(E_TUTORIAL_MAGICBOX_STATE state);
E_GAME_SCENE getSceneToResume(E_TUTORIAL_JEWEL_PASSIVE_STATE state);
E_GAME_SCENE getSceneToResume(E_TUTORIAL_JEWEL_ACTIVE_STATE state);

} // namespace game
