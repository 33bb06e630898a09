/*
 * Runs the game up to its map screen with a prepared profile, presses the map's buttons or fires
 * the events it listens to, and checks what comes of it. A test lets game time pass after a press
 * and then reads the dialog on top, the scene that took over, the profile or the calls noted for
 * the device. Dialogs either open for real or, once their creators are replaced, are merely noted
 * by type. Startup dialogs are closed before buttons are tapped, and outcomes of sandboxed
 * services are set before the service is called. A second fixture reuses the first at two window
 * heights and adds screenshots and a check for missing assets.
 */
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "data/sync/NetworkDiff.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/input/Touch.h"
#include "engine/jni/Jni.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/DialogTable.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/social/PlayerIcon.h"
#include "gui/tutorial/TutorialLabel.h"
#include "level/Manager_Level.h"
#include "map/MapTest.h"
#include "map/Scene_Map.h"
#include "online/services/ADsHelpers.h"
#include "online/services/FacebookKit.h"
#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "support/Dialogs.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"
#include "support/PageNotice.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = E_DIALOG_TYPE;

/// Enough for the worlds button and the map's video.
constexpr int kPlayedLevels = 45;
/// 2027-01-05 19:00 in the time zone of the tests: the nightly challenge is on.
constexpr std::time_t kEvening = 1799175600;

// Shared ground of the tests below. The helpers ask for the current map at each call instead of
// keeping a pointer, so they go on working after a scene change, but topDialog(), messageBox() and
// debugButton() need a map to be on, as they use map() without a null check.
class MapSceneControlsTest : public MapTest {
protected:
    /// The map of a player who has passed the first levels, with the jewel screen and the magic box open to him.
    Scene_Map* startOnPlayedMap()
    {
        // The zone has to match the constant: the same instant reads 19:00 in UTC but 14:00 five
        // hours to the west, and the nightly button depends on the evening.
        setTimeZone("UTC");
        setClock(kEvening);
        // The profile has 45 levels passed in the world eMap, and both tutorials stand at a step
        // where their buttons are on the map. Callers check the result for null before they use
        // it.
        return startOnMap({.passed = {{World::eMap, kPlayedLevels}},
                           .magicBox = E_TUTORIAL_MAGICBOX_STATE::eFirstSpin,
                           .passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eIntroduction});
    }

    /// Notes which of these dialogs the map asks for, and makes none of them.
    void watchDialogs(std::initializer_list<Type> types)
    {
        // The type is captured by value because the loop variable is gone when the creator runs.
        // The fixture is captured by pointer, so a replaced creator may only run while this test
        // object lives.
        for (const Type type : types) {
            DialogTable::replaceCreator(type, [this, type](auto*, auto*) -> Dialog_BasicPopupDuv* {
                // Noting comes in order and keeps duplicates, so a press that asks twice for the
                // same dialog shows up as two entries and fails an ElementsAre with one.
                askedFor.push_back(type);
                return nullptr;
            });
        }
    }

    // Null when no dialog is open, which the tests use as proof that a press opened nothing or
    // that a dialog has closed.
    static Dialog_BasicPopupDuv* topDialog() { return map()->getPopupManager()->getCurrentDialog(); }

    // Null in two cases: no dialog is open, or the one on top is of another kind. A dynamic_cast
    // of a null pointer simply gives null again.
    static Dialog_MessageBox* messageBox() { return dynamic_cast<Dialog_MessageBox*>(topDialog()); }

    /// Closes whatever dialogs are open.
    static void closeDialogs() { closeDialogsByBackKey(/*most=*/5); }

    /// The debug button with that label in the top bar; null without one.
    static UB_Value* debugButton(const std::string& label)
    {
        // Looks at the direct children of the bar alone and takes the first match. Buttons without
        // a value label are passed over before the label is read. The pointer returned is not
        // owned by the caller; the child list holds the button.
        for (const auto& child : map()->getTopMenu()->getChildren()) {
            auto* button = dynamic_cast<UB_Value*>(child.get());
            if (button && button->valueLabel && button->valueLabel->getString() == label)
                return button;
        }
        return nullptr;
    }

    // Lets the game run until another scene has settled, then tells its kind. The old scene is
    // compared by address and never dereferenced, so it may already be destroyed. On a timeout the
    // test is marked as failed, yet the current scene is still returned.
    static E_GAME_SCENE sceneAfterLeaving(const Scene_Basic* from)
    {
        // Three things must hold together: there is a screen, it isn't the old one, and it isn't
        // the transition between the two. Without the last check the wait would end on the
        // transition itself.
        EXPECT_TRUE(
            advanceUntil([&] { return screen() && screen() != from && !dynamic_cast<Scene_Transition*>(screen()); },
                         kSwitchSeconds));
        return cmain().getCurrentScene();
    }

