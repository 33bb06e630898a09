/*
 * Checks what the end of a level does to the player's profile and which dialogs follow. Some tests
 * start a scratch level and save a score directly; others enter an event's level and report its
 * outcome through onGameFinished. Balances are read after the level is entered and just before its
 * end, so the expectations are differences that do not depend on the starting profile. The dialogs
 * are then walked through from the top of the stack, in the order the player would meet them.
 */
#include "core/constants/GameConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/io/UserDefault.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/mood/Manager_PetCare.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using enum E_MAP_ITEM_STATE;

/// One star from 100 points, two from 200, three from 300. The number keeps the lessons of the first levels away.
std::string levelJson(int difficulty)
{
    // Five rows of five cells, matching the fixed R and C below; all three have to change
    // together.
    std::string rows;
    for (int row = 0; row < 5; ++row)
        rows += std::string(row ? "," : "") + R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}])";
    // The difficulty goes into "D", and the score limits of 100, 200 and 300 are what the scores
    // in the tests are chosen against: 150 earns one star, 230 two and 320 three.
    return format(R"({"L":30,"D":%d,"S1":100,"S2":200,"S3":300,"G":{"R":5,"C":5,"T":[%s]},"Q":{"TU":9,"M":1},)"
                  R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
                  R"("E":[{"T":1,"H":1000,"Z":1}]})",
                  difficulty, rows.c_str());
}

Data_UserStateData& profile()
{
    // Looked up on each call instead of being kept, so that a test which reloads the profile from
    // its file reads the reloaded values.
    return *Data_UserState::getInstance()->getUserData();
}

class Scene_Game_EndTest : public LevelTest {
protected:
    void startLevel(int difficulty = 0)
    {
        startWithLevelFile(writeScratchFile("level1.txt", levelJson(difficulty)));
        // The index and world are read back from the loaded level, so stored and store address the
        // same entry as the game does. Both helpers are therefore of use only after startLevel.
        const Data_Level* level = cmain().managerLevel->getCurrentLevel();
        _index = level->getLevel();
        _world = level->getWorld();
    }

    // An offset of 1 reads the level after the one being played.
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
        // Saves the score without going through onGameFinished, so the level stays on stage and a
        // test can win it several times in a row.
        Manager_Quest* quest = cmain().managerLevel->managerQuest.get();
        quest->setScore(score);
        levelScreen()->saveAndUploadScore(quest);
    }

    /// From whatever screen is on stage, and until the player's turn.
    static void enter(const std::function<void(Manager_Level&)>& load)
    {
        // A new player would be given the first level instead.
        profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, 0, {eOneStar, 1});
        // The level's data is loaded before the game scene is shown. The callback runs at once,
        // inside this call, so it may capture the caller's locals by reference.
        load(*cmain().managerLevel);
        screen()->showScene(E_GAME_SCENE::eGame, /*fast=*/true);
        // A fatal assertion leaves only this helper, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    }

    /// Adds gold to what the level has won, as a defeated monster does, and tells the level's gold.
    static int winGold(unsigned gold)
    {
        // The return value is the level's total, not the amount just added, so the tests build
        // their expectations on it and not on the 40 they pass in.
        Manager_Quest& quest = *cmain().managerLevel->managerQuest;
        quest.questDestroyedMonster(E_GAME_ENCOUNTER::eSpider, /*maxHitPoints=*/0, {}, gold);
        return quest.getWinItems().softCurrency;
    }

    template <class Dialog>
    static Dialog* topDialog(E_DIALOG_TYPE type)
    {
        // Gives the previous dialog time to close and the next one time to open. Each call thus
        // moves the game on by a second, which matters to anything measured across it.
        advance(1.0f);
        const Dialog_BasicPopupDuv* top = levelScreen()->getPopupManager()->getCurrentDialog();
        // A check that does not abort, because ASSERT cannot be used in a function that returns a
        // value. On a wrong or absent dialog the result is nullptr, so callers must test it before
        // use.
        EXPECT_TRUE(top && top->getDialogType() == type) << static_cast<int>(type);
        return top && top->getDialogType() == type
                   ? dynamic_cast<Dialog*>(levelScreen()->getPopupManager()->getCurrentDialog())
                   : nullptr;
    }

    static int sumOf(const std::vector<S_MAGIC_BOX_REWARD>& rewards, E_MAGIC_BOX_REWARD type)
    {
        // Rewards of other types add 0. For gold 300, diamonds 5 and gold 120, the sum is 420 for
        // gold and 5 for diamonds, and a type that does not occur gives 0.
        int sum = 0;
        for (const S_MAGIC_BOX_REWARD& reward : rewards)
            sum += reward.type == type ? reward.amount : 0;
        return sum;
    }

    static void expectRewards(const std::vector<S_MAGIC_BOX_REWARD>& shown,
                              const std::vector<S_MAGIC_BOX_REWARD>& expected)
    {
        // Equal lengths are required first, since the loop indexes both lists. Entries are
        // compared pairwise, so the order of the rewards counts too.
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i].type, expected[i].type);
            EXPECT_EQ(shown[i].itemId, expected[i].itemId);
            EXPECT_EQ(shown[i].amount, expected[i].amount);
        }
    }

    // Filled by startLevel; tests that come in through enter leave both at 0 and do not use them.
    int _index = 0;
    int _world = 0;
};

