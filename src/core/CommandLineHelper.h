#pragma once

#include "core/enums/SceneEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

#include <string>

namespace game {

/// The parameters of a desktop start: "/d<path>" names a level file to play at once and "/c<path>" a cheat file to
/// apply. On a phone both stay empty.
class CommandLineHelper : public engine::Singleton<CommandLineHelper> {
public:
    virtual ~CommandLineHelper() = default;

    /// Reads the blank-separated arguments; the host calls it before the launch hook.
    void setCommandLineParams(const std::string& line);

    virtual const std::string& getMapFile() const { return _mapFile; }
    virtual const std::string& getCheatFile() const { return _cheatFile; }

    /// The level screen when a level file was given, otherwise no scene.
    E_GAME_SCENE getCommandLineScene() const;
    /// Hands the cheat file to the cheats' rules; defined with the start-up, which owns them.
    void loadAndApplyCheats() const;

    /// The desktop window's size in pixels.
    engine::Size getWindowResolution() const;
    /// Empty: this build has no level editor.
    std::string getLevelEditorPath() const { return {}; }

private:
    std::string _mapFile;
    std::string _cheatFile;
};

} // namespace game