    // Read afresh from the profile, so a test can take it before and after a step and compare the
    // difference.
    static int gold() { return Data_UserState::getInstance()->getUserData()->getSoftCurrency(); }

    // Dialog types noted by the creators from watchDialogs(), oldest first. Tests that press
    // several buttons clear it before each press.
    std::vector<Type> askedFor;
};

// Three dialogs are merely noted. The worlds dialog and the nightly level's screen are not
// watched, so these two open for real and are examined on top of the map.
TEST_F(MapSceneControlsTest, TheTopBarButtonsOpenTheirDialogs)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();
    watchDialogs({Type::eSettings, Type::eSocialMailbox, Type::ePromoCodes});

    // The promo code dialog is asked for by a direct call, the other two by a tap. The lambdas
    // capture the local map by reference, which holds as long as the table is used inside this
    // test.
    const struct {
        const char* name;
        std::function<void()> press;
        Type expected;
    } cases[] = {
        {"settings", [&] { tap(map->getButtonSettings()); }, Type::eSettings},
        {"mailbox", [&] { tap(map->getButtonMailbox()); }, Type::eSocialMailbox},
        {"promo codes", [&] { map->showRedeemCodeDialog(); }, Type::ePromoCodes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        askedFor.clear();
        c.press();
        advance(1.0f);
        // Exactly one entry is wanted, so a missing, wrong or repeated request fails.
        EXPECT_THAT(askedFor, ElementsAre(c.expected));
        // The replaced creator returned null, so nothing may lie over the map when the next button
        // is tapped.
        EXPECT_EQ(topDialog(), nullptr);
    }

    ASSERT_NE(map->getButtonWorlds(), nullptr);
    tap(map->getButtonWorlds());
    advance(1.0f);
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_EQ(topDialog()->getDialogType(), Type::eWorldsTransfer);
    closeDialogs();

    // This button depends on the clock set by startOnPlayedMap(): the evening hour is what puts
    // the nightly challenge on.
    ASSERT_NE(map->getButtonNightly(), nullptr);
    tap(map->getButtonNightly());
    advance(1.0f);
    ASSERT_NE(dynamic_cast<Dialog_InfoWinLoose*>(topDialog()), nullptr);
    // Stops the test on a null level, as the next line calls a method on it.
    ASSERT_NE(cmain().managerLevel->getCurrentLevel(), nullptr);
    EXPECT_TRUE(cmain().managerLevel->getCurrentLevel()->getIsNightlyLevel());
}

