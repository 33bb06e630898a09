#pragma once

#include "map/MapTest.h"

namespace support {

/// The player whom the cloud journeys sign in, under the backend's account of the same id: twelve levels of the main
/// map passed with the lessons that open on them done, and more gold and diamonds than a new player has.
struct SignedInPlayer {
    static constexpr int kId = 1000;
    static constexpr int kGold = 12345;
    static constexpr int kDiamonds = 777;

    /// What the profile has played, for MapTest::startOnMap.
    static MapTest::MapProfile progress();
    /// Gives the profile the player's gold and diamonds and saves it, with nothing to push.
    static void giveBalances();
    /// Signs in through the device, which lets the player in, and waits for its answer.
    static void signIn();
};

} // namespace support
