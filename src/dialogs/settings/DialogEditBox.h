#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class EditBox;
}

namespace game {

/// A one-line text field on the default button's background, its texts in the game's font of that size.
engine::EditBox* createDialogEditBox(const engine::Size& size, float fontSize);

} // namespace game
