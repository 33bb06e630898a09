/*
 * Checks what entering the map sets off: a crate, a tutorial, a dialog, a change of scene, the
 * avatar's walk or the first visit's flight. The central test goes through the possible starts in
 * their order of precedence, sets up each one together with those that come after it, and expects
 * just the first to happen. The others look closer at notification links, the walk after a win,
 * prompts that replace the next level's start screen, and the jewel notice. Profile, prompts,
 * feature switches and the notification list are shared state, so each case sets what it depends
 * on before entering.
 */
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/constants/LocalNotifications.h"
#include "core/device/NotificationCollector.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/TutorialConfig.h"
#include "data/levels/Data_Level.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/base/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/social/PlayerIcon.h"
#include "level/Manager_Level.h"
#include "map/MapTest.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"

#include <optional>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;
using Dialog = E_DIALOG_TYPE;

constexpr float kMoment = 0.1f;
constexpr float kWalkSeconds = 1.5f;
/// The avatar stands this far left of its level's button.
constexpr float kIconGap = 15.0f;
/// The map follows the avatar until its level is at this share of the screen's height.
constexpr float kFollowedHeight = 0.5f;
/// The score of a remembered hard-level win.
constexpr int kHardLevelScore = 1000;
/// The logo's fade and its stay on the first visit.
constexpr float kFirstVisitSeconds = 7.5f;

/// The prompts that an entry may offer, made as plain probes here: these tests are about which one the map asks for,
/// and the dialogs' own tests and journeys show each of them.
constexpr Dialog kStandInDialogs[] = {
    Dialog::eSignInEncouragement, Dialog::eSocialInvite,  Dialog::eRateUs,
    Dialog::eSocialShare,         Dialog::eShop,          Dialog::eCircusBasket,
    Dialog::eClockworldBasket,    Dialog::eScienceBasket, Dialog::eDesertBasket,
    Dialog::eDreamBasket,         Dialog::eHeroBasket,    Dialog::eLoyaltyBasket,
    Dialog::eMountainsBasket,     Dialog::eSeaBasket,     Dialog::eWelcomeBasket,
};

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

Logic_RateUsSignInPopup& prompts()
{
    return *LogicManager::getInstance()->rateUsSignInPopup;
}

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

// A reference to the collector's own list, so what a test adds is what the map finds, and what the
// map clears is gone here too.
std::vector<S_RECEIVED_NOTIFICATION>& received()
{
    return NotificationCollector::getNotificationListReference();
}

/// What an entry to the map starts, in the order in which the map looks for it.
enum class EntryStart {
    // The order of the values carries meaning: they are compared with <= and >, so a new start has
    // to be inserted at the place where the map looks for it.
    eCrate,
    eMagicBoxTutorial,
    ePassiveJewelTutorial,
    eBoosterPresentation,
    eBoosterLevelInfo,
    eNewWorldInfo,
    eSignIn,
    eRateUs,
    eShare,
    eOffer,
    eShopFromNotification,
    eJewelScreen,
    eNothing,
};

// Prepares entries and reads off what they started. Prompts are replaced by probes, but the level
// info and the new world dialog stay real, because the tests look for their types and for the
// level shown.
class MapEntryTest : public MapTest {
protected:
    void SetUp() override
    {
        for (const Dialog type : kStandInDialogs)
            replaceWithProbeDialog(type);
    }

    /// The type of the dialog on top of the map; none without one.
    static std::optional<Dialog> topDialog()
    {
        // Empty both when the map has no dialog and when another scene is on screen, so it can be
        // asked at any time.
        const Dialog_BasicPopupDuv* top = map() ? map()->getPopupManager()->getCurrentDialog() : nullptr;
        return top ? std::optional(top->getDialogType()) : std::nullopt;
    }

    /// The level whose info screen is open; null without one.
    static const Data_Level* levelInfoShown()
    {
        // Needs a map on screen. The dialog only tells that a start screen is open; the level
        // itself comes from the level manager.
        const auto* info = dynamic_cast<Dialog_InfoWinLoose*>(map()->getPopupManager()->getCurrentDialog());
        return info ? cmain().managerLevel->getCurrentLevel() : nullptr;
    }

    // Appends to the list without clearing it, so a caller who wants this to be the one link has
    // to empty the list first.
    static void openedFromNotification(int action)
    {
        received().push_back({{{C_LOCAL_NOTIFY_ACTION_KEY, Value(action)}}, E_NOTIFICATION_ORIGIN::eOpenedByPlayer});
    }

