/*
 * Checks the quest manager and its goals: how destroyed tiles, objects and monsters change goals,
 * score and winnings, and which state the level is in as a result. The tests report events to the
 * manager directly instead of playing moves, so no match or fall of tiles interferes. They then
 * read the goal values, the derived state and the popups. Goals are addressed by index, and this
 * index follows the manager's fixed order, not the order in which a test sets them. The last tests
 * create single goals without a level and check their texts.
 */
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "level/board/GameHiddenObject.h"
#include "level/hud/BoardBanner.h"
#include "level/quest/GoalsTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using support::GoalsTest;
using testing::ElementsAre;
using Tile = E_GAME_TILE;
using Object = E_GAME_OBJECT_TYPE;
using Type = E_QUEST_TYPE;
using Value = E_QUEST_VALUE_TYPE;
using State = E_QUEST_STATE;

using QuestTest = GoalsTest;

// Three by three plain colour tiles, for tests that need no special cell or that turn a cell into
// one themselves.
const GoalsTest::Picture kPlain = {"pgb", "ygp", "bpo"};

TEST_F(QuestTest, GoalsStandInTheirFixedOrderWithTheirTargets)
{
    // The setters are called in a different order from the expected one, so the test fails if the
    // goals simply followed the calls.
    play(kPlain, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(20);
        addTileGoal(q, Tile::eBlue, 10);
        addTileGoal(q, Tile::ePinkPower, Quest::kNoTarget);
        q.setGears(4);
        q.setBlack(Quest::kNoTarget);
        q.setIce(3);
        q.setScore(5000);
        q.setMonsters(2);
    });

    // A goal without target keeps its own value type and starts at 0, and not at the marker
    // number. Tile goals come last, in the order in which they were added.
    const struct {
        Type type;
        Tile tile;
        Value valueType;
        int value;
    } expected[] = {
        {Type::eMonster, Tile::eNil, Value::eCounted, 2},     {Type::eScore, Tile::eNil, Value::eScore, 5000},
        {Type::eIce, Tile::eNil, Value::eCounted, 3},         {Type::eBlack, Tile::eNil, Value::eNoTarget, 0},
        {Type::eGears, Tile::eNil, Value::eCounted, 4},       {Type::eTile, Tile::eBlue, Value::eCounted, 10},
        {Type::eTile, Tile::ePinkPower, Value::eNoTarget, 0},
    };
    ASSERT_EQ(quests().getQuests().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(goal(i).getQuestType(), expected[i].type);
        EXPECT_EQ(goal(i).getQuestTile(), expected[i].tile);
        EXPECT_EQ(goal(i).getValueType(), expected[i].valueType);
        EXPECT_EQ(goal(i).getValue(), expected[i].value);
        EXPECT_EQ(goal(i).getValueOriginal(), static_cast<unsigned>(expected[i].value));
        EXPECT_NE(quests().getQuestIndicator(&goal(i)), nullptr);
    }
    EXPECT_EQ(quests().getTurnCount(), 20);
    EXPECT_EQ(quests().getOriginalTurnCount(), 20u);
    EXPECT_EQ(quests().getProgressIndicator()->getTurns(), 20);
    EXPECT_GT(quests().getQuestsWidth(), quests().getProgressIndicator()->getPositionX());
}

TEST_F(QuestTest, AScoreTargetIsTheOnlyGoalAndFallsByEveryGainButNotBelowZero)
{
    play(kPlain, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setScore(300);
    });
    ASSERT_EQ(quests().getQuests().size(), 1u);
    // The goal counts down what is missing: 300 - 120 leaves 180, and the next 500 stop at 0. The
    // score itself is not capped and reaches 620.
    quests().questAddScore(120);
    EXPECT_EQ(goal(0).getValue(), 180);
    quests().questAddScore(500);
    EXPECT_EQ(goal(0).getValue(), 0);
    EXPECT_EQ(quests().getScore(), 620u);
    EXPECT_EQ(quests().questGetCurrentState(), State::eGoalsDone);
}

