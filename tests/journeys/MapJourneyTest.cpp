// The world map played as a whole, with real taps and drags on the real screens: a new player's first levels and a
// restart, a crate granted once also when the game is killed during its opening, the entry after the fortieth
// level, the parallel worlds and back, and the nightly challenge and the gold mine across midnight.

#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/Rewards.h"
#include "data/levels/Data_Level.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/worlds/Dialog_NewWorldInfo.h"
#include "dialogs/worlds/Dialog_WorldsTransfer.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_WorldTransfer.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/social/PlayerIcon.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "map/MapTest.h"
#include "map/Scene_GoldMineEvent.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/MapChest.h"
#include "map/widgets/MapCountdownButton.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "support/ChildGame.h"
#include "support/MapRoad.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using World = E_LEVEL_WORLD_TYPE;
using Dialog = E_DIALOG_TYPE;

/// Long enough for one dialog to slide out and the next one in.
constexpr float kSettleSeconds = 1.0f;
/// A level screen comes, or a level ends, within this.
constexpr float kLevelSwitchSeconds = 30.0f;
/// Half of the avatar's walk, when the picture over the switch has gone.
constexpr float kHalfWalkSeconds = 0.75f;
/// From the map's arrival to the end of the walk and the next level's start screen.
constexpr float kWalkAndInfoSeconds = 4.0f;
/// The chest's fade-in and opening, the white flash and the companion's reveal take less than this.
constexpr float kCrateRevealSeconds = 8.0f;
/// Every prompt of an entry has come after this.
constexpr float kEntryPromptsSeconds = 8.0f;
/// The logo of the first visit is well up after this.
constexpr float kLogoUpSeconds = 3.0f;
/// The first visit's logo and fly-over, and the switch to the first level.
constexpr float kFirstVisitSeconds = 12.0f;
/// The game keeps the avatar this far left of its level's button.
constexpr float kAvatarGap = 15.0f;
constexpr int kNewPlayerLevels = 3;
/// The main map's last level before the forest's gate, counted from 0.
constexpr int kLastLevelBeforeTheForest = 39;
/// The greedy player's choices with this seed win that level; with most others he runs out of moves.
constexpr std::uint32_t kFortiethLevelSeed = 5;
/// The flight to a gate, the white fade and the switch.
constexpr float kTravelSeconds = 3.0f;
/// The map's input goes off this long after the travel button.
constexpr float kInputOffAfterSeconds = 0.15f;
/// The white fade before the travel is half way in after this many frames.
constexpr int kHalfWhiteFrames = 24;
/// Wednesday, 15 January 2020, 23:58 in the tests' time zone: the night's challenge is on.
constexpr std::time_t kBeforeMidnight = EngineTest::kStartTime + std::chrono::seconds(11h + 58min).count();
/// The clock goes to this much before midnight, and frames take it across.
constexpr auto kLastSecondsOfTheDay = 2s;
constexpr float kAcrossMidnightSeconds = 5.0f;
/// A run of the gold mine that starts just after midnight has more than this left: it lasts until the next one.
constexpr std::chrono::seconds kNextRunAtLeast = 23h;

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

Scene_Game* levelScreen()
{
    return dynamic_cast<Scene_Game*>(GameTest::screen());
}

Manager_PopupDialogs* dialogs()
{
    return GameTest::screen() ? GameTest::screen()->getPopupManager() : nullptr;
}

std::optional<Dialog> topDialog()
{
    const Dialog_BasicPopupDuv* top = dialogs() ? dialogs()->getCurrentDialog() : nullptr;
    return top ? std::optional(top->getDialogType()) : std::nullopt;
}

/// Waits until a dialog of that type has slid in on top. Null when it did not.
template <class Kind = Dialog_BasicPopupDuv>
Kind* waitForDialog(Dialog type, float seconds = kLevelSwitchSeconds)
{
    const bool shown = EngineTest::advanceUntil(
        [type] {
            const Dialog_BasicPopupDuv* top = dialogs() ? dialogs()->getCurrentDialog() : nullptr;
            return top && top->getDialogType() == type && top->getIsActive();
        },
        seconds);
    if (!shown)
        return nullptr;
    EngineTest::advance(kSettleSeconds);
    return dynamic_cast<Kind*>(dialogs()->getCurrentDialog());
}

