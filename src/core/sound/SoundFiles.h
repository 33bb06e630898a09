#pragma once

#include "core/enums/SoundEnums.h"

#include <string_view>

namespace game {

/// The name of an effect's file without its extension; empty for a type that has no sound.
std::string_view getSoundBaseName(E_SOUND_TYPE type);

} // namespace game
