#pragma once

#include "data/JsonFwd.h"
#include "data/levels/Data_LevelTile.h"
#include "engine/base/Ref.h"

#include <vector>

namespace game {

/// A level's starting board.
class Data_Grid : public engine::Ref {
public:
    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    // The size that the file states, which need not match `cells`.
    int getRows() const { return _rows; }
    void setRows(int rows) { _rows = rows; }
    int getCols() const { return _cols; }
    void setCols(int cols) { _cols = cols; }

    /// cells[row][column], the top row first.
    std::vector<std::vector<engine::RefPtr<Data_LevelTile>>> cells;

private:
    void readBombCounters(const JsonValue& bombs);
    JsonValue writeBombCounters(JsonAllocator& allocator) const;

    int _rows = 0;
    int _cols = 0;
};

} // namespace game
