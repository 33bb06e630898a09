/*
 * Drives the opening of a map crate on the running game, from a profile that has passed the
 * crate's level to the scene that follows the reward. The tests apply a profile, enter the map and
 * step the clock through dimming, chest, white flash, presentation and dismissing tap, checking
 * balances, owned jewels and tutorial states on the way. The crate table and the profile are
 * shared by the whole game, so balances are read after the profile is applied and any change to a
 * crate has to be undone. The parameterized suite at the end walks the same path for screenshots
 * at two window sizes.
 */
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/constants/ZOrders.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/JewelConfig.h"
#include "data/config/Rewards.h"
#include "data/config/TutorialConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserStateJewel.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/base/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/social/PlayerIcon.h"
#include "level/Manager_Level.h"
#include "map/MapTest.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/MapChest.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"

#include <optional>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;
using Crate = E_CRATE_REWARD_TYPE;
using BoosterState = E_TUTORIAL_JEWEL_ACTIVE_STATE;

// These durations are added up along one opening. Counted from the moment the chest starts to
// open, the flash has begun after 2.1 s, the reward is presented after another 0.75 s, the white
// is gone 1.0 s later, and the companion is revealed within a further 1.7 s. kMoment is the small
// step that carries a check just past such a boundary.
constexpr float kMoment = 0.1f;
constexpr float kOpeningSeconds = 2.0f;
constexpr float kWhiteInSeconds = 0.75f;
constexpr float kWhiteOutSeconds = 1.0f;
constexpr float kRevealSeconds = 1.7f;
constexpr std::uint8_t kNearlyWhite = 200;

// Looks the profile's data up on each call, so a test that loads the profile again in between does
// not work on an old reference.
Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

/// The first crate of the main map that holds that kind of reward.
const S_CRATE& crateOf(Crate kind)
{
    for (const auto& [level, crate] : LogicManager::getInstance()->mapChests->getMapCrates(World::eMap)) {
        if (crate->reward == kind)
            return *crate;
    }
    // ADD_FAILURE marks the test as failed but lets it run on; the fatal ASSERT macros cannot be
    // used here, because they return without a value.
    ADD_FAILURE() << "no crate of kind " << static_cast<int>(kind);
    // Static, so that the returned reference stays valid after the function ends.
    static const S_CRATE kNone;
    return kNone;
}

// Adds the crate steps to MapTest: profiles with one unopened crate, look-ups of the chest and the
// white layer on a given map, and the two outcomes of a booster crate. The look-ups return
// borrowed pointers, which are of use only while that map is on screen.
class MapCratesTest : public MapTest {
protected:
    /// The profile of a player who has just passed the crate's level without opening its crate.
    static MapProfile justPassed(const S_CRATE& crate)
    {
        // Levels count from 0, so passing the crate's level takes one more passed level than its
        // number: a crate at level 42 needs 43. The level listed in cratesTheOtherWay leaves just
        // this crate unopened.
        return {.passed = {{World::eMap, crate.level + 1}}, .cratesTheOtherWay = {{World::eMap, {crate.level}}}};
    }

    static MapChest* chestAt(const Scene_Map* shown, int level)
    {
        // Null means that the map has no chest for this level. The tests read that as proof that
        // an opened crate is left out when the map is built again.
        for (const RefPtr<MapChest>& chest : shown->getMapChests()) {
            if (chest->getCrate()->level == level)
                return chest;
        }
        return nullptr;
    }

    /// The full-screen white of the flash; null before the first one.
    static LayerColor* whiteLayer(const Scene_Map* shown)
    {
        for (Node* child : shown->getChildren()) {
            auto* layer = dynamic_cast<LayerColor*>(child);
            // The type alone could match another colour layer of the map, so the z-order decides.
            // The layer stays a child after its fade, merely invisible, so a caller who wants to
            // know whether it shows has to ask for visibility or opacity as well.
            if (layer && layer->getLocalZOrder() == C_GAME_ZORDER_POPUP + 2)
                return layer;
        }
        return nullptr;
    }

