/*
 * Checks the running sum of a move's damage on its own, with no scene or stage. A monster is
 * parsed from JSON, tiles are added against it, and the sums by colour, by jewel and for the whole
 * move are read back. start() empties these sums, while damage that a monster could not take is
 * kept apart as the carried amount until takeUpCarried() makes it the damage of the next deal().
 * The jewels come in through a callback, so no player's collection is needed.
 */
#include "level/battle/BattleDamage.h"

#include "data/levels/Data_Encounter.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <utility>
#include <vector>

namespace game {
namespace {

using Tile = E_GAME_TILE;

/// A boogieman of the given hit points, weak against green, strong against blue and plain against yellow.
engine::RefPtr<Data_Encounter> boogieman(unsigned hitPoints)
{
    rapidjson::Document json;
    json.Parse(R"({"T":0,"H":1,"W":[{"T":5,"M":1.5},{"T":9,"M":0.5},{"T":13,"M":1.0}]})");
    auto monster = engine::makeRef<Data_Encounter>();
    EXPECT_TRUE(monster->initWithJSONValue(json));
    // Sets the current hit points alone. They may lie above the parsed 1 or be 0, which the tests
    // of carried damage rely on.
    monster->setCurrentHitPoints(hitPoints);
    return monster;
}

BattleDamage withoutJewels()
{
    // No jewel acts for any colour or monster, so the gathered sum is the tiles' own damage.
    return BattleDamage([](Tile, E_GAME_ENCOUNTER) { return std::vector<JewelDamage>(); });
}

TEST(BattleDamageTest, ATileDealsItsColoursDamageByTheMonstersWeakness)
{
    // `countsAs` is the plain colour under which a bomb or power tile is booked. Damage is
    // multiplied by the weakness and rounded per tile: green 100 x 1.5 = 150, blue 1.0 x 0.5 =
    // 0.5, which becomes 1, and pink 0.49 becomes 0. Pink is not in the monster's list and so
    // counts at multiplier 1.
    const struct {
        Tile tile;
        float tileDamage;
        unsigned damage;
        Tile countsAs;
    } cases[] = {
        {Tile::ePink, 100, 100, Tile::ePink},        {Tile::eGreen, 100, 150, Tile::eGreen},
        {Tile::eGreenPower, 100, 150, Tile::eGreen}, {Tile::eGreenBomb, 100, 150, Tile::eGreen},
        {Tile::eBlue, 100, 50, Tile::eBlue},         {Tile::eBlueBomb, 100, 50, Tile::eBlue},
        {Tile::eYellow, 100, 100, Tile::eYellow},    {Tile::eFlask, 100, 0, Tile::eFlask},
        {Tile::ePink, 0.5f, 1, Tile::ePink},         {Tile::ePink, 0.49f, 0, Tile::ePink},
        {Tile::eBlue, 1.0f, 1, Tile::eBlue},         {Tile::ePink, 0, 0, Tile::ePink},
    };
    const auto monster = boogieman(300);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << toInt(c.tile) << " at " << c.tileDamage);
        BattleDamage damage = withoutJewels();
        damage.start();
        damage.add(c.tile, monster.get(), c.tileDamage);
        EXPECT_EQ(damage.gathered(), c.damage);
        EXPECT_EQ(damage.ofColour(c.countsAs), c.damage);
        // For a plain colour both lookups are the same slot, so this check makes sense just for
        // bombs and power tiles.
        if (c.countsAs != c.tile) {
            EXPECT_EQ(damage.ofColour(c.tile), 0u);
        }
    }
}

TEST(BattleDamageTest, NothingIsDealtWhileNoMonsterFights)
{
    BattleDamage damage = withoutJewels();
    damage.start();
    damage.add(Tile::ePink, nullptr, 100);
    EXPECT_EQ(damage.gathered(), 0u);
    EXPECT_EQ(damage.ofColour(Tile::ePink), 0u);
}