TEST_F(MapSceneControlsTest, ALevelButtonOpensItsStartScreenUnlessItsFileIsMissing)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();
    // Level 3 lies well within the 45 passed levels, so its button is open for play.
    MapButton* button = levelButton(3);
    ASSERT_NE(button, nullptr);

    tap(button);
    advance(1.0f);
    ASSERT_NE(dynamic_cast<Dialog_InfoWinLoose*>(topDialog()), nullptr);
    // Compares addresses: the manager must hold the very level of the button, not just one like
    // it.
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel(), button->getLevel());

    // Signing in with the info screen up closes it, so that its friends are shown afresh.
    NotificationHelper::getInstance()->onLoggedInByFacebook();
    advance(1.0f);
    EXPECT_EQ(topDialog(), nullptr);

    // Dropping the detail stands for the missing file. The same button opened its screen a moment
    // ago, so the missing detail is the one thing that differs when the second tap opens nothing.
    button->getLevel()->setLevelDetail(nullptr);
    tap(button);
    advance(1.0f);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(MapSceneControlsTest, TheMagicBoxJewelAndGoldMineButtonsLeaveTheMap)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    // This reference is read after several scene changes, so the test counts on the profile
    // keeping the same tutorial object throughout.
    const Data_UserStateTutorial& tutorial = *Data_UserState::getInstance()->getUserTutorial();

    closeDialogs();
    ASSERT_NE(map->getButtonMagicBox(), nullptr);
    // No time is advanced here by hand, because sceneAfterLeaving() runs the game itself until the
    // new scene is on.
    tap(map->getButtonMagicBox());
    EXPECT_EQ(sceneAfterLeaving(map), E_GAME_SCENE::eMagicBox);
    // The button moves the tutorial from its first spin to its second, and the box's screen, once on, to its end.
    EXPECT_EQ(tutorial.getTutorialStateMagicBox(), E_TUTORIAL_MAGICBOX_STATE::eDone);

    // The press moves the tutorial on from one state alone: eMap becomes eIntroduction, while
    // eUpgrade has to stay as it is.
    const struct {
        E_TUTORIAL_JEWEL_PASSIVE_STATE before;
        E_TUTORIAL_JEWEL_PASSIVE_STATE after;
    } jewelCases[] = {
        {E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap, E_TUTORIAL_JEWEL_PASSIVE_STATE::eIntroduction},
        {E_TUTORIAL_JEWEL_PASSIVE_STATE::eUpgrade, E_TUTORIAL_JEWEL_PASSIVE_STATE::eUpgrade},
    };
    for (const auto& c : jewelCases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        // The last press left the map, so each round enters a new one and updates the pointer that
        // sceneAfterLeaving() compares with.
        map = enterMap(World::eMap);
        ASSERT_NE(map, nullptr);
        // Set once the map is on and before the tap, so it is the press that meets this state,
        // whatever the profile held when the map was entered.
        Data_UserState::getInstance()->getUserTutorial()->setTutorialStateJewelPassive(c.before);
        closeDialogs();
        ASSERT_NE(map->getButtonRerirav(), nullptr);
        tap(map->getButtonRerirav());
        EXPECT_EQ(sceneAfterLeaving(map), E_GAME_SCENE::eReriravUpgrade);
        EXPECT_EQ(tutorial.getTutorialStateJewelPassive(), c.after);
    }

    map = enterMap(World::eMap);
    ASSERT_NE(map, nullptr);
    closeDialogs();
    ASSERT_NE(map->getButtonGoldMine(), nullptr);
    tap(map->getButtonGoldMine());
    EXPECT_EQ(sceneAfterLeaving(map), E_GAME_SCENE::eGoldMineEvent);
}

// Each box is opened twice, first cancelled and then confirmed. Both must close it, but the effect
// may show after the confirmed one alone.
TEST_F(MapSceneControlsTest, ConfirmedMessageBoxesActAndCancelledOnesOnlyClose)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();
    GlobalSettings& settings = *GlobalSettings::getInstance();

    // Asks the Java side through JNI; the signature "()Z" means no arguments and a boolean result.
    const auto quitAsked = [] { return jni::callStatic<bool>("org.DozyWren.Launcher", "isQuitRequested", "()Z"); };
    // Cancel comes first, so the "not asked" expected of it can't be spoilt by a quit request from
    // the confirmed round.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "exit confirmed" : "exit cancelled");
        pressBack();
        advance(1.0f);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_KILL_APP));
        tap(confirm ? messageBox()->getOkButton() : messageBox()->getCancelButton());
        advance(1.0f);
        EXPECT_EQ(topDialog(), nullptr);
        EXPECT_EQ(quitAsked(), confirm);
    }

    // The handlers are kept as member pointers and not bound to a map, since a confirmed sign-out
    // replaces the map and the next case has to call its handler on the new one. The last column
    // tells whether the effect of confirming has come about.
    const struct {
        const char* name;
        void (Scene_Basic::*open)();
        unsigned tag;
        std::function<bool()> done;
    } cases[] = {
        {"sign out", &Scene_Basic::onButtonPressedLogout, C_MSGBOX_TAG_FB_LOGOUT,
         [] { return testing::Matches(Contains("logout()"))(takeDeviceCalls()); }},
        {"play offline", &Scene_Basic::onButtonPressedDissableServer, C_MSGBOX_TAG_SERVER_DISABLE,
         [] { return testing::Matches(Contains("logout()"))(takeDeviceCalls()); }},
        {"videos off", &Scene_Basic::onButtonPressedDissableAds, C_MSGBOX_TAG_ADS_DISABLE,
         [&] { return !settings.adsOptIn; }},
        {"reminders off", &Scene_Basic::onButtonPressedDissablePush, C_MSGBOX_TAG_PUSH_DISABLE,
         [&] { return !settings.pushOptIn; }},
    };
    // All four cases run cancelled before any runs confirmed, so no effect of a confirmed box can
    // reach a cancelled case.
    for (const bool confirm : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (confirm ? " confirmed" : " cancelled"));
            // Both switches go back on for each case. For "videos off", a cancelled box leaves
            // adsOptIn true, so done() gives false and equals confirm; a confirmed one turns it
            // off and done() gives true.
            settings.adsOptIn = true;
            settings.pushOptIn = true;
            // Drops the calls noted so far, so a "logout()" found later belongs to this case.
            takeDeviceCalls();
            // Signing out starts the game afresh on a new map.
            ASSERT_TRUE(advanceUntil([] { return MapTest::map() != nullptr; }, kSwitchSeconds));
            (MapTest::map()->*c.open)();
            advance(1.0f);
            ASSERT_NE(messageBox(), nullptr);
            EXPECT_EQ(messageBox()->getMessageTag(), c.tag);
            tap(confirm ? messageBox()->getOkButton() : messageBox()->getCancelButton());
            advance(1.0f);
            // Waits for the sandboxed service to finish, as a sign-out has its effect through it
            // and not within the tap.
            awaitSandbox();
            // A confirmed sign-out starts the game afresh, so the map may still be on its way.
            ASSERT_TRUE(advanceUntil([] { return MapTest::map() != nullptr; }, kSwitchSeconds));
            // topDialog() goes through the current map, which is why the wait for a map has to
            // come before this line.
            EXPECT_EQ(topDialog(), nullptr);
            // Evaluated once per case, because the sign-out checks take the noted calls away as
            // they read them.
            EXPECT_EQ(c.done(), confirm);
        }
    }
}

