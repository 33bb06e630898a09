#pragma once

namespace game {

class Scene_Map;

/// Hooks for trying things out from the debug buttons; empty unless someone is working on one.
class DebugActions {
public:
    static void debug_MapDualDialog(Scene_Map*) {}
};

} // namespace game
