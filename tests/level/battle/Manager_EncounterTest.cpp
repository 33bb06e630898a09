/*
 * Plays battles in the started game: a test describes its monsters in JSON, starts a battle,
 * drives it through spawning, damage and animation calls, and reads the outcome from the two state
 * machines, the nodes on the stage and the counters of the recording delegate. defineLevel() has
 * to come before startBattle(), which reads the current level from the level manager. That manager
 * owns the battle, so starting another one in the same test ends the first and every reference to
 * it. Calls change states and hit points at once, while entrances, queued animations and effects
 * need frames to pass.
 */
#include "level/battle/BattleTest.h"

#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "data/levels/Data_Spawn.h"
#include "data/profile/Data_UserStateJewel.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_WorldBackground.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/nodes/Sprite.h"
#include "level/battle/BattleAnimations.h"
#include "level/battle/FearEffect.h"
#include "level/battle/HealthBar.h"
#include "level/board/GameObject_Tile.h"
#include "level/effects/FloatingNumber.h"
#include "level/effects/JewelAttackEffect.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/effects/RuneIconEffect.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <algorithm>
#include <initializer_list>

namespace game {
namespace {

using namespace engine;
using support::BattleTest;
using Tile = E_GAME_TILE;

// Counts the direct children of the stage by their dynamic type. Classes derived from `Effect`
// count too; effects nested deeper do not.
template <class Effect>
int countOnStage()
{
    return static_cast<int>(std::ranges::count_if(support::EngineTest::stage()->getChildren(), [](const auto& child) {
        return dynamic_cast<Effect*>(child.get()) != nullptr;
    }));
}

TEST_F(BattleTest, TheHeroineWalksInWaitsAndHerCompanionShowsUp)
{
    defineLevel("[]");
    Manager_Encounter& encounter = startBattle();
    const Spine_WrenRaccoon* heroine = encounter.getPlayerSkeleton();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->getParent(), stage());
    // The figure already stands at her place before the entrance begins, and her machine has no
    // state yet.
    EXPECT_EQ(heroine->getPosition(), encounter.getWorldPosPlayer());
    EXPECT_EQ(heroineState(), CharacterStateID::eNil);

    encounter.spawnPlayer_WalkOnScreen();
    EXPECT_EQ(heroineState(), CharacterStateID::eEntrance);
    EXPECT_EQ(playing(heroine), "raccoon enter the scene intro");
    ASSERT_TRUE(waitFor([&] { return playing(heroine) == "raccoon enter the scene idle"; }));
    // The waiting pose holds for as long as nobody calls the companion; it does not run on into
    // the next state by itself.
    advance(5.0f);
    EXPECT_EQ(playing(heroine), "raccoon enter the scene idle");

    // Walking in again is refused: the heroine is not sent back to the start of her entrance.
    encounter.spawnPlayer_WalkOnScreen();
    EXPECT_EQ(playing(heroine), "raccoon enter the scene idle");

    encounter.spawnPlayer_SpawnDuv();
    EXPECT_EQ(heroineState(), CharacterStateID::eSpawn);
    EXPECT_EQ(reports.finished, 0);
    ASSERT_TRUE(waitFor([&] { return encounter.isPlayerSpawned(); }));
    EXPECT_EQ(heroineState(), CharacterStateID::eIdle);
    // The walk alone reports nothing; the one report comes when the companion is out and the
    // heroine rests.
    EXPECT_EQ(reports.finished, 1);
}

TEST_F(BattleTest, AMonsterWalksToItsPlaceAndGreetsTheHeroine)
{
    const Data_LevelDetail& level = defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    spawnHeroine();

    encounter.spawnNextEnemy(/*withThrow=*/false);
    EXPECT_EQ(reports.started, 1);
    // The delegate gets the level's own encounter object, not a copy, so pointers can be compared
    // here and below.
    ASSERT_EQ(reports.spawned, std::vector<Data_Encounter*>{level.encounters[0].get()});
    EXPECT_TRUE(reports.throwers.empty());
    EXPECT_EQ(encounter.getCurrentEncounter(), level.encounters[0].get());
    EXPECT_EQ(encounter.getEnemyLife(), 300u);
    EXPECT_TRUE(encounter.getNewMonsterEntered());
    EXPECT_FALSE(encounter.isEnemyPrepared());
    const Spine_Animation* monster = encounter.getEnemySkeleton();
    ASSERT_NE(monster, nullptr);
    // The figure comes from the cache of preloaded figures, under the index of the monster in the
    // level.
    EXPECT_EQ(monster, CacheHelper::getInstance()->getEncounter(0));
    EXPECT_EQ(monster->getParent(), stage());
    EXPECT_EQ(monster->getPosition(), encounter.getWorldPosEnemy());
    EXPECT_EQ(monsterState(), EnemyStateID::eEntrance);
    // Its bar waits for it at its place.
    EXPECT_FALSE(encounter.getHealthBar()->isVisible());

    // The heroine's arrival has already been reported, so the monster's is counted from here.
    const int finishedBefore = reports.finished;
    ASSERT_TRUE(waitFor([&] { return encounter.isEnemyPrepared(); }));
    EXPECT_TRUE(encounter.getHealthBar()->isVisible());
    // Once the first monster has come, the index already stands at the next one.
    EXPECT_EQ(encounter.getEncounterIndex(), 1);
    EXPECT_EQ(reports.finished, finishedBefore + 1);
    // The greeting is a pair: the monster attacks and the heroine takes fright in the same moment.
    EXPECT_EQ(monsterState(), EnemyStateID::eAttack);
    EXPECT_EQ(heroineState(), CharacterStateID::eFear);
    // Afraid, the heroine cannot cast; an attacking monster can still be hurt.
    EXPECT_FALSE(encounter.getPlayerMachine()->transitionTo(CharacterStateID::eCasting));
    // transitionTo() performs the change as well as allowing it, so the monster is now in the
    // heavy damage state and the wait below covers the way back from there.
    EXPECT_TRUE(encounter.getEnemyMachine()->transitionTo(EnemyStateID::eDamageHeavy));
    ASSERT_TRUE(
        waitFor([] { return monsterState() == EnemyStateID::eIdle && heroineState() == CharacterStateID::eIdle; }));
    // Resting is not enough: a busy flag left standing would hold back whatever is queued next.
    EXPECT_FALSE(encounter.getAnimations().isEnemyBusy());
    EXPECT_FALSE(encounter.getAnimations().isPlayerBusy());
}

TEST_F(BattleTest, AMonsterThatCarriesTheGoalTilesThrowsAndThenRests)
{
    // The wolf is there to show that a second monster carries nothing. The heroine is left out on
    // purpose, so that no greeting follows the entrance.
    defineLevel(std::string("[") + kBoogieman + "," + kWolf + "]");
    Manager_Encounter& encounter = startBattle();

    encounter.spawnNextEnemy(/*withThrow=*/true);
    EXPECT_EQ(monsterState(), EnemyStateID::eEntranceThrow);
    // Nothing interrupts the throw, not even a blow.
    EXPECT_FALSE(encounter.getEnemyMachine()->transitionTo(EnemyStateID::eDamage));
    ASSERT_EQ(reports.throwers, std::vector<Spine_Animation*>{encounter.getEnemySkeleton()});
    EXPECT_EQ(reports.throwBones, std::vector<std::string>{"THROW"});
    // What it carries can ride on the bone that the battle names: it moves with the monster's hand.
    Node* carried = show(Node::create());
    ASSERT_TRUE(encounter.getEnemySkeleton()->boneFollow(carried, reports.throwBones.front()));
    // The node takes the bone's position on a frame, not in the call that attaches it.
    step();
    EXPECT_NE(encounter.getWorldPosEnemyThrowBone(), encounter.getWorldPosEnemy());
    EXPECT_EQ(carried->getPosition(), encounter.getWorldPosEnemyThrowBone());
    // Gathers the distinct positions over 30 frames. More than 10 of them show that the node moves
    // with the hand instead of having been placed once.
    std::set<std::pair<float, float>> ridden;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        ridden.insert({carried->getPositionX(), carried->getPositionY()});
    }
    EXPECT_GT(ridden.size(), 10u);
    encounter.getEnemySkeleton()->boneUnfollow(carried);