TEST_F(MapSceneControlsTest, SigningOutShowsTheDefaultAvatar)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getPlayerIcon(), nullptr);
    // The getter gives read access only, and the test has to put another frame in the picture.
    auto* picture = const_cast<Sprite*>(map->getPlayerIcon()->getPicture());
    SpriteFrame* heroine = SpriteFrameCache::getInstance()->getSpriteFrameByName("wren_avatar.png");
    ASSERT_NE(heroine, nullptr);
    // Another frame goes in first. If the picture already showed the default avatar, the last
    // check would pass even with a handler that did nothing.
    picture->setSpriteFrame("level_locked.png");
    ASSERT_NE(picture->getSpriteFrame(), heroine);

    // The game then starts afresh on a new map, so the handler is called as the event bus would.
    map->onLoggedOut(nullptr);
    EXPECT_EQ(picture->getSpriteFrame(), heroine);
}

TEST_F(MapSceneControlsTest, ANeverPlayedMapTakesTheSocialAndVideoEventsWithoutItsButtons)
{
    // An empty profile gives a map without a player icon and without level buttons. The two checks
    // below make sure of that, so the handlers really do run without them.
    Scene_Map* map = startOnMap({});
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getPlayerIcon(), nullptr);
    ASSERT_TRUE(map->getLevelButtons().empty());

    // Signing out also starts the game afresh, so that handler is called as the event bus would.
    map->onLoggedOut(nullptr);
    // A friend's progress arrives, and the map has no level button to stand her at.
    Data_UserStateFriends& friends = *Data_UserState::getInstance()->getUserFriends();
    // The id "ann" comes back as playerId in the progress below, which ties the two together.
    friends.updateOrAddFriendSocial("Ann", "ann", "");
    RefPtr<NetworkDiff> answer = NetworkDiff::create();
    // One entry in the world eMap, under the key 2: three stars and a score of 900 for "ann".
    answer->mergeFriendsProgress({{World::eMap, {{2, {{.stars = 3, .score = 900, .playerId = "ann"}}}}}});
    friends.updateFromNetworkDiff(answer);
    // Proves that the progress has reached the profile. Otherwise the empty list of friend icons
    // at the end could just mean that no data came.
    ASSERT_FALSE(friends.getFriendProgressMap(World::eMap).empty());
    NotificationHelper& bus = *NotificationHelper::getInstance();
    bus.onADsChangeAvailability();
    bus.onUpdateTutorial();
    advance(1.0f);
    // The same address means that none of these events has replaced the map.
    EXPECT_EQ(map, MapTest::map());
    EXPECT_TRUE(map->getFriendIcons().empty());
    EXPECT_EQ(map->getButtonVideo(), nullptr);
}

TEST_F(MapSceneControlsTest, OnlyASignInThatThePlayerAskedForIsAnnounced)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();

    // The silent sign-in goes first and must leave no dialog; the one asked for must bring a
    // message box. Both succeed, so the flag alone makes the difference.
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive);
        // The outcome has to be in place before login() is called, and it is set anew for each
        // round.
        setSandboxOutcome("login", SandboxOutcome::eSucceed);
        FacebookKit::getInstance()->login(interactive);
        awaitSandbox();
        advance(0.5f);
        if (!interactive) {
            EXPECT_EQ(topDialog(), nullptr);
            continue;
        }
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_FB_LOGIN_SUCC));
    }
}

