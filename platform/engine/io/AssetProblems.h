#pragma once

#include <string>
#include <vector>

namespace engine {

/// The one place that hears of assets which could not be loaded. Each name is logged once. Any thread may call it.
class AssetProblems {
public:
    static void reportMissing(const std::string& name);
    static void reportDamaged(const std::string& name, const std::string& reason);

    /// The names reported so far, sorted.
    static std::vector<std::string> getNames();
    static void clear();
};

} // namespace engine