/// Lets that time pass and tells which dialogs came on top, in their order, each once.
std::vector<Dialog> dialogsOpenedWithin(float seconds)
{
    std::vector<Dialog> seen;
    for (float passed = 0.0f; passed < seconds; passed += EngineTest::kFrameSeconds) {
        EngineTest::step();
        const std::optional<Dialog> top = topDialog();
        if (top && std::ranges::find(seen, *top) == seen.end())
            seen.push_back(*top);
    }
    return seen;
}

/// Where the avatar stands beside a level's button.
Vec2 standingAt(const Scene_Map* shown, int level)
{
    const MapButton* button = shown->getLevelButtons()[static_cast<std::size_t>(level)];
    const PlayerIcon* avatar = shown->getPlayerIcon();
    return {button->getPositionX() - widthOf(avatar) * avatar->getScale() - kAvatarGap, button->getPositionY()};
}

int storedStars(int level)
{
    return EnumTranslators::E_MAP_ITEM_STATEToStarCount(data().getStateForLevel(World::eMap, level).state);
}

const Data_Level* levelBeingOffered()
{
    return CMain::getInstance()->managerLevel->getCurrentLevel();
}

/// The first crate of the main map that holds gold.
const S_CRATE& firstGoldCrate()
{
    for (const auto& [level, crate] : LogicManager::getInstance()->mapChests->getMapCrates(World::eMap)) {
        if (crate->reward == E_CRATE_REWARD_TYPE::eGold)
            return *crate;
    }
    ADD_FAILURE() << "the main map has no gold crate";
    static const S_CRATE kNone;
    return kNone;
}

MapChest* chestAt(const Scene_Map* shown, int level)
{
    for (const RefPtr<MapChest>& chest : shown->getMapChests()) {
        if (chest->getCrate()->level == level)
            return chest;
    }
    return nullptr;
}

bool isCrateOpened(const S_CRATE& crate)
{
    return LogicManager::getInstance()->mapChests->getIsCrateOpened(World::eMap, crate.crateId);
}

/// The labels that stand on the scene itself, outside its menus and its map.
std::vector<const Label*> labelsOn(const Scene_Map* shown)
{
    std::vector<const Label*> labels;
    for (const RefPtr<Node>& child : shown->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            labels.push_back(label);
    }
    return labels;
}

bool isWhiteShowing(const Scene_Map* shown)
{
    return std::ranges::any_of(shown->getChildren(), [](const RefPtr<Node>& child) {
        const auto* layer = dynamic_cast<const LayerColor*>(child.get());
        return layer && layer->isVisible() && layer->getColor() == kWhite && layer->getOpacity() > 0;
    });
}

/// A button of the top bar that has not left it.
bool isOnTheMap(const MenuItem* button)
{
    return button && button->getParent() && button->isVisible();
}

/// A count-down is refreshed once a second, so it may be a second behind.
bool showsTimeLeft(const std::string& text, long seconds)
{
    return text == GlobalMethods::convertTimeToDisplayString(seconds) ||
           text == GlobalMethods::convertTimeToDisplayString(seconds + 1);
}

long goldMineTimeLeft()
{
    return static_cast<long>(LogicManager::getInstance()->specialEvents->getEventsTimer(SPECIAL_EVENT_ID::eGoldMine));
}

std::string countdownOf(const MenuItem* button)
{
    const auto* countdown = dynamic_cast<const MapCountdownButton*>(button);
    return countdown && countdown->getTimeLabel() ? countdown->getTimeLabel()->getString() : "";
}

// What a phase notes for the test that starts it.
constexpr const char* kClockNote = "clock";
constexpr const char* kLivesNote = "lives";
constexpr const char* kGoldNote = "gold";

class MapJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    std::string notesFile() const { return scratchFolder() + "phase-notes.txt"; }

    /// The game started with the push prompt answered, as startOnMap() starts it, for a profile that needs the
    /// configuration.
    void startWithThePromptAnswered()
    {
        startGame();
        GlobalSettings::getInstance()->pushOptIn = true;
        GlobalSettings::getInstance()->pushAskedByUser = true;
    }

    /// On the main map with the gold crate's level open and its crate closed.
    Scene_Map* startBeforeTheGoldCrate()
    {
        startWithThePromptAnswered();
        applyProfile({.passed = {{World::eMap, firstGoldCrate().level}}});
        return enterMap(World::eMap);
    }

    /// In a phase: what the next start needs to know of the game as the phase leaves it.
    static void noteTheEnd()
    {
        ChildGame::note(kClockNote, Clock::now());
        ChildGame::note(kLivesNote, data().getLives());
    }

    /// Sets the clock to where the phase left it, as a start right after the phase would find it.
    void continueTheClock() const
    {
        const std::optional<std::int64_t> clock = noted(kClockNote);
        ASSERT_TRUE(clock.has_value());
        setClock(static_cast<std::time_t>(*clock));
    }

    std::optional<std::int64_t> noted(const char* key) const { return ChildGame::noted(notesFile(), key); }

    static void shoot(const std::string& step) { saveScreenshot("journey_" + step); }

    static void winLevel(std::uint32_t seed = kDefaultSeed) { MapRoad::winLevel(seed); }
    static Scene_Map* leaveWonLevel() { return MapRoad::leaveWonLevel(); }
    static bool playFromTheMap(int level) { return MapRoad::playFromTheMap(level); }

    /// What the map did between the travel button and the switch to the parallel world.
    struct Flight {
        bool inputStayedOff = true;
        bool moved = false;
        bool whitened = false;
    };

    /// Steps through a flight to a gate until the map has left the stage, taking a picture of the white fade.
    static Flight watchTheFlight(const Scene_Map* flying, Vec2 start)
    {
        Flight flight;
        advance(kInputOffAfterSeconds);
        int whiteFrames = 0;
        for (float flown = kInputOffAfterSeconds; map() == flying && flown < kTravelSeconds + kSettleSeconds;
             flown += kFrameSeconds) {
            flight.inputStayedOff = flight.inputStayedOff && !flying->getTopMenu()->isEnabled();
            flight.moved = flight.moved || flying->getScrollLayer()->getVirtualPosition() != start;
            if (isWhiteShowing(flying)) {
                flight.whitened = true;
                if (++whiteFrames == kHalfWhiteFrames)
                    shoot("forest_gate_white_fade");
            }
            step();
        }
        return flight;
    }

    /// Waits for the map of that world to be on screen and past its entry.
    static Scene_Map* waitForMapOf(World world)
    {
        if (!advanceUntil([world] { return map() && map()->getWorldType() == world; }, kSwitchSeconds))
            return nullptr;
        advance(kEntrySeconds);
        return map();
    }
};

/// A phase of a journey that needs a process of its own; it runs only when a journey starts it.
class MapJourneyPhase : public MapJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a map journey, which starts it";
        MapJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

// A new player.

TEST_F(MapJourneyPhase, ANewPlayerPlaysTheFirstThreeLevels)
{
    startGame();
    Scene_Map* first = map();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getLevelButtons().empty());
    const float startY = first->getScrollLayer()->getVirtualPosition().y;
    advance(kLogoUpSeconds);
    EXPECT_NE(first->getScrollLayer()->getVirtualPosition().y, startY) << "the map flies over";
    shoot("new_player_logo_over_the_map");
    ASSERT_TRUE(advanceUntil([] { return levelScreen() != nullptr; }, kFirstVisitSeconds));

    for (int level = 0; level < kNewPlayerLevels; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(winLevel());
        Scene_Map* back = leaveWonLevel();
        ASSERT_NE(back, nullptr);
        const Vec2 from = standingAt(back, level);
        const Vec2 to = standingAt(back, level + 1);
        EXPECT_TRUE(advanceUntil(
            [&] {
                const Vec2 at = back->getPlayerIcon()->getPosition();
                return at != from && at != to;
            },
            kWalkAndInfoSeconds))
            << "the avatar walks from the won level to the next";
        advance(kHalfWalkSeconds);
        shoot("new_player_walk_to_level_" + std::to_string(level + 2));
        auto* info = waitForDialog<Dialog_InfoWinLoose>(Dialog::eInfoWinLoose, kWalkAndInfoSeconds);
        ASSERT_NE(info, nullptr) << "the next level's start screen opens after the walk";
        EXPECT_EQ(info->getMode(), E_WIN_LOOSE_TYPE::eInfo);
        EXPECT_EQ(levelBeingOffered()->getLevel(), level + 1);
        EXPECT_EQ(back->getPlayerIcon()->getPosition(), to);
        EXPECT_GT(storedStars(level), 0);
        shoot("new_player_start_screen_of_level_" + std::to_string(level + 2));
        if (level + 1 < kNewPlayerLevels) {
            tap(info->getPlayButton());
            ASSERT_TRUE(advanceUntil([] { return levelScreen() != nullptr; }, kLevelSwitchSeconds));
        }
    }
    noteTheEnd();
}