    // The entrance allows no next state, and still ends in idle; without the heroine there is no greeting.
    ASSERT_TRUE(waitFor([&] { return encounter.isEnemyPrepared(); }));
    EXPECT_EQ(monsterState(), EnemyStateID::eIdle);

    // Only the first monster carries anything.
    encounter.spawnNextEnemy(/*withThrow=*/true);
    EXPECT_EQ(monsterState(), EnemyStateID::eEntrance);
    EXPECT_EQ(reports.throwers.size(), 1u);
    // The first monster keeps a machine of its own while it runs off, so it can play its defeat as
    // the wolf enters.
    EXPECT_EQ(encounter.getLeavingEnemyMachine()->getCurrentState()->id, EnemyStateID::eLose);
}

TEST_F(BattleTest, AMoveDealsTheDamageOfItsColoursOnce)
{
    // Orange is not in the monster's list and deals its plain 100, so 300 + 100 = 400 on 300 hit
    // points leaves 100 to carry. The two green tiles deal 150 each. A tile of 0.5 counts as 1,
    // one of 0.49 as 0.
    const struct {
        float tileDamage;
        std::vector<Tile> tiles;
        unsigned damage;
        unsigned hitPointsLeft;
        unsigned carried;
    } cases[] = {
        {100, {Tile::ePink, Tile::ePink, Tile::ePink}, 300, 0, 0},
        {100, {Tile::ePink, Tile::ePink, Tile::ePink, Tile::eOrange}, 400, 0, 100},
        {100, {Tile::eGreenBomb, Tile::eGreenPower}, 300, 0, 0},
        {100, {Tile::eBlue}, 50, 250, 0},
        {100, {Tile::eYellow}, 100, 200, 0},
        {100, {Tile::eFlask, Tile::eFlask}, 0, 300, 0},
        {0.5f, {Tile::ePink}, 1, 299, 0},
        {0.49f, {Tile::ePink}, 0, 300, 0},
        {0, {Tile::ePink, Tile::eGreen}, 0, 300, 0},
    };
    defineLevel(std::string("[") + kBoogieman + "]");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tileDamage << " x " << c.tiles.size());
        setTileDamage(c.tileDamage);
        // The level is defined once, so all rows hit the same monster object; each new battle must
        // bring it on with its full 300 hit points again.
        Manager_Encounter& encounter = startBattle();
        encounter.moveEnemyOnScene(/*withThrow=*/false);

        encounter.damageStart();
        for (Tile tile : c.tiles)
            encounter.damageAdd(tile);
        // The dragging state previews a move without changing anything.
        EXPECT_EQ(encounter.damageStop(/*apply=*/false), c.damage);
        // The preview returns the sum but leaves the monster alone and keeps the sum, so the
        // applying call below deals the same damage.
        EXPECT_EQ(encounter.getEnemyLife(), 300u);
        EXPECT_EQ(encounter.damageStop(/*apply=*/true), c.damage);
        EXPECT_EQ(encounter.getEnemyLife(), c.hitPointsLeft);
        EXPECT_EQ(encounter.getDamage().carried(), c.carried);
    }

    // The tile damage lives in the shared game configuration, where the last row left it at 0.
    setTileDamage(kTileDamage);
    Manager_Encounter& encounter = startBattle();
    encounter.moveEnemyOnScene(/*withThrow=*/false);
    encounter.damageStart();
    for (Tile tile : {Tile::eGreen, Tile::eGreenBomb, Tile::eBlue})
        encounter.damageAdd(tile);
    // The green tile and the green bomb add up under green, 150 + 150.
    EXPECT_EQ(encounter.getDamageFromTileType(Tile::eGreen), 300u);
    EXPECT_EQ(encounter.getDamageFromTileType(Tile::eBlue), 50u);
    EXPECT_EQ(encounter.getDamageFromTileType(Tile::ePink), 0u);
    encounter.damageStart();
    EXPECT_EQ(encounter.getDamageFromTileType(Tile::eGreen), 0u);
    // A move without tiles after a fresh start deals 0, so nothing of the former move is left
    // over.
    EXPECT_EQ(encounter.damageStop(/*apply=*/true), 0u);
}

