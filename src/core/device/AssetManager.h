#pragma once

#include <string>
#include <vector>

namespace game {

/// Versions of downloaded assets. On this platform every asset ships with the app, so there is nothing to prepare
/// and no version has a path.
class AssetManager {
public:
    static void prepareAssets(float /*scale*/, int /*version*/, const std::vector<std::string>& /*folders*/) {}
    static std::string getPathFoVersion(int /*version*/, bool /*absolute*/) { return {}; }
};

} // namespace game
