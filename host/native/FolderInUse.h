#pragma once

#include "engine/scene/Application.h"

#include <string>

/// What the desktop does when a second game is started on a save folder that a running game holds: the second says
/// so and ends without writing a thing, so that neither game's saves can overwrite the other's.
namespace host {

/// Holds `folder` for this process until it ends, and creates it if need be. False when another game holds it, which
/// it logs; a folder that cannot be locked at all, such as a read-only one, is logged and taken as it is.
bool holdSaveFolder(const std::string& folder);

/// The second game's window: the launch picture under a notice that tells why the game does not start. A tap, the
/// back key or closing the window ends it.
class FolderInUse final : public engine::Application {
public:
    /// A headless one takes the view as the host has sized it and opens no window.
    explicit FolderInUse(bool headless) : _headless(headless) {}

    /// The notice's text.
    static const char* getText();

    bool onLaunch() override;
    void onTerminate() override { _ended = true; }
    bool hasEnded() const { return _ended; }

private:
    bool _headless = false;
    bool _ended = false;
};

} // namespace host