TEST(BattleDamageTest, ActingJewelsAddTheirShareOfEachTile)
{
    constexpr int kPinkJewel = 1;
    constexpr int kBoogiemanJewel = 8;
    constexpr int kPlainJewel = 3;
    // Records what the callback is asked, in order, to show that the plain colour is passed and
    // that one question is asked per tile.
    std::vector<std::pair<Tile, E_GAME_ENCOUNTER>> asked;
    BattleDamage damage([&](Tile colour, E_GAME_ENCOUNTER monster) {
        asked.emplace_back(colour, monster);
        // `extraDamage` is a factor on the tile's damage, and the jewel's share is what goes
        // beyond 1: 1.25 adds a quarter, 1.0 adds nothing.
        std::vector<JewelDamage> jewels = {{.jewelId = kBoogiemanJewel, .extraDamage = 1.25f},
                                           {.jewelId = kPlainJewel, .extraDamage = 1.0f}};
        if (colour == Tile::ePink)
            jewels.push_back({.jewelId = kPinkJewel, .extraDamage = 1.5f});
        return jewels;
    });
    const auto monster = boogieman(1000);

    damage.start();
    damage.add(Tile::ePinkPower, monster.get(), 100);
    damage.add(Tile::eGreen, monster.get(), 100);
    // The jewels' share is of the tile's damage after the monster's weakness.
    EXPECT_EQ(damage.ofJewel(kPinkJewel), 50u);
    // Pink gives 100 x 0.25 = 25 and green 150 x 0.25 = 37.5, which counts as 38; together 63.
    EXPECT_EQ(damage.ofJewel(kBoogiemanJewel), 63u);
    EXPECT_EQ(damage.ofJewel(kPlainJewel), 0u);
    // The jewels' shares are booked to the jewels and the whole, not to the colour.
    EXPECT_EQ(damage.ofColour(Tile::ePink), 100u);
    EXPECT_EQ(damage.gathered(), 100u + 50u + 25u + 150u + 38u);
    const std::vector<std::pair<Tile, E_GAME_ENCOUNTER>> expected = {{Tile::ePink, monster->getType()},
                                                                     {Tile::eGreen, monster->getType()}};
    EXPECT_EQ(asked, expected);

    damage.start();
    EXPECT_EQ(damage.gathered(), 0u);
    EXPECT_EQ(damage.ofColour(Tile::eGreen), 0u);
    EXPECT_EQ(damage.ofJewel(kPinkJewel), 0u);
}

TEST(BattleDamageTest, WhatAMonsterCannotTakeWaitsForTheNextOne)
{
    const struct {
        unsigned hitPoints;
        float damage;
        unsigned hitPointsLeft;
        unsigned carried;
    } cases[] = {
        {300, 299, 1, 0}, {300, 300, 0, 0}, {300, 301, 0, 1}, {300, 0, 300, 0}, {0, 50, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " on " << c.hitPoints);
        const auto monster = boogieman(c.hitPoints);
        BattleDamage damage = withoutJewels();
        damage.start();
        damage.add(Tile::ePink, monster.get(), c.damage);
        // deal() returns the damage of the whole move, even the part that is carried: 301 on 300
        // hit points returns 301 and carries 1.
        EXPECT_EQ(damage.deal(monster.get()), static_cast<unsigned>(c.damage));
        EXPECT_EQ(monster->getCurrentHitPoints(), c.hitPointsLeft);
        EXPECT_EQ(damage.carried(), c.carried);
    }
}

TEST(BattleDamageTest, TheDamageOfAMoveWithoutAMonsterHitsTheNextWholeAndOnlyOnce)
{
    BattleDamage damage = withoutJewels();
    const auto first = boogieman(300);
    damage.start();
    damage.add(Tile::ePink, first.get(), 250);
    damage.add(Tile::ePink, first.get(), 250);
    EXPECT_EQ(damage.deal(first.get()), 500u);
    EXPECT_EQ(damage.carried(), 200u);
    // A move between two monsters adds to what waits.
    EXPECT_EQ(damage.deal(nullptr), 500u);
    // Dealing does not empty the sums, so the same 500 are dealt again, this time to nobody: 200 +
    // 500 = 700.
    EXPECT_EQ(damage.carried(), 700u);

    const auto next = boogieman(1000);
    // The carried amount replaces the gathered 500 rather than adding to it, so the next deal is
    // 700 and not 1200. With nothing waiting the call returns false.
    ASSERT_TRUE(damage.takeUpCarried());
    EXPECT_EQ(damage.carried(), 0u);
    EXPECT_EQ(damage.deal(next.get()), 700u);
    EXPECT_EQ(next->getCurrentHitPoints(), 300u);
    EXPECT_FALSE(damage.takeUpCarried());
}

} // namespace
} // namespace game
