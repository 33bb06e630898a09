// A cascade that defeats a monster of a sample level, played on the level screen, and what the player sees until his
// next turn: the defeated monster runs off with its own bar, the next one brings its bar when it has come, and a
// monster that the damage left over from the last one defeats at once leaves again before the player moves.

#include "core/CMain.h"
#include "core/enums/BoardEnums.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Encounter.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/base/Log.h"
#include "level/Manager_Level.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/HealthBar.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using Tile = E_GAME_TILE;

constexpr Tile kColours[] = {Tile::ePink, Tile::eGreen, Tile::eBlue, Tile::eYellow, Tile::eOrange};

// The two rows of the board that make the move and its cascade, counted from 1 at the bottom, as every level of the
// table has them whole. Slid one cell to the right, the lower row matches three pink tiles at its left end; the tiles
// above fall into their cells and match three green ones with the row's fourth tile.
constexpr int kMoveRow = 3;
constexpr const char* kMoveRowTiles = "ppgyoyp";
constexpr const char* kRowAboveTiles = "bggobyo";
constexpr int kPinkRun = 3;
/// What a tile of the cascade deals, of the next monster's hit points, where the damage left over is to defeat it:
/// with three tiles, half as much again as it can take.
constexpr float kCascadeShareOfTheNext = 0.5f;
/// The whole turn, a change of monster or several included, ends well within this.
constexpr float kTurnSeconds = 60.0f;
// The moments of a change of monster that are photographed, in frames after the defeated one starts to run.
constexpr int kRunningOffFrames = 15;
constexpr int kWalkingInFrames = 50;
/// After the next one has come, while its bar runs down by the damage left over.
constexpr int kHasComeFrames = 50;
/// Long enough for a bar to run to its new number.
constexpr float kBarSettleSeconds = 2.0f;

Tile colourOf(char letter)
{
    const std::string letters = "pgbyo";
    return kColours[letters.find(letter)];
}

Manager_Encounter& battle()
{
    return *Manager_Encounter::running();
}

/// Every tile of the board in a pattern without a run, and the two rows of the move on top.
void layOutTheMove()
{
    Manager_Grid& grid = LevelTest::board();
    for (int y = 1; y < grid.getHeight() - 1; ++y) {
        for (int x = 1; x < grid.getWidth() - 1; ++x) {
            GameObject_Tile* cell = grid.getTile(x, y);
            const Tile tile = cell->getTileType();
            if (cell->getObjectType() != E_GAME_OBJECT_TYPE::eNil || !(isPlainColour(tile) || isPowerTile(tile)))
                continue;
            char letter = "pgbyo"[(x + 2 * y) % std::size(kColours)];
            if (y == kMoveRow)
                letter = kMoveRowTiles[x - 1];
            else if (y == kMoveRow + 1)
                letter = kRowAboveTiles[x - 1];
            cell->setTileType(colourOf(letter), /*atInit=*/false);
        }
    }
}

/// What the move's first match deals to the monster, by the battle's own rules.
unsigned damageOfTheFirstMatch()
{
    battle().damageStart();
    for (int tile = 0; tile < kPinkRun; ++tile)
        battle().damageAdd(Tile::ePink);
    return battle().damageStop(/*apply=*/false);
}

void setTileDamage(float damage)
{
    rapidjson::Document document;
    document.Parse(format(R"({"Others":{"TileDmg":%f}})", damage).c_str());
    Data_GameConfig::getInstance()->deserialize(document);
}

int shownNumber(const HealthBar& bar)
{
    const std::string& text = bar.getHitPointLabel()->getString();
    return text.empty() ? 0 : std::stoi(text);
}

bool isAttack(const EnemyFSM* machine)
{
    return machine && (machine->isInState(EnemyStateID::eAttack) || machine->isInState(EnemyStateID::eAttackHeavy));
}

/// Looks at the battle in every frame of the turn and counts what breaks the player's view of it.
struct BattleWatch {
    void look()
    {
        const Manager_Encounter& fight = battle();
        const HealthBar& bar = *fight.getHealthBar();
        const Data_Encounter* monster = fight.getCurrentEncounter();
        const bool arrived = monster && fight.isEnemyPrepared();
        const bool shown = bar.isVisible() && bar.getOpacity() > 0;
        const int number = shownNumber(bar);

        if (shown && !arrived && !fight.getLeavingEnemySkeleton())
            barWithoutMonster.push_back(format("%s at frame %d", bar.getHitPointLabel()->getString().c_str(), frame));
        if (number > lastNumber && !arrived)
            risingBeforeArrival.push_back(format("%d to %d at frame %d", lastNumber, number, frame));
        const bool attacking = isAttack(fight.getEnemyMachine());
        if (attacking && !wasAttacking && monster && monster->getCurrentHitPoints() == 0)
            defeatedAttacks.push_back(format("frame %d", frame));
        if (arrived && !hadArrived)
            ++arrivals;
        if (fight.getLeavingEnemySkeleton() && !hadLeaving)
            ++departures;

        lastNumber = number;
        wasAttacking = attacking;
        hadArrived = arrived;
        hadLeaving = fight.getLeavingEnemySkeleton() != nullptr;
        ++frame;
    }