TEST_F(QuestTest, TheLevelStandsByItsGoalsItsTurnsAndTheEndSequence)
{
    play({"pip", "gbg", "pgp"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(2);
        q.setIce(1);
    });
    // The state is worked out at each call from turns, goals, stage and matched tiles, so it must
    // be asked again after every change.
    const auto state = [] { return quests().questGetCurrentState(); };
    EXPECT_EQ(state(), State::ePlaying);
    quests().questRemoveTurn();
    quests().questRemoveTurn();
    EXPECT_EQ(state(), State::eOutOfMoves);
    // Running out of moves is not final: new turns bring the level back to playing.
    quests().addTurns(5);
    EXPECT_EQ(state(), State::ePlaying);
    EXPECT_EQ(quests().getProgressIndicator()->getTurns(), 5);

    // The only goal is one ice block, so this single report meets it while five turns are left.
    quests().questDestroyedObject(at(2, 3));
    EXPECT_EQ(state(), State::eGoalsDone);
    quests().setQuestStateStage(E_QUEST_STATE_STAGE::eBonusPhase);
    EXPECT_EQ(state(), State::eWonBonusPhase);
    // Using up the turns is not enough to end the bonus phase. As long as a matched tile is
    // waiting, the phase goes on; clearing the set, without any call to the manager, turns the
    // state to won.
    for (int i = 0; i < 5; ++i)
        quests().questRemoveTurn();
    // The last bonus tiles wait to be destroyed.
    TileSet& matched = board().getGridState().highlighted.matched;
    matched.insert(at(1, 1));
    EXPECT_EQ(state(), State::eWonBonusPhase);
    matched.clear();
    EXPECT_EQ(state(), State::eWon);
    quests().setQuestStateStage(E_QUEST_STATE_STAGE::eFinal);
    EXPECT_EQ(state(), State::eWon);

    // A bomb that explodes in the move that met the goals still loses the level.
    quests().looseBombExploded();
    EXPECT_EQ(state(), State::eLost);
    EXPECT_FALSE(quests().getBanner()->isReady());
}

TEST_F(QuestTest, OutOfMovesAndNoMovesLeft)
{
    play(kPlain, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(1);
        q.setIce(2);
    });
    // One turn is available and two are taken, so the count skips past the one value, 0, that
    // means out of moves.
    quests().questRemoveTurn();
    quests().questRemoveTurn();
    EXPECT_EQ(quests().getTurnCount(), -1);
    EXPECT_EQ(quests().questGetCurrentState(), State::ePlaying) << "a negative count is not 0";
    // A lost position does not depend on turns or goals: the call alone sets the state, with both
    // ice blocks still missing.
    quests().looseNoPossibleMoves();
    EXPECT_EQ(quests().questGetCurrentState(), State::eLost);
}

TEST_F(QuestTest, TilesCountForTheirOwnKindAndABombPaysForEveryOtherGoal)
{
    play({"pBp", "g!g", "bgb"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setBombs(2);
        addTileGoal(q, Tile::ePink, 5);
        addTileGoal(q, Tile::eBluePower, 5);
        addTileGoal(q, Tile::eBlue, 5);
    });
    // Starts the collection of colours that getQuestRunesCopy returns below.
    quests().questRuneStart();
    quests().questDestroyedTile(at(2, 3), /*popup=*/true); // blue power
    quests().questDestroyedTile(at(1, 3), /*popup=*/true); // pink
    quests().questDestroyedTile(at(2, 2), /*popup=*/true); // orange bomb

    // The bomb goal comes first although other goals are listed with it. It falls from 2 to 1 for
    // the orange bomb, for which no orange goal is needed.
    EXPECT_EQ(goal(0).getValue(), 1) << "bombs";
    EXPECT_EQ(goal(1).getValue(), 4) << "pink";
    EXPECT_EQ(goal(2).getValue(), 4) << "blue power";
    EXPECT_EQ(goal(3).getValue(), 5) << "blue: a power tile is no plain tile";
    // The bomb earns the score of a plain tile plus ScoreBomb four times, on a level with four
    // goals.
    const unsigned bomb = points(scores().ScoreCreature) + 4 * points(scores().ScoreBomb);
    EXPECT_EQ(quests().getScore(), points(scores().ScoreCreaturePower) + points(scores().ScoreCreature) + bomb);
    // Here a power tile does count as its colour: the blue power tile appears as blue in the runes
    // and the winnings, though the goal for plain blue tiles ignored it.
    EXPECT_EQ(quests().getQuestRunesCopy(), (std::set{Tile::ePink, Tile::eBlue, Tile::eOrange}));
    EXPECT_EQ(quests().getWinItems().destroyedTiles,
              (std::map<Tile, int>{{Tile::ePink, 1}, {Tile::eBlue, 1}, {Tile::eOrange, 1}}));

    // Awards are held back until this call and then sorted by cell: 1,3 pink, 2,2 bomb, 2,3 blue
    // power. The blue power tile was destroyed first but is shown last.
    quests().showScoreTiles(nullptr);
    // In board order: column by column, from the bottom.
    EXPECT_THAT(popups(), ElementsAre(std::to_string(scores().ScoreCreature), std::to_string(bomb),
                                      std::to_string(scores().ScoreCreaturePower)));
    // The first call used up the held awards, so the count stays at the three labels already on
    // the screen.
    quests().showScoreTiles(nullptr);
    EXPECT_EQ(popups().size(), 3u) << "each award is shown once";
}

