#include "support/LevelPlayer.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Log.h"
#include "level/Manager_Level.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr float kSlideSeconds = 10.0f;
/// Until the board stands where it stays for the level, to the last bit of a point.
constexpr float kSettleSeconds = 8.0f;
constexpr int kTurns = 10;

struct Letter {
    char letter;
    E_GAME_TILE tile;
    E_GAME_OBJECT_TYPE object = E_GAME_OBJECT_TYPE::eNil;
};

constexpr Letter kLetters[] = {
    {'p', E_GAME_TILE::ePink},
    {'g', E_GAME_TILE::eGreen},
    {'b', E_GAME_TILE::eBlue},
    {'y', E_GAME_TILE::eYellow},
    {'o', E_GAME_TILE::eOrange},
    {'f', E_GAME_TILE::eFlask},
    {'P', E_GAME_TILE::ePinkPower},
    {'O', E_GAME_TILE::eOrangePower},
    {'*', E_GAME_TILE::eNil, E_GAME_OBJECT_TYPE::eNoTile},
};

/// A level on that board, the top row first, with one strong monster that throws nothing. Goo lies under the cells
/// that a '~' marks in the picture of covers, when there is one.
std::string levelJson(const std::vector<std::string>& picture, const std::vector<std::string>& covers)
{
    std::string rows;
    for (std::size_t y = 0; y < picture.size(); ++y) {
        std::string cells;
        for (std::size_t x = 0; x < picture[y].size(); ++x) {
            const Letter& cell = *std::ranges::find(kLetters, picture[y][x], &Letter::letter);
            const E_GAME_OBJECT_TYPE object =
                !covers.empty() && covers[y][x] == '~' ? E_GAME_OBJECT_TYPE::eGoo1 : cell.object;
            cells += format(R"(%s{"T":%d,"P":%d})", cells.empty() ? "" : ",", static_cast<int>(cell.tile),
                            static_cast<int>(object));
        }
        rows += (rows.empty() ? "[" : ",[") + cells + "]";
    }
    return format(R"({"L":1,"S1":100,"S2":200,"S3":300,"F":6,"CA":0,"G":{"R":%zu,"C":%zu,"T":[%s]},)"
                  R"("Q":{"TU":%d,"M":1,"T":[]},)"
                  R"("R":[{"T":1,"P":20.0},{"T":5,"P":20.0},{"T":9,"P":20.0},{"T":13,"P":20.0},{"T":17,"P":20.0}],)"
                  R"("E":[{"T":1,"H":90000,"Z":1,"W":[],"S":[]}]})",
                  picture.size(), picture.front().size(), rows.c_str(), kTurns);
}

class LevelPlayerTest : public LevelTest {
protected:
    void startOn(const std::vector<std::string>& picture, const std::vector<std::string>& covers = {})
    {
        startWithLevelFile(writeScratchFile("level1.txt", levelJson(picture, covers)));
        ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
        advance(kSettleSeconds);
        ASSERT_EQ(currentState(), E_GAME_STATE_TYPE::eIdle);
        ASSERT_FALSE(board().getTutorialGridHint().has_value());
        ASSERT_EQ(LevelPlayer::boardPicture(), picture);
    }

    /// Whether the game took the slide as a move.
    static bool takes(const LevelPlayer::Slide& slide)
    {
        const int turnsBefore = cmain().managerLevel->managerQuest->getTurnCount();
        LevelPlayer::perform(slide);
        return advanceUntil([] { return currentState() != E_GAME_STATE_TYPE::eMoving; }, kSlideSeconds) &&
               cmain().managerLevel->managerQuest->getTurnCount() == turnsBefore - 1;
    }
};

// Three flasks in a line match as three tiles of one colour do; here no slide lines up a colour.
TEST_F(LevelPlayerTest, SeesTheSlidesThatLineUpFlasks)
{
    startOn({"fbgff", "fopof", "obbfb", "fgffg", "opbgp"});
    const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
    ASSERT_THAT(slides, Not(IsEmpty()));
    EXPECT_THAT(slides, Contains(LevelPlayer::Slide{/*column=*/false, 3, 1}));
    EXPECT_TRUE(takes(slides.front()));
}

