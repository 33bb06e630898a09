// A new player's road, played with real touches from the game's very first start: the first lesson, the levels one
// after the other from the map, the magic box after the level that introduces it, the jewel from its crate and its
// tutorial on the jewel screen, and the hammer and the power charm from their crates to their lessons on the levels
// that introduce them, to the end of the last of these. Nothing of the profile is set by hand.

#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/TutorialConfig.h"
#include "data/levels/Data_Level.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "gui/buttons/UB_Circle.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "level/jewels/ReriravGameButton.h"
#include "level/quest/Manager_Quest.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "map/jewels/PassiveJewelTutorialTest.h"
#include "map/magicbox/MagicBoxTest.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "support/BoosterLesson.h"
#include "support/ChildGame.h"
#include "support/Dialogs.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"
#include "support/MapRoad.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::IsEmpty;
using Box = MagicBoxTest;
using BoxState = E_TUTORIAL_MAGICBOX_STATE;
using Wallet = MagicBoxTest::Wallet;

/// The first visit's logo and fly-over, and the switch to the first level.
constexpr float kFirstVisitSeconds = 12.0f;
/// The magic-box step of the first win's screen: its bubble after 2 s, its hand after 4 s.
constexpr float kWinScreenHandSeconds = 5.0f;
/// The companion's reveal of a booster, after the crate's opening and flash.
constexpr float kCompanionSeconds = 12.0f;

// The levels that a new player meets on the road, counted from 0, as the sample content places them.
constexpr int kLessonLevels[] = {0, 2, 12};

/// Where the road ends: the end of the level that introduces the last booster.
int lastLevel()
{
    return Data_GameConfig::getInstance()->getTutorialJewelActiveSpawnPower().introduceLevel;
}

/// The booster tutorials, in the order of their levels.
struct Booster {
    E_CRATE_REWARD_TYPE tutorial;
    /// What the companion presents when the booster's crate opens.
    E_MAGIC_BOX_REWARD presented;
    const char* name;
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& (Data_GameConfig::*config)() const;

    const S_CFG_TUTORIAL_JEWEL_ACTIVE& lesson() const { return (Data_GameConfig::getInstance()->*config)(); }
};

const Booster kBoosters[] = {
    {E_CRATE_REWARD_TYPE::eTutorialHammer, E_MAGIC_BOX_REWARD::eHammer, "hammer",
     &Data_GameConfig::getTutorialJewelActiveHammer},
    {E_CRATE_REWARD_TYPE::eTutorialSpawnPower, E_MAGIC_BOX_REWARD::eSpawnPower, "power_charm",
     &Data_GameConfig::getTutorialJewelActiveSpawnPower},
};

/// The booster whose crate stands beside that level, which opens it; null for none.
const Booster* boosterWhoseCrateOpensAfter(int level)
{
    for (const Booster& booster : kBoosters) {
        if (booster.lesson().introduceLevel == level + 1)
            return &booster;
    }
    return nullptr;
}

const Booster* boosterIntroducedOn(int level)
{
    for (const Booster& booster : kBoosters) {
        if (booster.lesson().introduceLevel == level)
            return &booster;
    }
    return nullptr;
}

/// The greedy test player's choices with this seed win every level of the road: from the eleventh on, the levels ask
/// for more than sliding at random.
constexpr std::uint32_t kWinningSeed = 3;

// What the road's phase leaves for the test that starts it.
constexpr const char* kClockNote = "clock";
constexpr const char* kStarsNote = "stars-";
constexpr const char* kGoldNote = "gold";
constexpr const char* kDiamondsNote = "diamonds";
constexpr const char* kTokensNote = "tokens";
constexpr const char* kHammersNote = "hammers";
constexpr const char* kPowerTilesNote = "power-tiles";

class NewPlayerRoadTest : public PassiveJewelTutorialTest {
protected:
    void SetUp() override
    {
        setWindowForHeight(kDesktopWindowHeight);
        picturePrefix = "road_jewel_";
    }