TEST_F(MapJourneyTest, ANewPlayersFirstLevelsAreOnTheMapAfterARestartWithoutAWalk)
{
    ASSERT_TRUE(ChildGame::run("MapJourneyPhase.ANewPlayerPlaysTheFirstThreeLevels", saveFolder(), notesFile()));
    ASSERT_NO_FATAL_FAILURE(continueTheClock());

    startGame();
    ASSERT_NE(map(), nullptr);
    advance(kEntrySeconds);
    Scene_Map* shown = map();
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
    EXPECT_EQ(data().getLives(), noted(kLivesNote)) << "a restart costs no life";
    const int reached = data().getLastLevelOpened(World::eMap).level;
    ASSERT_EQ(reached, kNewPlayerLevels);
    const Vec2 standing = standingAt(shown, reached);
    EXPECT_EQ(shown->getPlayerIcon()->getPosition(), standing);
    for (int level = 0; level < reached; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(storedStars(level), 0);
        EXPECT_EQ(static_cast<int>(levelButton(level)->getStars().size()), storedStars(level));
    }
    EXPECT_TRUE(levelButton(reached)->getStars().empty());
    EXPECT_NE(levelButton(reached)->getFlare(), nullptr);

    EXPECT_THAT(dialogsOpenedWithin(kWalkAndInfoSeconds), IsEmpty());
    EXPECT_EQ(shown->getPlayerIcon()->getPosition(), standing) << "no walk again";
    shoot("new_player_after_a_restart");
}

// A crate.

TEST_F(MapJourneyTest, ACrateBesideAWonLevelIsGrantedOnce)
{
    Scene_Map* before = startBeforeTheGoldCrate();
    ASSERT_NE(before, nullptr);
    const S_CRATE& crate = firstGoldCrate();
    ASSERT_NE(chestAt(before, crate.level), nullptr);
    shoot("crate_closed_beside_its_level");
    ASSERT_TRUE(playFromTheMap(crate.level));
    ASSERT_NO_FATAL_FAILURE(winLevel());

    Scene_Map* shown = leaveWonLevel();
    ASSERT_NE(shown, nullptr);
    const int gold = data().getSoftCurrency();
    MapChest* chest = chestAt(shown, crate.level);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return chest->getState() == E_MAP_CRATE_STATE::eOpening; }, kWalkAndInfoSeconds));
    EXPECT_EQ(data().getSoftCurrency(), gold);
    advance(kSettleSeconds);
    shoot("crate_opening");
    ASSERT_TRUE(advanceUntil([&] { return shown->getRewardAnimation() && shown->getRewardAnimation()->isRevealed(); },
                             kCrateRevealSeconds));
    EXPECT_EQ(data().getSoftCurrency(), gold + crate.rewardAmount);
    EXPECT_TRUE(isCrateOpened(crate));
    advance(kSettleSeconds);
    shoot("crate_reward_presented");

    // A tap anywhere sends the companion away, and gold brings the map back, without the crate.
    tap(winSize().center());
    Scene_Map* again = waitForMapOf(World::eMap);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, shown);
    EXPECT_EQ(chestAt(again, crate.level), nullptr);
    EXPECT_EQ(data().getSoftCurrency(), gold + crate.rewardAmount);

    again = enterMap(World::eMap);
    ASSERT_NE(again, nullptr);
    advance(kWalkAndInfoSeconds);
    EXPECT_EQ(chestAt(again, crate.level), nullptr);
    EXPECT_EQ(again->getRewardAnimation(), nullptr);
    EXPECT_EQ(data().getSoftCurrency(), gold + crate.rewardAmount) << "granted once";
}

TEST_F(MapJourneyPhase, TheGameIsKilledWhileACrateOpens)
{
    ASSERT_NE(startBeforeTheGoldCrate(), nullptr);
    const S_CRATE& crate = firstGoldCrate();
    ASSERT_TRUE(playFromTheMap(crate.level));
    ASSERT_NO_FATAL_FAILURE(winLevel());
    Scene_Map* shown = leaveWonLevel();
    ASSERT_NE(shown, nullptr);
    MapChest* chest = chestAt(shown, crate.level);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return chest->getState() == E_MAP_CRATE_STATE::eOpening; }, kWalkAndInfoSeconds));
    advance(kSettleSeconds);
    ASSERT_EQ(shown->getRewardAnimation(), nullptr) << "killed before the reward";
    ASSERT_FALSE(isCrateOpened(crate));
    ChildGame::note(kGoldNote, data().getSoftCurrency());
    noteTheEnd();
    ChildGame::kill();
}

