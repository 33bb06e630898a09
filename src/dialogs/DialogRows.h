#pragma once

#include "gui/popups/DialogTable.h"

#include <span>

namespace game {

/// Every dialog's row of the dialogs' table, which the start-up installs.
std::span<const DialogTable::Row> dialogRows();

} // namespace game