TEST_F(MapSceneControlsTest, CancellingTheSignInShowsTheMapAgainSignedOut)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    // Set to Facebook first, so that eNil after the cancelled sign-in is a real change and not the
    // value it had all along.
    cmain().loginType = E_LOGIN_TYPE::eFacebook;

    setSandboxOutcome("login", SandboxOutcome::eCancel);
    FacebookKit::getInstance()->login(/*interactive=*/true);
    awaitSandbox();
    EXPECT_EQ(cmain().loginType, E_LOGIN_TYPE::eNil);
    // The map gives way to another map, so the kind of scene is the same before and after. The
    // address compared inside sceneAfterLeaving() is what tells the new one from the old.
    EXPECT_EQ(sceneAfterLeaving(map), E_GAME_SCENE::eMap);
    EXPECT_NE(MapTest::map(), nullptr);
}

/// What the map's video button does for each way a video can end.
TEST_F(MapSceneControlsTest, TheVideoButtonPaysTenGoldForAWatchedVideoOnly)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();
    GlobalSettings::getInstance()->adsOptIn = true;
    ASSERT_NE(map->getButtonVideo(), nullptr);

    // A failed video pays nothing, keeps the button and shows a message box. A cancelled one pays
    // nothing, shows no dialog and takes the button away. A watched one pays 10, keeps the button
    // and shows the reward screen.
    const struct {
        SandboxOutcome outcome;
        int earned;
        bool buttonStays;
        std::optional<Type> shown;
    } cases[] = {
        {SandboxOutcome::eFail, 0, true, Type::eMessageBox},
        {SandboxOutcome::eCancel, 0, false, std::nullopt},
        {SandboxOutcome::eSucceed, 10, true, Type::eRewardScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // A new map for each outcome: the cancelled video hides the button, and the watched one
        // after it needs the button visible again.
        map = enterMap(World::eMap);
        ASSERT_NE(map, nullptr);
        closeDialogs();
        ASSERT_NE(map->getButtonVideo(), nullptr);
        ASSERT_TRUE(map->getButtonVideo()->isVisible());
        setSandboxOutcome("video", c.outcome);
        // The difference is what counts, so the starting balance doesn't matter: 500 before and
        // 510 after gives the 10 expected.
        const int before = gold();

        tap(map->getButtonVideo());
        awaitSandbox();
        advance(1.0f);
        EXPECT_EQ(gold() - before, c.earned);
        if (c.shown) {
            ASSERT_NE(topDialog(), nullptr);
            EXPECT_EQ(topDialog()->getDialogType(), *c.shown);
            // Null for the reward screen, so the tag is checked for the failed video alone.
            if (auto* box = messageBox()) {
                EXPECT_EQ(box->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_ADS_FAILURE));
            }
            closeDialogs();
        }
        EXPECT_EQ(topDialog(), nullptr);
        // The provider reports the availability again after every video.
        NotificationHelper::getInstance()->onADsChangeAvailability();
        advance(1.0f);
        // A button that goes is hidden and disabled but still exists, so the pointer can be asked
        // for both states.
        EXPECT_EQ(map->getButtonVideo()->isVisible(), c.buttonStays);
        EXPECT_EQ(map->getButtonVideo()->isEnabled(), c.buttonStays);
    }
}

TEST_F(MapSceneControlsTest, AVideoOfAnotherPlaceLeavesTheMapsButtonAlone)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();
    GlobalSettings::getInstance()->adsOptIn = true;
    ASSERT_NE(map->getButtonVideo(), nullptr);

    for (const SandboxOutcome outcome : {SandboxOutcome::eSucceed, SandboxOutcome::eCancel, SandboxOutcome::eFail}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        setSandboxOutcome("video", outcome);
        const int before = gold();
        // Starts a video for refilling lives without touching the map's button. If it didn't
        // start, the checks below would pass without having tested anything, so the test stops
        // here.
        ASSERT_TRUE(ADsHelpers::getInstance()->displayVideoAd(ADS_PLACEMENT::eRefillLives));
        awaitSandbox();
        advance(1.0f);
        // Holds for a watched video too: the 10 gold belongs to the map's own placement.
        EXPECT_EQ(gold(), before);
        // After a cancelled video this differs from the map's own case, where the button goes.
        EXPECT_TRUE(map->getButtonVideo()->isVisible());
        EXPECT_EQ(topDialog(), nullptr);
    }
}

