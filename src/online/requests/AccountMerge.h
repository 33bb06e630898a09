#pragma once

namespace game {

class NetworkDiff;

/// Turns the whole local profile into a difference, for the backend to merge with what it has.
class AccountMerge {
public:
    /// The main map, and everything that belongs to no world.
    static void getPlayFabUserDataFromCurrentStateGeneral(NetworkDiff& diff);
    /// The levels and crates of all other worlds.
    static void getPlayFabUserDataFromCurrentStateParallelWorlds(NetworkDiff& diff);
};

} // namespace game