TEST_F(BattleTest, DamageThatAMonsterCannotTakeHitsTheNextOneAndIsLostAfterTheLast)
{
    const Data_LevelDetail& level = defineLevel(std::string("[") + kBoogieman + "," + kWolf + "]");
    Manager_Encounter& encounter = startBattle();
    // One whole move of pink tiles, worth 100 each to both monsters.
    const auto hit = [&](int tiles) {
        encounter.damageStart();
        for (int i = 0; i < tiles; ++i)
            encounter.damageAdd(Tile::ePink);
        encounter.damageStop(/*apply=*/true);
    };

    // Without a monster a tile deals nothing.
    hit(1);
    EXPECT_EQ(encounter.getDamage().carried(), 0u);
    encounter.spawnNextEnemy(/*withThrow=*/false);
    EXPECT_EQ(encounter.getEnemyLife(), 300u);
    // Ends the entrance by hand, so that the test needs no frames between one monster and the
    // next.
    encounter.onEnemyWalkedOnScreen();

    hit(4);
    EXPECT_EQ(encounter.getEnemyLife(), 0u);
    // 400 on 300 hit points: the monster is down and 100 wait.
    EXPECT_EQ(encounter.getDamage().carried(), 100u);
    encounter.spawnNextEnemy(/*withThrow=*/false);
    EXPECT_EQ(encounter.getCurrentEncounter(), level.encounters[1].get());
    // The waiting 100 hit the wolf as it is spawned, 500 - 100 = 400, and are used up by that.
    EXPECT_EQ(encounter.getEnemyLife(), 400u);
    EXPECT_EQ(encounter.getDamage().carried(), 0u);
    encounter.onEnemyWalkedOnScreen();

    hit(9);
    const int finished = reports.finished;
    encounter.spawnNextEnemy(/*withThrow=*/false);
    // With no monster left the turn is told at once that the spawning is over, as there is no
    // entrance to wait for.
    EXPECT_EQ(reports.finished, finished + 1);
    EXPECT_EQ(encounter.getCurrentEncounter(), nullptr);
    EXPECT_EQ(encounter.getCurrentEncounterType(), toInt(E_GAME_ENCOUNTER::eNil));
    EXPECT_EQ(encounter.getEnemyLife(), 0u);
    // 900 on 400 hit points leaves 500. No monster comes to take them, so they stay in the sum
    // without hitting anybody.
    EXPECT_EQ(encounter.getDamage().carried(), 500u);
    EXPECT_EQ(encounter.getEnemySkeleton(), nullptr);
    // The current monster is gone at once, but its figure stays on the stage until it has run off,
    // and the bar is hidden after that.
    ASSERT_TRUE(waitFor([&] { return encounter.getLeavingEnemySkeleton() == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return !encounter.getHealthBar()->isVisible(); }));
}

TEST_F(BattleTest, TheNextMonstersBarShowsItsHitPointsLessTheCarriedDamage)
{
    defineLevel(std::string("[") + kBoogieman + "," + kWolf + "]");
    Manager_Encounter& encounter = startBattle();
    spawnHeroine();
    bringMonster();
    // The reference stays good because one bar serves all monsters of a battle.
    const HealthBar& bar = *encounter.getHealthBar();
    encounter.damageStart();
    for (int i = 0; i < 4; ++i)
        encounter.damageAdd(Tile::ePink);
    encounter.damageStop(/*apply=*/true);
    // Gives the bar time to run from 300 down to 0.
    advance(2.0f);
    EXPECT_EQ(bar.getHitPointLabel()->getString(), "0");

    // The wolf takes the 100 points that the boogieman could not at once, but the bar keeps to the boogieman as it
    // runs off, and takes the wolf up at its own hit points when it has come.
    encounter.spawnNextEnemy(/*withThrow=*/false);
    // The data is ahead of the picture here: the wolf already has 400 hit points while the bar
    // still shows the boogieman's 0.
    EXPECT_EQ(encounter.getEnemyLife(), 400u);
    EXPECT_EQ(bar.getHitPointLabel()->getString(), "0");
    ASSERT_TRUE(waitFor([] { return battle().isEnemyPrepared(); }));
    EXPECT_EQ(bar.getHitPointLabel()->getString(), "500");
    // The wolf's bar opens full at 500 with the loss written next to it, and then runs down to
    // 400, so that the player sees the carried hit.
    EXPECT_EQ(bar.getDamageLabel()->getString(), "-100");
    const Scale9Sprite* fill = bar.getFill();
    EXPECT_FLOAT_EQ(fill->getContentSize().width * fill->getScaleX(), bar.getContentSize().width);
    ASSERT_TRUE(waitFor([] { return monsterState() == EnemyStateID::eIdle; }));
    advance(2.0f);
    EXPECT_EQ(encounter.getEnemyLife(), 400u);
    EXPECT_EQ(bar.getMaxHitPoints(), 500u);
    EXPECT_EQ(bar.getShownHitPoints(), 400u);
    EXPECT_EQ(bar.getHitPointLabel()->getString(), "400");
    // 400 of 500, four fifths of the bar. The drawn width is content size times scale, since a
    // narrow fill is scaled down.
    EXPECT_FLOAT_EQ(fill->getContentSize().width * fill->getScaleX(), bar.getContentSize().width * 400 / 500);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.getOpacity(), kOpaque);
}

TEST_F(BattleTest, TheLastMonsterOfAnEndlessLevelComesBackInItsTwoFiguresByTurns)
{
    const Data_LevelDetail& level = defineLevel(std::string("[") + kBoogieman + "," + kWolf + "]", /*infinite=*/true);
    Manager_Encounter& encounter = startBattle();
    CacheHelper* cache = CacheHelper::getInstance();

    std::vector<const Spine_Animation*> figures;
    for (int round = 0; round < 6; ++round) {
        encounter.spawnNextEnemy(/*withThrow=*/false);
        figures.push_back(encounter.getEnemySkeleton());
        // Round 0 brings the boogieman, and all later rounds bring the same wolf object again.
        EXPECT_EQ(encounter.getCurrentEncounter(), level.encounters[std::min(round, 1)].get());
        // The returning wolf must have its full hit points, although the line below took them all
        // in the round before.
        EXPECT_EQ(encounter.getEnemyLife(), encounter.getCurrentEncounter()->getHitPoints());
        // Defeats the monster without a move, so that no carried damage lowers the hit points of
        // the next round.
        encounter.getCurrentEncounter()->setCurrentHitPoints(0);
        encounter.onEnemyWalkedOnScreen();
    }
    // The cache entries 1 and 2 are both used for the wolf. One figure would not do: the defeated
    // one may still be running off when the next comes in.
    const std::vector<const Spine_Animation*> expected = {cache->getEncounter(0), cache->getEncounter(1),
                                                          cache->getEncounter(2), cache->getEncounter(1),
                                                          cache->getEncounter(2), cache->getEncounter(1)};
    EXPECT_EQ(figures, expected);
}

