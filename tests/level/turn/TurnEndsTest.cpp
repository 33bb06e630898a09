/*
 * Covers the ends of a turn and of a level: bombs counting down, monsters throwing tiles, defeat,
 * the bonus phase after a win, the offer of more moves and the opening. A test deals a board,
 * starts the state in question and lets the driver run. The driver keeps the list of states
 * started and, in finished, the outcome once the level reports one. Where the order of states
 * matters, the whole list is compared, so a new state in the chain has to be added there.
 */
#include "animations/assets/CacheHelper.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Encounter.h"
#include "data/levels/Data_Spawn.h"
#include "level/board/GameTile.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/turn/TurnTest.h"

#include <gmock/gmock.h>

#include <rapidjson/document.h>

#include <algorithm>

namespace game {
namespace {

using Id = E_GAME_STATE_TYPE;
using Tile = E_GAME_TILE;
using State = E_QUEST_STATE;
using testing::ElementsAre;

/// No match, and one move; (3, 2) is a pink bomb, which still matches.
const support::TurnTest::Picture kBomb = {
    "ppgy",
    "gyxo",
    "oybg",
};

class TurnEndsTest : public support::TurnTest {
protected:
    bool played(const std::string& sound)
    {
        const std::vector<std::string> files = audio().playedFiles();
        // Part of the file name is enough. The list keeps sounds from earlier steps, so a test
        // that repeats a sound has to clear it first.
        return std::ranges::any_of(files,
                                   [&](const std::string& file) { return file.find(sound) != std::string::npos; });
    }

    /// The level's only goal, a score, is met, and its first star lies far above.
    void winGoals(const Picture& picture, int turns)
    {
        playTurns(picture, [turns](Data_Quest& quest, Data_LevelDetail& detail) {
            quest.setTurns(static_cast<std::uint16_t>(turns));
            quest.setScore(1);
            detail.setStar1Score(kFirstStar);
        });
        // The point is added after the deal, because playTurns() sets up the goals that it counts
        // towards.
        goals().questAddScore(1);
    }

    // Far more than a short bonus phase brings in, so a final score of exactly this value shows
    // that it was raised to the first star.
    static constexpr int kFirstStar = 1000000;
};

TEST_F(TurnEndsTest, ABombCountsDownWithEveryTurnAndGoingOffLosesTheLevel)
{
    playTurns(kBomb);
    GameObject_Tile* bomb = at(3, 2);
    bomb->setBombTurnCount(2, /*animate=*/false);

    // The flag stands for a move made by the player. The pass uses it up, which is why it has to
    // be set again for each count.
    board().setCountBombsDownThisTurn(true);
    driver.start(Id::eEndOfTurn);
    EXPECT_EQ(bomb->getBombTurnCount(), 1);
    EXPECT_TRUE(played("Clock_tick_urgent_2"));
    EXPECT_EQ(driver.currentId(), Id::eIdle);

    // A pass without a move counts nothing down.
    driver.start(Id::eEndOfTurn);
    EXPECT_EQ(bomb->getBombTurnCount(), 1);

    board().setCountBombsDownThisTurn(true);
    driver.start(Id::eEndOfTurn);
    EXPECT_EQ(bomb->getBombTurnCount(), 0);
    EXPECT_TRUE(played("Clock_ring"));
    EXPECT_EQ(goals().questGetCurrentState(), State::eLost);
    // The defeat is known at once, but the state holds for about four seconds before it reports
    // it.
    runFor(3.9f);
    EXPECT_EQ(driver.currentId(), Id::eEndOfTurn);
    ASSERT_TRUE(runUntil([&] { return driver.finished.has_value(); }));
    EXPECT_EQ(*driver.finished, State::eLost);
}

TEST_F(TurnEndsTest, OneBombGoingOffLosesTheLevelWhileAnotherStillTicks)
{
    // No match; a pink bomb and an orange one.
    const Picture twoBombs = {
        "ppgy",
        "gyxo",
        "!ybg",
    };
    // Both orders are tried, so that the result of the bomb looked at last cannot hide the one
    // that went off.
    for (const bool firstGoesOff : {true, false}) {
        SCOPED_TRACE(firstGoesOff ? "the first bomb goes off" : "the second bomb goes off");
        playTurns(twoBombs);
        audio().effects.clear();
        std::vector<GameObject_Tile*> bombs;
        // The scan includes the ring around the board, where a cell may be null. It goes from the
        // bottom row up, so bombs[0] is the orange one at (1, 1) and bombs[1] the pink one at (3,
        // 2).
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                GameObject_Tile* tile = at(x, y);
                if (tile &&
                    (tile->getTileType() == E_GAME_TILE::ePinkBomb || tile->getTileType() == E_GAME_TILE::eOrangeBomb))
                    bombs.push_back(tile);
            }
        }
        ASSERT_EQ(bombs.size(), 2u);
        // One bomb goes from 1 to 0 while the other still has 4 turns left.
        bombs[0]->setBombTurnCount(firstGoesOff ? 1 : 5, /*animate=*/false);
        bombs[1]->setBombTurnCount(firstGoesOff ? 5 : 1, /*animate=*/false);

