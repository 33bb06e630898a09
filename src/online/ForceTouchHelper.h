#pragma once

#include "engine/base/Singleton.h"

#include <string>

namespace game {

/// The home-screen shortcut that the app was launched from.
enum class E_LAUNCH_SHORTCUT {
    eNil = 0,
    eContinueLastLevel = 1,
    ePlayFirstLevel = 2,
};

/// The home-screen shortcuts. This platform has none, so the app is never launched from one.
class ForceTouchHelper : public engine::Singleton<ForceTouchHelper> {
public:
    void registerForceTouchShortcuts() {}
    void handleShortcut(const std::string& /*shortcut*/) {}

    E_LAUNCH_SHORTCUT launchShortcut = E_LAUNCH_SHORTCUT::eNil;
};

} // namespace game