    /// Waits until the companion shows what she brings. Null when she does not.
    static DuvJewelAnimation* waitForReveal(const Scene_Map* shown, float seconds = 10.0f)
    {
        // The animation is null until the flash has covered the map, so it is tested before it is
        // asked. An opening takes up to 2.0 s until the chest moves and then about 5.6 s until the
        // reveal, some 7.6 s in all, which the default of 10 s covers.
        const bool revealed = advanceUntil(
            [&] { return shown->getRewardAnimation() && shown->getRewardAnimation()->isRevealed(); }, seconds);
        return revealed ? shown->getRewardAnimation() : nullptr;
    }

    /// Where a tap dismisses the companion: anywhere on the map.
    static void tapAnywhere() { tap(Vec2(winSize().width / 2, winSize().height / 3)); }

    /// The crate's booster is presented, and a tap on the presentation opens the level that introduces it.
    void expectBoosterLesson(Scene_Map* shown, Crate kind)
    {
        // Has to be called while the presentation is still to come or on show, since it makes the
        // dismissing tap itself. The tutorial state is checked on both sides of that tap: eMap
        // before it, eLevelInfo after it.
        DuvJewelAnimation* presentation = waitForReveal(shown);
        ASSERT_NE(presentation, nullptr);
        // Any kind but the hammer counts as spawn power here, so only the two booster kinds may be
        // passed in.
        const auto booster =
            kind == Crate::eTutorialHammer ? E_MAGIC_BOX_REWARD::eHammer : E_MAGIC_BOX_REWARD::eSpawnPower;
        EXPECT_EQ(presentation->getReward().type, booster);
        EXPECT_EQ(tutorials().getCurrentTutorialKind(), kind);
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(), BoosterState::eMap);

        tapAnywhere();
        advance(1.0f);
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(), BoosterState::eLevelInfo);
        // The cast gives null both when no dialog is open and when a different one is, so the
        // assertion below covers both.
        auto* info = dynamic_cast<Dialog_InfoWinLoose*>(shown->getPopupManager()->getCurrentDialog());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(cmain().managerLevel->getCurrentLevel()->getLevel(),
                  tutorials().getCurrentTutorial()->introduceLevel);
    }

    /// Nothing is presented, the booster's tutorial stays as it was, and the map plays its music and takes taps again.
    void expectMapGivenBack(Scene_Map* shown, Crate kind, BoosterState before, int crateLevel)
    {
        // Expects the flash to be over already. During the white the dim layer and the input may
        // still be in the state of the opening.
        EXPECT_EQ(shown->getRewardAnimation(), nullptr);
        EXPECT_FALSE(shown->getDimLayer()->isVisible());
        EXPECT_TRUE(shown->getTopMenu()->isEnabled());
        EXPECT_TRUE(shown->isMapInteractive());
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(kind), before);
        const auto& sections = cmain().getWorldDefinition(World::eMap)->getArrWorlds();
        // The section is used as an index below. A negative one would turn into a huge number in
        // the cast to size_t, so the test stops here first.
        ASSERT_GE(shown->getMusicSection(), 0);
        EXPECT_THAT(audio().startedTracks.back(),
                    testing::HasSubstr(sections[static_cast<std::size_t>(shown->getMusicSection())]->getMusicMap()))
            << "the map's own music is back after the crate's tune";
        // The level after the crate's is the one that the profile has just reached: for a crate at
        // level 42 this taps level 43. The tap shows that input works in practice and not just by
        // its flags.
        tap(levelButton(crateLevel + 1));
        advance(1.0f);
        EXPECT_NE(dynamic_cast<Dialog_InfoWinLoose*>(shown->getPopupManager()->getCurrentDialog()), nullptr)
            << "the map takes taps again";
    }

    /// Waits for the map to give way and tells which scene comes.
    static E_GAME_SCENE sceneAfterLeaving(const Scene_Map* from)
    {
        // There may be no screen for a while during the switch, hence the null test. The old map
        // is compared by address and not dereferenced, so it may already be gone. The check is not
        // fatal, because the function has to return a scene.
        EXPECT_TRUE(advanceUntil([&] { return screen() && screen() != from; }, kSwitchSeconds));
        return cmain().getCurrentScene();
    }
};

