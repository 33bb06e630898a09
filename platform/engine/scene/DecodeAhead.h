#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

/// The pictures that the node and its children would show in a frame now and that are still packed, found by a visit
/// that draws nothing.
std::vector<RefPtr<Texture>> packedPicturesShownBy(Node& node);

/// Decodes the pictures on the worker threads while the frames go on, then runs `then` on the engine's thread, unless
/// `owner` is cleaned up first. With nothing left to decode it runs at once.
void decodeThen(Node& owner, std::vector<RefPtr<Texture>> pictures, std::function<void()> then);

} // namespace engine
