#pragma once

#include "core/enums/SceneEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

#include <functional>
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
    /// Whoever applies a cheat file; the cheats' rules stand above this floor, so the start-up installs them.
    using CheatApplier = std::function<void(const std::string& path)>;
    void setCheatApplier(CheatApplier applier);
    /// Hands the cheat file, when one was given, to the installed applier.
    void loadAndApplyCheats() const;

    /// The desktop window's size in pixels.
    engine::Size getWindowResolution() const;
    /// Empty: this build has no level editor.
    std::string getLevelEditorPath() const { return {}; }

private:
    std::string _mapFile;
    std::string _cheatFile;
    CheatApplier _applyCheats;
};

} // namespace game
