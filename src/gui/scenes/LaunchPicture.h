#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

namespace game {

/// The launch picture, fitted to the screen's height. On a screen wider than the picture the sides show a dimmed copy
/// of it as wide as the screen, so that whatever lies beneath stays hidden, as under the other covers.
engine::Sprite* createLaunchPicture(const engine::Size& screen);

} // namespace game
