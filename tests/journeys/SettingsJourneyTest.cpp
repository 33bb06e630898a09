// The options of the world map used as a player uses them, with real taps on the real dialogs: signing in and out
// through the settings, the consents and the look of the tiles across a restart, the consent to videos asked over the
// offer of more moves, and the developers' menu.

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/enums/OnlineEnums.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/level/Dialog_OutOfMoves.h"
#include "dialogs/settings/Dialog_About.h"
#include "dialogs/settings/Dialog_DebugMenu.h"
#include "dialogs/settings/Dialog_EnableAds.h"
#include "dialogs/settings/Dialog_Privacy.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/View.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/UB_ValueValue_Icon.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "level/Manager_Level.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "map/MapTest.h"
#include "online/NetworkHandler.h"
#include "support/ChildGame.h"
#include "support/Dialogs.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using Dialog = E_DIALOG_TYPE;
using World = E_LEVEL_WORLD_TYPE;

/// Enough for every button of the map's top bar.
constexpr int kPlayedLevels = 45;
/// Every prompt of a map's entry has come after this.
constexpr float kEntryPromptsSeconds = 8.0f;
/// A level screen or a dialog comes, or a level ends, within this.
constexpr float kLevelSwitchSeconds = 30.0f;
/// More than a stack of dialogs can hold.
constexpr int kMostDialogs = 8;
/// The shop settings' variant ids lie below this.
constexpr int kShopVariantIds = 10;

constexpr const char* kSignInText = "Options.ID_TXT_POP_OPT_BUTT_FBLOGIN";
constexpr const char* kSignOutText = "Options.ID_TXT_POP_OPT_BUTT_FBLOGOUT";
constexpr const char* kPrivacyText = "OtherPopups.ID_TXT_POP_OPT_BUTT_PRIVACY";
constexpr const char* kAboutText = "Options.ID_TXT_POP_OPT_BUTT_ABOUT";
constexpr const char* kSoundText = "Options.ID_TXT_POP_OPT_BUTT_SOUND";
constexpr const char* kStoneTilesText = "Options.ID_TXT_POP_OPT_BUTT_STONE_TILES";

GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

std::string text(const char* key)
{
    return CMain::getTranslation(key);
}

std::string valueOf(const UB_Value* button)
{
    return button->valueLabel->getString();
}

/// Closes the dialogs on the screen one by one with the back key.
void closeDialogs()
{
    closeDialogsByBackKey(kMostDialogs);
}

/// The button of the options' column that shows the text of the key; null without one.
UB_Icon_Value* optionButton(const Dialog_Settings* options, const char* key)
{
    for (UniversalButton* button : options->getColumn()) {
        auto* shown = dynamic_cast<UB_Icon_Value*>(button);
        if (shown && valueOf(shown) == text(key))
            return shown;
    }
    return nullptr;
}

UB_Icon_ValueToggle* tilesSwitch(const Dialog_Settings* options)
{
    return dynamic_cast<UB_Icon_ValueToggle*>(options->getColumn().back());
}

void shoot(const std::string& step)
{
    EngineTest::saveScreenshot("settings_journey_" + step);
}

class SettingsJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    std::string notesFile() const { return scratchFolder() + "phase-notes.txt"; }

    Scene_Map* startOnPlayedMap()
    {
        Scene_Map* shown = startOnMap({.passed = {{World::eMap, kPlayedLevels}}});
        closeDialogs();
        takeDeviceCalls();
        return shown;
    }

    /// Waits for the map that replaces the one on stage, past its entry prompts.
    static Scene_Map* waitForNewMap()
    {
        if (!advanceUntil([] { return map() == nullptr; }, kSwitchSeconds) ||
            !advanceUntil([] { return map() != nullptr; }, kSwitchSeconds))
            return nullptr;
        advance(kEntryPromptsSeconds);
        closeDialogs();
        return map();
    }

    static Dialog_Settings* openSettings()
    {
        tap(map()->getButtonSettings());
        return waitForDialog<Dialog_Settings>(Dialog::eSettings, kLevelSwitchSeconds);
    }

    template <class Kind>
    static Kind* openFromSettings(const Dialog_Settings* options, const char* key, Dialog type)
    {
        const UB_Icon_Value* button = optionButton(options, key);
        if (!button)
            return nullptr;
        tap(button);
        return waitForDialog<Kind>(type, kLevelSwitchSeconds);
    }

    /// Taps the switch, confirms the question that comes over the privacy page, and waits for the page's return.
    static bool switchOffConfirmed(Dialog_Privacy* privacy, UB_Icon_ValueToggle* consent, unsigned tag)
    {
        tap(consent);
        auto* question = waitForDialog<Dialog_MessageBox>(Dialog::eMessageBox, kLevelSwitchSeconds);
        if (!question || question->getMessageTag() != tag)
            return false;
        tap(question->getOkButton());
        return waitForDialog<Dialog_Privacy>(Dialog::ePrivacy, kLevelSwitchSeconds) == privacy;
    }

    static UB_Value* debugButton(const std::string& label)
    {
        for (const auto& child : map()->getTopMenu()->getChildren()) {
            auto* button = dynamic_cast<UB_Value*>(child.get());
            if (button && button->valueLabel && button->valueLabel->getString() == label)
                return button;
        }
        return nullptr;
    }

    /// Empties the field with the backspace key and types the text, as the desktop window hands them on.
    void retype(EditBox* field, const std::string& typed)
    {
        tap(field);
        while (!field->getText().empty())
            app().handleEvent({.type = ViewEvent::Type::eBackspacePressed});
        app().handleEvent({.type = ViewEvent::Type::eTextEntered, .text = typed});
        ASSERT_EQ(field->getText(), typed);
    }
};

/// A phase of a journey that needs a process of its own; it runs only when a journey starts it.
class SettingsJourneyPhase : public SettingsJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a settings journey, which starts it";
        SettingsJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

TEST_F(SettingsJourneyTest, ThePlayerSignsInAndOutThroughTheOptions)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    ScriptedBackend backend(scratchFolder() + "accounts.json", server::LocalBackend::kUsualFriendCount);
    Dialog_Settings* options = openSettings();
    ASSERT_NE(options, nullptr);
    UB_Icon_Value* signIn = options->getLoginButton();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(valueOf(signIn), text(kSignInText));
    EXPECT_FALSE(options->getInviteButton()->isEnabled());

    setSandboxOutcome("login", SandboxOutcome::eSucceed);
    tap(signIn);
    awaitSandbox();
    // The welcome box covers the options for a moment; they come back signed in.
    ASSERT_TRUE(advanceUntil(
        [&] {
            return cmain().loginType == E_LOGIN_TYPE::eFacebook && settings().serverOptIn && topDialog() == options;
        },
        kSwitchSeconds));
    advance(kDialogSettleSeconds);
    EXPECT_EQ(valueOf(signIn), text(kSignOutText));
    EXPECT_TRUE(signIn->isEnabled());
    EXPECT_TRUE(options->getInviteButton()->isEnabled());
    EXPECT_THAT(backend.takeCalls(), Contains("LoginWithFacebook"));
    shoot("signed_in");

    // The about page names the player's account on the backend, and offers promo codes.
    const std::string account = NetworkHandler::getInstance()->getPlayFabID();
    EXPECT_FALSE(account.empty());
    auto* about = openFromSettings<Dialog_About>(options, kAboutText, Dialog::eAbout);
    ASSERT_NE(about, nullptr);
    ASSERT_NE(about->getBackendIdLabel(), nullptr);
    EXPECT_EQ(about->getBackendIdLabel()->getString(), "Playfab: " + account);
    EXPECT_NE(about->getRedeemButton(), nullptr);
    shoot("about_signed_in");
    pressBack();
    ASSERT_EQ(waitForDialog<Dialog_Settings>(Dialog::eSettings, kLevelSwitchSeconds), options);

    // Signing out is asked first. The progress belonged to the account: the game starts afresh with the first level,
    // and only the lives stay.
    const int lives = data().getLives();
    tap(signIn);
    auto* question = waitForDialog<Dialog_MessageBox>(Dialog::eMessageBox, kLevelSwitchSeconds);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_FB_LOGOUT));
    tap(question->getOkButton());
    awaitSandbox();
    ASSERT_TRUE(advanceUntil([] { return LevelTest::levelScreen() != nullptr; }, kLevelSwitchSeconds));
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel()->getLevel(), 0);
    EXPECT_EQ(data().getLastLevelOpened(World::eMap).level, 0);
    EXPECT_EQ(data().getLives(), lives);
    EXPECT_EQ(cmain().loginType, E_LOGIN_TYPE::eNil);
    EXPECT_FALSE(settings().serverOptIn);
    EXPECT_TRUE(NetworkHandler::getInstance()->getPlayFabID().empty());
}