    /// Passes the level before `next` and records the walk to it, as the end of a won level does.
    static void winLevelBefore(int next)
    {
        // Follows the course of a played level: started, result stored, ended. For next = 6, level
        // 5 gets its stars and level 6 becomes open before the end is reported as won, which
        // leaves the walk from 5 to 6 pending for the next entry.
        cmain().managerMapMovements->levelStarted(World::eMap, next - 1);
        data().setStateForLevel(World::eMap, next - 1, {E_MAP_ITEM_STATE::eThreeStars, 1});
        data().setStateForLevel(World::eMap, next, {E_MAP_ITEM_STATE::eOpen, 0});
        cmain().managerMapMovements->levelEnded(World::eMap, /*won=*/true);
    }

    // The order in which an entry starts things.
    static constexpr int kPassed = 43;
    // The last of the passed levels: 43 passed levels are the levels 0 to 42.
    static constexpr int kCrateLevel = 42;

    /// Sets up what `expected` needs and everything that comes after it, so that it is the first thing that applies.
    static void prepareEntry(EntryStart expected, int noticedJewel)
    {
        using enum EntryStart;
        // True if `first` is the expected start or comes after it. With eSignIn expected,
        // from(eRateUs) is true and from(eCrate) is false, so the rating is prepared and the crate
        // is not.
        const auto from = [expected](EntryStart first) { return expected <= first; };
        MapProfile profile{.passed = {{World::eMap, kPassed}}};
        if (from(eCrate))
            profile.cratesTheOtherWay[World::eMap] = {kCrateLevel};
        if (from(eMagicBoxTutorial))
            profile.magicBox = E_TUTORIAL_MAGICBOX_STATE::eMap;
        if (from(ePassiveJewelTutorial))
            profile.passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap;
        // Both booster starts depend on the one state of the hammer tutorial, so they cannot be
        // prepared together. Up to the presentation it is eMap, and eLevelInfo is set for the
        // level info case alone.
        if (from(eBoosterPresentation))
            profile.hammer = E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap;
        else if (from(eBoosterLevelInfo))
            profile.hammer = E_TUTORIAL_JEWEL_ACTIVE_STATE::eLevelInfo;
        // The flag works the other way round: it is false as long as an announcement is to be
        // pending.
        profile.worldsAnnounced = !from(eNewWorldInfo);
        applyProfile(profile);
        // Comes after the profile, so that the hammer is the current tutorial whichever states the
        // profile has set.
        tutorials().setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
        prompts().setShowSignIn(from(eSignIn));
        prompts().setShowRateUs(from(eRateUs));
        // Zeros withdraw a share that an earlier case may have left behind.
        data().setHardLevelShare(from(eShare) ? kPassed : 0, from(eShare) ? kHardLevelScore : 0);
        // The login does not follow the cumulative rule: the player is signed in for the share
        // case alone. Cases before it have a win to share but run signed out.
        cmain().loginType = expected == eShare ? E_LOGIN_TYPE::eFacebook : E_LOGIN_TYPE::eNil;
        // The shop of the link needs the store; its offers are all running by then.
        GlobalSettings::getInstance()->storeFeature = from(eShopFromNotification);
        // For the starts after the offers, every offer has to be used up first, or the entry would
        // show a basket instead. The call in the condition does the work and returns false when
        // nothing is left to start, so the body stays empty.
        if (expected > eOffer) {
            while (LogicManager::getInstance()->specialOffers->checkOffers(map())) {
            }
        }
        // Leftover links are dropped first, so the list holds at most the one added here. The
        // offer case later counts on exactly one.
        received().clear();
        if (from(eShopFromNotification))
            openedFromNotification(C_LOCAL_NOTIFY_ACTION_OPEN_SHOP);
        if (from(eJewelScreen))
            LogicManager::getInstance()->rerirav->addJewelToBeNotify(noticedJewel, E_JEWEL_UPGRADE_STATE::eReady);
        else
            LogicManager::getInstance()->rerirav->removeJewelToBeNotify(noticedJewel);
    }