TEST_F(MapCratesTest, TheOpeningDimsTheMapOpensTheChestFlashesAndThenPresentsTheReward)
{
    startGame();
    const S_CRATE& crate = crateOf(Crate::eGold);
    applyProfile(justPassed(crate));
    // Read after the profile is applied, so that the later difference is the crate's reward alone.
    const int goldBefore = data().getSoftCurrency();

    // The switch is made step by step and the clock moved by just kMoment, so that the checks
    // below see the map before the chest has begun to open.
    Scene_Basic* before = screen();
    before->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
    ASSERT_TRUE(advanceUntil([&] { return map() && map() != before; }));
    Scene_Map* shown = map();
    advance(kMoment);
    MapChest* chest = chestAt(shown, crate.level);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(shown->isCrateOpening());
    EXPECT_FALSE(shown->isMapInteractive());
    EXPECT_FALSE(shown->getPlayerIcon()->isVisible());
    ASSERT_NE(shown->getDimLayer(), nullptr);
    EXPECT_TRUE(shown->getDimLayer()->isVisible());

    // The chest comes up over the dim layer once the picture over the switch has gone, and opens half a second later.
    ASSERT_TRUE(advanceUntil([&] { return chest->getState() == E_MAP_CRATE_STATE::eOpening; }, 2.0f));
    // The chest sits in the scrolled map and the dim layer above it, so the chest needs the higher
    // global z-order to be drawn over the dimming.
    EXPECT_GT(chest->getGlobalZOrder(), shown->getDimLayer()->getGlobalZOrder());
    // Starting to open grants nothing yet; the balance changes under the white.
    EXPECT_EQ(data().getSoftCurrency(), goldBefore);

    // This lands 0.1 s into the flash: the white is there, but the presentation has not been made.
    advance(kOpeningSeconds + kMoment);
    LayerColor* white = whiteLayer(shown);
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(white->isVisible());
    EXPECT_EQ(shown->getRewardAnimation(), nullptr);

    // Once the white has come in, everything is exchanged behind it at once: the chest goes, the
    // avatar returns, the presentation stands ready, the reward is added and the crate is recorded
    // as opened. Granting and recording belong together, otherwise a crate could be paid twice or
    // lost.
    advance(kWhiteInSeconds);
    DuvJewelAnimation* presentation = shown->getRewardAnimation();
    ASSERT_NE(presentation, nullptr);
    EXPECT_TRUE(presentation->isDisplayed());
    EXPECT_EQ(presentation->getReward().type, E_MAGIC_BOX_REWARD::eGold);
    EXPECT_EQ(presentation->getReward().amount, crate.rewardAmount);
    EXPECT_EQ(data().getSoftCurrency(), goldBefore + crate.rewardAmount);
    EXPECT_FALSE(chest->isVisible());
    EXPECT_TRUE(shown->getPlayerIcon()->isVisible());
    EXPECT_TRUE(LogicManager::getInstance()->mapChests->getIsCrateOpened(World::eMap, crate.crateId));

    advance(kWhiteOutSeconds);
    EXPECT_FALSE(white->isVisible());
    EXPECT_FALSE(presentation->isRevealed()) << "a tap this early does nothing";
    // This tap comes before the reveal and must be swallowed. If it dismissed the companion, the
    // wait below would find no reveal or the scene would have changed.
    tapAnywhere();
    ASSERT_NE(waitForReveal(shown, kRevealSeconds), nullptr);
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);

    // One tap hides the text and the companion with it, and gold brings the map back, this time without the crate.
    tapAnywhere();
    EXPECT_EQ(sceneAfterLeaving(shown), E_GAME_SCENE::eMap);
    // From here on the old map is gone, so the checks ask map() for the new one instead of using
    // the earlier pointer.
    advance(kEntrySeconds);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(chestAt(map(), crate.level), nullptr);
    EXPECT_FALSE(map()->isCrateOpening());
    // The same sum as before the reload, so the second entry has not granted the crate again.
    EXPECT_EQ(data().getSoftCurrency(), goldBefore + crate.rewardAmount);
}

