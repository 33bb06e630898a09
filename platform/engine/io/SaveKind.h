#pragma once

namespace engine {

/// What a save holds for the user: losing a valuable one loses what was paid or played for.
enum class SaveKind { eOrdinary, eValuable };

} // namespace engine