// A result is kept at its best; the next level opens only when it has no state of its own.
TEST_F(Scene_Game_EndTest, AWinKeepsTheBestResultAndOpensTheNextLevelOnce)
{
    // Stars and score are kept at their best separately: a win with 250 over one star and 500
    // points ends as two stars and 500. The next level opens on an improvement in either, so 150
    // over a stored 250 leaves it locked, while 280 opens it. A next level already passed keeps
    // its two stars.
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
        // Both entries are written anew for each case, so the result of one case does not leak
        // into the next although they share one level.
        store(c.before);
        store(c.next, 1);
        winWith(c.score);
        EXPECT_EQ(stored().state, c.after.state);
        EXPECT_EQ(stored().score, c.after.score);
        EXPECT_EQ(stored(1).state, c.nextAfter.state);
        EXPECT_EQ(stored(1).score, c.nextAfter.score);
    }
}

// The difficulty goes into the level file, the state is stored before the win, and the last member
// tells whether a share is expected.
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
    // Has to follow startLevel, which sets the index that store writes to.
    store(c.before);
    winWith(230);
    int number = 0;
    int score = 0;
    // The two numbers are output arguments, so they are examined only where a share is expected.
    ASSERT_EQ(profile().getHardLevelShare(number, score), c.shared);
    if (c.shared) {
        // The shared number counts from 1, the stored index from 0.
        EXPECT_EQ(number, _index + 1);
        EXPECT_EQ(score, 230);
    }
}

// The first case meets both conditions; each of the other two breaks just one, an earlier win or
// an ordinary difficulty, so a failure points to the condition at fault.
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
    // The outcome is reported directly, without playing the moves out.
    levelScreen()->onGameFinished(E_QUEST_STATE::eOutOfMoves);
    advance(1.0f);
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_FALSE(levelScreen()->isFinished());
    // A level that has really ended has no current state, as the lost challenge below shows.
    EXPECT_NE(levelScreen()->getCurrentState(), nullptr);
    EXPECT_TRUE(levelScreen()->getPopupManager()->isDialogStacked(E_DIALOG_TYPE::eOutOfMoves));
}

// A lost challenge opens only its own dialog: no life, no mood, no loss counted for the help offer.
TEST_F(Scene_Game_EndTest, ALostNightlyChallengeOpensOnlyItsOwnDialog)
{
    startGame();
    ASSERT_NO_FATAL_FAILURE(enter([](Manager_Level& levels) { levels.loadDataForNightlyLevel(); }));
    // Lives and mood are read after entering, so only what the loss itself changes could show up.
    const int lives = profile().getLives();
    const E_WREN_MOOD mood = cmain().managerPetCare->getWrenMood();

    levelScreen()->onGameFinished(E_QUEST_STATE::eLost);
    advance(1.0f);
    const Manager_PopupDialogs& dialogs = *levelScreen()->getPopupManager();
    EXPECT_TRUE(dialogs.isDialogStacked(E_DIALOG_TYPE::eNightlyLevelLost));
    // The usual dialog for a lost level must not lie in the stack either, not even beneath the
    // challenge's own.
    EXPECT_FALSE(dialogs.isDialogStacked(E_DIALOG_TYPE::eInfoWinLoose));
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_EQ(cmain().managerPetCare->getWrenMood(), mood);
    EXPECT_TRUE(levelScreen()->isFinished());
    EXPECT_EQ(levelScreen()->getCurrentState(), nullptr);
}

