/*
 * Adds up the damage of one move as fractions and turns it into whole hit points only when asked.
 * A move begins with start, takes one add for each tile, and ends with deal, which leaves the sums
 * standing until the next start. Damage beyond a monster's hit points is carried, and
 * takeUpCarried makes it the total for the following monster.
 */
#include "level/battle/BattleDamage.h"

#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_Encounter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

/// A colour that hurts the monster neither more nor less, and a jewel that adds nothing.
constexpr float kPlainMultiplier = 1.0f;

// A coin for every so many hit points, within bounds.
constexpr float kHitPointsPerGold = 3000.0f;
constexpr int kLeastGold = 1;
constexpr int kMostGold = 3;

unsigned rounded(float damage)
{
    return damage > 0.0f ? static_cast<unsigned>(std::lround(damage)) : 0;
}

/// The first of the monster's weaknesses that names the colour counts.
float weaknessOf(const Data_Encounter& monster, E_GAME_TILE colour)
{
    for (const auto& weakness : monster.getWeaknesses()) {
        if (weakness->getTile() == colour)
            return weakness->getMultiplier();
    }
    return kPlainMultiplier;
}

// A colour or jewel that took no part in the move counts as 0.
template <class Key>
unsigned roundedEntry(const std::map<Key, float>& damages, Key key)
{
    const auto found = damages.find(key);
    return found == damages.end() ? 0 : rounded(found->second);
}

} // namespace

BattleDamage::BattleDamage(ActingJewels actingJewels) : _actingJewels(std::move(actingJewels)) {}

void BattleDamage::start()
{
    _total = 0.0f;
    _perColour.clear();
    _perJewel.clear();
}

void BattleDamage::add(E_GAME_TILE tile, const Data_Encounter* monster, float tileDamage)
{
    if (tile == E_GAME_TILE::eFlask || !monster)
        return;
    // Power and bomb tiles hurt as their plain colour.
    const E_GAME_TILE colour = EnumTranslators::E_GAME_TILE_NoPowerBomb(tile);
    // With a weakness of 1.5, a tile of 100 gives a base of 150. Jewels of 1.2 and 1.1 each work
    // on that base, not on each other, adding 30 and 15, for 195 in total.
    const float base = weaknessOf(*monster, colour) * tileDamage;
    _perColour[colour] += base;
    float extras = 0.0f;
    for (const JewelDamage& jewel : _actingJewels(colour, monster->getType())) {
        const float extra = (jewel.extraDamage - kPlainMultiplier) * base;
        _perJewel[jewel.jewelId] += extra;
        extras += extra;
    }
    _total += base + extras;
}

unsigned BattleDamage::gathered() const
{
    return rounded(_total);
}

unsigned BattleDamage::ofColour(E_GAME_TILE colour) const
{
    return roundedEntry(_perColour, colour);
}

unsigned BattleDamage::ofJewel(int jewelId) const
{
    return roundedEntry(_perJewel, jewelId);
}

unsigned BattleDamage::deal(Data_Encounter* monster)
{
    const unsigned damage = gathered();
    if (damage == 0 || !monster) {
        _carried += damage;
        return damage;
    }
    const unsigned hitPoints = monster->getCurrentHitPoints();
    // 500 damage against 300 hit points leaves 0, carries 200 and still returns 500. Comparing
    // first keeps the unsigned subtraction from wrapping.
    if (damage > hitPoints) {
        monster->setCurrentHitPoints(0);
        _carried += damage - hitPoints;
    } else {
        monster->setCurrentHitPoints(hitPoints - damage);
    }
    return damage;
}

bool BattleDamage::takeUpCarried()
{
    if (_carried == 0)
        return false;
    _total = static_cast<float>(_carried);
    _carried = 0;
    return true;
}

int BattleDamage::goldFor(unsigned hitPoints)
{
    // 1000 hit points round to 0 and are raised to 1 coin, 5000 give 2, and 20000 are cut from 7
    // to 3.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(hitPoints) / kHitPointsPerGold)), kLeastGold,
                      kMostGold);
}

} // namespace game