// The choices are stored as they are made: the game is killed right after them.
TEST_F(SettingsJourneyPhase, ThePlayerChangesHisOptions)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    data().serializeToDisk();
    ASSERT_FALSE(settings().stoneTiles);
    ASSERT_FALSE(settings().adsOptIn);
    ASSERT_TRUE(Manager_Sound::getInstance()->isSoundEnabled());

    Dialog_Settings* options = openSettings();
    ASSERT_NE(options, nullptr);
    tap(tilesSwitch(options));
    tap(optionButton(options, kSoundText));
    ASSERT_TRUE(settings().stoneTiles);
    ASSERT_FALSE(Manager_Sound::getInstance()->isSoundEnabled());

    auto* privacy = openFromSettings<Dialog_Privacy>(options, kPrivacyText, Dialog::ePrivacy);
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(privacy->getPushToggle()->getToggleState());
    tap(privacy->getAdsToggle());
    auto* enabled = waitForDialog<Dialog_MessageBox>(Dialog::eMessageBox, kLevelSwitchSeconds);
    ASSERT_NE(enabled, nullptr);
    tap(enabled->getOkButton());
    ASSERT_EQ(waitForDialog<Dialog_Privacy>(Dialog::ePrivacy, kLevelSwitchSeconds), privacy);
    ASSERT_TRUE(switchOffConfirmed(privacy, privacy->getPushToggle(), C_MSGBOX_TAG_PUSH_DISABLE));
    ASSERT_TRUE(privacy->getAdsToggle()->getToggleState());
    ASSERT_FALSE(privacy->getPushToggle()->getToggleState());
    ChildGame::kill();
}