    static void shootRoad(const std::string& step) { saveScreenshot("road_" + step); }

    // What the player owns, as the rules say it changes on the way.

    /// Gold and tokens of a won level: its gold, and a token for a first three-star result on a level that gives
    /// tokens.
    void expectTheWinsEarnings(int level, const Wallet& before, E_MAP_ITEM_STATE storedBefore)
    {
        const Manager_Quest& quest = *cmain().managerLevel->managerQuest;
        _expected.gold += quest.getWinItems().softCurrency;
        const bool newThreeStars =
            quest.getStars() == E_MAP_ITEM_STATE::eThreeStars && storedBefore != E_MAP_ITEM_STATE::eThreeStars;
        // Tokens come from the level before the one that introduces the magic box on.
        const int firstTokenLevel = Data_GameConfig::getInstance()->getTutorialMagicbox().introduceLevel - 1;
        if (newThreeStars && level >= firstTokenLevel)
            ++_expected.tokens;
        const Wallet now = Wallet::now();
        EXPECT_EQ(now.gold, _expected.gold) << "level " << level;
        EXPECT_EQ(now.tokens, _expected.tokens) << "level " << level;
        EXPECT_EQ(now.diamonds, before.diamonds) << "level " << level;
        _stars.push_back(quest.getStars());
    }

    void expectTheLedger(const std::string& where) const
    {
        const Wallet now = Wallet::now();
        EXPECT_EQ(now.gold, _expected.gold) << where;
        EXPECT_EQ(now.diamonds, _expected.diamonds) << where;
        EXPECT_EQ(now.tokens, _expected.tokens) << where;
        EXPECT_EQ(now.hammers, _expected.hammers) << where;
        EXPECT_EQ(now.powerTiles, _expected.powerTiles) << where;
    }

    // The road's stretches.

    /// From the game's own first scene, the map flies over under the logo and the first level starts by itself.
    void startForTheFirstTime()
    {
        startGame();
        ASSERT_NE(map(), nullptr) << "the first scene is the map";
        EXPECT_FALSE(data().wasGamePlayedBefore());
        const S_CFG_EXCHANGE_AND_CURRENCY& initial = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
        _expected = Wallet::now();
        EXPECT_EQ(_expected.gold, initial.InitialSoftCurrency);
        EXPECT_EQ(_expected.diamonds, initial.InitialHardCurrency);
        EXPECT_EQ(_expected.tokens, initial.InitialRareCurrency);
        advance(MapTest::kEntrySeconds);
        shootRoad("00_first_start");
        bool prompted = false;
        ASSERT_TRUE(advanceUntil(
            [&] {
                prompted = prompted || support::topDialog() != nullptr;
                return LevelTest::levelScreen() != nullptr;
            },
            kFirstVisitSeconds))
            << "the first level did not start by itself";
        EXPECT_FALSE(prompted) << "the first visit offers nothing";
    }