    /// Only `expected` has started on the map that came.
    static void expectOnlyStarted(EntryStart expected, const Scene_Map* shown)
    {
        using enum EntryStart;
        EXPECT_EQ(shown->isCrateOpening(), expected == eCrate);
        // A tutorial's hand is recognised by the input it leaves: its own button works while the
        // settings button does not. On an ordinary map both are enabled, so this gives false.
        const bool handAtMagicBox = shown->getButtonMagicBox() && shown->getButtonMagicBox()->isEnabled() &&
                                    !shown->getButtonSettings()->isEnabled();
        const bool handAtJewels = shown->getButtonRerirav() && shown->getButtonRerirav()->isEnabled() &&
                                  !shown->getButtonSettings()->isEnabled();
        EXPECT_EQ(handAtMagicBox, expected == eMagicBoxTutorial);
        EXPECT_EQ(handAtJewels, expected == ePassiveJewelTutorial);
        const DuvJewelAnimation* presentation = shown->getRewardAnimation();
        EXPECT_EQ(presentation && presentation->isDisplayed(), expected == eBoosterPresentation);

        const std::optional<Dialog> dialog = topDialog();
        // Compares the dialog just for the start that is expected; for all others the call does
        // nothing.
        const auto expectDialog = [&](EntryStart start, Dialog type) {
            if (expected == start) {
                EXPECT_EQ(dialog, type);
            }
        };
        expectDialog(eBoosterLevelInfo, Dialog::eInfoWinLoose);
        expectDialog(eNewWorldInfo, Dialog::eNewWorldInfo);
        expectDialog(eSignIn, Dialog::eSignInEncouragement);
        expectDialog(eRateUs, Dialog::eRateUs);
        expectDialog(eShare, Dialog::eSocialShare);
        expectDialog(eShopFromNotification, Dialog::eShop);
        if (expected == eOffer) {
            // Relies on the baskets lying between these two values in the enumeration. An empty
            // optional compares as less than any value, so a missing dialog fails the check.
            EXPECT_TRUE(dialog >= Dialog::eCircusBasket && dialog <= Dialog::eWelcomeBasket);
            EXPECT_EQ(received().size(), 1u) << "the link waits for a later entry";
        }
        if (expected == eBoosterLevelInfo) {
            EXPECT_EQ(levelInfoShown()->getLevel(), tutorials().getCurrentTutorial()->introduceLevel);
        }
        // The starts up to the booster's level info may hold the map's input back; the later ones
        // leave it usable.
        if (expected > eBoosterLevelInfo) {
            EXPECT_TRUE(shown->isMapInteractive());
        }
        int sharedLevel = 0;
        int sharedScore = 0;
        // The call reports whether a win is still waiting to be shared, so false means that the
        // entry has used it up.
        if (expected == eShare) {
            EXPECT_FALSE(data().getHardLevelShare(sharedLevel, sharedScore)) << "the win is shared once";
        }
        if (expected == eNothing) {
            EXPECT_EQ(dialog, std::nullopt);
        }
    }
};

// Each case also sets up everything that the cases after it need, so the one thing that starts is the first that
// applies.
TEST_F(MapEntryTest, TheEntryStartsOnlyTheFirstThingThatApplies)
{
    using enum EntryStart;
    startGame();
    const int noticedJewel = Data_GameConfig::getInstance()->getCFGJJewelSystem().jewels.front().id;
    // The jewel has to be owned before it can be announced as ready for its upgrade.
    Logic_Rerirav::gainJewel(noticedJewel);

    for (const EntryStart expected :
         {eCrate, eMagicBoxTutorial, ePassiveJewelTutorial, eBoosterPresentation, eBoosterLevelInfo, eNewWorldInfo,
          eSignIn, eRateUs, eShare, eOffer, eShopFromNotification, eJewelScreen, eNothing}) {
        SCOPED_TRACE(static_cast<int>(expected));
        prepareEntry(expected, noticedJewel);
        Scene_Map* shown = enterMap(World::eMap);
        // This start replaces the map with another scene, so the returned map is not checked and
        // the comparison for a map is skipped.
        if (expected == eJewelScreen) {
            EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eReriravUpgrade);
            // So that no later entry announces the jewel again.
            LogicManager::getInstance()->rerirav->removeJewelToBeNotify(noticedJewel);
            // Lets the change of scene finish before the next case asks for the map.
            advance(kSwitchSeconds);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        expectOnlyStarted(expected, shown);
    }
}

