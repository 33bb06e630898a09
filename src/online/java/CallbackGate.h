#pragma once

#include "online/services/JavaCredits.h"

#include <functional>

namespace game {

/// When the work of the Java layer's callbacks runs. The Java layer may call at any moment: as soon as the library is
/// loaded, while the game starts, while it runs and after its stop; a phone's store hands over pending purchases as
/// the app starts. Until the game has loaded the profile, the work waits here, in the order of its arrival; while the
/// game runs, it runs on the engine's thread at the next frame, and after the stop it is dropped. A credit goes to the
/// saves on its arrival, as soon as the save folder is known, so that neither a kill nor a stop loses it, and it is
/// paid from there once the game runs, at the next frame.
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
    /// With the profile loaded: pays what the saves keep and what they could not keep, in that order, and then runs
    /// the work that waited. The saves let go of what they kept only while no save has failed.
    static void open();
    /// At the stop: from then on the credits wait in the saves for the next start.
    static void close();
};

} // namespace game