TEST_F(MapJourneyTest, ACrateWhoseOpeningWasCutShortByAKillIsGrantedUnseenAtTheNextStart)
{
    ASSERT_TRUE(ChildGame::run("MapJourneyPhase.TheGameIsKilledWhileACrateOpens", saveFolder(), notesFile()));
    const std::optional<std::int64_t> gold = noted(kGoldNote);
    const std::optional<std::int64_t> lives = noted(kLivesNote);
    ASSERT_TRUE(gold && lives);
    ASSERT_NO_FATAL_FAILURE(continueTheClock());

    startGame();
    const S_CRATE& crate = firstGoldCrate();
    EXPECT_TRUE(isCrateOpened(crate));
    EXPECT_EQ(data().getSoftCurrency(), *gold + crate.rewardAmount);
    EXPECT_EQ(data().getLives(), *lives) << "a kill on the map costs no life";
    Scene_Map* shown = map();
    ASSERT_NE(shown, nullptr);
    advance(kWalkAndInfoSeconds);
    EXPECT_FALSE(shown->isCrateOpening());
    EXPECT_EQ(chestAt(shown, crate.level), nullptr);
    EXPECT_EQ(shown->getRewardAnimation(), nullptr);
    EXPECT_EQ(data().getSoftCurrency(), *gold + crate.rewardAmount);
    shoot("crate_granted_unseen_after_a_kill");
}

// The entry after the fortieth level.

TEST_F(MapJourneyTest, WinningTheLastLevelBeforeTheForestWalksOnAndAnnouncesTheForestAlone)
{
    ASSERT_NE(startOnMap({.passed = {{World::eMap, kLastLevelBeforeTheForest}}, .worldsAnnounced = false}), nullptr);
    ASSERT_TRUE(playFromTheMap(kLastLevelBeforeTheForest));
    ASSERT_NO_FATAL_FAILURE(winLevel(kFortiethLevelSeed));
    Scene_Map* shown = leaveWonLevel();
    ASSERT_NE(shown, nullptr);

    // The announcement is the one prompt: the next level's start screen, the walk's follow-up, does not cover it
    // nor wait under it.
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), ElementsAre(Dialog::eNewWorldInfo));
    EXPECT_EQ(topDialog(), Dialog::eNewWorldInfo);
    EXPECT_FALSE(shown->getPopupManager()->isDialogStacked(Dialog::eInfoWinLoose));
    EXPECT_EQ(shown->getPlayerIcon()->getPosition(), standingAt(shown, kLastLevelBeforeTheForest + 1));
    shoot("forest_announced_after_the_fortieth_level");

    // Without the travel the map is the player's again, with the new level a tap away.
    pressBack();
    EXPECT_THAT(dialogsOpenedWithin(kSettleSeconds), IsEmpty());
    ASSERT_TRUE(shown->getTopMenu()->isEnabled());
    tap(levelButton(kLastLevelBeforeTheForest + 1));
    ASSERT_NE(waitForDialog<Dialog_InfoWinLoose>(Dialog::eInfoWinLoose, kSettleSeconds), nullptr);
    EXPECT_EQ(levelBeingOffered()->getLevel(), kLastLevelBeforeTheForest + 1);
}

// The parallel worlds.

TEST_F(MapJourneyTest, TheForestIsReachedByItsAnnouncementAndByTheWorldsListAndLeftByTheBackKey)
{
    Scene_Map* main = startOnMap({.passed = {{World::eMap, kLastLevelBeforeTheForest + 1}}, .worldsAnnounced = false});
    ASSERT_NE(main, nullptr);
    const Vec2 place = main->getScrollLayer()->getVirtualPosition();
    auto* announcement = waitForDialog<Dialog_NewWorldInfo>(Dialog::eNewWorldInfo, kWalkAndInfoSeconds);
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->getWorldToShow(), World::eForest);
    shoot("forest_announcement");

    const std::string name = CMain::getTranslation(EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(World::eForest));
    const auto travelAndComeBack = [&](const char* way) {
        SCOPED_TRACE(way);
        Scene_Map* forest = waitForMapOf(World::eForest);
        ASSERT_NE(forest, nullptr);
        EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMapParallelForest);
        const std::vector<const Label*> labels = labelsOn(forest);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels.front()->getString(), name);
        shoot(std::string("forest_entered_") + way);

        pressBack();
        main = waitForMapOf(World::eMap);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(topDialog(), std::nullopt);
        EXPECT_EQ(main->getScrollLayer()->getVirtualPosition(), place);
    };

    tap(announcement->getGoButton());
    const Flight flight = watchTheFlight(main, place);
    EXPECT_TRUE(flight.inputStayedOff) << "the map takes no touch from just after the tap until it has travelled";
    EXPECT_TRUE(flight.moved) << "the map flies to the gate";
    EXPECT_TRUE(flight.whitened);
    travelAndComeBack("through_its_announcement");

    tap(main->getButtonWorlds());
    auto* list = waitForDialog<Dialog_WorldsTransfer>(Dialog::eWorldsTransfer, kSettleSeconds);
    ASSERT_NE(list, nullptr);
    shoot("worlds_list");
    const auto forestItem = std::ranges::find(list->getButtons(), World::eForest, &UB_WorldTransfer::worldType);
    ASSERT_NE(forestItem, list->getButtons().end());
    tap(*forestItem);
    travelAndComeBack("through_the_worlds_list");
}