    /// Plays the level on screen to its win, following its lesson if it has one, and checks what it earned.
    void winTheLevel(int level)
    {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_NE(LevelTest::levelScreen(), nullptr);
        ASSERT_EQ(cmain().managerLevel->getCurrentLevel()->getLevel(), level);
        const Wallet before = Wallet::now();
        const E_MAP_ITEM_STATE storedBefore = data().getStateForLevel(World::eMap, level).state;

        if (const Booster* booster = boosterIntroducedOn(level)) {
            ASSERT_TRUE(advanceUntil([] { return cmain().managerLevel->managerMiniTutorials != nullptr; }));
            ASSERT_NO_FATAL_FAILURE(
                BoosterLesson(booster->lesson(), std::string("road_") + booster->name + "_lesson").follow());
            ++(booster->lesson().bonusType == E_BONUS_TYPE::eHammer ? _expected.hammers : _expected.powerTiles);
            EXPECT_EQ(tutorials().JewelActive_getTutorialState(booster->tutorial),
                      E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone);
        }

        // A booster's button comes with its lesson's level.
        std::set<E_BONUS_TYPE> buttons;
        for (const ReriravGameButton* button : LevelTest::levelScreen()->getBoosterButtons())
            buttons.insert(button->getType());
        std::set<E_BONUS_TYPE> introduced;
        for (const Booster& booster : kBoosters) {
            if (booster.lesson().introduceLevel <= level)
                introduced.insert(booster.lesson().bonusType);
        }
        EXPECT_EQ(buttons, introduced);

        std::set<E_MINI_TUTORIAL_TYPE> lessonSteps;
        LevelPlayer player(kWinningSeed, LevelPlayer::Style::eGreedy);
        player.onFrame = [&](E_GAME_STATE_TYPE) {
            const Manager_MiniTutorials* lessons = cmain().managerLevel->managerMiniTutorials.get();
            if (lessons && lessons->isTutorialRunning())
                lessonSteps.insert(lessons->getRunningType());
        };
        const LevelPlayer::Result played = player.playToOutcome();
        EXPECT_THAT(played.faults, IsEmpty());
        ASSERT_EQ(played.outcome, E_QUEST_STATE::eWon);
        const bool lesson = std::ranges::find(kLessonLevels, level) != std::end(kLessonLevels);
        EXPECT_EQ(!lessonSteps.empty(), lesson) << "a lesson runs on the levels that teach, and only there";
        ASSERT_NO_FATAL_FAILURE(expectTheWinsEarnings(level, before, storedBefore));
    }