TEST_F(QuestTest, AnIceBlockOfThreeLevelsCountsThreeHitsAndAMetGoalNoMore)
{
    play({"pip", "gbg", "pgp"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setIce(2);
    });
    GameObject_Tile* ice = at(2, 3);
    unsigned expected = 0;
    for (const auto& [level, score] :
         {std::pair(Object::eIce3, scores().ScoreIceLevel3), std::pair(Object::eIce2, scores().ScoreIceLevel2),
          std::pair(Object::eIce1, scores().ScoreIceLevel1)}) {
        // The manager reads the object that the cell holds at the moment and does not lower it, so
        // the test sets each level before the hit.
        ice->setObjectType(level, /*atInit=*/false);
        quests().questDestroyedObject(ice);
        expected += points(score);
        EXPECT_EQ(quests().getScore(), expected);
    }
    // The goal of 2 is met by the second hit. The third still earns its points but cannot push the
    // goal below 0.
    EXPECT_EQ(goal(0).getValue(), 0);
    EXPECT_TRUE(indicator(0).isFlightRunning());

    // Goo and stones are no ice; a plain cell is nothing.
    ice->setObjectType(Object::eGoo1, false);
    // Goo scores its own points without touching the ice goal, while the empty cell reported after
    // it adds nothing.
    quests().questDestroyedObject(ice);
    ice->setObjectType(Object::eNil, false);
    quests().questDestroyedObject(ice);
    EXPECT_EQ(quests().getScore(), expected + points(scores().ScoreGooLevel1));
    EXPECT_EQ(goal(0).getValue(), 0);
}

TEST_F(QuestTest, ASkullGoalWithoutTargetCountsTheSkullsOnTheBoard)
{
    play(kPlain, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setBlack(Quest::kNoTarget);
        q.setIce(Quest::kNoTarget);
    });
    // Nothing is missing yet, since a goal without target starts at 0. It becomes open only when
    // something to destroy appears on the board.
    EXPECT_EQ(quests().questGetCurrentState(), State::eGoalsDone) << "goals without target are met from the start";
    for (GameObject_Tile* cell : {at(1, 1), at(3, 1)}) {
        // The cell has to be a skull before it is reported as spawned; each report raises the goal
        // by one, giving 2.
        cell->setTileType(Tile::eBlack, /*atInit=*/false);
        quests().questSpawnedTile(cell, /*animated=*/true);
    }
    // The ice goal stands before the skull goal.
    EXPECT_EQ(goal(1).getValue(), 2);
    EXPECT_EQ(quests().questGetCurrentState(), State::ePlaying);
    quests().questDestroyedBlack(at(1, 1));
    EXPECT_EQ(quests().questGetCurrentState(), State::ePlaying);
    quests().questDestroyedBlack(at(3, 1));
    EXPECT_EQ(goal(0).getValue(), 0);
    EXPECT_EQ(goal(1).getValue(), 0);
    EXPECT_EQ(quests().questGetCurrentState(), State::eGoalsDone);
    EXPECT_EQ(quests().getScore(), 2 * points(scores().ScoreBlack));

    // The method checks the cell's type itself. This cell is still green, so neither score nor
    // goal may move.
    quests().questDestroyedBlack(at(2, 2));
    EXPECT_EQ(quests().getScore(), 2 * points(scores().ScoreBlack)) << "no skull, no points";
}

TEST_F(QuestTest, GoalsCountOnlyOnceTheirDisplayIsBuilt)
{
    define(kPlain).getQuest()->setFlasks(3);
    build();
    at(1, 1)->setTileType(Tile::eFlask, false);
    // The board is built but initUI has not run, so the goal exists without an indicator: the
    // report is ignored and the value stays at 3.
    quests().questDestroyedFlask(at(1, 1));
    EXPECT_EQ(goal(0).getValue(), 3);
    EXPECT_EQ(quests().questGetCurrentState(), State::eGoalsDone) << "no goal is shown yet";
    quests().initUI(probe, C_GAME_ZORDER_QUEST);
    // The same cell can be reported again because the manager leaves it a flask. With the
    // indicator in place the goal now falls to 2.
    quests().questDestroyedFlask(at(1, 1));
    EXPECT_EQ(goal(0).getValue(), 2);
}

