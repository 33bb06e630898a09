#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

/// The backend that plays through SDL_mixer, or a silent one when the machine has no sound device.
std::shared_ptr<AudioBackend> openSoundDevice();

} // namespace engine