// Runs the opening for each kind of crate that starts no tutorial, and compares what was gained
// and which scene the tap leads to. Gold comes back to the map, while diamonds, tokens and a jewel
// lead to the upgrade scene.
TEST_F(MapCratesTest, EachKindOfCrateIsGrantedOnceAndLeadsOn)
{
    // The getter is a pointer to a member function, so that one loop can read whichever balance
    // the crate pays into. A jewel has no balance and leaves it null; its presented value is then
    // not compared, so eNil there states nothing about what is shown.
    const struct {
        Crate kind;
        E_MAGIC_BOX_REWARD presented;
        int (Data_UserStateData::*balance)() const;
        E_GAME_SCENE next;
    } cases[] = {
        {Crate::eGold, E_MAGIC_BOX_REWARD::eGold, &Data_UserStateData::getSoftCurrency, E_GAME_SCENE::eMap},
        {Crate::eDiamonds, E_MAGIC_BOX_REWARD::eDiamonds, &Data_UserStateData::getHardCurrency,
         E_GAME_SCENE::eReriravUpgrade},
        {Crate::eTokens, E_MAGIC_BOX_REWARD::eTokens, &Data_UserStateData::getRareCurrency,
         E_GAME_SCENE::eReriravUpgrade},
        {Crate::eJewel, E_MAGIC_BOX_REWARD::eNil, nullptr, E_GAME_SCENE::eReriravUpgrade},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const S_CRATE& crate = crateOf(c.kind);
        applyProfile(justPassed(crate));
        const int before = c.balance ? (data().*c.balance)() : 0;
        // The jewel must not be owned beforehand, or the ownership check after the opening would
        // pass without any grant.
        if (!c.balance) {
            ASSERT_EQ(Logic_Rerirav::getJewelByID(crate.itemId), nullptr);
        }

        Scene_Map* shown = enterMap(World::eMap);
        ASSERT_NE(shown, nullptr);
        DuvJewelAnimation* presentation = waitForReveal(shown);
        ASSERT_NE(presentation, nullptr);
        if (c.balance) {
            EXPECT_EQ(presentation->getReward().type, c.presented);
            EXPECT_EQ((data().*c.balance)(), before + crate.rewardAmount);
        } else {
            EXPECT_NE(Logic_Rerirav::getJewelByID(crate.itemId), nullptr);
            // The upgrade scene that follows is told to scroll to the new jewel, which is matched
            // by the crate's item id.
            EXPECT_EQ(LogicManager::getInstance()->rerirav->getJewelToBeForcedScroll(), crate.itemId);
        }

        tapAnywhere();
        EXPECT_EQ(sceneAfterLeaving(shown), c.next);
        // Entering once more shows that the chest is gone and the balance has not grown a second
        // time.
        if (c.balance) {
            Scene_Map* again = enterMap(World::eMap);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(chestAt(again, crate.level), nullptr);
            EXPECT_EQ((data().*c.balance)(), before + crate.rewardAmount) << "granted once";
        }
    }
}

TEST_F(MapCratesTest, ThePassiveTutorialsJewelComesReadyForItsFirstUpgradeAndItsTutorialStarts)
{
    startGame();
    const S_CFG_TUTORIAL_JEWEL_PASSIVE& tutorial = Data_GameConfig::getInstance()->getTutorialJewelPassive();
    const S_CRATE& crate = crateOf(Crate::eTutorialPassiveJewel);
    applyProfile(justPassed(crate));
    // Guards the test's premise: the crate lies directly before the level that introduces the
    // passive jewel. With a crate at level 7, 8 levels are passed and the last opened level has to
    // be 8.
    ASSERT_EQ(data().getLastLevelOpened(World::eMap).level, tutorial.introduceLevel);

    Scene_Map* shown = enterMap(World::eMap);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(waitForReveal(shown), nullptr);
    const Data_UserStateJewel* jewel = Logic_Rerirav::getJewelByID(tutorial.tutorialJewel);
    ASSERT_NE(jewel, nullptr);
    // The jewel comes with exactly what its next level asks for: one at level 1 holds the
    // grindToUpgrade of level 2. That is why its state is eReady straight away.
    EXPECT_EQ(jewel->getJewelCollectedStuff(), jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).grindToUpgrade);
    EXPECT_EQ(jewel->getJewelUpgradeState(), E_JEWEL_UPGRADE_STATE::eReady);
    EXPECT_EQ(tutorials().JewelPaasive_getTutorialState(), E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap);

    tapAnywhere();
    advance(1.0f);
    // Unlike an ordinary jewel crate, the tap does not leave the map. The tutorial keeps the
    // player here, with the jewel button enabled and the settings button disabled, until that
    // button is tapped.
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
    ASSERT_NE(shown->getButtonRerirav(), nullptr);
    EXPECT_TRUE(shown->getButtonRerirav()->isEnabled());
    EXPECT_FALSE(shown->getButtonSettings()->isEnabled());

    tap(shown->getButtonRerirav());
    EXPECT_EQ(sceneAfterLeaving(shown), E_GAME_SCENE::eReriravUpgrade);
}

