#pragma once

#include "data/JsonFwd.h"
#include "data/levels/Data_LevelHiddenObject.h"
#include "data/levels/Data_QuestTile.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

/// A level's turn limit and goals. A count of 0 means that the level has no such goal.
class Data_Quest : public engine::Ref {
public:
    /// As a signed count or a tile goal's amount: the goal has no fixed number.
    static constexpr std::int16_t kNoFixedCount = -1;

    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    std::uint16_t getTurns() const { return _turns; }
    void setTurns(std::uint16_t turns) { _turns = turns; }
    std::uint16_t getMonsters() const { return _monsters; }
    void setMonsters(std::uint16_t monsters) { _monsters = monsters; }
    std::uint32_t getScore() const { return _score; }
    void setScore(std::uint32_t score) { _score = score; }
    std::int16_t getIce() const { return _ice; }
    void setIce(std::int16_t ice) { _ice = ice; }
    std::int16_t getGoo() const { return _goo; }
    void setGoo(std::int16_t goo) { _goo = goo; }
    std::int16_t getDelivery() const { return _delivery; }
    void setDelivery(std::int16_t delivery) { _delivery = delivery; }
    std::int16_t getBlack() const { return _black; }
    void setBlack(std::int16_t black) { _black = black; }
    std::int16_t getDestroyableTeleport() const { return _destroyableTeleport; }
    void setDestroyableTeleport(std::int16_t destroyableTeleport) { _destroyableTeleport = destroyableTeleport; }
    std::int16_t getBombs() const { return _bombs; }
    void setBombs(std::int16_t bombs) { _bombs = bombs; }
    std::int16_t getGears() const { return _gears; }
    void setGears(std::int16_t gears) { _gears = gears; }
    std::int16_t getFlasks() const { return _flasks; }
    void setFlasks(std::int16_t flasks) { _flasks = flasks; }
    unsigned getTotalHiddenObjectsCount() const;
    /// False when the file gave a count that its field cannot hold, such as 70000 turns.
    bool countsFitTheirFields() const { return _countsFit; }

    std::vector<engine::RefPtr<Data_QuestTile>> tileGoals;
    std::vector<Data_LevelHiddenObject> hiddenObjects;

private:
    std::uint16_t _turns = 0;
    std::uint16_t _monsters = 0;
    std::uint32_t _score = 0;
    std::int16_t _ice = 0;
    std::int16_t _goo = 0;
    std::int16_t _delivery = 0;
    std::int16_t _black = 0;
    std::int16_t _destroyableTeleport = 0;
    std::int16_t _bombs = 0;
    std::int16_t _gears = 0;
    std::int16_t _flasks = 0;
    bool _countsFit = true;
};

} // namespace game