TEST_F(QuestTest, CurrencyTilesAndMonstersFillTheWinnings)
{
    // The currency score is paid out differently for each kind: soft in full, hard 2 for 250 and
    // still 1 for 50, rare 1 for 250.
    const struct {
        int currencyScore;
        Tile tile;
        S_GAME_ITEMS_WIN won;
    } cases[] = {
        {250, Tile::eCurrencySoft, {.softCurrency = 250}},
        {250, Tile::eCurrencyHard, {.hardCurrency = 2}},
        {50, Tile::eCurrencyHard, {.hardCurrency = 1}},
        {250, Tile::eCurrencyRare, {.rareCurrency = 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.tile));
        // Each case starts a new level, so its winnings begin at zero and the unused currencies
        // must read 0.
        play(kPlain, [&](Data_Quest& q, Data_LevelDetail& detail) {
            q.setTurns(5);
            q.setMonsters(2);
            detail.setCurrencyScore(c.currencyScore);
        });
        at(1, 1)->setTileType(c.tile, false);
        quests().questDestroyedCurrency(at(1, 1));
        EXPECT_EQ(quests().getWinItems().softCurrency, c.won.softCurrency);
        EXPECT_EQ(quests().getWinItems().hardCurrency, c.won.hardCurrency);
        EXPECT_EQ(quests().getWinItems().rareCurrency, c.won.rareCurrency);
    }

    const auto first = E_GAME_ENCOUNTER(1);
    const auto second = E_GAME_ENCOUNTER(2);
    // The level of the last case goes on here and its currency tile may have scored, so the gain
    // is measured against this value.
    const unsigned before = quests().getScore();
    // The score is a tenth of the third number, rounded down, so 505 gives 50. The last argument
    // goes to the soft currency.
    quests().questDestroyedMonster(first, 505, {100, 100}, 30);
    EXPECT_EQ(quests().getScore(), before + 50);
    EXPECT_EQ(goal(0).getValue(), 1);
    EXPECT_TRUE(indicator(0).isPulseRunning()) << "no picture flies for a monster";
    EXPECT_FALSE(indicator(0).isFlightRunning());
    // The second monster is reported three times in all, twice as the last one and once as
    // destroyed. It may enter the winnings once only, and its 5 coins are added to the 30 of the
    // first.
    quests().destroyLastMonster(second);
    quests().destroyLastMonster(second);
    quests().questDestroyedMonster(second, 100, {100, 100}, 5);
    EXPECT_EQ(goal(0).getValue(), 0);
    EXPECT_EQ(quests().getWinItems().softCurrency, 35);
    EXPECT_EQ(quests().getWinItems().defeatedMonsters, (std::map<E_GAME_ENCOUNTER, int>{{first, 1}, {second, 1}}));
    // Only questDestroyedMonster shows a number: 50 for the first monster and 100 / 10 for the
    // second.
    EXPECT_THAT(popups(), ElementsAre("50", "10"));
}

TEST_F(QuestTest, TheIntroThrowTakesTheGoalTilesColumnByColumn)
{
    play({"#*~", ".gp", "i#b"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setGears(2);
        q.setDestroyableTeleport(1);
        q.setIce(1);
    });
    std::vector<std::vector<GameObject_Tile*>> columns;
    // getColumn counts from 0, while at() and the place texts count from 1.
    for (int x = 0; x < board().getWidth(); ++x)
        columns.push_back(board().getColumn(x));
    std::vector<GameObject_Tile*> thrown;
    // Appends to thrown the cells whose content is asked for by a goal, taking each column from
    // the bottom up. The third column contributes nothing.
    quests().getQuestTilesForThrow(thrown, columns);
    // The skull and the goo have no goal.
    EXPECT_EQ(places(thrown), "1,1 1,3 2,1 2,3");
}