TEST_F(MapEntryTest, ANotificationLinkIsFollowedOnceAndTheListIsEmptiedEitherWay)
{
    // The second case has an action that the map does not know, the third has no action at all,
    // and the last has an origin other than the player's tap. Just the first may open the shop.
    const struct {
        E_NOTIFICATION_ORIGIN origin;
        bool withAction;
        int action;
        bool opensShop;
    } cases[] = {
        {E_NOTIFICATION_ORIGIN::eOpenedByPlayer, true, C_LOCAL_NOTIFY_ACTION_OPEN_SHOP, true},
        {E_NOTIFICATION_ORIGIN::eOpenedByPlayer, true, C_LOCAL_NOTIFY_ACTION_OPEN_SHOP + 1, false},
        {E_NOTIFICATION_ORIGIN::eOpenedByPlayer, false, C_LOCAL_NOTIFY_ACTION_OPEN_SHOP, false},
        {E_NOTIFICATION_ORIGIN{}, true, C_LOCAL_NOTIFY_ACTION_OPEN_SHOP, false},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.origin) << " " << c.withAction << " " << c.action);
        applyProfile({.passed = {{World::eMap, 3}}});
        // With the store switch on, the entry would offer a basket first; the shop needs it.
        GlobalSettings::getInstance()->storeFeature = false;
        Scene_Map* shown = enterMap(World::eMap);
        ASSERT_NE(shown, nullptr);
        // Switched on after the entry is over, in time for the link but too late for a basket. The
        // list is filled after the entry as well, so the entry cannot use the link up before the
        // direct call below.
        GlobalSettings::getInstance()->storeFeature = true;
        received().clear();
        if (c.withAction)
            received().push_back({{{C_LOCAL_NOTIFY_ACTION_KEY, Value(c.action)}}, c.origin});
        else
            received().push_back({{{"Other", Value(1)}}, c.origin});

        // The result tells that a link was there to follow, not that something opened: the unknown
        // action also gives true, though no shop appears.
        EXPECT_EQ(shown->checkDeepLinkActions(), c.withAction && c.origin == E_NOTIFICATION_ORIGIN::eOpenedByPlayer);
        EXPECT_TRUE(received().empty());
        advance(kMoment);
        EXPECT_EQ(topDialog() == Dialog::eShop, c.opensShop);
        // A shop left open would still be on top in the checks of the next case.
        if (Dialog_BasicPopupDuv* top = shown->getPopupManager()->getCurrentDialog())
            top->closeDialog();
        advance(1.0f);
    }
}

// Follows one walk on the clock: just after the map has come, shortly before the avatar arrives,
// and after its arrival. It then enters again to show that the walk is not repeated.
TEST_F(MapEntryTest, AfterAWinTheAvatarWalksTheMapFollowsAndTheNextLevelsInfoOpens)
{
    constexpr int kNext = 6;
    startGame();
    applyProfile({.passed = {{World::eMap, kNext - 1}}});
    winLevelBefore(kNext);

    Scene_Basic* before = screen();
    before->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
    ASSERT_TRUE(advanceUntil([&] { return map() && map() != before; }));
    Scene_Map* shown = map();
    advance(kMoment);
    const MapButton* target = levelButton(kNext);
    ASSERT_NE(target, nullptr);
    const PlayerIcon* icon = shown->getPlayerIcon();
    // The avatar's scaled width and the gap are taken off the button's position. With a button at
    // 300, a width of 80 at scale 0.5 and the gap of 15, it stands at 300 - 40 - 15 = 245.
    const Vec2 standing{target->getPositionX() - widthOf(icon) * icon->getScale() - kIconGap, target->getPositionY()};
    EXPECT_FALSE(cmain().managerMapMovements->getMovementData(World::eMap).walkPending) << "the walk is shown once";
    EXPECT_FALSE(shown->getTopMenu()->isEnabled());

    // Together with the first moment this is 1.3 s after the map came: the map has finished
    // scrolling, but the avatar is still on its way. The next step reaches 1.5 s, when it has
    // arrived and the info is open.
    advance(kWalkSeconds - 3 * kMoment);
    EXPECT_NE(shown->getPlayerIcon()->getPosition(), standing);
    EXPECT_EQ(topDialog(), std::nullopt);
    // The scroll position that brings the level to half the height. With a scale of 0.5, a content
    // height of 2000 and a button at 3000, it is 0.5 * (1000 - 3000) = -1000.
    const float centred = shown->getMapScale() *
                          (shown->getScrollLayer()->getContentSize().height * kFollowedHeight - target->getPositionY());
    EXPECT_NEAR(shown->getScrollLayer()->getVirtualPosition().y, centred, 1.0f);

    advance(2 * kMoment);
    EXPECT_EQ(shown->getPlayerIcon()->getPosition(), standing);
    ASSERT_EQ(topDialog(), Dialog::eInfoWinLoose);
    EXPECT_EQ(levelInfoShown()->getLevel(), kNext);

    // Entering again shows the avatar standing there, with nothing to play.
    shown = enterMap(World::eMap);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(topDialog(), std::nullopt);
    EXPECT_EQ(shown->getPlayerIcon()->getPosition(), standing);
}