TEST_F(BattleTest, NoMonsterComesOnceTheGoalsAreNoLongerPlayed)
{
    // The goals are kept here, unlike in the other tests, because their state is what stops the
    // monsters.
    defineLevel(std::string("[") + kBoogieman + "," + kWolf + "]", /*infinite=*/false, /*withGoals=*/true);
    Manager_Encounter& encounter = startBattle();
    cmain().managerLevel->managerQuest->looseBombExploded();
    encounter.spawnNextEnemy(/*withThrow=*/true);
    // Start and end are reported even though nothing comes, so a turn that waits for the end can
    // go on.
    EXPECT_EQ(reports.started, 1);
    EXPECT_EQ(reports.finished, 1);
    EXPECT_TRUE(reports.spawned.empty());
    EXPECT_TRUE(reports.throwers.empty());
    EXPECT_EQ(encounter.getCurrentEncounter(), nullptr);
}

TEST_F(BattleTest, AfterAWonLevelTheMonsterLosesItsHitPointsAndRunsOff)
{
    const Data_LevelDetail& level = defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    bringMonster();
    encounter.removeEnemyAfterWin();
    // The hit points are taken from the level's own monster, and in the same call its figure
    // passes from the current place to the leaving one.
    EXPECT_EQ(level.encounters[0]->getCurrentHitPoints(), 0u);
    EXPECT_EQ(encounter.getEnemySkeleton(), nullptr);
    EXPECT_EQ(encounter.getLeavingEnemyMachine()->getCurrentState()->id, EnemyStateID::eLose);
    // Long enough for the bar to run down to 0.
    advance(1.6f);
    EXPECT_EQ(encounter.getHealthBar()->getHitPointLabel()->getString(), "0");
    ASSERT_TRUE(waitFor([&] { return encounter.getLeavingEnemySkeleton() == nullptr; }));

    // Without a monster there is nothing to send away.
    encounter.removeEnemyAfterWin();
    // A second call finds no current monster and must not send the former figure off again.
    EXPECT_EQ(encounter.getLeavingEnemySkeleton(), nullptr);
}

TEST_F(BattleTest, AStrongFearThundersAndAWeakOneIsSilent)
{
    // The test counts played files, so the sound has to be on; the setting is not saved.
    Manager_Sound::getInstance()->setSoundEnabled(true, /*save=*/false);
    defineLevel("[]");
    Manager_Encounter& encounter = startBattle();
    // Setting up the battle may already have played something, so sounds are counted from here.
    const std::size_t before = audio().playedFiles().size();
    encounter.showFear(/*strong=*/false);
    EXPECT_TRUE(encounter.getFearEffect()->isVisible());
    EXPECT_EQ(audio().playedFiles().size(), before);
    encounter.showFear(/*strong=*/true);
    ASSERT_EQ(audio().playedFiles().size(), before + 1);
    EXPECT_NE(audio().playedFiles().back().find("Thunder"), std::string::npos);
    advance(3.0f);
    EXPECT_FALSE(encounter.getFearEffect()->isVisible());
}

TEST_F(BattleTest, AnEndlessLevelWithoutMonstersHasNone)
{
    defineLevel("[]", /*infinite=*/true);
    Manager_Encounter& encounter = startBattle();
    // An endless level repeats its last monster, but an empty list has none to repeat, so the call
    // must end like one past the last monster of an ordinary level.
    encounter.spawnNextEnemy(/*withThrow=*/true);
    EXPECT_EQ(reports.started, 1);
    EXPECT_EQ(reports.finished, 1);
    EXPECT_TRUE(reports.spawned.empty());
    EXPECT_EQ(encounter.getEnemySkeleton(), nullptr);
    EXPECT_FALSE(encounter.getHealthBar()->isVisible());
}

TEST_F(BattleTest, AMonsterSentAwayWhileAnotherStillRunsOffTakesItsPlace)
{
    defineLevel(std::string("[") + kBoogieman + "," + kWolf + "," + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    encounter.spawnNextEnemy(/*withThrow=*/false);
    encounter.onEnemyWalkedOnScreen();
    // Holds the figure itself, because it is looked at after the battle has let go of it.
    const RefPtr<Spine_Animation> first = encounter.getEnemySkeleton();
    encounter.spawnNextEnemy(/*withThrow=*/false);
    encounter.onEnemyWalkedOnScreen();
    const RefPtr<Spine_Animation> second = encounter.getEnemySkeleton();
    // No frame has passed since the boogieman was sent off, so it is still on its way out.
    EXPECT_EQ(encounter.getLeavingEnemySkeleton(), first.get());

    encounter.spawnNextEnemy(/*withThrow=*/false);
    // There is one place for a leaving monster. When the second needs it, the first is taken off
    // the stage at once instead of finishing its run.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(encounter.getLeavingEnemySkeleton(), second.get());
    EXPECT_EQ(second->getParent(), stage());
    EXPECT_EQ(encounter.getSpineToShake().size(), 3u);
    ASSERT_TRUE(waitFor([&] { return encounter.getLeavingEnemySkeleton() == nullptr; }));
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(BattleTest, ADefeatedMonsterDropsGoldByItsHitPoints)
{
    defineLevel("[]");
    Manager_Encounter& encounter = startBattle();
    // The rows sit on both sides of the limits: one piece below 4500 hit points, two from 4500,
    // three from 7500 on. Even a monster of 0 hit points drops one.
    const struct {
        unsigned hitPoints;
        int gold;
    } cases[] = {{0, 1}, {4499, 1}, {4500, 2}, {7499, 2}, {7500, 3}, {90000, 3}};
    const std::size_t before = stage()->getChildren().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        EXPECT_EQ(encounter.showGoldDrop(c.hitPoints), c.gold);
    }
    // A drop is one node on the stage however much gold it stands for, and it removes itself
    // within three seconds.
    EXPECT_EQ(stage()->getChildren().size(), before + std::size(cases));
    advance(3.0f);
    EXPECT_EQ(stage()->getChildren().size(), before);
}

TEST_F(BattleTest, AMonsterThrowsWhenItsTurnsHaveCome)
{
    defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    // Without a monster the turn passes and nothing is queued.
    encounter.spawnNextEnemyTile();
    EXPECT_TRUE(encounter.getThrowQueue().empty());

    encounter.spawnNextEnemy(/*withThrow=*/false);
    Data_Spawn* skulls = encounter.getCurrentEncounter()->spawns[0];
    std::vector<std::size_t> queued;
    for (int move = 0; move < 6; ++move) {
        encounter.spawnNextEnemyTile();
        queued.push_back(encounter.getThrowQueue().size());
    }
    // The boogieman throws on every second move, so the queue grows on the second, fourth and
    // sixth. Nothing takes from it here, as no throw is started.
    EXPECT_EQ(queued, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(encounter.getThrowQueue().front(), skulls);
}

// Starts with the heroine and a monster both at rest, so that the first request of a test is taken
// up at once instead of waiting behind an entrance.
class BattleQueueTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        defineLevel(std::string("[") + kBoogieman + "]");
        startBattle();
        // The heroine has to be there before the monster, or its arrival would bring no greeting
        // and this start would differ from a real battle.
        spawnHeroine();
        bringMonster();
        // The greeting plays first. During it the heroine is afraid and would refuse to cast.
        ASSERT_TRUE(
            waitFor([] { return monsterState() == EnemyStateID::eIdle && heroineState() == CharacterStateID::eIdle; }));
    }
};