        board().setCountBombsDownThisTurn(true);
        driver.start(Id::eEndOfTurn);
        EXPECT_EQ(goals().questGetCurrentState(), State::eLost);
        EXPECT_TRUE(played("Clock_ring"));
    }
}

TEST_F(TurnEndsTest, TheMonstersThrowsComeBeforeTheBombs)
{
    playTurns(kBomb);
    at(3, 2)->setBombTurnCount(3, /*animate=*/false);
    const engine::RefPtr<Data_Spawn> skull = Data_Spawn::create(Tile::eBlack, E_GAME_OBJECT_TYPE::eNil);
    skull->setAmount(1);
    skull->setTreshold(5);
    // Queued by hand, so no monster has to be beaten or hurt to make it throw.
    cmain().managerLevel->managerEncounter->getThrowQueue().push_back(skull);

    board().setCountBombsDownThisTurn(true);
    driver.start(Id::eEndOfTurn);
    EXPECT_EQ(driver.currentId(), Id::eEncounterRespawn);
    // The first pass leaves for the throw before it counts, and the bomb keeps its 3.
    EXPECT_EQ(at(3, 2)->getBombTurnCount(), 3);
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));

    // eEndOfTurn comes twice. The wish to count the bombs down survives the first visit, and the
    // second one takes the bomb from 3 to 2, once.
    EXPECT_THAT(driver.started, ElementsAre(Id::eEndOfTurn, Id::eEncounterRespawn, Id::eGridCheck, Id::eEncounter,
                                            Id::eEndOfTurn, Id::eIdle));
    EXPECT_EQ(at(3, 2)->getBombTurnCount(), 2);
    EXPECT_EQ(board().getTilesWhere([](GameObject_Tile* c) { return c->getTileType() == Tile::eBlack; }).size(), 1u);
    EXPECT_TRUE(cmain().managerLevel->managerEncounter->getThrowQueue().empty());
}

TEST_F(TurnEndsTest, ABoardThatNoDealCanSaveLosesTheLevel)
{
    // A board of skulls has no tiles to swap, and dealing it anew cannot change that, so the
    // reshuffle gives up.
    playTurns({"...", "...", "..."});
    driver.start(Id::eIdle);
    // The comparison stops after three states, as it is the way into the end of the game that
    // counts here.
    EXPECT_THAT(std::vector(driver.started.begin(), driver.started.begin() + 3),
                ElementsAre(Id::eIdle, Id::eReshuffle, Id::eEndGame));
    EXPECT_EQ(goals().questGetCurrentState(), State::eLost);
    ASSERT_TRUE(runUntil([&] { return driver.finished.has_value(); }));
    EXPECT_EQ(*driver.finished, State::eLost);
}

TEST_F(TurnEndsTest, AWonLevelThrowsItsTurnsAsBonusTilesAndEndsWithAtLeastTheFirstStar)
{
    // No match on the board and two turns to spare, so what is destroyed from here on comes from
    // the bonus tiles.
    winGoals({"gyob", "bgyo", "ybgp"}, 2);
    driver.start(Id::eEndGame);
    ASSERT_TRUE(runUntil([&] { return driver.bannerShown; }));
    ASSERT_TRUE(runUntil([&] { return driver.finished.has_value(); }, 60.0f));

    EXPECT_EQ(*driver.finished, State::eWon);
    EXPECT_EQ(goals().getTurnCount(), 0);
    // Play falls far short of the first star, and a won level is lifted to exactly that score.
    EXPECT_EQ(goals().getScore(), static_cast<unsigned>(kFirstStar));
    EXPECT_FALSE(driver.bannerShown);
    EXPECT_NE(std::ranges::find(driver.started, Id::eRespawn), driver.started.end());
    // The thrown power tiles must all have gone off before the level reports its end.
    EXPECT_TRUE(board().getTilesWhere([](GameObject_Tile* c) { return isPowerTile(c->getTileType()); }).empty());
}

TEST_F(TurnEndsTest, ABonusPhaseWithoutAPlaceForItsTilesGivesUpItsTurns)
{
    // Skulls fill the board and leave no cell for a bonus tile. The three turns are dropped, since
    // waiting for a place would keep the level from ending.
    winGoals({"...", "...", "..."}, 3);
    driver.start(Id::eEndGame);
    ASSERT_TRUE(runUntil([&] { return driver.finished.has_value(); }, 30.0f));
    EXPECT_EQ(*driver.finished, State::eWon);
    EXPECT_EQ(goals().getTurnCount(), 0);
}