// The nightly challenge and the gold mine.

TEST_F(MapJourneyTest, AtMidnightTheNightlyButtonLeavesAndTheGoldMineCountsDownItsNextRun)
{
    setClock(kBeforeMidnight);
    startWithThePromptAnswered();
    // The first level that the mine asks for is open.
    applyProfile({.passed = {{World::eMap, Data_GameConfig::getInstance()->getGoldMineEvent().availableFromLevel}}});
    Scene_Map* shown = enterMap(World::eMap);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(isOnTheMap(shown->getButtonNightly()));
    ASSERT_TRUE(isOnTheMap(shown->getButtonGoldMine()));
    EXPECT_TRUE(
        showsTimeLeft(countdownOf(shown->getButtonNightly()), Manager_NightlyLevel::getInstance()->getTimeRemaining()));
    EXPECT_TRUE(showsTimeLeft(countdownOf(shown->getButtonGoldMine()), goldMineTimeLeft()));
    shoot("nightly_and_gold_mine_before_midnight");

    tap(shown->getButtonNightly());
    auto* nightly = waitForDialog<Dialog_InfoWinLoose>(Dialog::eInfoWinLoose, kSettleSeconds);
    ASSERT_NE(nightly, nullptr);
    EXPECT_TRUE(levelBeingOffered()->getIsNightlyLevel());
    EXPECT_EQ(nightly->getPlayButtonKind(), E_BUTTON_ENERGY::eWithoutEnergy) << "the night's level costs no life";
    shoot("nightly_start_screen");
    pressBack();
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), std::nullopt);

    const auto visitTheMine = [&](const char* when) {
        tap(map()->getButtonGoldMine());
        ASSERT_TRUE(
            advanceUntil([] { return dynamic_cast<Scene_GoldMineEvent*>(screen()) != nullptr; }, kSwitchSeconds));
        advance(kEntrySeconds);
        auto* mine = dynamic_cast<Scene_GoldMineEvent*>(screen());
        ASSERT_NE(mine, nullptr);
        EXPECT_TRUE(showsTimeLeft(mine->getTimerLabel()->getString(), goldMineTimeLeft()))
            << mine->getTimerLabel()->getString();
        shoot(std::string("gold_mine_") + when);
        tap(mine->getBackButton());
        ASSERT_NE(waitForMapOf(World::eMap), nullptr);
    };
    visitTheMine("before_midnight");
    shown = map();
    ASSERT_TRUE(isOnTheMap(shown->getButtonNightly()));

    advanceClock(std::chrono::seconds(Manager_NightlyLevel::getInstance()->getTimeRemaining()) - kLastSecondsOfTheDay);
    advance(kAcrossMidnightSeconds);
    EXPECT_FALSE(isOnTheMap(shown->getButtonNightly())) << "the night's level is gone";
    ASSERT_TRUE(isOnTheMap(shown->getButtonGoldMine()));
    const long nextRun = goldMineTimeLeft();
    EXPECT_GT(nextRun, kNextRunAtLeast.count());
    EXPECT_TRUE(showsTimeLeft(countdownOf(shown->getButtonGoldMine()), nextRun))
        << countdownOf(shown->getButtonGoldMine());
    shoot("map_buttons_after_midnight");

    visitTheMine("after_midnight");
    EXPECT_FALSE(isOnTheMap(map()->getButtonNightly()));
    EXPECT_TRUE(isOnTheMap(map()->getButtonGoldMine()));
}

} // namespace
} // namespace game