TEST_F(QuestTest, UncoveringAHiddenObjectCountsItsGoalOnceAndTakesItOffTheBoard)
{
    const struct {
        const char* name;
        bool stoneLeft;
        int missing;
        int missingAfter;
        bool removed;
        bool scored;
    } cases[] = {
        {"uncovered", false, 1, 0, true, true},
        {"uncovered after the goal was met", false, 0, 0, true, false},
        {"still under its stone", true, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play({"sssp", "sssp", "pgby"}, [](Data_Quest& q, Data_LevelDetail&) {
            q.setTurns(5);
            q.hiddenObjects.push_back({Object::eHidden1, 1});
        });
        ASSERT_EQ(board().getHiddenObjects().size(), 1u);
        // Sets how many objects are still missing, so that the second case starts with a goal
        // already met while the object is still on the board.
        goal(0).setValue(c.missing);
        const RectI cells = board().getHiddenObjects().front()->getCells();
        // The stone on this one cell decides the case; the other stones stay where they are.
        GameObject_Tile* cover = at(cells.x, cells.y);
        if (!c.stoneLeft)
            cover->setObjectType(Object::eNil, false);
        quests().questCheckUnobstructedHiddenObject(cover);
        EXPECT_EQ(goal(0).getValue(), c.missingAfter);
        // Removal depends on the object being free, and not on the goal: an object beyond the goal
        // leaves the board too, but earns no points.
        EXPECT_EQ(board().getHiddenObjects().empty(), c.removed);
        EXPECT_EQ(quests().getScore(), c.scored ? points(scores().ScoreKey) : 0u);
    }
}

TEST_F(QuestTest, GoalTextKeysStandAsTheLanguageFilesHaveThem)
{
    // The keys do not follow one pattern: a single teleport has a MULTI key, and the word for
    // bombs has its S in the single form and not in the plural. They must stay letter for letter
    // as written. A goal without target takes the plural.
    const struct {
        Type type;
        int count;
        std::string key;
    } cases[] = {
        {Type::eTeleport, 1, "BREAK_VOID_MULTI"},
        {Type::eTeleport, 2, "BREAK_VOIDS_MULTI"},
        {Type::eBomb, 1, "REMOVE_ALARMS_SINGLE"},
        {Type::eBomb, 3, "REMOVE_ALARM_MULTI"},
        {Type::eBlack, Quest::kNoTarget, "REMOVE_SKULLS_MULTI"},
        {Type::eIce, 1, "BREAK_ICE_SINGLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Quest quest;
        quest.initWithType(c.type, c.count);
        EXPECT_EQ(quest.getTranslationType(), GameText::getTranslation("LvlPopups.ID_TXT_QUEST_" + c.key));
    }
    Quest score;
    score.initWithScore(100);
    // A score goal has no text of this kind and returns an empty string.
    EXPECT_EQ(score.getTranslationType(), "");
}

TEST_F(QuestTest, TheCounterReadsAsItsPlaceShowsIt)
{
    Quest counted;
    counted.initWithTile(Tile::eGreenPower, 7);
    // Lowers only what is missing; the original 7 is kept, which the lost screens need for their
    // total.
    counted.setValue(3);
    Quest open;
    open.initWithType(Type::eGoo, Quest::kNoTarget);
    // In the game and on the level info the number is what is missing, 3. The lost screens show
    // what was done out of the total, 7 - 3 = 4, so 4 / 7. Without a target both parts are 0, and
    // the level info shows a word in place of a number.
    const struct {
        E_GUI_QUEST_TYPE place;
        std::string counted;
        std::string open;
    } cases[] = {
        {E_GUI_QUEST_TYPE::eInGame, "3", "0"},
        {E_GUI_QUEST_TYPE::eLevelInfo, "3", GameText::getTranslation("Various.ID_TXT_POP_LVL_QUEST_ALL")},
        {E_GUI_QUEST_TYPE::eLostScreen, "4 / 7", "0 / 0"},
        {E_GUI_QUEST_TYPE::eNightlyLost, "4 / 7", "0 / 0"},
        {E_GUI_QUEST_TYPE::eNil, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.place));
        EXPECT_EQ(counted.getTranslationValue(c.place), c.counted);
        EXPECT_EQ(open.getTranslationValue(c.place), c.open);
    }
    // The green power tile uses the text key for green tiles.
    EXPECT_EQ(counted.getTranslationTile(), GameText::getTranslation("LvlPopups.ID_TXT_QUEST_COLLECT_GREEN_TILES"));
    // setValue itself stops at 0, so callers may subtract more than is left.
    counted.setValue(-4);
    EXPECT_EQ(counted.getValue(), 0);
}

} // namespace
} // namespace game
