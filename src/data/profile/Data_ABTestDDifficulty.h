#pragma once

#include <map>
#include <string>

namespace game {

/// The player's segment in the dynamic-difficulty test, and the parameters that it overrides.
class Data_ABTestDDifficulty {
public:
    void serializeToDisk() const;
    void deserializeFromDisk();
    /// Empties the values and the segment; the file stays.
    void reset();
    std::string getPath() const;

    /// By parameter name.
    std::map<std::string, std::string> values;
    /// Empty while unknown.
    std::string segment;
    /// Not saved.
    bool enabled = false;
};

} // namespace game
