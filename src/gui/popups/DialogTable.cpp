/*
 * Finds a dialog's creator and settings by type, in an installed table of rows and a map of
 * replaced creators. A replacement changes only the creator; the settings still come from the row.
 */
#include "gui/popups/DialogTable.h"

#include "core/utils/Lookup.h"

#include <map>
#include <utility>

namespace game {
namespace {

std::span<const DialogTable::Row>& installedRows()
{
    static std::span<const DialogTable::Row> rows;
    return rows;
}

std::map<E_DIALOG_TYPE, DialogTable::Creator>& replacedCreators()
{
    static std::map<E_DIALOG_TYPE, DialogTable::Creator> replaced;
    return replaced;
}

const DialogTable::Row* findInstalledRow(E_DIALOG_TYPE type)
{
    // If a type occurs twice, the first row counts.
    for (const DialogTable::Row& row : installedRows()) {
        if (row.key == type)
            return &row;
    }
    return nullptr;
}

} // namespace

void DialogTable::install(std::span<const Row> rows)
{
    // Stores only a view, so the rows must outlive their use here.
    installedRows() = rows;
}

DialogTable::Creator DialogTable::getCreator(E_DIALOG_TYPE type)
{
    // A replacement goes first, and works even for a type without a row.
    if (const auto replaced = replacedCreators().find(type); replaced != replacedCreators().end())
        return replaced->second;
    const Row* row = findInstalledRow(type);
    return row ? row->create : nullptr;
}

DialogTable::Settings DialogTable::getSettings(E_DIALOG_TYPE type)
{
    const Row* row = findInstalledRow(type);
    return row ? row->settings : Settings{};
}

void DialogTable::replaceCreator(E_DIALOG_TYPE type, Creator creator)
{
    replacedCreators()[type] = std::move(creator);
}

} // namespace game
