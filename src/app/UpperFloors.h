#pragma once

namespace game {

/// Installs, once, what the floors below ask of those above through what they declare and that needs no running game:
/// the main object, the rules' view of the board, the level screen's dialogs, the dialogs' table and their filling,
/// the table of screens, the device's and the command line's calls into the game, and what the translators read.
/// The launch calls it, and so does a test or a fuzz target that runs without one.
void installUpperFloors();

} // namespace game
