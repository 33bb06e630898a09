#pragma once

#include "core/enums/BoardEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <set>
#include <vector>

namespace game {

class GameObject_Tile;
class JewelAttackEffect;
class Manager_Encounter;
class MotionStreakWithHeadAndTail;

/// The effects of an attack on the level screen: the beams that destroyed tiles send to the companion or to another
/// tile, the player's jewels that join the attack, and the damage numbers over the heroine by colour. It draws on the
/// screen and by the figures of its battle.
class BattleEffects {
public:
    explicit BattleEffects(Manager_Encounter& battle) : _battle(battle) {}
    BattleEffects(const BattleEffects&) = delete;
    BattleEffects& operator=(const BattleEffects&) = delete;

    // The tiles of a move.
    /// Remembers where a destroyed tile stood, and sends its energy to `target` or, without one, to the companion;
    /// true when a beam to the companion was sent, whose landing the battle's delegate hears.
    bool sendCharge(GameObject_Tile* tile, GameObject_Tile* target);
    void launchBeamToCompanion(GameObject_Tile* tile, engine::Vec2 target);
    void launchBeamToTile(GameObject_Tile* tile, engine::Vec2 target);
    void launchJewels(const std::set<E_GAME_TILE>& colours);
    /// One number for each colour that the move destroyed, from the tiles remembered since the last forgetTiles().
    void showDamageNumbers();
    void forgetTiles();

    // While a dialog covers the level, and at its end.
    void pause();
    void resume();
    void removeAll();

private:
    /// Where the beams of an attack land on the companion.
    engine::Vec2 companionPoint() const;
    void removeStreak(MotionStreakWithHeadAndTail* streak);
    engine::Vec2 scenePositionOf(GameObject_Tile* tile) const;

    Manager_Encounter& _battle;
    std::vector<engine::RefPtr<MotionStreakWithHeadAndTail>> _beams;
    /// Kept from one attack to the next.
    std::vector<engine::RefPtr<JewelAttackEffect>> _jewelEffects;
    std::map<E_GAME_TILE, std::vector<engine::Vec2>> _tilePositions;
    /// The sides of the last beams to the companion, so that they do not all curve one way.
    bool _beamSide = false;
    int _beamSideRun = 0;
};

} // namespace game