TEST_F(MapSceneControlsTest, WithoutTheVideoOptInTheVideoButtonOffersIt)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();
    // Switched off with the map already on; the button must still be there, since it now leads to
    // the offer.
    GlobalSettings::getInstance()->adsOptIn = false;
    watchDialogs({Type::eEnableAds});
    ASSERT_NE(map->getButtonVideo(), nullptr);
    takeDeviceCalls();

    tap(map->getButtonVideo());
    advance(1.0f);
    EXPECT_THAT(askedFor, ElementsAre(Type::eEnableAds));
    // The offer takes the place of the video, so no call to show one may have reached the device.
    EXPECT_THAT(takeDeviceCalls(), testing::Not(Contains("displayVideoAd()")));
}

TEST_F(MapSceneControlsTest, TheSurveyButtonShowsTheSurveyOrGoes)
{
    setTimeZone("UTC");
    setClock(kEvening);
    // The steps of startOnPlayedMap() are done one by one here, because the survey has to be
    // offered after the game has started and before the map is entered.
    startGame();
    offerSurvey(5);
    applyProfile({.passed = {{World::eMap, kPlayedLevels}}});
    Scene_Map* map = enterMap(World::eMap);
    ASSERT_NE(map, nullptr);
    closeDialogs();
    ASSERT_NE(map->getButtonSurvey(), nullptr);
    takeDeviceCalls();

    tap(map->getButtonSurvey());
    advance(1.0f);
    EXPECT_THAT(takeDeviceCalls(), Contains("showSurvey()"));

    // The survey has been taken, so the button has nothing more to offer.
    map->onButtonPressedSurvey(nullptr);
    // The button is hidden and disabled but not removed, so the getter still gives it.
    EXPECT_FALSE(map->getButtonSurvey()->isVisible());
    EXPECT_FALSE(map->getButtonSurvey()->isEnabled());
}

/// The map of a played profile at the desktop's size and at a phone's.
class MapSceneLooksTest : public LooksTest<MapSceneControlsTest> {
protected:
    /// Starts the game on the played map in this run's window, its dialogs closed; null when no map came.
    Scene_Map* startAtSize(bool debugTools = false)
    {
        setTimeZone("UTC");
        setClock(kEvening);
        // The settings and the profile are filled in between the start of the game and the entry
        // to the map, so the map is built with them. The debug buttons depend on that order.
        startGame();
        GlobalSettings::getInstance()->debugTools = debugTools;
        GlobalSettings::getInstance()->pushOptIn = true;
        GlobalSettings::getInstance()->pushAskedByUser = true;
        applyProfile({.passed = {{World::eMap, kPlayedLevels}},
                      .magicBox = E_TUTORIAL_MAGICBOX_STATE::eDone,
                      .passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone});
        Scene_Map* map = enterMap(World::eMap);
        // closeDialogs() works on the current map, so it is left out when none came, and the
        // caller gets the null to check.
        if (map)
            closeDialogs();
        return map;
    }
};

