#pragma once

namespace engine {
class Node;
} // namespace engine

namespace game {

/// The map's arrows and count-down buttons: a running fade ends, and a disabled one shows dimmed.
void showMapButtonEnabled(engine::Node* button, bool enabled);

} // namespace game
