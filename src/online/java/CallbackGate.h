#pragma once

#include "online/services/JavaCredits.h"

#include <functional>

namespace game {

/// When the work of the Java layer's callbacks runs. The Java layer may call at any moment: as soon as the library is
/// loaded, while the game starts, while it runs and after its stop; a phone's store hands over pending purchases as
/// the app starts. Until the game has loaded the profile, the work waits here, and so do the credits, in the saves as
/// soon as the save folder is known, so that a kill during the start loses none; each waits in the order of its
/// arrival. While the game runs, both run on the engine's thread at the next frame. After the stop the work is dropped,
/// and the credits go to the saves, which pay them at the next start.
class CallbackGate {
public:
    // Any thread, any moment.
    static void post(std::function<void()> work);
    static void credit(JavaCredit credit);
    /// Between the start and the stop, when a video that the game asked for may be on the screen.
    static bool isOpen();

    // On the engine's thread.
    /// At the launch, once the save folder is set: what waits from now on waits in the saves.
    static void takeSaveFolder();
    /// With the profile loaded: pays what the saves kept and what waited, in that order, and then runs the work that
    /// waited. The saves let go of what they kept only while no save has failed.
    static void open();
    /// At the stop: keeps in the saves what is still to be paid; from then on every credit goes there at once.
    static void close();
};

} // namespace game