// The greedy player takes a slide that lines up four pinks, which makes a power tile, over those that line up three:
// the middle row two cells to either side.
TEST_F(LevelPlayerTest, TheGreedyPlayerTakesTheSlideThatMatchesMost)
{
    startOn({"gbyog", "byogb", "ppgpp", "oygbo", "ygboy"});
    const LevelPlayer::Slide fourPinks{/*column=*/false, 3, 2};
    const LevelPlayer::Slide fourPinksLeft{/*column=*/false, 3, -2};
    const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
    ASSERT_THAT(slides, Contains(fourPinks));
    ASSERT_THAT(slides, Contains(fourPinksLeft));
    ASSERT_GT(slides.size(), 2u);
    EXPECT_EQ(LevelPlayer::worth(fourPinksLeft), LevelPlayer::worth(fourPinks));
    for (const LevelPlayer::Slide& slide : slides) {
        if (slide == fourPinks || slide == fourPinksLeft)
            continue;
        EXPECT_LT(LevelPlayer::worth(slide), LevelPlayer::worth(fourPinks))
            << (slide.column ? "column " : "row ") << slide.line << " by " << slide.steps;
    }
    constexpr std::uint32_t kSeeds = 20;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_THAT(LevelPlayer(seed, LevelPlayer::Style::eGreedy).choose(slides),
                    testing::AnyOf(fourPinks, fourPinksLeft));
    }
    EXPECT_TRUE(takes(fourPinks));
}

// Two slides of the second row from the bottom line up three greens, one of them on goo: the greedy player wears the
// goo down, where the worth of the tiles alone would leave it to chance.
TEST_F(LevelPlayerTest, TheGreedyPlayerMatchesOnTheGoalsCovers)
{
    startOn({"yboyb", "bpggy", "opggo", "gyoyo", "ypbpp"}, {".....", "..~..", "..~..", "..~..", "....."});
    const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
    ASSERT_EQ(slides.size(), 2u);
    const LevelPlayer::Slide onGoo{/*column=*/false, 2, 2};
    ASSERT_THAT(slides, Contains(onGoo));
    const LevelPlayer::Slide other = slides.front() == onGoo ? slides.back() : slides.front();
    EXPECT_GT(LevelPlayer::worth(onGoo), LevelPlayer::worth(other));
    constexpr std::uint32_t kSeeds = 20;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(LevelPlayer(seed, LevelPlayer::Style::eGreedy).choose(slides), onGoo);
    }
    const auto gooLeft = [] {
        return board().getTilesWhere([](const GameObject_Tile* cell) { return isGoo(cell->getObjectType()); }).size();
    };
    ASSERT_EQ(gooLeft(), 3u);
    ASSERT_TRUE(takes(onGoo));
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    EXPECT_EQ(gooLeft(), 0u);
}

// The game takes the line where the finger is once it has chosen the axis; a drag out of an edge cell must still be
// inside that cell by then.
TEST_F(LevelPlayerTest, DragsAnEdgeCellOutwardsFarEnoughToBeTaken)
{
    startOn({"**ogf**", "*ygpfp*", "fopfbpf", "Pbfbfyf", "ObgpofP", "*fgoyf*", "**ofp**"});
    const LevelPlayer::Slide downFromTheBottomCell{/*column=*/true, 5, -2};
    ASSERT_THAT(LevelPlayer::findSlides(), Contains(downFromTheBottomCell));
    EXPECT_TRUE(takes(downFromTheBottomCell));
}

// The hammer's lesson holds the turn until its button is tapped, and no tap on the message takes it away: the player
// gives up when its time is over instead of tapping for ever.
TEST_F(LevelPlayerTest, GivesUpOnAMessageThatNoTapTakesAway)
{
    constexpr float kMostSeconds = 60.0f;
    startGame();
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& lesson = Data_GameConfig::getInstance()->getTutorialJewelActiveHammer();
    Data_UserStateData& profile = *Data_UserState::getInstance()->getUserData();
    for (int level = 0; level < lesson.introduceLevel; ++level)
        profile.setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {E_MAP_ITEM_STATE::eOneStar, 1});
    Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
    tutorials.setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
    tutorials.JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel);
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, lesson.introduceLevel);

    const LevelPlayer::Result result = LevelPlayer(1).playToOutcome(kMostSeconds);

    EXPECT_EQ(result.outcome, E_QUEST_STATE::eNil);
    EXPECT_THAT(result.faults, Contains("the level took too long"));
    EXPECT_EQ(result.moves, 0);
}

} // namespace
