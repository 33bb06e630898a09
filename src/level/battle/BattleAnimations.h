#pragma once

#include "core/enums/BoardEnums.h"
#include "level/battle/CharacterFSM.h"
#include "level/battle/EnemyFSM.h"

#include <set>

namespace game {

/// A heroine's animation that waits its turn in the battle's queue.
struct CHARACTER_ANIM {
    /// Their runes show when the animation starts.
    std::set<E_GAME_TILE> colours = {};
    CharacterStateID state = CharacterStateID::eNil;
    /// The monster's first waiting animation follows a moment after this one starts.
    bool withMonsterReaction = false;
    /// Blocks the queue while set.
    bool hold = false;
};

/// A monster's animation that waits its turn in the battle's queue.
struct ENEMY_ANIM {
    EnemyStateID state = EnemyStateID::eNil;
    /// The node tag of the monster's skeleton; the animation is dropped once that monster has left.
    int tag = 0;
    /// The heroine's first waiting animation starts with this one.
    bool withPlayer = false;
    /// Starts only as the reaction to a heroine's animation.
    bool waitForPlayer = false;
};

/// Picks the side of a curve at random, but never the same side three times in a row. `side` and `run` are the
/// caller's memory of the last choices; the result is the new side.
bool getDirection(bool& side, int& run);

/// From `from` up to `to`, plus `add`; negated when asked.
float getRandom(bool negate, float from, float to, float add);

} // namespace game