TEST_P(MapSceneLooksTest, TheTopBarHasAllItsButtonsAndNoDebugOnesWhileTheSwitchIsOff)
{
    Scene_Map* map = startAtSize();
    ASSERT_NE(map, nullptr);
    // The parameter is the window height. It is part of the name, so the two runs don't write over
    // each other's picture.
    saveScreenshot("map_top_bar_" + std::to_string(GetParam()));
    for (MenuItem* button :
         {map->getButtonSettings(), map->getButtonMailbox(), map->getButtonWorlds(), map->getButtonVideo(),
          map->getButtonMagicBox(), map->getButtonRerirav(), map->getButtonNightly()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(debugButton("Debug"), nullptr);
    EXPECT_EQ(debugButton("RateUs"), nullptr);
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// Both failures use the same message tag, so the title and the body are what tells them apart.
TEST_P(MapSceneLooksTest, LoginErrorsTellNoNetworkFromOtherFailures)
{
    Scene_Map* map = startAtSize();
    ASSERT_NE(map, nullptr);

    // The first case fires the login error event directly with its code. The second goes the whole
    // way, through a sign-in that the sandbox lets fail.
    const struct {
        const char* name;
        std::function<void()> fail;
        const char* title;
        const char* body;
    } cases[] = {
        {"no_network", [] { NotificationHelper::getInstance()->onLoginError(E_LOGIN_TYPE::eFacebook, "", -1009); },
         "Various.ID_TXT_MINPOP_HEAD_NET_FAIL", "Various.ID_TXT_MINPOP_BODY_NET_FAIL"},
        {"refused",
         [] {
             setSandboxOutcome("login", SandboxOutcome::eFail);
             FacebookKit::getInstance()->login(/*interactive=*/true);
             awaitSandbox();
         },
         "Various.ID_TXT_MINPOP_HEAD_FBLOGIN_FAIL", "Various.ID_TXT_MINPOP_BODY_FBLOGIN_FAIL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail();
        advance(1.0f);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_EQ(messageBox()->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_FB_LOGIN_FAIL));
        // Compared with the translation of the key and not with fixed words, so the check doesn't
        // depend on the language in use.
        EXPECT_EQ(messageBox()->getTitle()->getString(), CMain::getTranslation(c.title));
        EXPECT_EQ(messageBox()->getBody()->getString(), CMain::getTranslation(c.body));
        // A cancel button may be absent or just hidden; either will do, as there is nothing to
        // cancel.
        EXPECT_FALSE(messageBox()->getCancelButton() && messageBox()->getCancelButton()->isVisible());
        saveScreenshot(std::string("map_login_error_") + c.name + "_" + std::to_string(GetParam()));
        tap(messageBox()->getOkButton());
        advance(1.0f);
        EXPECT_EQ(topDialog(), nullptr);
    }
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_P(MapSceneLooksTest, TheDebugButtonsStandInTheTopBarAndDoTheirOddJobs)
{
    Scene_Map* map = startAtSize(/*debugTools=*/true);
    ASSERT_NE(map, nullptr);
    saveScreenshot("map_debug_buttons_" + std::to_string(GetParam()));

    const char* labels[] = {"RateUs", "FB", "Debug", "ADs Enable", "Notify", "Share", "Reward 1", "Help"};
    // All labels are checked up front, since the layout checks and the presses below use the found
    // buttons without a null check.
    for (const char* label : labels)
        ASSERT_NE(debugButton(label), nullptr) << label;
    const auto box = [](const char* label) { return debugButton(label)->getBoundingBox(); };
    // The buttons stand edge to edge: "RateUs" starts where the settings button ends, "FB" where
    // "RateUs" ends, and each further row at the y where the one before it ends.
    EXPECT_FLOAT_EQ(box("RateUs").minX(), map->getButtonSettings()->getBoundingBox().maxX());
    EXPECT_FLOAT_EQ(box("FB").minX(), box("RateUs").maxX());
    EXPECT_FLOAT_EQ(box("ADs Enable").minY(), box("RateUs").maxY());
    EXPECT_FLOAT_EQ(box("Reward 1").minY(), box("ADs Enable").maxY());
    EXPECT_FLOAT_EQ(box("Help").minX(), box("Reward 1").maxX());
    EXPECT_FLOAT_EQ(box("Notify").minY(), box("Debug").maxY());
    EXPECT_FLOAT_EQ(box("Share").minY(), box("Notify").maxY());
    // One button width is left free between "Debug" and the margin. With a window 1000 wide, an
    // offset of 10 and a button 80 wide, its right edge is at 1000 - 10 - 80 = 910.
    EXPECT_NEAR(box("Debug").maxX(), winSize().width - C_GUI_DEFAULT_IN_OFFSET - box("Debug").size.width, 0.01f);
    EXPECT_NEAR(box("Debug").minY(), C_GUI_DEFAULT_IN_OFFSET, 0.01f);

    watchDialogs(
        {Type::eRateUs, Type::eSignInEncouragement, Type::eDebugMenu, Type::eSocialAllowNotify, Type::eSocialShare});
    // An empty dialog means that none may be asked for; a null device call means that the calls
    // aren't checked. "ADs Enable" is the odd one: it asks for no dialog and must reach the device
    // as showRateUsDialog().
    const struct {
        const char* label;
        std::optional<Type> dialog;
        const char* deviceCall;
    } cases[] = {
        {"RateUs", Type::eRateUs, nullptr},
        {"FB", Type::eSignInEncouragement, nullptr},
        {"Debug", Type::eDebugMenu, nullptr},
        {"ADs Enable", std::nullopt, "showRateUsDialog()"},
        {"Notify", Type::eSocialAllowNotify, nullptr},
        {"Share", Type::eSocialShare, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        askedFor.clear();
        takeDeviceCalls();
        tap(debugButton(c.label));
        advance(1.0f);
        // Clears away a page notice that the press may have brought up, before the next button is
        // tapped.
        support::closePageNotice();
        // Whole lists are compared, so a case without a dialog fails as soon as any watched one is
        // asked for.
        EXPECT_EQ(askedFor, c.dialog ? std::vector{*c.dialog} : std::vector<Type>{});
        if (c.deviceCall) {
            EXPECT_THAT(takeDeviceCalls(), Contains(c.deviceCall));
        }
    }

    // "Reward 1" starts the gold mine's next run, "Help" moves it to its last level.
    Logic_SpecialEvents& events = *LogicManager::getInstance()->specialEvents;
    // On tall screens these two stand over the video button, so they are pressed without a touch.
    debugButton("Reward 1")->activate();
    advance(1.0f);
    ASSERT_TRUE(events.isEventPeriod(SPECIAL_EVENT_ID::eGoldMine));
    const int levels = events.getLevelCount(SPECIAL_EVENT_ID::eGoldMine);
    // Level 1 is read next and levels count from 0, so there must be at least two.
    ASSERT_GT(levels, 1);
    // A locked level 1 shows that the run stands at its beginning. Without this, the last level
    // might have been open before "Help" was pressed.
    ASSERT_EQ(events.getLevelState(SPECIAL_EVENT_ID::eGoldMine, 1).state, E_MAP_ITEM_STATE::eLocked);
    debugButton("Help")->activate();
    advance(1.0f);
    // With 10 levels the last index is 9; with 2 it is 1, the very level just seen locked.
    const auto last = static_cast<unsigned>(levels - 1);
    EXPECT_NE(events.getLevelState(SPECIAL_EVENT_ID::eGoldMine, last).state, E_MAP_ITEM_STATE::eLocked);
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// Runs each test of MapSceneLooksTest twice, once per window height; GetParam() gives the height
// of the current run.
INSTANTIATE_TEST_SUITE_P(Screens, MapSceneLooksTest,
                         testing::Values(EngineTest::kDesktopWindowHeight, kPhoneWindowHeight));

TEST_F(MapSceneControlsTest, TheToolsThatNothingCallsStillWork)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    closeDialogs();

    map->debugMapScroll();
    // Long enough for the slow scroll to come to rest, as the position is read just once
    // afterwards.
    advance(51.0f);
    // The end position is the view's height less that of the whole map, so it is negative for a
    // map taller than the view: 1000 - 5000 = -4000.
    const float top = map->getContentSize().height - map->getScrollLayer()->getVirtualSize().height;
    EXPECT_NEAR(map->getScrollLayer()->getVirtualPosition().y, top, 1.0f);

    Touch touch(0, {});
    EXPECT_TRUE(map->mapEditor_onTouchBegan(&touch, nullptr));

    // The download tutorial's text goes with the first tap, wherever it lands.
    const auto label = [&]() -> TutorialLabel* {
        // Searched for at each call, and null when there is none. After the tap the label is still
        // among the children and just no longer shown, so the later check can ask it.
        for (const auto& child : map->getChildren()) {
            if (auto* found = dynamic_cast<TutorialLabel*>(child.get()))
                return found;
        }
        return nullptr;
    };
    map->tutorialDLC_Start();
    advance(1.0f);
    ASSERT_NE(label(), nullptr);
    EXPECT_TRUE(label()->isShown());
    // Counted before the tap and compared after it, so the test doesn't depend on how many dialogs
    // there are to begin with.
    const std::size_t dialogs = map->getPopupManager()->getDialogCount();
    // A level button is tapped on purpose: it would normally open its start screen, so an
    // unchanged count shows that the tap went to the label alone.
    tap(levelButton(3));
    advance(1.0f);
    EXPECT_FALSE(label()->isShown());
    EXPECT_EQ(map->getPopupManager()->getDialogCount(), dialogs);
    EXPECT_THAT(missingAssets(), IsEmpty());

    // The level tool skips the start screen.
    const Data_Level* level = levelButton(3)->getLevel();
    map->onButtonPressedDEBUGLevel(levelButton(3));
    // The game scene comes straight after the map, with no dialog to confirm. The level was noted
    // beforehand, because its button must not be used once the map is gone.
    EXPECT_EQ(sceneAfterLeaving(map), E_GAME_SCENE::eGame);
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel(), level);
}

} // namespace
} // namespace game
