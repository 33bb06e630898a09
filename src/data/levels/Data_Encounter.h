#pragma once

#include "core/enums/BattleEnums.h"
#include "data/JsonFwd.h"
#include "data/levels/Data_Spawn.h"
#include "data/levels/Data_Weakness.h"
#include "engine/base/Ref.h"

#include <utility>
#include <vector>

namespace game {

/// One monster of a level.
class Data_Encounter : public engine::Ref {
public:
    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    E_GAME_ENCOUNTER getType() const { return _type; }
    void setType(E_GAME_ENCOUNTER type) { _type = type; }
    unsigned getHitPoints() const { return _hitPoints; }
    void setHitPoints(unsigned hitPoints) { _hitPoints = hitPoints; }
    /// The largest multiplier first.
    const std::vector<engine::RefPtr<Data_Weakness>>& getWeaknesses() const { return _weaknesses; }
    void setWeaknesses(std::vector<engine::RefPtr<Data_Weakness>> weaknesses) { _weaknesses = std::move(weaknesses); }
    E_MONSTER_SIZE getMonsterSize() const { return _monsterSize; }
    void setMonsterSize(E_MONSTER_SIZE monsterSize) { _monsterSize = monsterSize; }

    // The fight.
    /// The monster enters with full hit points and fresh throws; nothing carries over from the previous one.
    void updateWithPreviousEncounter(const Data_Encounter* previous);
    /// Restarts every spawn.
    void generateSpawns();
    /// Takes over the counters of the throws that both monsters have.
    void copySpawns(const Data_Encounter* other);
    unsigned getCurrentHitPoints() const { return _currentHitPoints; }
    void setCurrentHitPoints(unsigned currentHitPoints) { _currentHitPoints = currentHitPoints; }

    std::vector<engine::RefPtr<Data_Spawn>> spawns;

private:
    E_GAME_ENCOUNTER _type = E_GAME_ENCOUNTER::eNil;
    unsigned _hitPoints = 0;
    std::vector<engine::RefPtr<Data_Weakness>> _weaknesses;
    E_MONSTER_SIZE _monsterSize = E_MONSTER_SIZE::eMonsterSizeNormal;
    unsigned _currentHitPoints = 0;
};

} // namespace game