TEST_F(BattleQueueTest, AMoveChargesThenCastsItsRunesAndTheMonsterReactsAMomentLater)
{
    Manager_Encounter& encounter = battle();
    encounter.addChargePlayerToQueue();
    encounter.addAttackPlayerToQueue({Tile::eBlue, Tile::ePink, Tile::eGreen});
    EXPECT_EQ(heroineState(), CharacterStateID::eCharge);
    // The charge is already playing and no longer in the queue; what waits is the attack.
    EXPECT_EQ(encounter.getAnimations().getPlayerQueue().size(), 1u);
    ASSERT_EQ(encounter.getAnimations().getEnemyQueue().size(), 1u);
    // The reaction is marked to wait for the heroine, so the monster does not flinch while she is
    // still charging.
    EXPECT_TRUE(encounter.getAnimations().getEnemyQueue().front().waitForPlayer);
    EXPECT_EQ(countOnStage<RuneIconEffect>(), 0);

    ASSERT_TRUE(waitFor([] { return heroineState() == CharacterStateID::eCasting; }));
    // One rune for each colour of the move, shown as the cast begins and not when the attack is
    // queued.
    EXPECT_EQ(countOnStage<RuneIconEffect>(), 3);
    EXPECT_TRUE(encounter.getAnimations().getEnemyQueue().empty());
    // With the cast the reaction moves from the queue to the delayed ones, where its own time
    // runs.
    EXPECT_EQ(encounter.getAnimations().getDelayedEnemyQueue().size(), 1u);
    // The reaction starts between 0.7 and 0.85 seconds after the cast: at 0.7 the monster still
    // rests, at 0.85 it has been hit.
    advance(0.7f);
    EXPECT_EQ(monsterState(), EnemyStateID::eIdle);
    advance(0.15f);
    // Whether the blow is a heavy one is left to chance, so both states are right.
    EXPECT_TRUE(monsterState() == EnemyStateID::eDamage || monsterState() == EnemyStateID::eDamageHeavy);
    EXPECT_TRUE(encounter.getAnimations().isEnemyBusy());

    ASSERT_TRUE(
        waitFor([] { return monsterState() == EnemyStateID::eIdle && heroineState() == CharacterStateID::eIdle; }));
    EXPECT_FALSE(encounter.getAnimations().isPlayerBusy());
    EXPECT_FALSE(encounter.getAnimations().isEnemyBusy());
}

TEST_F(BattleQueueTest, AboutOneReactionInTenIsAHeavyOne)
{
    Manager_Encounter& encounter = battle();
    int heavy = 0;
    constexpr int kMoves = 400;
    for (int move = 0; move < kMoves; ++move) {
        encounter.addAttackPlayerToQueue({Tile::ePink});
        // The heroine is free, so the reaction goes straight to the delayed list, and the last
        // entry is the one of this move.
        heavy += encounter.getAnimations().getDelayedEnemyQueue().back().state == EnemyStateID::eDamageHeavy;
        encounter.clearAnimations();
        // Reports the heroine's end by hand after the queues were emptied, so that 400 moves need
        // no frames.
        encounter.onManagedCharacterEnded();
    }
    // About 40 of 400 are expected, with a spread of about 6. The bounds of 20 and 80 lie so far
    // out that chance alone hardly fails the test.
    EXPECT_GT(heavy, kMoves / 20);
    EXPECT_LT(heavy, kMoves / 5);
}

TEST_F(BattleQueueTest, AThrowWaitsForTheDamageBeforeIt)
{
    Manager_Encounter& encounter = battle();
    encounter.addChargePlayerToQueue();
    encounter.addAttackPlayerToQueue({Tile::ePink});
    encounter.scheduleThrowAnim();
    // The throw is queued behind the reaction, which itself waits for the heroine, so the monster
    // does not start although it is at rest.
    EXPECT_EQ(monsterState(), EnemyStateID::eIdle);
    EXPECT_TRUE(reports.throwers.empty());

    ASSERT_TRUE(waitFor(
        [] { return monsterState() == EnemyStateID::eDamage || monsterState() == EnemyStateID::eDamageHeavy; }));
    // The blow comes first; the delegate hears of the throw when it really begins, not when it is
    // scheduled.
    EXPECT_TRUE(reports.throwers.empty());
    ASSERT_TRUE(waitFor([&] { return !reports.throwers.empty(); }));
    EXPECT_EQ(reports.throwers.front(), encounter.getEnemySkeleton());
    EXPECT_EQ(reports.throwBones.front(), "THROW");
    // The throw does not report its end, so the monster rests while still counted as busy.
    EXPECT_EQ(monsterState(), EnemyStateID::eIdle);
    EXPECT_TRUE(encounter.getAnimations().isEnemyBusy());
}

TEST_F(BattleQueueTest, ARequestThatTheHeroineRefusesIsDroppedWithoutBlockingTheQueue)
{
    Manager_Encounter& encounter = battle();
    encounter.addBoringAnimationPlayerToQueue();
    ASSERT_EQ(heroineState(), CharacterStateID::eBoring);
    // Bored, she may charge but not cast; her runes show all the same.
    encounter.addAttackPlayerToQueue({Tile::eYellow});
    EXPECT_EQ(heroineState(), CharacterStateID::eBoring);
    EXPECT_EQ(countOnStage<RuneIconEffect>(), 1);
    // A refused request must give the heroine free again. Left busy, she would never take the next
    // one, as no end of an animation would come.
    EXPECT_FALSE(encounter.getAnimations().isPlayerBusy());
    ASSERT_TRUE(waitFor([] { return heroineState() == CharacterStateID::eIdle; }));

    encounter.addChargePlayerToQueue();
    EXPECT_EQ(heroineState(), CharacterStateID::eCharge);
    encounter.addBoringAnimationPlayerToQueue();
    // Boredom does not break into a charge that is already playing.
    EXPECT_EQ(heroineState(), CharacterStateID::eCharge);
}