// Checks a crate on a world other than the main map while other things are waiting to be shown,
// and that the reload returns to that same world.
TEST_F(MapCratesTest, OnAParallelMapTheCrateOpensInsteadOfAnythingElseAndItsGoldReloadsThatMap)
{
    constexpr World kForest = World::eForest;
    startGame();
    const Logic_MapChests::CratesByLevel& crates = LogicManager::getInstance()->mapChests->getMapCrates(kForest);
    ASSERT_FALSE(crates.empty());
    const S_CRATE& crate = *crates.begin()->second;
    // The expected return to the map holds for gold, so another reward in the first crate has to
    // stop the test.
    ASSERT_EQ(crate.reward, Crate::eGold);
    // With worldsAnnounced off there is still a world to announce. The check that no dialog is
    // open during the presentation therefore shows that the crate goes first.
    applyProfile({.passed = {{World::eMap, 50}, {kForest, crate.level + 1}},
                  .cratesTheOtherWay = {{kForest, {crate.level}}},
                  .worldsAnnounced = false});
    const int goldBefore = data().getSoftCurrency();

    Scene_Map* shown = enterMap(kForest);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isCrateOpening());
    ASSERT_NE(waitForReveal(shown), nullptr);
    EXPECT_EQ(shown->getPopupManager()->getCurrentDialog(), nullptr);
    EXPECT_EQ(data().getSoftCurrency(), goldBefore + crate.rewardAmount);

    tapAnywhere();
    EXPECT_EQ(sceneAfterLeaving(shown), E_GAME_SCENE::eMapParallelForest);
}

// A booster crate starts its tutorial only once; a crate found after that, like one whose reward the game does not
// know, gives the map straight back.
TEST_F(MapCratesTest, ABoosterCrateStartsItsTutorialOrGivesTheMapBack)
{
    const struct {
        Crate kind;
        BoosterState before;
        bool presents;
        bool rewardUnknown;
    } cases[] = {
        {Crate::eTutorialHammer, BoosterState::eNotStarted, true, false},
        {Crate::eTutorialSpawnPower, BoosterState::eNotStarted, true, false},
        {Crate::eTutorialHammer, BoosterState::eInLevel, false, false},
        {Crate::eTutorialSpawnPower, BoosterState::eNotStarted, false, true},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << static_cast<int>(c.before) << " "
                                        << c.rewardUnknown);
        // Changes the shared crate table in place. The kind has to be put back, because crateOf
        // searches by it and would not find the crate again.
        auto& crate = const_cast<S_CRATE&>(crateOf(c.kind));
        if (c.rewardUnknown)
            crate.reward = Crate::eNil;
        // The conditional expression below yields the field itself and not a copy, so it writes
        // the starting state into either the hammer or the spawn power entry of the profile.
        MapProfile profile = justPassed(crate);
        (c.kind == Crate::eTutorialHammer ? profile.hammer : profile.spawnPower) = c.before;
        applyProfile(profile);
        Scene_Map* shown = enterMap(World::eMap);
        ASSERT_NE(shown, nullptr);
        // The chest is hidden under the white whether or not something is presented, so its
        // disappearance marks the same moment in all cases.
        ASSERT_TRUE(advanceUntil([&] { return !chestAt(shown, crate.level)->isVisible(); }));
        advance(kWhiteOutSeconds + kMoment);
        // The opening has dealt with the reward by now, so the kind can be restored without
        // changing the outcome of this case.
        crate.reward = c.kind;

        if (c.presents) {
            ASSERT_NO_FATAL_FAILURE(expectBoosterLesson(shown, c.kind));
            // Ends the lesson that this case has started, so that it is not still at eLevelInfo
            // when the next case enters the map.
            tutorials().JewelActive_setTutorialState(BoosterState::eDone);
        } else {
            ASSERT_NO_FATAL_FAILURE(expectMapGivenBack(shown, c.kind, c.before, crate.level));
        }
    }
}

