#pragma once

#include <string>

namespace game {

class NetworkDiff;

/// One part of the player profile, with a property-list file of its own in the documents folder.
class IUserState {
public:
    virtual ~IUserState() = default;

    virtual void serializeToDisk() = 0;
    /// Without a usable file the part keeps its fresh state.
    virtual void deserializeFromDisk() = 0;
    /// Empties the part and removes its file.
    virtual void reset() = 0;
    /// Fixes up what older versions wrote.
    virtual void ensureBackwardCompatibility() {}
    /// Merges the backend's answer, and saves when something changed.
    virtual void updateFromNetworkDiff(NetworkDiff* answer) = 0;
    virtual std::string getPath() const = 0;
};

} // namespace game
