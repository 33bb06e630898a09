#include "core/constants/GameConstants.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Log.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "rules/mood/Manager_PetCare.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using enum E_MAP_ITEM_STATE;

/// One star from 100 points, two from 200, three from 300. The number keeps the lessons of the first levels away.
std::string levelJson(int difficulty)
{
    std::string rows;
    for (int row = 0; row < 5; ++row)
        rows += std::string(row ? "," : "") + R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}])";
    return format(R"({"L":30,"D":%d,"S1":100,"S2":200,"S3":300,"G":{"R":5,"C":5,"T":[%s]},"Q":{"TU":9,"M":1},)"
                  R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
                  R"("E":[{"T":1,"H":1000,"Z":1}]})",
                  difficulty, rows.c_str());
}

Data_UserStateData& profile()
{
    return *Data_UserState::getInstance()->getUserData();
}

class Scene_Game_EndTest : public LevelTest {
protected:
    void startLevel(int difficulty = 0)
    {
        startWithLevelFile(writeScratchFile("level1.txt", levelJson(difficulty)));
        const Data_Level* level = cmain().managerLevel->getCurrentLevel();
        _index = level->getLevel();
        _world = level->getWorld();
    }

    S_USER_LEVEL_STATE stored(int offset = 0) const
    {
        return profile().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, _index + offset, _world);
    }
    void store(S_USER_LEVEL_STATE result, int offset = 0) const
    {
        profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, _index + offset, result);
    }

    static void winWith(unsigned score)
    {
        Manager_Quest* quest = cmain().managerLevel->managerQuest.get();
        quest->setScore(score);
        levelScreen()->saveAndUploadScore(quest);
    }

    int _index = 0;
    int _world = 0;
};

// A result is kept at its best; the next level opens only when it has no state of its own.
TEST_F(Scene_Game_EndTest, AWinKeepsTheBestResultAndOpensTheNextLevelOnce)
{
    const struct {
        const char* what;
        S_USER_LEVEL_STATE before;
        S_USER_LEVEL_STATE next;
        unsigned score;
        S_USER_LEVEL_STATE after;
        S_USER_LEVEL_STATE nextAfter;
    } cases[] = {
        {"a first win", {eOpen, 0}, {eLocked, 0}, 150, {eOneStar, 150}, {eOpen, 0}},
        {"lower score and fewer stars", {eTwoStars, 250}, {eLocked, 0}, 150, {eTwoStars, 250}, {eLocked, 0}},
        {"same stars, higher score", {eTwoStars, 250}, {eLocked, 0}, 280, {eTwoStars, 280}, {eOpen, 0}},
        {"more stars, lower score", {eOneStar, 500}, {eLocked, 0}, 250, {eTwoStars, 500}, {eOpen, 0}},
        {"three stars over a passed next level",
         {eOneStar, 120},
         {eTwoStars, 220},
         320,
         {eThreeStars, 320},
         {eTwoStars, 220}},
    };
    startLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.before);
        store(c.next, 1);
        winWith(c.score);
        EXPECT_EQ(stored().state, c.after.state);
        EXPECT_EQ(stored().score, c.after.score);
        EXPECT_EQ(stored(1).state, c.nextAfter.state);
        EXPECT_EQ(stored(1).score, c.nextAfter.score);
    }
}

struct ShareCase {
    int difficulty;
    S_USER_LEVEL_STATE before;
    bool shared;
};

class Scene_Game_EndShareTest : public Scene_Game_EndTest, public testing::WithParamInterface<ShareCase> {};

TEST_P(Scene_Game_EndShareTest, OnlyAFirstWinOfAHardLevelIsOfferedForSharing)
{
    const ShareCase& c = GetParam();
    startLevel(c.difficulty);
    store(c.before);
    winWith(230);
    int number = 0;
    int score = 0;
    ASSERT_EQ(profile().getHardLevelShare(number, score), c.shared);
    if (c.shared) {
        EXPECT_EQ(number, _index + 1);
        EXPECT_EQ(score, 230);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Scene_Game_EndShareTest,
                         testing::Values(ShareCase{HARD_LEVEL_MARK_LEVEL_DIFFICULTY, {eOpen, 0}, true},
                                         ShareCase{HARD_LEVEL_MARK_LEVEL_DIFFICULTY, {eOneStar, 120}, false},
                                         ShareCase{0, {eOpen, 0}, false}));

// The offer of more moves keeps the level going: no life is taken, and the turn and the battle still run under it.
TEST_F(Scene_Game_EndTest, OutOfMovesTakesNoLifeAndLeavesTheLevelRunning)
{
    startLevel();
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    const int lives = profile().getLives();
    levelScreen()->onGameFinished(E_QUEST_STATE::eOutOfMoves);
    advance(1.0f);
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_FALSE(levelScreen()->isFinished());
    EXPECT_NE(levelScreen()->getCurrentState(), nullptr);
    EXPECT_TRUE(levelScreen()->getPopupManager()->isDialogStacked(E_DIALOG_TYPE::eOutOfMoves));
}

// A lost challenge opens only its own dialog: no life, no mood, no loss counted for the help offer.
TEST_F(Scene_Game_EndTest, ALostNightlyChallengeOpensOnlyItsOwnDialog)
{
    startGame();
    // A new player would be given the first level instead.
    profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, 0, {eOneStar, 1});
    cmain().managerLevel->loadDataForNightlyLevel();
    screen()->showScene(E_GAME_SCENE::eGame, /*fast=*/true);
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    const int lives = profile().getLives();
    const E_WREN_MOOD mood = cmain().managerPetCare->getWrenMood();

    levelScreen()->onGameFinished(E_QUEST_STATE::eLost);
    advance(1.0f);
    const Manager_PopupDialogs& dialogs = *levelScreen()->getPopupManager();
    EXPECT_TRUE(dialogs.isDialogStacked(E_DIALOG_TYPE::eNightlyLevelLost));
    EXPECT_FALSE(dialogs.isDialogStacked(E_DIALOG_TYPE::eInfoWinLoose));
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_EQ(cmain().managerPetCare->getWrenMood(), mood);
    EXPECT_TRUE(levelScreen()->isFinished());
    EXPECT_EQ(levelScreen()->getCurrentState(), nullptr);
}

} // namespace