    /// The won screen of the level that introduces the magic box shows no button; after a while its hand points
    /// beside the panel, and a tap there leaves for the map.
    void leaveTheMagicBoxWinScreen()
    {
        auto* won = waitForDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose, MapRoad::kLevelSwitchSeconds);
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eWinScreen);
        ASSERT_TRUE(advanceUntil([won] { return won->getTutorialHand() != nullptr; }, kWinScreenHandSeconds));
        advance(kDialogSettleSeconds);
        EXPECT_FALSE(won->getExitButton()->isVisible() && won->getExitButton()->getParent()->isVisible());
        shootRoad("magic_box_win_screen");
        const Node* hand = won->getTutorialHand();
        tap(hand->getParent()->convertToWorldSpace(hand->getPosition()));
        ASSERT_NE(MapRoad::tapThroughToTheMap(), nullptr);
        advance(MapTest::kEntrySeconds);
    }

    /// The map points at its magic-box button; the box gives its tutorial's spin, and its map button leads back.
    void followTheMagicBoxTutorial()
    {
        Scene_Map* shown = map();
        ASSERT_NE(shown, nullptr);
        shootRoad("magic_box_on_the_map");
        const bool tokenGiven = data().getRareCurrency() == 0;
        Scene_MagicBox* box = Box::followTheMapsHand(shown);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eSecondSpin);
        if (tokenGiven)
            ++_expected.tokens;
        ASSERT_NO_FATAL_FAILURE(expectTheLedger("on the box"));
        shootRoad("magic_box_first_step");

        tap(box->getButtonSpinn());
        auto* rewards = waitForDialog<Dialog_RewardScreen>(E_DIALOG_TYPE::eRewardScreen, Box::kOpeningSeconds);
        ASSERT_NE(rewards, nullptr);
        const Wallet spun = _expected.after(rewards->getRewards(), /*paid=*/1);
        _expected.gold = spun.gold;
        _expected.diamonds = spun.diamonds;
        _expected.tokens = spun.tokens;
        _expected.hammers = spun.hammers;
        _expected.powerTiles = spun.powerTiles;
        ASSERT_NO_FATAL_FAILURE(expectTheLedger("after the spin"));
        shootRoad("magic_box_rewards");
        ASSERT_TRUE(Box::closeRewardScreen());
        EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eDone);
        ASSERT_NE(Box::leaveForTheMap(box), nullptr);
    }

    /// The crate beside the won level opens by itself, and the companion hands over the tutorial's jewel.
    void followThePassiveJewelTutorial()
    {
        Scene_Map* shown = map();
        ASSERT_NE(shown, nullptr);
        const Wallet before = Wallet::now();
        ASSERT_TRUE(
            advanceUntil([&] { return shown->getRewardAnimation() && shown->getRewardAnimation()->isRevealed(); },
                         kCompanionSeconds))
            << "the companion did not show the jewel";
        // The player reads what the companion says before he taps.
        advance(kDialogSettleSeconds);
        shootRoad("jewel_from_its_crate");
        ASSERT_NO_FATAL_FAILURE(openTheCrate(shown));
        const int given = tutorialJewel()->getJewelLevel();
        ASSERT_NO_FATAL_FAILURE(playTheTutorialOn());
        EXPECT_EQ(tutorialState(), Passive::eDone);
        EXPECT_EQ(tutorialJewel()->getJewelLevel(), given + 1);
        EXPECT_EQ(Wallet::now().diamonds, before.diamonds) << "the tutorial's upgrade is free";
        ASSERT_NO_FATAL_FAILURE(expectTheLedger("after the jewel's tutorial"));
    }

    /// The crate beside the won level opens by itself, the companion shows the booster, and a tap leads to the start
    /// screen of the level that introduces it.
    void openTheBoostersCrate(const Booster& booster)
    {
        const Scene_Map* shown = map();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(
            advanceUntil([&] { return shown->getRewardAnimation() && shown->getRewardAnimation()->isRevealed(); },
                         kCompanionSeconds))
            << "the companion did not show the " << booster.name;
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(booster.tutorial), E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap);
        // The booster itself, without an amount: the crate gives nothing yet.
        EXPECT_EQ(shown->getRewardAnimation()->getReward().type, booster.presented);
        EXPECT_EQ(shown->getRewardAnimation()->getReward().amount, 0);
        EXPECT_FALSE(shown->getButtonSettings()->isEnabled()) << "the map's buttons wait";
        advance(kDialogSettleSeconds);
        shootRoad(std::string(booster.name) + "_from_its_crate");
        tap(Vec2(winSize().width / 2, winSize().height / 3));
        ASSERT_NO_FATAL_FAILURE(expectTheLedger(std::string("after the ") + booster.name + "'s crate"));
    }

    /// Taps Play on the start screen that the map has opened for the level, or, when none is due, on the level's
    /// button first.
    void startTheLevel(int level, bool offerDue)
    {
        const bool offered = waitForDialog(E_DIALOG_TYPE::eInfoWinLoose, MapRoad::kWalkAndInfoSeconds) != nullptr;
        EXPECT_EQ(offered, offerDue) << "the start screen of level " << level;
        if (!offered) {
            tap(levelButton(level));
            ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eInfoWinLoose, MapRoad::kWalkAndInfoSeconds), nullptr);
        }
        EXPECT_EQ(cmain().managerLevel->getCurrentLevel()->getLevel(), level);
        shootRoad("start_screen_of_level_" + std::to_string(level + 1));
        // The start screen of a booster's lesson costs no life.
        const auto* info = support::topDialog<Dialog_InfoWinLoose>();
        ASSERT_NE(info, nullptr);
        const bool costsALife = info->getPlayButtonKind() == E_BUTTON_ENERGY::eWithEnergy;
        EXPECT_EQ(costsALife, boosterIntroducedOn(level) == nullptr) << "level " << level;
        if (!costsALife) {
            // The lesson's start screen waits for Play alone.
            pressBack();
            advance(kDialogSettleSeconds);
            ASSERT_EQ(support::topDialog(), info) << "the back key closed the start screen of the lesson";
        }
        if (costsALife && data().getLives() == 0) {
            ASSERT_NO_FATAL_FAILURE(getALife());
        }
        ASSERT_TRUE(MapRoad::playFromTheStartScreen());
    }

    /// Play without a life offers lives instead of the level. The first time the game gives a full set, which the
    /// player takes with a tap; later he puts the game away until a life has come back, which closes the offer, and
    /// the start screen is his again.
    void getALife()
    {
        tap(topDialog<Dialog_InfoWinLoose>()->getPlayButton());
        if (!_firstLivesGiven) {
            auto* gift = waitForDialog(E_DIALOG_TYPE::eFirstLostAllLives, kDialogSeconds);
            ASSERT_NE(gift, nullptr) << "no gift of lives the first time that they ran out";
            shootRoad("first_lost_all_lives");
            tap(winSize().center());
            ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eRewardScreen, kDialogSeconds), nullptr);
            EXPECT_EQ(data().getLives(), Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().LivesMax);
            shootRoad("first_lost_all_lives_rewards");
            ASSERT_NO_FATAL_FAILURE(tapAwayTheRewardScreens());
            _firstLivesGiven = true;
        } else {
            ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eRefillLives, kDialogSeconds), nullptr);
            if (!std::exchange(_refillShown, true))
                shootRoad("refill_lives");
            stayInBackground(std::chrono::seconds(Data_GameConfig::getInstance()->getCFGTimes().LiveReplenishSeconds));
        }
        ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eInfoWinLoose, kDialogSeconds), nullptr)
            << "the start screen did not come back";
        EXPECT_EQ(support::dialogs()->getDialogCount(), 1u);
        EXPECT_GT(data().getLives(), 0);
    }

    /// Taps the reward screens on top until another dialog is.
    static void tapAwayTheRewardScreens()
    {
        constexpr int kMostTaps = 10;
        constexpr float kBetweenTaps = 1.5f;
        for (int taps = 0; taps < kMostTaps && support::topDialog<Dialog_RewardScreen>(); ++taps) {
            tap(winSize().center());
            advance(kBetweenTaps);
        }
        ASSERT_EQ(support::topDialog<Dialog_RewardScreen>(), nullptr);
    }

    /// From a won level to the start of the next, through whatever the map has for the player between them.
    void goOnFrom(int level)
    {
        // The won screen's exit button asks the map for the next level's start screen after the walk; the way out of
        // the magic box's first step is a tap beside the screen, which does not.
        const bool offerDue = level != tutorialsMagicBoxLevel();
        if (level == tutorialsMagicBoxLevel()) {
            ASSERT_NO_FATAL_FAILURE(leaveTheMagicBoxWinScreen());
            ASSERT_NO_FATAL_FAILURE(followTheMagicBoxTutorial());
        } else {
            if (level == 0) {
                ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eInfoWinLoose, MapRoad::kLevelSwitchSeconds), nullptr);
                shootRoad("first_win");
            }
            ASSERT_NE(MapRoad::leaveWonLevel(), nullptr);
            advance(MapTest::kEntrySeconds);
        }
        if (level + 1 == tutorial().introduceLevel) {
            ASSERT_NO_FATAL_FAILURE(followThePassiveJewelTutorial());
        }
        if (const Booster* booster = boosterWhoseCrateOpensAfter(level)) {
            ASSERT_NO_FATAL_FAILURE(openTheBoostersCrate(*booster));
        }
        ASSERT_NO_FATAL_FAILURE(startTheLevel(level + 1, offerDue));
    }

    /// The won level whose screen runs the magic box's first step.
    static int tutorialsMagicBoxLevel()
    {
        return Data_GameConfig::getInstance()->getTutorialMagicbox().introduceLevel - 1;
    }

    Wallet _expected;
    std::vector<E_MAP_ITEM_STATE> _stars;
    bool _firstLivesGiven = false;
    bool _refillShown = false;
};