TEST_F(BattleQueueTest, SendingTheMonsterAwayKeepsOnlyThePendingAttack)
{
    Manager_Encounter& encounter = battle();
    // The first charge starts at once. The queue then holds the second charge, the pink attack and
    // the green attack, in this order.
    encounter.addChargePlayerToQueue();
    encounter.addChargePlayerToQueue();
    encounter.addAttackPlayerToQueue({Tile::ePink});
    encounter.addAttackPlayerToQueue({Tile::eGreen});
    encounter.clearAnimations();
    // Of these the first attack alone survives, so the player's move is still shown; the charge
    // before it and the attack behind it go.
    ASSERT_EQ(encounter.getAnimations().getPlayerQueue().size(), 1u);
    EXPECT_EQ(encounter.getAnimations().getPlayerQueue().front().state, CharacterStateID::eCasting);
    EXPECT_EQ(encounter.getAnimations().getPlayerQueue().front().colours, std::set<Tile>{Tile::ePink});
    // Reactions belong to the monster that leaves, and the next one must not inherit them.
    EXPECT_TRUE(encounter.getAnimations().getEnemyQueue().empty());
    EXPECT_FALSE(encounter.getAnimations().isEnemyBusy());
}

TEST_F(BattleQueueTest, ALostLevelMakesTheMonsterWinAndTellsTheTurnLater)
{
    Manager_Encounter& encounter = battle();
    encounter.showEndGameAnimation(E_END_GAME_ANIMATION::eLost);
    EXPECT_EQ(heroineState(), CharacterStateID::eLose);
    EXPECT_EQ(monsterState(), EnemyStateID::eWin);
    // The report comes between 2.4 and 2.6 seconds after the call, and exactly once.
    advance(2.4f);
    EXPECT_EQ(reports.endAnimations, 0);
    advance(0.2f);
    EXPECT_EQ(reports.endAnimations, 1);
    advance(5.0f);
    // Defeat and victory are final: nothing brings the figures back to their resting state after
    // the report.
    EXPECT_EQ(heroineState(), CharacterStateID::eLose);
    EXPECT_EQ(monsterState(), EnemyStateID::eWin);
}

TEST_F(BattleTest, TheEndOfALevelWithoutAMonster)
{
    defineLevel("[]");
    Manager_Encounter& encounter = startBattle();
    spawnHeroine();
    encounter.showEndGameAnimation(E_END_GAME_ANIMATION::eLost);
    EXPECT_EQ(heroineState(), CharacterStateID::eLose);
    advance(2.6f);
    // The report does not depend on a monster, so the turn goes on in a level that has none.
    EXPECT_EQ(reports.endAnimations, 1);

    Manager_Sound::getInstance()->setSoundEnabled(true, /*save=*/false);
    // This replaces the battle in the level manager, so `encounter` refers to nothing from here on
    // and battle() is used instead.
    startBattle();
    reports = {};
    spawnHeroine();
    // Bringing the heroine in has reported again; the counters are to hold just what the end of
    // the level causes.
    reports = {};
    const Spine_WrenRaccoon* heroine = battle().getPlayerSkeleton();
    battle().showEndGameAnimation(E_END_GAME_ANIMATION::eBonus);
    EXPECT_EQ(heroineState(), CharacterStateID::eWin);
    // She cheers again and again, with a sound each time, and the turn hears nothing.
    const std::size_t soundsBefore = audio().playedFiles().size();
    // Samples the animation's name once a second. More than one name over twelve seconds shows
    // that the cheers vary rather than loop.
    std::set<std::string> cheers;
    for (int second = 0; second < 12; ++second) {
        advance(1.0f);
        cheers.insert(playing(heroine));
    }
    EXPECT_EQ(heroineState(), CharacterStateID::eWin);
    EXPECT_GT(cheers.size(), 1u);
    EXPECT_GT(audio().playedFiles().size(), soundsBefore + 2);
    EXPECT_EQ(reports.endAnimations, 0);
    // The end is shown once: a win after the bonus only reports.
    battle().showEndGameAnimation(E_END_GAME_ANIMATION::eWon);
    // A win takes longer to report than a defeat, which has done so after 2.6 seconds.
    advance(4.1f);
    EXPECT_EQ(reports.endAnimations, 1);
}

TEST_F(BattleTest, BeamsOfDestroyedTilesFlyToTheCompanionOrToAnotherTile)
{
    defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    encounter.moveEnemyOnScene(/*withThrow=*/false);
    // Builds a tile that belongs to no board; its size and centre are set by hand, as a beam needs
    // a place to start from. Note that init() takes the object before the colour.
    const auto tileAt = [](Tile tile, E_GAME_OBJECT_TYPE object, Vec2 centre) {
        auto cell = makeRef<GameObject_Tile>();
        cell->init(object, tile, 1, 1);
        cell->initSizeAndPos(30, 32, centre);
        return cell;
    };
    // Coloured tiles send a beam in their plain, power and bomb forms, and ice, goo or stone on
    // them does not matter. A delivery place, or a tile that is no colour, sends none.
    const struct {
        Tile tile;
        E_GAME_OBJECT_TYPE object;
        bool beam;
    } cases[] = {
        {Tile::ePink, E_GAME_OBJECT_TYPE::eNil, true},
        {Tile::eGreenPower, E_GAME_OBJECT_TYPE::eIce2, true},
        {Tile::eBlueBomb, E_GAME_OBJECT_TYPE::eGoo1, true},
        {Tile::eYellow, E_GAME_OBJECT_TYPE::eStone3, true},
        {Tile::ePink, E_GAME_OBJECT_TYPE::eDeliveryPlace, false},
        {Tile::eCurrencySoft, E_GAME_OBJECT_TYPE::eNil, false},
        {Tile::eBlack, E_GAME_OBJECT_TYPE::eNil, false},
        {Tile::eFlask, E_GAME_OBJECT_TYPE::eNil, false},
    };
    encounter.damageStart();
    int beams = 0;
    float x = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.tile));
        // Moves on by 40 points with each row, so the beams start at different places.
        const auto cell = tileAt(c.tile, c.object, {x += 40, 300});
        // The return value tells the caller whether to expect a landing report, so it has to match
        // the beams that are counted below.
        EXPECT_EQ(encounter.addChargeTileAnim(cell), c.beam);
        beams += c.beam;
    }
    EXPECT_EQ(countOnStage<MotionStreakWithHeadAndTail>(), beams);

    // A beam between two tiles is not waited for.
    const auto from = tileAt(Tile::eOrange, E_GAME_OBJECT_TYPE::eNil, {100, 100});
    const auto to = tileAt(Tile::eBlue, E_GAME_OBJECT_TYPE::eNil, {300, 200});
    EXPECT_FALSE(encounter.addChargeTileAnim(from, to));
    // The beam is drawn although the call returned false: false means that nobody is told, not
    // that nothing flies.
    EXPECT_EQ(countOnStage<MotionStreakWithHeadAndTail>(), beams + 1);

    advance(0.75f);
    // All beams are down, including the one between the two tiles, but that one is missing from
    // the reports.
    EXPECT_EQ(reports.beamsLanded, beams);
    EXPECT_EQ(countOnStage<MotionStreakWithHeadAndTail>(), 0);

    // A number for every kind of destroyed tile, also for those that deal nothing: the five colours, the gold, the
    // skull and the flask.
    encounter.showTileDmgNumbers();
    // Numbers are shown by kind, not by tile: pink was destroyed twice and still has one number.
    EXPECT_EQ(countOnStage<FloatingNumber>(), 8);
}