// The next level's start screen gives way to a prompt of the entry, one that is up or a pending rating or sign-in
// prompt; a prompt turns the input back on when it closes. When no dialog shows, the map turns the input on itself.
TEST_F(MapEntryTest, WhenTheNextLevelsInfoGivesWayOrCannotOpenTheMapStaysUsable)
{
    constexpr int kNext = 4;
    // In the first two cases a prompt takes the place of the start screen. In the third a rating
    // is pending while the Facebook feature is off, so neither shows, and in the last the level
    // has no detail to open. Without a dialog to hand the input back, the map has to do it.
    const struct {
        bool ratingPending;
        bool hardLevelWonSignedIn;
        bool facebook;
        bool levelFileMissing;
        std::optional<Dialog> shown;
    } cases[] = {
        {true, false, true, false, Dialog::eRateUs},
        {false, true, false, false, Dialog::eSocialShare},
        {true, false, false, false, std::nullopt},
        {false, false, true, true, std::nullopt},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratingPending << c.hardLevelWonSignedIn << c.facebook
                                        << c.levelFileMissing);
        GlobalSettings::getInstance()->facebookFeature = c.facebook;
        applyProfile({.passed = {{World::eMap, kNext - 1}}});
        prompts().setShowRateUs(c.ratingPending);
        data().setHardLevelShare(c.hardLevelWonSignedIn ? kNext - 1 : 0, c.hardLevelWonSignedIn ? kHardLevelScore : 0);
        cmain().loginType = c.hardLevelWonSignedIn ? E_LOGIN_TYPE::eFacebook : E_LOGIN_TYPE::eNil;
        winLevelBefore(kNext);
        if (c.levelFileMissing) {
            // Takes the level's detail away as if its file were missing. The test does not put it
            // back, so a case added after this one would run without it.
            cmain().getWorldDefinition(World::eMap)->getLevelWithID(kNext)->setLevelDetail(nullptr);
        }
        Scene_Map* shown = enterMap(World::eMap);
        ASSERT_NE(shown, nullptr);
        advance(kWalkSeconds);

        EXPECT_EQ(topDialog(), c.shown);
        if (c.shown) {
            shown->getPopupManager()->getCurrentDialog()->closeDialog();
            advance(1.0f);
        }
        // Closing the prompt must uncover an empty map; a start screen opened underneath would
        // appear now.
        EXPECT_EQ(topDialog(), std::nullopt) << "no start screen waited under the prompt";
        ASSERT_TRUE(shown->getTopMenu()->isEnabled());
        // Taps the level just won, not the next one, because the next one has no detail in the
        // last case and could not open.
        tap(levelButton(kNext - 1));
        advance(1.0f);
        EXPECT_EQ(topDialog(), Dialog::eInfoWinLoose) << "a tap on a level opens it";
    }
}

TEST_F(MapEntryTest, TheFirstVisitShowsTheLogoOverAFlightAndThenEntersLevelOne)
{
    startGame();
    // An empty profile has no passed level, which is what makes this entry a first visit.
    applyProfile({});
    Scene_Map* shown = enterMap(World::eMap);
    ASSERT_NE(shown, nullptr);
    const float startY = shown->getScrollLayer()->getVirtualPosition().y;
    EXPECT_TRUE(shown->getLevelButtons().empty());
    EXPECT_FALSE(shown->isMapInteractive());

    // At 5.5 s the flight has moved the map but has not ended. The remaining 2.0 s reach the full
    // 7.5 s, and the level must have started by then.
    advance(kFirstVisitSeconds - 2.0f);
    EXPECT_NE(shown->getScrollLayer()->getVirtualPosition().y, startY);
    EXPECT_EQ(topDialog(), std::nullopt);
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);

    ASSERT_TRUE(advanceUntil([] { return cmain().getCurrentScene() == E_GAME_SCENE::eGame; }, 2.0f));
    ASSERT_NE(cmain().managerLevel->getCurrentLevel(), nullptr);
    // Level numbers start at 0, so this is the first level.
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel()->getLevel(), 0);
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel()->getWorldType(), World::eMap);
}

