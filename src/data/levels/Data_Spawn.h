#pragma once

#include "core/enums/BoardEnums.h"
#include "data/JsonFwd.h"
#include "engine/base/Ref.h"

namespace game {

/// One thing that a monster throws onto the board every few turns.
class Data_Spawn : public engine::Ref {
public:
    static Data_Spawn* create(E_GAME_TILE tile, E_GAME_OBJECT_TYPE property);

    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    E_GAME_OBJECT_TYPE getProperty() const { return _property; }
    void setProperty(E_GAME_OBJECT_TYPE property) { _property = property; }
    E_GAME_TILE getTile() const { return _tile; }
    void setTile(E_GAME_TILE tile) { _tile = tile; }
    /// The bounds of the turns between two throws.
    int getRangeFrom() const { return _rangeFrom; }
    void setRangeFrom(int rangeFrom) { _rangeFrom = rangeFrom; }
    int getRangeTo() const { return _rangeTo; }
    void setRangeTo(int rangeTo) { _rangeTo = rangeTo; }
    /// Tiles per throw.
    unsigned getAmount() const { return _amount; }
    void setAmount(unsigned amount) { _amount = amount; }
    /// The monster throws only while the board holds fewer such tiles than this.
    unsigned getTreshold() const { return _threshold; }
    void setTreshold(unsigned threshold) { _threshold = threshold; }
    int getBombTurnCount() const { return _bombTurnCount; }
    void setBombTurnCount(int bombTurnCount) { _bombTurnCount = bombTurnCount; }
    /// Whether the two differ in nothing but their counters.
    bool isSameThrow(const Data_Spawn& other) const;
    /// Gives a bomb a random colour; other tiles stay.
    void randomizeBomb();

    // While the level runs: the throw is due when the turns since the last one reach `nextToProcess`.
    unsigned getLastProcessed() const { return _lastProcessed; }
    void setLastProcessed(unsigned lastProcessed) { _lastProcessed = lastProcessed; }
    unsigned getNextToProcess() const { return _nextToProcess; }
    void setNextToProcess(unsigned nextToProcess) { _nextToProcess = nextToProcess; }
    /// Counts from 0 again, towards a turn drawn from the range.
    void restart();

private:
    E_GAME_OBJECT_TYPE _property = E_GAME_OBJECT_TYPE::eNoCell;
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
    int _rangeFrom = 0;
    int _rangeTo = 0;
    unsigned _amount = 0;
    unsigned _threshold = 0;
    int _bombTurnCount = 0;
    unsigned _lastProcessed = 0;
    unsigned _nextToProcess = 0;
};

} // namespace game