    std::vector<std::string> barWithoutMonster;
    std::vector<std::string> risingBeforeArrival;
    std::vector<std::string> defeatedAttacks;
    int arrivals = 0;
    int departures = 0;
    int lastNumber = 0;
    bool wasAttacking = false;
    bool hadArrived = true;
    bool hadLeaving = false;
    int frame = 0;
};

class MonsterChangeTest : public LevelTest {
protected:
    void SetUp() override { startGame(); }
};

// The first monster of each level is one pink match short of its end when the player moves; the cascade that follows
// defeats it and leaves the rest of its damage for the next. In the rows named "defeated" the cascade's tiles hit hard
// enough for that rest to defeat the next monster too.
TEST_F(MonsterChangeTest, ACascadeThatDefeatsAMonsterBringsTheNextWithItsOwnBar)
{
    const struct {
        const char* name;
        int level;
        /// Otherwise the cascade deals the sample's own tile damage, whose leftover the next monster survives.
        bool leftoverDefeatsTheNext;
    } cases[] = {
        {"spider-wolf", 5, false},           {"spider-wolf-defeated", 5, true}, {"wolf-endless", 10, false},
        {"wolf-endless-defeated", 10, true}, {"spider-wasp-wolf", 12, false},
    };
    const float sampleTileDamage = Data_GameConfig::getInstance()->getCFGOthers().tileDamage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setSeed(static_cast<std::uint32_t>(c.level));
        setTileDamage(sampleTileDamage);
        enterLevel(E_LEVEL_WORLD_TYPE::eMap, c.level - 1);
        ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
        ASSERT_TRUE(advanceUntil([] { return battle().isEnemyPrepared(); }));

        const auto& monsters = cmain().managerLevel->getCurrentLevelDetail()->encounters;
        Data_Encounter& first = *battle().getCurrentEncounter();
        const Data_Encounter& next = monsters.size() > 1 ? *monsters[1] : first;
        first.setCurrentHitPoints(damageOfTheFirstMatch() + 1);
        battle().getHealthBar()->updateHP(first.getCurrentHitPoints());
        layOutTheMove();
        advance(kBarSettleSeconds);
        const std::string shot = format("monster_change_level%d_%s", c.level, c.name);
        saveScreenshot(shot + "_1_before_the_move");

        LevelPlayer::perform({.column = false, .line = kMoveRow, .steps = 1});
        BattleWatch watch;
        int frames = 0;
        int departedAt = -1;
        int arrivedAt = -1;
        bool cascadeHitsHarder = false;
        const bool turnCame = advanceUntil(
            [&] {
                watch.look();
                ++frames;
                if (c.leftoverDefeatsTheNext && !cascadeHitsHarder && currentState() == E_GAME_STATE_TYPE::eRespawn) {
                    setTileDamage(static_cast<float>(next.getHitPoints()) * kCascadeShareOfTheNext);
                    cascadeHitsHarder = true;
                }
                if (watch.departures == 1 && departedAt < 0)
                    departedAt = frames;
                if (departedAt >= 0 && frames == departedAt + kRunningOffFrames)
                    saveScreenshot(shot + "_2_the_defeated_runs_off");
                if (departedAt >= 0 && frames == departedAt + kWalkingInFrames)
                    saveScreenshot(shot + "_3_the_next_walks_in");
                if (departedAt >= 0 && arrivedAt < 0 && battle().isEnemyPrepared())
                    arrivedAt = frames;
                // Only a monster that the leftover defeats stays long enough for it.
                if (arrivedAt >= 0 && frames == arrivedAt + kHasComeFrames)
                    saveScreenshot(shot + "_4_the_next_has_come");
                return frames > 2 &&
                       (currentState() == E_GAME_STATE_TYPE::eIdle || currentState() == E_GAME_STATE_TYPE::eEndGame);
            },
            kTurnSeconds);
        // The last monster of a level that asks for them ends the level.
        ASSERT_TRUE(turnCame);
        EXPECT_GE(watch.departures, c.leftoverDefeatsTheNext ? 2 : 1) << "too few monsters were defeated";
        EXPECT_GE(watch.arrivals, 1) << "no monster came";
        EXPECT_EQ(watch.barWithoutMonster, std::vector<std::string>());
        EXPECT_EQ(watch.risingBeforeArrival, std::vector<std::string>());
        EXPECT_EQ(watch.defeatedAttacks, std::vector<std::string>());

        // The player's turn comes with a monster that can still be hurt, and its own number on the bar.
        advance(kBarSettleSeconds);
        saveScreenshot(shot + "_5_after_the_turn");
        if (const Data_Encounter* monster = battle().getCurrentEncounter()) {
            EXPECT_GT(monster->getCurrentHitPoints(), 0u);
            EXPECT_EQ(shownNumber(*battle().getHealthBar()), static_cast<int>(monster->getCurrentHitPoints()));
        }
        leaveLevel();
    }
}

} // namespace