// The challenge pays its tokens and its own rewards on top of the level's, and shows them all with the level's gold.
TEST_F(Scene_Game_EndTest, AWonNightlyChallengePaysAndShowsItsRewards)
{
    startGame();
    GlobalSettings::getInstance()->pushOptIn = false;
    replaceWithProbeDialog(E_DIALOG_TYPE::eSocialAllowNotify);
    ASSERT_NO_FATAL_FAILURE(enter([](Manager_Level& levels) { levels.loadDataForNightlyLevel(); }));
    ASSERT_TRUE(Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive());
    const std::vector<S_MAGIC_BOX_REWARD>& rewards =
        Data_GameConfig::getInstance()->getArrNightlyChallengeWin().winItems;
    ASSERT_FALSE(rewards.empty());
    Manager_Quest& quest = *cmain().managerLevel->managerQuest;
    // The score must earn enough stars to bring tokens, which the check of starTokens confirms
    // before the win is reported.
    quest.setScore(1000000);
    const int wonGold = winGold(40);
    const int lives = profile().getLives();
    const int gold = profile().getSoftCurrency();
    const int diamonds = profile().getHardCurrency();
    const int tokens = profile().getRareCurrency();
    // The stars' tokens are counted as the gain over a merely open level, so whatever an open
    // level is worth is subtracted.
    const int starTokens = EnumTranslators::E_MAP_ITEM_STATETStarToToken(quest.getStars()) -
                           EnumTranslators::E_MAP_ITEM_STATETStarToToken(eOpen);
    ASSERT_GT(starTokens, 0);

    levelScreen()->onGameFinished(E_QUEST_STATE::eWon);
    // The reference is taken after the win, so the diamonds and tokens below include what ending
    // the level may have added to them.
    const S_GAME_ITEMS_WIN& won = quest.getWinItems();
    // No time is advanced between the win and these checks, so the payment must be complete when
    // onGameFinished returns and may not wait for a dialog.
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_EQ(profile().getSoftCurrency(), gold + wonGold + sumOf(rewards, E_MAGIC_BOX_REWARD::eGold));
    EXPECT_EQ(profile().getHardCurrency(), diamonds + won.hardCurrency + sumOf(rewards, E_MAGIC_BOX_REWARD::eDiamonds));
    EXPECT_EQ(profile().getRareCurrency(),
              tokens + won.rareCurrency + starTokens + sumOf(rewards, E_MAGIC_BOX_REWARD::eTokens));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("Logic_NightlyLevel_LastDayWon"),
              Manager_NightlyLevel::getInstance()->getTodayKey());
    // What was paid is saved.
    const int paidGold = profile().getSoftCurrency();
    // Replaces the profile in memory with the one on file; the gold can match only if the payment
    // had been written out.
    Data_UserState::getInstance()->deserializeFromFile();
    EXPECT_EQ(profile().getSoftCurrency(), paidGold);

    // The question about notifications comes over the won screen.
    ASSERT_NE(topDialog<Dialog_BasicPopupDuv>(E_DIALOG_TYPE::eSocialAllowNotify), nullptr);
    pressBack();
    auto* result = topDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getMode(), E_WIN_LOOSE_TYPE::eWon);
    // The challenge's won screen has no way on but the back key or a tap beside it.
    pressBack();
    auto* shown = topDialog<Dialog_RewardScreen>(E_DIALOG_TYPE::eRewardScreen);
    ASSERT_NE(shown, nullptr);
    // A copy, so that adding the level's gold does not alter the configuration. The gold goes last
    // because the order is compared.
    std::vector<S_MAGIC_BOX_REWARD> expected = rewards;
    expected.push_back({.type = E_MAGIC_BOX_REWARD::eGold, .itemId = 0, .amount = wonGold});
    expectRewards(shown->getRewards(), expected);
    EXPECT_FALSE(shown->isVideoAllowed());
}