TEST_F(BattleTest, ThePlayersJewelsAddToTheDamageAndJoinTheAttack)
{
    defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    encounter.moveEnemyOnScene(/*withThrow=*/false);
    constexpr int kPinkJewel = 1;
    constexpr int kBoogiemanJewel = 8;
    Logic_Rerirav::gainJewel(kPinkJewel);
    // Fixes the jewel's factor, so that the sums below do not hang on the jewel's own values.
    Logic_Rerirav::getJewelByID(kPinkJewel)->setExtraDamageOverride(1.5f);
    Logic_Rerirav::gainJewel(kBoogiemanJewel);
    Logic_Rerirav::getJewelByID(kBoogiemanJewel)->setExtraDamageOverride(1.25f);

    // Each tile deals its damage once for itself, and once more for every acting jewel by that jewel's share.
    encounter.damageStart();
    encounter.damageAdd(Tile::ePink);
    encounter.damageAdd(Tile::eGreen);
    EXPECT_EQ(encounter.getDamageFromJewel(kPinkJewel), 50u);
    // A quarter of the pink tile's 100 and of the green tile's 150; 37.5 counts as 38.
    EXPECT_EQ(encounter.getDamageFromJewel(kBoogiemanJewel), 25u + 38u);
    // The whole is 363, more than the monster's 300 hit points: a preview returns the full sum and
    // is not cut at what the monster can take.
    EXPECT_EQ(encounter.damageStop(/*apply=*/false), 100u + 50u + 25u + 150u + 38u);

    // The angles among which the first effect may choose; which of them it takes is left open.
    const std::set<float> firstThree = {-60, 20, -20};
    encounter.addChargeJewelsAnim({Tile::eGreen});
    // The move is green, so the pink jewel stays out and the one that acts against the boogieman
    // joins alone.
    ASSERT_EQ(countOnStage<JewelAttackEffect>(), 1);
    std::vector<float> angles;
    for (const auto& child : stage()->getChildren()) {
        if (dynamic_cast<JewelAttackEffect*>(child.get()))
            angles.push_back(child->getRotation());
    }
    EXPECT_TRUE(firstThree.contains(angles[0]));

    // The effects are kept for the next attack; four jewels take four different angles.
    for (int colourJewel : {2, 3})
        Logic_Rerirav::gainJewel(colourJewel);
    // Three jewels act by colour and one by monster. The effect of the first attack is used again;
    // a new one in its place would leave five on the stage.
    encounter.addChargeJewelsAnim({Tile::ePink, Tile::eGreen, Tile::eBlue});
    angles.clear();
    for (const auto& child : stage()->getChildren()) {
        if (dynamic_cast<JewelAttackEffect*>(child.get()))
            angles.push_back(child->getRotation());
    }
    // Which jewel gets which angle is not fixed, so the angles are compared in sorted order.
    std::ranges::sort(angles);
    EXPECT_EQ(angles, (std::vector<float>{-60, -20, 20, 60}));
}

TEST_F(BattleTest, BeamsNeverCurveToTheSameSideThreeTimesInARow)
{
    // The caller keeps the side and the length of the current run, and getDirection() reads and
    // updates both. Without them it could not tell when a side has been used twice.
    bool side = false;
    int run = 0;
    int sameInARow = 0;
    int longest = 0;
    int towardsTrue = 0;
    bool previous = false;
    for (int beam = 0; beam < 1000; ++beam) {
        const bool chosen = getDirection(side, run);
        EXPECT_EQ(chosen, side);
        // Counts how often the present side has come in a row. The first beam has no predecessor
        // and always starts at 1.
        sameInARow = beam > 0 && chosen == previous ? sameInARow + 1 : 1;
        longest = std::max(longest, sameInARow);
        towardsTrue += chosen;
        previous = chosen;
    }
    // Exactly 2: pairs do occur, so the sides do not simply alternate, and a third in a row never
    // comes.
    EXPECT_EQ(longest, 2);
    // Neither side is favoured: about half of the 1000 beams go each way.
    EXPECT_GT(towardsTrue, 400);
    EXPECT_LT(towardsTrue, 600);
}

TEST_F(BattleTest, PauseHoldsTheFiguresAndResumeGivesTheHeroineHerPlace)
{
    defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    // The monster is sent in while the heroine is still entering, so the pause meets both in the
    // middle of an animation.
    encounter.spawnPlayer_WalkOnScreen();
    encounter.spawnNextEnemy(/*withThrow=*/false);
    step();
    Spine_WrenRaccoon* heroine = encounter.getPlayerSkeleton();
    const int entranceZ = heroine->getLocalZOrder();
    // The test means something only if her place during the entrance differs from the one that the
    // pause gives her.
    ASSERT_NE(entranceZ, C_GAME_ZORDER_SPINE_BACK);

    encounter.pause();
    // The pause moves her to the back layer, so her former place has to be remembered for
    // resume().
    EXPECT_EQ(heroine->getLocalZOrder(), C_GAME_ZORDER_SPINE_BACK);
    // The time within the current animation shows whether a figure really stands still.
    const float heroineTime = heroine->getCurrent()->time;
    const float monsterTime = encounter.getEnemySkeleton()->getCurrent()->time;
    advance(0.5f);
    EXPECT_EQ(heroine->getCurrent()->time, heroineTime);
    EXPECT_EQ(encounter.getEnemySkeleton()->getCurrent()->time, monsterTime);

    encounter.resume();
    EXPECT_EQ(heroine->getLocalZOrder(), entranceZ);
    advance(0.5f);
    // The animation goes on past the point where it was held.
    EXPECT_GT(encounter.getEnemySkeleton()->getCurrent()->time, monsterTime);
}