/// The road in a process of its own, so that the test that starts it can open the game again on the saved profile.
class NewPlayerRoadPhase : public NewPlayerRoadTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of the new player's road, which starts it";
        NewPlayerRoadTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }

    void noteTheEnd() const
    {
        ChildGame::note(kClockNote, Clock::now());
        for (int level = 0; level <= lastLevel(); ++level)
            ChildGame::note(kStarsNote + std::to_string(level),
                            static_cast<int>(_stars[static_cast<std::size_t>(level)]));
        ChildGame::note(kGoldNote, _expected.gold);
        ChildGame::note(kDiamondsNote, _expected.diamonds);
        ChildGame::note(kTokensNote, _expected.tokens);
        ChildGame::note(kHammersNote, _expected.hammers);
        ChildGame::note(kPowerTilesNote, _expected.powerTiles);
    }
};

TEST_F(NewPlayerRoadPhase, FromTheFirstStartToTheEndOfTheLastBoostersLevel)
{
    ASSERT_NO_FATAL_FAILURE(startForTheFirstTime());
    for (int level = 0; level <= lastLevel(); ++level) {
        ASSERT_NO_FATAL_FAILURE(winTheLevel(level));
        if (level < lastLevel()) {
            ASSERT_NO_FATAL_FAILURE(goOnFrom(level));
        }
    }
    ASSERT_NE(MapRoad::leaveWonLevel(), nullptr);
    advance(MapRoad::kWalkAndInfoSeconds);
    shootRoad("end");
    EXPECT_TRUE(_firstLivesGiven);
    EXPECT_TRUE(_refillShown) << "the lives never ran out again after the first gift";

    for (int level = 0; level <= lastLevel(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(data().getStateForLevel(World::eMap, level).state, _stars[static_cast<std::size_t>(level)]);
    }
    ASSERT_NO_FATAL_FAILURE(expectTheLedger("at the end"));
    EXPECT_THAT(failSafeLines(), IsEmpty());
    EXPECT_THAT(missingAssets(), IsEmpty());
    noteTheEnd();
}

TEST_F(NewPlayerRoadTest, ANewPlayersRoadThroughTheTutorialsIsInTheProfileAtTheNextStart)
{
    const std::string notes = scratchFolder() + "phase-notes.txt";
    ASSERT_TRUE(
        ChildGame::run("NewPlayerRoadPhase.FromTheFirstStartToTheEndOfTheLastBoostersLevel", saveFolder(), notes));
    const auto noted = [&](const std::string& key) { return ChildGame::noted(notes, key); };
    const std::optional<std::int64_t> clock = noted(kClockNote);
    ASSERT_TRUE(clock.has_value());
    setClock(static_cast<std::time_t>(*clock));

    startGame();
    ASSERT_NE(map(), nullptr);
    advance(MapTest::kEntrySeconds);
    EXPECT_EQ(data().getLastLevelOpened(World::eMap).level, lastLevel() + 1);
    for (int level = 0; level <= lastLevel(); ++level) {
        SCOPED_TRACE(level);
        const std::optional<std::int64_t> stars = noted(kStarsNote + std::to_string(level));
        ASSERT_TRUE(stars.has_value());
        const E_MAP_ITEM_STATE stored = data().getStateForLevel(World::eMap, level).state;
        EXPECT_EQ(static_cast<int>(stored), *stars);
        EXPECT_EQ(static_cast<int>(levelButton(level)->getStars().size()),
                  EnumTranslators::E_MAP_ITEM_STATEToStarCount(stored));
    }
    const Wallet now = Wallet::now();
    EXPECT_EQ(now.gold, noted(kGoldNote));
    EXPECT_EQ(now.diamonds, noted(kDiamondsNote));
    EXPECT_EQ(now.tokens, noted(kTokensNote));
    EXPECT_EQ(now.hammers, noted(kHammersNote));
    EXPECT_EQ(now.powerTiles, noted(kPowerTilesNote));
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eDone);
    EXPECT_EQ(tutorials().JewelPaasive_getTutorialState(), Passive::eDone);
    for (const Booster& booster : kBoosters)
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(booster.tutorial), E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone);
    EXPECT_THAT(missingAssets(), IsEmpty());
    shootRoad("next_start");
}

} // namespace
} // namespace game