// The crate is recorded as opened only when it is granted, so a game that ends during the opening grants it at the
// next start, without showing it.
TEST_F(MapCratesTest, ACrateIsGrantedOnceAlsoWhenTheGameEndsDuringTheOpening)
{
    startGame();
    const S_CRATE& crate = crateOf(Crate::eDiamonds);
    applyProfile(justPassed(crate));
    // Writes the state before the opening to disk: level passed, crate unopened, balance
    // untouched. This is what the simulated next start reads back.
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    const int before = data().getHardCurrency();

    Scene_Map* shown = enterMap(World::eMap);
    ASSERT_NE(shown, nullptr);
    // Stops inside the opening, more than two seconds before the grant.
    ASSERT_TRUE(advanceUntil([&] { return chestAt(shown, crate.level)->getState() == E_MAP_CRATE_STATE::eOpening; }));

    // What the next start does: the saved profile, and the crates that were passed unopened.
    Data_UserState::getInstance()->deserializeFromFile();
    EXPECT_EQ(data().getHardCurrency(), before);
    // Grants the crates that were passed without being opened and records them, so the map built
    // afterwards has no chest to open.
    LogicManager::getInstance()->mapChests->checkIgnoredCrates();
    EXPECT_EQ(data().getHardCurrency(), before + crate.rewardAmount);

    cmain().managerMapMovements->init();
    Scene_Map* next = enterMap(World::eMap);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isCrateOpening());
    EXPECT_EQ(chestAt(next, crate.level), nullptr);
    // 3.75 s is longer than the 2.75 s from a chest's opening to its presentation, so one started
    // by mistake would show up here.
    advance(kOpeningSeconds + kWhiteInSeconds + kWhiteOutSeconds);
    EXPECT_EQ(next->getRewardAnimation(), nullptr);
    EXPECT_EQ(data().getHardCurrency(), before + crate.rewardAmount);
}

/// The crates on a screen of the given size in pixels.
class CrateScreenshotTest : public MapCratesTest, public testing::WithParamInterface<Size> {
protected:
    std::string named(const char* what) const
    {
        // The name carries the size, so the two runs do not overwrite each other's pictures:
        // "gold" at 537 by 716 gives crate_gold_537x716.
        return format("crate_%s_%dx%d", what, static_cast<int>(GetParam().width), static_cast<int>(GetParam().height));
    }
};

TEST_P(CrateScreenshotTest, TheOpeningAndTheCompanionWithEachKindOfReward)
{
    // Set before the game starts, so that its scenes are built for this size from the beginning.
    setWindowSize(GetParam().width, GetParam().height);
    startGame();
    const struct {
        const char* name;
        Crate kind;
    } kinds[] = {
        {"gold", Crate::eGold},
        {"diamonds", Crate::eDiamonds},
        {"tokens", Crate::eTokens},
        {"jewel", Crate::eJewel},
        {"passive_jewel", Crate::eTutorialPassiveJewel},
        {"hammer", Crate::eTutorialHammer},
        {"spawn_power", Crate::eTutorialSpawnPower},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const S_CRATE& crate = crateOf(k.kind);
        applyProfile(justPassed(crate));
        Scene_Map* shown = enterMap(World::eMap);
        ASSERT_NE(shown, nullptr);
        // The opening and the flash are captured once, with the gold crate; the other kinds go
        // straight on to the reveal.
        if (k.kind == Crate::eGold) {
            MapChest* chest = chestAt(shown, crate.level);
            ASSERT_TRUE(advanceUntil([&] { return chest->getState() == E_MAP_CRATE_STATE::eOpening; }));
            advance(1.0f);
            saveScreenshot(named("opening"));
            // Waits for the opacity instead of a fixed time, because the white is near its peak
            // for just a short while. The layer may not exist yet, so it is tested for null first.
            ASSERT_TRUE(
                advanceUntil([&] { return whiteLayer(shown) && whiteLayer(shown)->getOpacity() > kNearlyWhite; }));
            saveScreenshot(named("white_flash"));
        }
        ASSERT_NE(waitForReveal(shown), nullptr);
        advance(1.0f);
        saveScreenshot(named(k.name));
    }
}

// The height alone becomes the suffix of the test's name, 716 or 1920. Test names have to be
// unique, so a further size needs a different height.
INSTANTIATE_TEST_SUITE_P(Screens, CrateScreenshotTest, testing::Values(Size(537, 716), Size(1080, 1920)),
                         [](const auto& info) { return format("%d", static_cast<int>(info.param.height)); });

} // namespace
} // namespace game
