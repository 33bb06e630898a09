/*
 * Converts a starting board between JSON and rows of tile objects. The tiles come from nested
 * arrays, while bomb countdowns travel in a separate sparse list that names its cells by row and
 * column. Reading therefore fills the cells first and lays the countdowns over them afterwards.
 */
#include "data/levels/Data_Grid.h"

#include "data/ContentJson.h"

#include <iterator>

namespace game {

using namespace content;

bool Data_Grid::initWithJSONValue(const JsonValue& value)
{
    if (value.IsNull())
        return false;

    _rows = getInt(value, "R");
    _cols = getInt(value, "C");
    for (const JsonValue& row : getArray(value, "T")) {
        if (row.IsArray())
            cells.push_back(readRecords<Data_LevelTile>(row));
    }
    // Must follow the loop above: with the cells still empty, the bounds check would drop every
    // counter.
    readBombCounters(getMember(value, "B"));
    return true;
}

JsonValue Data_Grid::getJSONValue(JsonAllocator& allocator) const
{
    ObjectWriter board(allocator);
    board.add("R", _rows).add("C", _cols);
    if (!cells.empty()) {
        board.add("T", writeEach(cells, allocator, [&](const auto& row) { return writeRecords(row, allocator); }));
        board.add("B", writeBombCounters(allocator));
    }
    return board.finish();
}

void Data_Grid::readBombCounters(const JsonValue& bombs)
{
    for (const JsonValue& bomb : engine::json::asArray(bombs)) {
        if (bomb.IsNull())
            continue;
        const int row = getInt(bomb, "R");
        const int column = getInt(bomb, "C");
        // Tests the actual row's length instead of _cols, since rows may differ in length. On a
        // board of 9 rows, an entry with row 9 is ignored.
        if (row >= 0 && row < std::ssize(cells) && column >= 0 && column < std::ssize(cells[row]))
            cells[row][column]->setBombTurnCount(getInt(bomb, "T"));
    }
}

JsonValue Data_Grid::writeBombCounters(JsonAllocator& allocator) const
{
    JsonValue bombs(rapidjson::kArrayType);
    for (int row = 0; row < std::ssize(cells); ++row) {
        for (int column = 0; column < std::ssize(cells[row]); ++column) {
            // 0 is a tile's default countdown, so leaving it out loses nothing when the board is
            // read again.
            if (const int turns = cells[row][column]->getBombTurnCount(); turns != 0)
                bombs.PushBack(ObjectWriter(allocator).add("R", row).add("C", column).add("T", turns).finish(),
                               allocator);
        }
    }
    return bombs;
}

} // namespace game
