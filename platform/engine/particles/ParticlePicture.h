#pragma once

#include "engine/base/Value.h"

namespace engine {

class SpriteFrame;

/// The picture that a particle definition names, among the frames or on disk, or else the gzipped PNG that it carries.
/// Null when it has none; a named picture that cannot be had is reported.
SpriteFrame* findParticlePicture(const ValueMap& definition);

} // namespace engine