// The last level of the gold mine completes the event, which pays every gold reward it has and shows the first.
TEST_F(Scene_Game_EndTest, WinningTheGoldMinesLastLevelPaysTheEventsGold)
{
    startGame();
    // Held by reference across the deserialize call below: its present values fill the new
    // section, and afterwards the same reference shows the replaced rewards.
    const S_CFG_GOLD_MINE_EVENT& event = Data_GameConfig::getInstance()->getGoldMineEvent();
    // Two gold rewards around one of diamonds. The section is given whole, for its loader reads every member.
    Data_GameConfig::getInstance()->deserialize(json::parse(
        format(R"({"GoldMineEvent":{"LevelPack":"%s","LevelCount":%d,"LevelVariationsCount":%d,"ActiveDuration":%d,)"
               R"("NextAttemptTime":%d,"AvailableFromLevel":%d,"Reward":[{"Type":3,"Value":300},{"Type":4,"Value":5},)"
               R"({"Type":3,"Value":120}]}})",
               event.levelPack.c_str(), event.levelCount, event.levelVariationsCount, event.activeDuration,
               event.nextAttemptTime, event.availableFromLevel)));
    // Confirms that the new rewards have arrived. With a single gold reward, paying all of them
    // and paying the first would look the same.
    ASSERT_GE(std::ranges::count(event.rewards, E_MAGIC_BOX_REWARD::eGold, &S_MAGIC_BOX_REWARD::type), 2);
    ASSERT_GT(sumOf(event.rewards, E_MAGIC_BOX_REWARD::eDiamonds), 0);
    Logic_SpecialEvents& events = *LogicManager::getInstance()->specialEvents;
    events.debugSetLastLevel(SPECIAL_EVENT_ID::eGoldMine);
    // Levels count from 0, so the last one is the count less one. The check below keeps an empty
    // event from turning -1 into a huge unsigned number.
    const int last = events.getLevelCount(SPECIAL_EVENT_ID::eGoldMine) - 1;
    ASSERT_GE(last, 0);
    ASSERT_NO_FATAL_FAILURE(enter([&](Manager_Level& levels) {
        levels.loadDataForLevel(events.getLevelData(SPECIAL_EVENT_ID::eGoldMine, static_cast<unsigned>(last)));
    }));
    Manager_Quest& quest = *cmain().managerLevel->managerQuest;
    quest.setScore(1000000);
    const int wonGold = winGold(40);
    const int gold = profile().getSoftCurrency();
    const int diamonds = profile().getHardCurrency();
    const int lives = profile().getLives();

    levelScreen()->onGameFinished(E_QUEST_STATE::eWon);
    EXPECT_TRUE(events.isEventCompleted(SPECIAL_EVENT_ID::eGoldMine));
    EXPECT_EQ(events.getLevelState(SPECIAL_EVENT_ID::eGoldMine, static_cast<unsigned>(last)).state, quest.getStars());
    // Unlike the nightly challenge, which leaves the lives alone, this ending costs one.
    EXPECT_EQ(profile().getLives(), lives - 1);
    // All the event's gold is paid, 300 and 120, on top of the level's own.
    EXPECT_EQ(profile().getSoftCurrency(), gold + wonGold + sumOf(event.rewards, E_MAGIC_BOX_REWARD::eGold));
    // The event's 5 diamonds are left out of the expectation: only the level's own are added.
    EXPECT_EQ(profile().getHardCurrency(), diamonds + quest.getWinItems().hardCurrency);

    auto* result = topDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getMode(), E_WIN_LOOSE_TYPE::eWon);
    tap(result->getExitButton());
    auto* shown = topDialog<Dialog_RewardScreen>(E_DIALOG_TYPE::eRewardScreen);
    ASSERT_NE(shown, nullptr);
    // The screen shows one entry that joins the level's gold with the first reward: with 40 won in
    // the level that is 340, although 460 was paid. The nightly challenge lists the level's gold
    // as an entry of its own instead.
    expectRewards(shown->getRewards(),
                  {{.type = E_MAGIC_BOX_REWARD::eGold, .itemId = 0, .amount = wonGold + event.rewards.front().amount}});
    EXPECT_FALSE(shown->isVideoAllowed());
}

} // namespace