TEST_F(BattleTest, CleaningUpTakesEverythingOffTheStageAndMayBeRepeated)
{
    defineLevel(std::string("[") + kBoogieman + "]");
    Manager_Encounter& encounter = startBattle();
    spawnHeroine();
    encounter.spawnNextEnemy(/*withThrow=*/true);
    // The battle gives its figures up when it is cleaned up, so they are held here to be looked at
    // afterwards.
    const RefPtr<Spine_Animation> monster = encounter.getEnemySkeleton();
    const RefPtr<Spine_WrenRaccoon> heroine = encounter.getPlayerSkeleton();
    const RefPtr<Node> carried = show(Node::create());
    // Together with the fear, the charge and the throw under way, this leaves as much unfinished
    // as possible for the cleanup.
    ASSERT_TRUE(monster->boneFollow(carried, "THROW"));
    encounter.showFear(/*strong=*/true);
    encounter.addChargePlayerToQueue();
    encounter.spawnNextEnemyTile();

    encounter.cleanupEncounter();
    EXPECT_EQ(heroine->getParent(), nullptr);
    EXPECT_EQ(monster->getParent(), nullptr);
    EXPECT_EQ(countOnStage<HealthBar>(), 0);
    EXPECT_EQ(countOnStage<FearEffect>(), 0);
    // The delegate is let go as well, so a late end of an animation has nobody to report to.
    EXPECT_EQ(encounter.getDelegate(), nullptr);
    EXPECT_EQ(encounter.getCurrentEncounter(), nullptr);
    EXPECT_TRUE(encounter.getAnimations().getPlayerQueue().empty());
    EXPECT_TRUE(encounter.getThrowQueue().empty());
    // The figures are kept for the next level, free of this one.
    EXPECT_TRUE(monster->boneFollow(carried, "THROW"));
    monster->boneUnfollow(carried);
    const int finished = reports.finished;
    // Plays the interrupted throw once more on a figure that the battle no longer owns. If the
    // battle still listened to it, its end would be counted as an arrival.
    show(monster.get());
    monster->playAnimation(0, monster->getRandomWalkWithThrowAnim(0), /*loop=*/false,
                           E_SPINE_CLEANUP::eSpineCleanupNone);
    advance(5.0f);
    EXPECT_EQ(reports.finished, finished);
    EXPECT_FALSE(encounter.isEnemyPrepared());

    // Cleaning up again, and a tick after it, find nothing left and must simply do nothing.
    encounter.cleanupEncounter();
    encounter.update(kFrameSeconds);
    EXPECT_EQ(encounter.getPlayerSkeleton(), nullptr);
}

TEST_F(BattleTest, PhotographsTheHeroineAndAMonsterWithItsHealthBar)
{
    defineLevel(std::string("[") + kBoogieman + "]");
    const Data_World& world = *cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getArrWorlds().front();
    Sprite* background = Sprite::createWithSpriteFrameName(world.getBackground()->getGame());
    ASSERT_TRUE(background->hasPicture());
    const Size window = winSize();
    // Fits the background to the window by its height; the figures are placed and scaled with the
    // same factor, so that they stand on the painted ground.
    const float scale = window.height / background->getContentSize().height;
    background->setScale(scale);
    background->setPosition(window.center());
    stage()->addChild(background, C_GAME_ZORDER_BACKGROUND);
    const float height = background->getContentSize().height * scale;
    // How far the background reaches below the window. A background 1000 high in a window of 800
    // gives 100, so the fraction 0 maps to y = -100. With the scale chosen above both heights are
    // equal and the offset is 0.
    const float offset = height / 2 - window.height / 2;
    Manager_Encounter& encounter =
        startBattle([=](Vec2 f) { return Vec2(window.width * f.x, height * f.y - offset); }, scale);

    spawnHeroine();
    bringMonster();
    ASSERT_TRUE(
        waitFor([] { return monsterState() == EnemyStateID::eIdle && heroineState() == CharacterStateID::eIdle; }));
    encounter.damageStart();
    encounter.damageAdd(Tile::eGreen);
    encounter.damageStop(/*apply=*/true);
    // Lets the bar run down from 300 to 150 before the next damage is previewed.
    advance(2.0f);
    encounter.healthBarShowDmg(50);
    advance(0.5f);
    // The previewed 50 do not change the number, which still shows what the monster has.
    EXPECT_EQ(encounter.getHealthBar()->getHitPointLabel()->getString(), "150");
    saveScreenshot("battle");

    // A move of three colours: the beams fly to the companion, and the numbers and runes show.
    encounter.healthBarHideDmg(/*clearLabel=*/true);
    // This move is gathered for the pictures and never applied, so the monster keeps its 150 hit
    // points.
    encounter.damageStart();
    std::vector<RefPtr<GameObject_Tile>> cells;
    const Tile colours[] = {Tile::ePink, Tile::eGreen, Tile::eBlue};
    // Nine tiles in three rows, a row for each colour: tile 4 is green and stands at (137, 128).
    for (int i = 0; i < 9; ++i) {
        auto cell = makeRef<GameObject_Tile>();
        cell->init(E_GAME_OBJECT_TYPE::eNil, colours[i % 3], i, 0);
        cell->initSizeAndPos(25, 28,
                             {25.0f + 28.0f * static_cast<float>(i), 100.0f + 28.0f * static_cast<float>(i % 3)});
        encounter.damageAdd(cell->getTileType());
        encounter.addChargeTileAnim(cell);
        // Keeps the tiles until the end of the test, while their beams are still flying.
        cells.push_back(cell);
    }
    encounter.showTileDmgNumbers();
    encounter.addChargePlayerToQueue();
    encounter.addAttackPlayerToQueue({Tile::ePink, Tile::eGreen, Tile::eBlue});
    encounter.showFear(/*strong=*/false);
    // Early enough to catch the beams in flight, which are down after 0.75 seconds at the latest.
    advance(0.25f);
    saveScreenshot("battle-beams");
    ASSERT_TRUE(waitFor([] { return heroineState() == CharacterStateID::eCasting; }));
    advance(0.3f);
    EXPECT_EQ(countOnStage<RuneIconEffect>(), 3);
    // Every number stands on the screen.
    for (const auto& child : stage()->getChildren()) {
        if (dynamic_cast<FloatingNumber*>(child.get())) {
            // The numbers have risen for a while by now, so this also covers one that would drift
            // off the screen.
            EXPECT_TRUE(Rect(Vec2(), winSize()).contains(child->getPosition()));
        }
    }
    saveScreenshot("battle-numbers");
    advance(0.7f);
    saveScreenshot("battle-runes");
}

} // namespace
} // namespace game