TEST_F(TurnEndsTest, OutOfMovesIsReportedAtOnceAndTheOffersAnswerDecides)
{
    const int bought = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().MovesFromCurrency;
    const int watched = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().MovesFromAds;
    // An answer that brings moves resumes play with just that number, as the level stood at 0.
    // Giving up and eNil both end in defeat.
    const struct {
        E_TURN_END_GAME answer;
        int turns;
        std::optional<State> outcome;
    } cases[] = {
        {E_TURN_END_GAME::eMovesBought, bought, std::nullopt},
        {E_TURN_END_GAME::eMovesForVideo, watched, std::nullopt},
        {E_TURN_END_GAME::eGaveUp, 0, State::eLost},
        {E_TURN_END_GAME::eNil, 0, State::eLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.answer));
        // The states of the round before are dropped, so that nothing they remember reaches the
        // next case.
        driver.states.clear();
        playTurns(kBomb, [](Data_Quest& quest, Data_LevelDetail&) { quest.setTurns(0); });
        driver.start(Id::eEndGame);
        ASSERT_EQ(driver.finished, State::eOutOfMoves);
        // Being out of moves is reported through the same field as the final outcome, so it is
        // cleared to let the wait below see the next report.
        driver.finished.reset();

        driver.current->turnsChanged(c.answer);
        if (c.outcome) {
            ASSERT_TRUE(runUntil([&] { return driver.finished.has_value(); }));
            EXPECT_EQ(*driver.finished, *c.outcome);
        } else {
            ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));
            EXPECT_EQ(goals().getTurnCount(), c.turns);
            EXPECT_EQ(goals().questGetCurrentState(), State::ePlaying);
        }
        driver.finished.reset();
    }
}

TEST_F(TurnEndsTest, WithoutAMonsterTheOpeningShowsTheGoalTilesInPlace)
{
    playTurns(kBomb, [](Data_Quest& quest, Data_LevelDetail&) { quest.setGears(1); });
    // The gear is the goal tile, set after the deal because kBomb holds none.
    at(1, 3)->setTileType(Tile::eGear, /*atInit=*/false);
    driver.start(Id::eQuestRecap);
    EXPECT_TRUE(driver.recapShown);
    // The recap stays up for at least 3.4 seconds before the opening goes on.
    runFor(3.4f);
    EXPECT_EQ(driver.currentId(), Id::eQuestRecap);
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));

    EXPECT_THAT(driver.started,
                ElementsAre(Id::eQuestRecap, Id::eIntro, Id::eGridCheck, Id::eEncounter, Id::eEndOfTurn, Id::eIdle));
    EXPECT_FALSE(driver.recapShown);
    EXPECT_TRUE(at(1, 3)->getTileLayer()->isVisible());
}

TEST_F(TurnEndsTest, TheFirstMonsterCarriesTheGoalTilesInAndThrowsThemToTheirCells)
{
    playTurns(kBomb, [](Data_Quest& quest, Data_LevelDetail& detail) {
        quest.setGears(1);
        rapidjson::Document monster;
        monster.Parse(R"({"T":0,"H":300})");
        const auto encounter = engine::makeRef<Data_Encounter>();
        // A failed assertion leaves the lambda only. The encounter would then be missing from the
        // level, and the opening would run as without a monster.
        ASSERT_TRUE(encounter->initWithJSONValue(monster));
        detail.encounters.push_back(encounter);
    });
    GameObject_Tile* gear = at(1, 3);
    gear->setTileType(Tile::eGear, /*atInit=*/false);
    GameTile* layer = gear->getTileLayer();
    // Parent and scale are noted before the opening starts, as the monster takes the tile's layer
    // away from the board and has to give it back unchanged.
    engine::Node* home = layer->getParent();
    const float normal = layer->getScale();
    // The skeleton data is loaded first, so that the encounter manager finds it when it prepares
    // its assets.
    CacheHelper::getInstance()->load_InGameSpine();
    cmain().managerLevel->managerEncounter->preloadAssets();

    driver.start(Id::eQuestRecap);
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIntro; }));
    // The wait for the layer to leave comes before the wait for its return; the other way round,
    // the second condition would hold at once.
    ASSERT_TRUE(runUntil([&] { return layer->getParent() != home; }));
    // Thrown, it draws the white trail of a throw onto a plain cell.
    ASSERT_TRUE(runUntil([&] { return layer->getParent() == home; }));
    std::vector<const MotionStreakWithHeadAndTail*> trails;
    // The trail is looked for right after the layer is back, among the children of the board's
    // node that the tile was thrown to.
    for (const auto& child : home->getChildren()) {
        if (const auto* trail = dynamic_cast<const MotionStreakWithHeadAndTail*>(child.get()))
            trails.push_back(trail);
    }
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]->getColor(), engine::Color3B(255, 255, 255));
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }, 30.0f));

    EXPECT_THAT(driver.started,
                ElementsAre(Id::eQuestRecap, Id::eIntro, Id::eGridCheck, Id::eEncounter, Id::eEndOfTurn, Id::eIdle));
    EXPECT_EQ(layer->getParent(), home);
    EXPECT_EQ(layer->getPosition(), gear->getCentre());
    // Being carried and thrown may leave no trace: place, scale and visibility are as they were
    // before.
    EXPECT_FLOAT_EQ(layer->getScale(), normal);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(driver.registered.empty());
    EXPECT_EQ(cmain().managerLevel->managerEncounter->getDelegate(), nullptr);
    // The level ends before the skeleton data is unloaded, so nothing in the level still uses it
    // by then.
    cmain().managerLevel->end();
    CacheHelper::getInstance()->unload_InGameSpine();
}

} // namespace
} // namespace game