TEST_F(SettingsJourneyTest, TheOptionsSurviveARestartAndTheBoardWearsTheChosenTiles)
{
    ASSERT_TRUE(ChildGame::run("SettingsJourneyPhase.ThePlayerChangesHisOptions", saveFolder(), notesFile()));
    startGame();
    EXPECT_TRUE(settings().stoneTiles);
    EXPECT_TRUE(settings().adsOptIn);
    EXPECT_FALSE(settings().pushAskedByUser);
    EXPECT_FALSE(Manager_Sound::getInstance()->isSoundEnabled());
    ASSERT_TRUE(advanceUntil([] { return map() != nullptr; }, kSwitchSeconds));
    advance(kEntryPromptsSeconds);
    closeDialogs();

    Dialog_Settings* options = openSettings();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(tilesSwitch(options)->getToggleState());
    EXPECT_EQ(valueOf(tilesSwitch(options)), text(kStoneTilesText));
    auto* sound = dynamic_cast<UB_Icon_ValueToggle*>(optionButton(options, kSoundText));
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->getToggleState());
    auto* privacy = openFromSettings<Dialog_Privacy>(options, kPrivacyText, Dialog::ePrivacy);
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->getAdsToggle()->getToggleState());
    EXPECT_FALSE(privacy->getPushToggle()->getToggleState());
    closeDialogs();

    // The level's board shows its coloured tiles as stones.
    tap(levelButton(kPlayedLevels));
    auto* start = waitForDialog<Dialog_InfoWinLoose>(Dialog::eInfoWinLoose, kLevelSwitchSeconds);
    ASSERT_NE(start, nullptr);
    tap(start->getPlayButton());
    ASSERT_TRUE(advanceUntil([] { return LevelTest::levelScreen() != nullptr; }, kLevelSwitchSeconds));
    ASSERT_TRUE(LevelTest::advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    int stones = 0;
    for (const GameObject_Tile* cell : LevelTest::board().getTilesWhere([](GameObject_Tile*) { return true; })) {
        const std::string look = EnumTranslators::E_GAME_TILE_Sprite(cell->getTileType(), E_GAME_TILE_STATE::ePassive);
        if (!look.ends_with("_stone.png"))
            continue;
        ++stones;
        EXPECT_EQ(cell->getTileLayer()->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName(look))
            << look;
    }
    EXPECT_GT(stones, 0);
    shoot("stone_tiles_after_a_restart");
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(SettingsJourneyTest, TheDevelopersMenuStartsAfreshAtTheTypedLevelAndChoosesTheShop)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    settings().debugTools = true;
    ASSERT_NE(enterMap(World::eMap), nullptr);
    closeDialogs();
    ASSERT_NE(debugButton("Debug"), nullptr);

    tap(debugButton("Debug"));
    auto* menu = waitForDialog<Dialog_DebugMenu>(Dialog::eDebugMenu, kLevelSwitchSeconds);
    ASSERT_NE(menu, nullptr);
    shoot("debug_menu");
    ASSERT_NO_FATAL_FAILURE(retype(menu->getLevelField(), "5"));
    tap(menu->getResetButton());
    Scene_Map* fresh = waitForNewMap();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(data().getLastLevelOpened(World::eMap).level, 4);
    EXPECT_EQ(data().getStateForLevel(World::eMap, 3).state, E_MAP_ITEM_STATE::eOneStar);
    EXPECT_EQ(data().getStateForLevel(World::eMap, 5).state, E_MAP_ITEM_STATE::eLocked);
    shoot("after_the_reset");

    const int variant = data().getCurrentShopVariantId();
    int other = variant;
    for (int id = 0; other == variant && id < kShopVariantIds; ++id) {
        if (Data_UserStateData::isShopVariant(id))
            other = id;
    }
    ASSERT_NE(other, variant) << "the shop settings need two variants";
    tap(debugButton("Debug"));
    menu = waitForDialog<Dialog_DebugMenu>(Dialog::eDebugMenu, kLevelSwitchSeconds);
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(retype(menu->getVariantField(), std::to_string(other)));
    tap(menu->getSetButton());
    advance(kDialogSettleSeconds);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(data().getCurrentShopVariantId(), other);
}

/// A level that the player cannot win in its one turn, played from its file.
constexpr const char* kHopelessLevel =
    R"({"L":30,"S1":100,"S2":200,"S3":300,"G":{"R":5,"C":5,"T":[)"
    R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}],[{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}],)"
    R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}],[{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}],)"
    R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}]]},"Q":{"TU":1,"M":1,"T":[]},)"
    R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
    R"("E":[{"T":1,"H":100000,"Z":1,"W":[],"S":[]}]})";

/// The consent to videos, asked when the player wants a video for more moves without having given it.
class EnableAdsJourneyTest : public LevelTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    /// Plays the hopeless level with the ads consent off until the offer of more moves, and asks for the video.
    Dialog_EnableAds* askForTheVideoWithoutConsent()
    {
        settings().adsOptIn = false;
        setSandboxOutcome("video", SandboxOutcome::eSucceed);
        startWithLevelFile(writeScratchFile("level1.txt", kHopelessLevel));
        _lives = data().getLives();
        const LevelPlayer::Result played = LevelPlayer(kDefaultSeed).playToOutcome();
        EXPECT_THAT(played.faults, IsEmpty());
        EXPECT_EQ(played.outcome, E_QUEST_STATE::eOutOfMoves);
        auto* offer = waitForDialog<Dialog_OutOfMoves>(Dialog::eOutOfMoves, kLevelSwitchSeconds);
        if (!offer)
            return nullptr;
        takeDeviceCalls();
        tap(offer->getVideoButton());
        return waitForDialog<Dialog_EnableAds>(Dialog::eEnableAds, kLevelSwitchSeconds);
    }

    /// The level waits under the question, and the offer with it.
    void expectTheLevelWaiting() const
    {
        EXPECT_FALSE(levelScreen()->isFinished());
        EXPECT_EQ(currentState(), E_GAME_STATE_TYPE::eEndGame);
        EXPECT_TRUE(dialogs()->isDialogStacked(Dialog::eOutOfMoves));
        EXPECT_EQ(data().getLives(), _lives);
    }

    int _lives = 0;
};