TEST_F(MapEntryTest, TheJewelNoticeWaitsWhenThePlayerComesFromAnotherWorld)
{
    startGame();
    const int jewel = Data_GameConfig::getInstance()->getCFGJJewelSystem().jewels.front().id;
    Logic_Rerirav::gainJewel(jewel);
    // With the store on, a basket could be offered at the entry and the jewel notice would not get
    // its turn.
    GlobalSettings::getInstance()->storeFeature = false;
    applyProfile({.passed = {{World::eMap, 3}}});
    LogicManager::getInstance()->rerirav->addJewelToBeNotify(jewel, E_JEWEL_UPGRADE_STATE::eReady);

    // Makes the entry one from another world. It has to leave the notice pending and stay on the
    // map, so that the second entry, which starts from the main map, can follow it.
    data().lastWorldPlayed = World::eForest;
    ASSERT_NE(enterMap(World::eMap), nullptr);
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);

    // The map gives way to the jewel screen as soon as it has come.
    screen()->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
    EXPECT_TRUE(
        advanceUntil([] { return cmain().getCurrentScene() == E_GAME_SCENE::eReriravUpgrade; }, kSwitchSeconds));
}

/// The map tutorials on a screen of the given size in pixels.
class MapTutorialTest : public MapEntryTest, public testing::WithParamInterface<Size> {};

TEST_P(MapTutorialTest, TheMagicBoxAndJewelTutorialsPointAtTheirButtons)
{
    const struct {
        const char* name;
        MapProfile profile;
        bool magicBox;
    } cases[] = {
        {"magic_box_tutorial", {.passed = {{World::eMap, 5}}, .magicBox = E_TUTORIAL_MAGICBOX_STATE::eMap}, true},
        {"jewel_tutorial", {.passed = {{World::eMap, 8}}, .passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap}, false},
    };
    setWindowSize(GetParam().width, GetParam().height);
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        applyProfile(c.profile);
        Scene_Map* shown = enterMap(World::eMap);
        ASSERT_NE(shown, nullptr);
        // Each tutorial leaves its own button usable and blocks the rest of the map; the checks
        // below are the same for both.
        MenuItem* button = c.magicBox ? shown->getButtonMagicBox() : shown->getButtonRerirav();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(shown->getButtonSettings()->isEnabled());
        ASSERT_NE(shown->getDimLayer(), nullptr);
        EXPECT_TRUE(shown->getDimLayer()->isVisible());
        EXPECT_FALSE(shown->isMapInteractive());

        const Spine_Tutorial_Active_Jewel* hand = nullptr;
        for (Node* child : shown->getChildren()) {
            // Hidden animations of the same type do not count, since the map may keep one without
            // showing it.
            if (auto* found = dynamic_cast<Spine_Tutorial_Active_Jewel*>(child); found && found->isVisible())
                hand = found;
        }
        ASSERT_NE(hand, nullptr);
        // Full opacity means that the hand has finished fading in, so the screenshot does not
        // catch it half transparent.
        EXPECT_EQ(hand->getOpacity(), kOpaque);
        EXPECT_LT(hand->getPosition().distance(centerOf(button)), widthOf(button)) << "the hand is at its button";
        saveScreenshot(
            format("%s_%dx%d", c.name, static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)));
    }
}

TEST_P(MapTutorialTest, TheFirstVisitsLogoStandsOverTheMap)
{
    setWindowSize(GetParam().width, GetParam().height);
    startGame();
    applyProfile({});
    ASSERT_NE(enterMap(World::eMap), nullptr);
    // 4.5 s into the 7.5 s, while the logo stands over the map and well before the level replaces
    // it.
    advance(kFirstVisitSeconds - 3.0f);
    saveScreenshot(
        format("first_visit_%dx%d", static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)));
}

// As the height alone names each run, two sizes of equal height would clash.
INSTANTIATE_TEST_SUITE_P(Screens, MapTutorialTest, testing::Values(Size(537, 716), Size(1080, 1920)),
                         [](const auto& info) { return format("%d", static_cast<int>(info.param.height)); });

} // namespace
} // namespace game
