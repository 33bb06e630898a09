#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"

#include <functional>
#include <map>
#include <vector>

namespace game {

class Data_Encounter;

/// One of the player's jewels that joins an attack: its definition's id and its damage factor, where 1 adds nothing.
struct JewelDamage {
    int jewelId = 0;
    float extraDamage = 1.0f;
};

/// The damage rules of the battle, without a node or a clock: what one destroyed tile deals to a monster by its
/// colour, the monster's weaknesses and the player's acting jewels; how a move's damage rounds; what a monster cannot
/// take, which waits for the next one; and the gold that a defeated monster drops.
class BattleDamage {
public:
    /// The player's jewels that act on a colour against a kind of monster.
    using ActingJewels = std::function<std::vector<JewelDamage>(E_GAME_TILE colour, E_GAME_ENCOUNTER monster)>;

    explicit BattleDamage(ActingJewels actingJewels);

    // One move's damage, gathered tile by tile.
    void start();
    /// `tileDamage` is what a plain tile deals to a monster without weaknesses. The flask, and any tile while no
    /// monster fights, deals nothing.
    void add(E_GAME_TILE tile, const Data_Encounter* monster, float tileDamage);
    /// Rounded, halves away from zero.
    unsigned gathered() const;
    unsigned ofColour(E_GAME_TILE colour) const;
    unsigned ofJewel(int jewelId) const;

    // Dealing it.
    /// Takes the gathered damage off `monster`'s hit points and gives it; what the monster cannot take, or all of it
    /// while `monster` is null, waits for the next one.
    unsigned deal(Data_Encounter* monster);
    /// The damage waiting for the next monster.
    unsigned carried() const { return _carried; }
    /// Makes the waiting damage the gathered one, to be dealt to a monster that has just come; false when none waits.
    bool takeUpCarried();

    /// The gold that a monster of so many hit points drops when it is defeated.
    static int goldFor(unsigned hitPoints);

private:
    ActingJewels _actingJewels;
    float _total = 0.0f;
    unsigned _carried = 0;
    std::map<E_GAME_TILE, float> _perColour;
    std::map<int, float> _perJewel;
};

} // namespace game