TEST_F(EnableAdsJourneyTest, AllowingVideosBringsTheOfferBackAndItsVideoSavesTheLevel)
{
    Dialog_EnableAds* question = askForTheVideoWithoutConsent();
    ASSERT_NE(question, nullptr);
    expectTheLevelWaiting();
    shoot("enable_ads_over_the_offer");

    tap(question->getEnableButton());
    EXPECT_TRUE(settings().adsOptIn);
    auto* enabled = waitForDialog<Dialog_MessageBox>(Dialog::eMessageBox, kLevelSwitchSeconds);
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(enabled->getTitle()->getString(), text("Various.ID_TXT_MINPOP_HEAD_ADS_ENABLED"));
    expectTheLevelWaiting();
    tap(enabled->getOkButton());

    // The video is not started by the consent; the player asks again.
    auto* offer = waitForDialog<Dialog_OutOfMoves>(Dialog::eOutOfMoves, kLevelSwitchSeconds);
    ASSERT_NE(offer, nullptr);
    EXPECT_THAT(takeDeviceCalls(), Not(Contains(testing::HasSubstr("displayVideoAd"))));
    EXPECT_FALSE(levelScreen()->isFinished());
    ASSERT_TRUE(offer->getVideoButton()->isEnabled());
    tap(offer->getVideoButton());
    awaitSandbox();
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle, kLevelSwitchSeconds));
    EXPECT_EQ(cmain().managerLevel->managerQuest->getTurnCount(),
              Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().MovesFromAds);
    EXPECT_FALSE(levelScreen()->isFinished());
    EXPECT_EQ(data().getLives(), _lives);
}

TEST_F(EnableAdsJourneyTest, RefusingVideosBringsTheOfferBackAndTheLevelEndsOnlyWhenThePlayerDeclinesIt)
{
    Dialog_EnableAds* question = askForTheVideoWithoutConsent();
    ASSERT_NE(question, nullptr);
    expectTheLevelWaiting();

    pressBack();
    auto* offer = waitForDialog<Dialog_OutOfMoves>(Dialog::eOutOfMoves, kLevelSwitchSeconds);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(settings().adsOptIn);
    EXPECT_FALSE(levelScreen()->isFinished());
    EXPECT_EQ(data().getLives(), _lives);

    // Asked again, the question comes again.
    tap(offer->getVideoButton());
    question = waitForDialog<Dialog_EnableAds>(Dialog::eEnableAds, kLevelSwitchSeconds);
    ASSERT_NE(question, nullptr);
    const Rect inside = question->getTouchRect();
    tap(Vec2(inside.minX() / 2, inside.minY() / 2));
    offer = waitForDialog<Dialog_OutOfMoves>(Dialog::eOutOfMoves, kLevelSwitchSeconds);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(levelScreen()->isFinished());

    pressBack();
    auto* lost = waitForDialog<Dialog_InfoWinLoose>(Dialog::eInfoWinLoose, kLevelSwitchSeconds);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getMode(), E_WIN_LOOSE_TYPE::eLost);
    EXPECT_EQ(levelScreen()->getFinishOutcome(), E_QUEST_STATE::eLost);
    EXPECT_EQ(data().getLives(), _lives - 1);
}

} // namespace
} // namespace game
