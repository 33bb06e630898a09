#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

/// The desktop host's notices in the game's window: a framed text over the dimmed screen, which holds every touch and
/// key from what lies below.
namespace host {

/// One notice at a time over the running scene: a new one takes the place of the last. It goes by itself after a few
/// seconds, or at once at a tap or the back key.
void showNotice(const std::string& text);
/// A notice that stays on `scene` until a tap or the back key, which call `onClosed`.
void showStandingNotice(engine::Scene* scene, const std::string& text, const std::function<void()>& onClosed);

} // namespace host
