/*
 * Checks the settings, privacy, about and enable-ads dialogs of the map, along with the notice
 * that stands for a page opened on a phone. A test puts the shared settings into a known state,
 * opens a dialog, taps its buttons and then looks at three things: the settings, the calls
 * recorded for the device, and the dialog on top. Switches are set before a dialog opens, since
 * its buttons depend on them. Taking the device calls also empties the record, so a check sees
 * just what happened since the last taking. The parameterised tests at the end repeat the dialogs
 * at each window height and look at texts, bounds and pixels.
 */
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ProductSettings.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/enums/OnlineEnums.h"
#include "core/sound/Manager_Sound.h"
#include "dialogs/settings/Dialog_About.h"
#include "dialogs/settings/Dialog_EnableAds.h"
#include "dialogs/settings/Dialog_Privacy.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "engine/io/PropertyList.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/popups/DialogTable.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "map/MapTest.h"
#include "map/Scene_Map.h"
#include "online/NetworkHandler.h"
#include "support/Dialogs.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Type = E_DIALOG_TYPE;

/// Enough for the map's video button.
constexpr int kPlayedLevels = 45;

// Refers to the one shared instance, so what a test writes here is what the dialogs read, and what
// a tap changes can be checked here.
GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

// Expected texts go through the same translation as the game's, so the tests compare keys and do
// not depend on a language.
std::string text(const char* key)
{
    return CMain::getTranslation(key);
}

std::string valueOf(const UB_Value* button)
{
    return button->valueLabel->getString();
}

class SettingsDialogsTest : public MapTest {
protected:
    Scene_Map* startOnPlayedMap()
    {
        Scene_Map* map = startOnMap({.passed = {{World::eMap, kPlayedLevels}}});
        // Closes whatever opened on arrival and drops the device calls made so far, so a test
        // begins on the bare map with an empty record.
        closeDialogs();
        takeDeviceCalls();
        return map;
    }

    // Looks up the current map at every call and is null when no dialog is open.
    static Dialog_BasicPopupDuv* topDialog() { return map()->getPopupManager()->getCurrentDialog(); }
    // Null also when another kind of dialog is on top, so a test for null tells whether a question
    // has come up.
    static Dialog_MessageBox* messageBox() { return dynamic_cast<Dialog_MessageBox*>(topDialog()); }

    static void closeDialogs() { closeDialogsByBackKey(/*most=*/5); }

    /// What the desktop shows where a phone would open a page; null while none shows.
    static Node* pageNotice() { return Director::getInstance()->getRunningScene()->getChildByName("device notice"); }

    /// Taps the button of a page and waits for the notice of that page.
    static Node* openPage(const Node* button)
    {
        tap(button);
        // A notice left from an earlier page would end this wait at once, so it has to be closed
        // before the next page is opened.
        return advanceUntil([] { return pageNotice() != nullptr; }, /*maxSeconds=*/1.0f) ? pageNotice() : nullptr;
    }

    template <class Dialog>
    static Dialog* tapAndExpect(const Node* button)
    {
        tap(button);
        // One second gives the dialog time to come in. Had nothing opened, the dialog below would
        // still be on top, and the cast then decides whether that counts.
        advance(1.0f);
        return dynamic_cast<Dialog*>(topDialog());
    }

    static Dialog_Settings* openSettings() { return tapAndExpect<Dialog_Settings>(map()->getButtonSettings()); }

    /// The privacy dialog, as the map shows it; null when it did not come on top.
    static Dialog_Privacy* openPrivacy()
    {
        map()->showPrivacySetting();
        advance(1.0f);
        return dynamic_cast<Dialog_Privacy*>(topDialog());
    }

    /// The settings dialog's button whose text is that of the key.
    static UniversalButton* settingsButton(const Dialog_Settings* dialog, const char* key)
    {
        // Finds the button by its translated text. The static cast relies on every button in the
        // column being a UB_Value; null comes back when no text matches.
        for (UniversalButton* button : dialog->getColumn()) {
            if (valueOf(static_cast<UB_Value*>(button)) == text(key))
                return button;
        }
        return nullptr;
    }

    static std::string tilesSaved()
    {
        // Reads the file itself instead of the settings in memory, which proves that a change was
        // written. "absent" keeps a key that was never written apart from one stored as off.
        const ValueMap saved = PropertyList::readMap(settings().getPath());
        const auto found = saved.find("Global_Setting_Stone_Tiles");
        return found == saved.end() ? "absent" : found->second.asBool() ? "on" : "off";
    }
};

TEST_F(SettingsDialogsTest, TheColumnHoldsTheButtonsOfTheFeaturesThatAreOn)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    const struct {
        bool facebook;
        bool support;
        std::vector<const char*> column;
    } cases[] = {
        {true,
         true,
         {"Options.ID_TXT_POP_OPT_BUTT_FBLOGIN", "Options.ID_TXT_POP_OPT_BUTT_INVITE_FRIENDS",
          "OtherPopups.ID_TXT_POP_OPT_BUTT_PRIVACY", "Options.ID_TXT_POP_OPT_BUTT_ABOUT",
          "Options.ID_TXT_POP_OPT_BUTT_SOUND", "Options.ID_TXT_POP_OPT_BUTT_MUSIC",
          "Options.ID_TXT_POP_OPT_BUTT_RUROVAR_TILES"}},
        {false,
         true,
         {"OtherPopups.ID_TXT_POP_OPT_BUTT_PRIVACY", "Options.ID_TXT_POP_OPT_BUTT_ABOUT",
          "Options.ID_TXT_POP_OPT_BUTT_SOUND", "Options.ID_TXT_POP_OPT_BUTT_MUSIC",
          "Options.ID_TXT_POP_OPT_BUTT_RUROVAR_TILES"}},
        {false,
         false,
         {"Options.ID_TXT_POP_OPT_BUTT_SOUND", "Options.ID_TXT_POP_OPT_BUTT_MUSIC",
          "Options.ID_TXT_POP_OPT_BUTT_RUROVAR_TILES"}},
    };
    // The cases run from the longest column to the shortest, 7, 5 and then 3 buttons, so the
    // dialog must get lower each time. Zero marks the first case, which has nothing to be compared
    // with.
    float previousHeight = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.facebook) + std::to_string(c.support));
        // The dialog is opened anew for every case, after the switches are set, so that its column
        // follows them.
        settings().facebookFeature = c.facebook;
        settings().supportFeature = c.support;
        Dialog_Settings* dialog = openSettings();
        ASSERT_NE(dialog, nullptr);

        std::vector<std::string> shown;
        for (const UniversalButton* button : dialog->getColumn()) {
            shown.push_back(valueOf(static_cast<const UB_Value*>(button)));
            EXPECT_EQ(button->getContentSize(), dialog->getColumn().front()->getContentSize());
        }
        std::vector<std::string> expected;
        for (const char* key : c.column)
            expected.push_back(text(key));
        // Comparing the whole lists checks the order as well as the presence of the buttons.
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(dialog->getLoginButton() != nullptr, c.facebook);
        // Starts at the second button, since each is compared with the one above it; y grows
        // upwards.
        for (size_t i = 1; i < dialog->getColumn().size(); ++i)
            EXPECT_LT(dialog->getColumn()[i]->getPositionY(), dialog->getColumn()[i - 1]->getPositionY());
        // However short the column, it stands inside the frame.
        EXPECT_GE(dialog->getColumn().back()->getBoundingBox().minY(), dialog->getTouchRect().minY());
        const float height = dialog->getTouchRect().size.height;
        if (previousHeight > 0.0f) {
            EXPECT_LT(height, previousHeight);
        }
        previousHeight = height;
        closeDialogs();
    }
}

TEST_F(SettingsDialogsTest, SigningInThroughTheDialogSwitchesItsButtonToSignOut)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    ASSERT_EQ(cmain().loginType, E_LOGIN_TYPE::eNil);
    Dialog_Settings* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    UB_Icon_Value* login = dialog->getLoginButton();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(valueOf(login), text("Options.ID_TXT_POP_OPT_BUTT_FBLOGIN"));
    EXPECT_FALSE(dialog->getInviteButton()->isEnabled());
    // Kept for the comparison after signing in, when the button shows another text but must not
    // change its size.
    const Size columnSize = login->getContentSize();

    // The outcome has to be set before the tap that starts the login.
    setSandboxOutcome("login", SandboxOutcome::eSucceed);
    tap(login);
    EXPECT_THAT(takeDeviceCalls(), Contains("login(true)"));
    EXPECT_FALSE(login->isEnabled());
    // A second tap while the login is under way must not start another one. The check works
    // because the first call has already been taken from the record.
    tap(login);
    EXPECT_THAT(takeDeviceCalls(), Not(Contains(HasSubstr("login"))));

    // The welcome box covers the dialog and goes by itself; the dialog comes back signed in.
    awaitSandbox();
    ASSERT_EQ(cmain().loginType, E_LOGIN_TYPE::eFacebook);
    // Comparing pointers shows that the same dialog has come back, so `login` and the invite
    // button still belong to it.
    ASSERT_TRUE(advanceUntil([&] { return topDialog() == dialog; }, kSwitchSeconds));
    advance(1.0f);
    EXPECT_EQ(valueOf(login), text("Options.ID_TXT_POP_OPT_BUTT_FBLOGOUT"));
    EXPECT_TRUE(login->isEnabled());
    EXPECT_TRUE(dialog->getInviteButton()->isEnabled());
    EXPECT_EQ(login->getContentSize(), columnSize);

    // Signing out is asked first; saying no keeps the player signed in.
    tap(login);
    advance(1.0f);
    ASSERT_NE(messageBox(), nullptr);
    // Many questions use the same message box class; the tag tells that this one is about signing
    // out.
    EXPECT_EQ(messageBox()->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_FB_LOGOUT));
    tap(messageBox()->getCancelButton());
    advance(1.0f);
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_EQ(cmain().loginType, E_LOGIN_TYPE::eFacebook);
    EXPECT_TRUE(login->isEnabled());
    // The record was last taken before the login finished, so this covers everything from then on,
    // including the cancelled question.
    EXPECT_THAT(takeDeviceCalls(), Not(Contains("logout()")));
}

TEST_F(SettingsDialogsTest, TheSwitchesChangeTheDeviceSettingsAndTheTileLookIsSaved)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    Manager_Sound& sound = *Manager_Sound::getInstance();
    // The sound and music states are read and not assumed, and the checks below only ask for the
    // opposite of them.
    const bool soundBefore = sound.isSoundEnabled();
    const bool musicBefore = sound.isMusicEnabled();
    // The table of presses below starts from this state, with its first press turning the stone
    // tiles on.
    ASSERT_FALSE(settings().stoneTiles);
    Dialog_Settings* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);

    auto* soundToggle = dynamic_cast<UB_Icon_ValueToggle*>(settingsButton(dialog, "Options.ID_TXT_POP_OPT_BUTT_SOUND"));
    auto* musicToggle = dynamic_cast<UB_Icon_ValueToggle*>(settingsButton(dialog, "Options.ID_TXT_POP_OPT_BUTT_MUSIC"));
    // This button is taken by its place at the end of the column, because its text changes with
    // its state and could not serve to find it.
    auto* tiles = dynamic_cast<UB_Icon_ValueToggle*>(dialog->getColumn().back());
    ASSERT_NE(soundToggle, nullptr);
    ASSERT_NE(musicToggle, nullptr);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(soundToggle->getToggleState(), soundBefore);

    tap(soundToggle);
    EXPECT_EQ(sound.isSoundEnabled(), !soundBefore);
    EXPECT_EQ(soundToggle->getToggleState(), !soundBefore);
    // The two switches must not affect each other.
    EXPECT_EQ(sound.isMusicEnabled(), musicBefore);
    tap(musicToggle);
    EXPECT_EQ(sound.isMusicEnabled(), !musicBefore);
    EXPECT_EQ(musicToggle->getToggleState(), !musicBefore);

    // An odd number of presses leaves the choice on and stored, which the last part of the test
    // builds on.
    const struct {
        bool stone;
        const char* text;
        const char* saved;
    } presses[] = {
        {true, "Options.ID_TXT_POP_OPT_BUTT_STONE_TILES", "on"},
        {false, "Options.ID_TXT_POP_OPT_BUTT_RUROVAR_TILES", "off"},
        {true, "Options.ID_TXT_POP_OPT_BUTT_STONE_TILES", "on"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.text);
        tap(tiles);
        EXPECT_EQ(settings().stoneTiles, press.stone);
        EXPECT_EQ(tiles->getToggleState(), press.stone);
        EXPECT_EQ(valueOf(tiles), text(press.text));
        // Read right after the tap, with the dialog still open, so the choice has to be saved by
        // the press and not on closing.
        EXPECT_EQ(tilesSaved(), press.saved);
    }

    // A dialog built on the stored choice starts with it.
    closeDialogs();
    // Memory is set to the opposite of what the file holds. Otherwise the toggle could be on
    // without anything having been read back.
    settings().stoneTiles = false;
    settings().deserialize();
    dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    // The earlier toggle belonged to the closed dialog, so it is looked up again in the new one.
    tiles = dynamic_cast<UB_Icon_ValueToggle*>(dialog->getColumn().back());
    EXPECT_TRUE(tiles->getToggleState());
    EXPECT_EQ(valueOf(tiles), text("Options.ID_TXT_POP_OPT_BUTT_STONE_TILES"));
}

TEST_F(SettingsDialogsTest, PrivacyAndAboutStackOverTheSettingsAndGiveThemBack)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    Dialog_Settings* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);

    for (const char* key : {"OtherPopups.ID_TXT_POP_OPT_BUTT_PRIVACY", "Options.ID_TXT_POP_OPT_BUTT_ABOUT"}) {
        SCOPED_TRACE(key);
        // Casting to the base class accepts any dialog, even the settings dialog itself if nothing
        // opened. The comparison and the type check below rule that out.
        Dialog_BasicPopupDuv* opened = tapAndExpect<Dialog_BasicPopupDuv>(settingsButton(dialog, key));
        ASSERT_NE(opened, nullptr);
        EXPECT_NE(opened, dialog);
        EXPECT_TRUE(opened->getDialogType() == Type::ePrivacy || opened->getDialogType() == Type::eAbout);
        pressBack();
        advance(1.0f);
        // The back key may close only the upper dialog; the settings dialog has to be the same
        // object and visible again.
        EXPECT_EQ(topDialog(), dialog);
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(SettingsDialogsTest, ThePrivacySwitchesTurnOnAtOnceAndOffOnlyWhenConfirmed)
{
    ASSERT_NE(startOnMap({.passed = {{World::eMap, kPlayedLevels}}}), nullptr);
    // The consents of a new installation.
    settings().adsOptIn = settings().pushOptIn = settings().pushAskedByUser = settings().serverOptIn = false;
    closeDialogs();
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    // Empties the record after the dialog has opened, so that the exact list expected below holds
    // the calls of the tap alone.
    takeDeviceCalls();
    EXPECT_FALSE(privacy->getAdsToggle()->getToggleState());

    // Ads also bring the device's consent to reminders along, which the player has not asked for.
    tap(privacy->getAdsToggle());
    EXPECT_TRUE(settings().adsOptIn);
    EXPECT_TRUE(settings().pushOptIn);
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("initAds()", "enableTracking(true)"));
    advance(1.0f);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getTitle()->getString(), text("Various.ID_TXT_MINPOP_HEAD_ADS_ENABLED"));
    tap(messageBox()->getOkButton());
    advance(1.0f);
    ASSERT_EQ(topDialog(), privacy);
    EXPECT_TRUE(privacy->getAdsToggle()->getToggleState());
    // The toggle follows pushAskedByUser and not pushOptIn, which is already true at this point.
    EXPECT_FALSE(privacy->getPushToggle()->getToggleState());

    tap(privacy->getPushToggle());
    EXPECT_TRUE(settings().pushAskedByUser);
    EXPECT_TRUE(privacy->getPushToggle()->getToggleState());
    EXPECT_THAT(takeDeviceCalls(), Contains("initPush(true)"));
    advance(1.0f);
    // Both consents are on from here, which is the state the loop below starts from.
    closeDialogs();

    // Pointers to members let one loop treat both switches: `toggle` finds the button, `tag`
    // identifies the question and `flag` is the setting that the answer changes.
    const struct {
        const char* name;
        UB_Icon_ValueToggle* (Dialog_Privacy::*toggle)() const;
        unsigned tag;
        bool GlobalSettings::*flag;
    } switches[] = {
        {"ads", &Dialog_Privacy::getAdsToggle, C_MSGBOX_TAG_ADS_DISABLE, &GlobalSettings::adsOptIn},
        {"push", &Dialog_Privacy::getPushToggle, C_MSGBOX_TAG_PUSH_DISABLE, &GlobalSettings::pushAskedByUser},
    };
    // Cancelling goes first because it leaves both consents on. A confirmed round switches them
    // off, and the assertion that a toggle is on would then fail.
    for (const bool confirm : {false, true}) {
        for (const auto& s : switches) {
            SCOPED_TRACE(std::string(s.name) + (confirm ? " confirmed" : " cancelled"));
            privacy = openPrivacy();
            ASSERT_NE(privacy, nullptr);
            ASSERT_TRUE((privacy->*s.toggle)()->getToggleState());
            tap((privacy->*s.toggle)());
            advance(1.0f);
            ASSERT_NE(messageBox(), nullptr);
            EXPECT_EQ(messageBox()->getMessageTag(), s.tag);
            tap(confirm ? messageBox()->getOkButton() : messageBox()->getCancelButton());
            advance(1.0f);
            ASSERT_EQ(topDialog(), privacy);
            // A cancelled question leaves flag and toggle true, a confirmed one makes both false,
            // so each equals !confirm.
            EXPECT_EQ(settings().*s.flag, !confirm);
            EXPECT_EQ((privacy->*s.toggle)()->getToggleState(), !confirm);
            closeDialogs();
        }
    }
}

TEST_F(SettingsDialogsTest, TheServerSwitchSignsInAndShowsTheConsentAtTheNextShow)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    // A local object, so this backend exists until the end of the test and thus throughout the
    // sign-in.
    ScriptedBackend backend(scratchFolder() + "accounts.json", server::LocalBackend::kUsualFriendCount);
    settings().serverOptIn = false;
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    ASSERT_FALSE(privacy->getServerToggle()->getToggleState());

    setSandboxOutcome("login", SandboxOutcome::eSucceed);
    tap(privacy->getServerToggle());
    EXPECT_THAT(takeDeviceCalls(), Contains("login(true)"));
    awaitSandbox();
    // Waits for both conditions, since the consent and the return of the dialog to the top need
    // not come in the same frame.
    ASSERT_TRUE(advanceUntil([&] { return settings().serverOptIn && topDialog() == privacy; }, kSwitchSeconds));
    advance(1.0f);
    EXPECT_TRUE(privacy->getServerToggle()->getToggleState());
}

TEST_F(SettingsDialogsTest, KeepingTheServerConsentLeavesThePlayerSignedIn)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    // Set before the dialog opens, so that its switch starts in the on position.
    settings().serverOptIn = true;
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(privacy->getServerToggle()->getToggleState());

    // Switching off only raises the question; consent and toggle keep their state until it is
    // answered.
    tap(privacy->getServerToggle());
    advance(1.0f);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_SERVER_DISABLE));
    tap(messageBox()->getCancelButton());
    advance(1.0f);
    EXPECT_EQ(topDialog(), privacy);
    EXPECT_TRUE(settings().serverOptIn);
    EXPECT_TRUE(privacy->getServerToggle()->getToggleState());
    EXPECT_THAT(takeDeviceCalls(), Not(Contains("logout()")));
}

TEST_F(SettingsDialogsTest, ThePrivacyPagesReachTheSupportService)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    // The calls are spelled out with their arguments, as the terms and the privacy button use the
    // same function and differ only in those.
    const struct {
        UB_Icon_Value* button;
        const char* call;
    } pages[] = {
        {privacy->getTermsButton(), "showSingleFAQ(TERMS)"},
        {privacy->getPrivacyButton(), "showSingleFAQ(PRIVACY)"},
        {privacy->getHelpButton(), "showFeedback()"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.call);
        tap(page.button);
        EXPECT_THAT(takeDeviceCalls(), Contains(page.call));
        EXPECT_EQ(topDialog(), privacy);
    }
}

TEST_F(SettingsDialogsTest, APagesNoticeTakesTheTouchesAndTheBackKeyUntilOneOfThemClosesIt)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    // Each of them would otherwise open a page or close the dialog.
    const struct {
        const char* name;
        std::function<void()> input;
    } inputs[] = {
        {"a tap on the next page's button", [privacy] { tap(privacy->getPrivacyButton()); }},
        {"a tap outside the dialog",
         [] {
             tap(Vec2{1.0f, 1.0f});
         }},
        {"the back key", [] { pressBack(); }},
    };
    for (const auto& i : inputs) {
        SCOPED_TRACE(i.name);
        ASSERT_NE(openPage(privacy->getTermsButton()), nullptr);
        // Drops the call that opened the page. What the record holds after the input can then only
        // come from something that the notice let through.
        takeDeviceCalls();
        i.input();
        advance(1.0f);
        EXPECT_EQ(pageNotice(), nullptr);
        EXPECT_THAT(takeDeviceCalls(), IsEmpty());
        // The dialog still being on top shows that the input was used up by the notice and did not
        // reach the dialog as well.
        EXPECT_EQ(topDialog(), privacy);
    }
}

TEST_F(SettingsDialogsTest, TheAboutPageShowsWhatTheSwitchesAllow)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    // A fixed id lets the label's whole text be compared below.
    NetworkHandler::getInstance()->setPlayFabID("5EED1D");
    // `redeem` is true exactly when both `backend` and `serverOptIn` are; `support` has no
    // influence on it, as the first two cases show.
    const struct {
        bool support;
        bool backend;
        bool serverOptIn;
        bool redeem;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, true},
        {true, true, false, false},
        {true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.support) + std::to_string(c.backend) + std::to_string(c.serverOptIn));
        settings().supportFeature = c.support;
        settings().backendFeature = c.backend;
        settings().serverOptIn = c.serverOptIn;
        map()->onButtonPressedAbout();
        advance(1.0f);
        auto* about = dynamic_cast<Dialog_About*>(topDialog());
        ASSERT_NE(about, nullptr);
        // A part that is switched off is not built at all, and its getter gives null.
        EXPECT_EQ(about->getSupportButton() != nullptr, c.support);
        EXPECT_EQ(about->getSupportLabel() != nullptr, c.support);
        EXPECT_EQ(about->getRedeemButton() != nullptr, c.redeem);
        EXPECT_EQ(about->getBackendIdLabel() != nullptr, c.redeem);
        if (c.redeem) {
            EXPECT_EQ(about->getBackendIdLabel()->getString(), "Playfab: 5EED1D");
            EXPECT_GE(about->getBackendIdLabel()->getBoundingBox().minY(), about->getTouchRect().minY());
        }
        EXPECT_EQ(about->getVersionLabel()->getString(), PlatformUtils::getAppVersion(E_GAME_VERSION::eCodeAndName));
        EXPECT_EQ(about->getTermsButton()->getContentSize(), about->getPrivacyButton()->getContentSize());
        if (!c.support) {
            // The terms button follows the version text at the gap that it keeps to the privacy button.
            const auto gapBelow = [](const Node* upper, const Node* lower) {
                return upper->getBoundingBox().minY() - lower->getBoundingBox().maxY();
            };
            EXPECT_FLOAT_EQ(gapBelow(about->getVersionLabel(), about->getTermsButton()),
                            gapBelow(about->getTermsButton(), about->getPrivacyButton()));
        } else {
            EXPECT_EQ(valueOf(about->getSupportButton()), C_TARROWGAMES_SUPPROT_EMAIL);
            // With support on, its button stands between the version text and the terms, so the
            // terms button is only required to be lower than it.
            EXPECT_LT(about->getTermsButton()->getPositionY(), about->getSupportButton()->getPositionY());
        }
        closeDialogs();
    }
}

TEST_F(SettingsDialogsTest, TheAboutButtonsReachTheirPagesAndThePromoCodes)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    // The redeem button is there only with this consent, so it has to be given before the dialog
    // opens.
    settings().serverOptIn = true;
    // The replaced creator notes the request and returns null, so the test learns that the dialog
    // was asked for without building it. The list is captured by reference and must live as long
    // as the creator can be called.
    std::vector<Type> askedFor;
    DialogTable::replaceCreator(Type::ePromoCodes, [&](auto*, auto*) -> Dialog_BasicPopupDuv* {
        askedFor.push_back(Type::ePromoCodes);
        return nullptr;
    });
    map()->onButtonPressedAbout();
    advance(1.0f);
    auto* about = dynamic_cast<Dialog_About*>(topDialog());
    ASSERT_NE(about, nullptr);

    const std::string email =
        "sendEmail(" + text("Options.ID_TXT_POP_BODY_ABOUT_SUPPORT") + ", , " + C_TARROWGAMES_SUPPROT_EMAIL + ")";
    const struct {
        UB_Value* button;
        std::string call;
    } pages[] = {
        {about->getTermsButton(), "showSingleFAQ(TERMS)"},
        {about->getPrivacyButton(), "showSingleFAQ(PRIVACY)"},
        {about->getSupportButton(), email},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.call);
        tap(page.button);
        EXPECT_THAT(takeDeviceCalls(), Contains(page.call));
        EXPECT_EQ(topDialog(), about);
    }
    tap(about->getRedeemButton());
    advance(1.0f);
    // Matches the whole list, so a single tap has to ask exactly once.
    EXPECT_THAT(askedFor, ElementsAre(Type::ePromoCodes));
}

TEST_F(SettingsDialogsTest, TheVideoButtonAsksForAdsUntilThePlayerAllowsThem)
{
    Scene_Map* map = startOnPlayedMap();
    ASSERT_NE(map, nullptr);
    // What the video button opens depends on this consent, so it is withdrawn before the tap.
    settings().adsOptIn = false;
    ASSERT_NE(map->getButtonVideo(), nullptr);

    // Leaving the dialog any other way consents to nothing.
    auto* enableAds = tapAndExpect<Dialog_EnableAds>(map->getButtonVideo());
    ASSERT_NE(enableAds, nullptr);
    tap(enableAds->getPrivacyButton());
    EXPECT_THAT(takeDeviceCalls(), Contains("showSingleFAQ(PRIVACY)"));
    // The notice has to be awaited and tapped away first. It would otherwise take the back key
    // that is meant for the dialog.
    ASSERT_TRUE(advanceUntil([] { return pageNotice() != nullptr; }, /*maxSeconds=*/1.0f));
    tap(pageNotice());
    EXPECT_EQ(topDialog(), enableAds);
    pressBack();
    advance(1.0f);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_FALSE(settings().adsOptIn);

    enableAds = tapAndExpect<Dialog_EnableAds>(map->getButtonVideo());
    ASSERT_NE(enableAds, nullptr);
    tap(enableAds->getEnableButton());
    // The consent is given by the tap itself, before the message box is answered.
    EXPECT_TRUE(settings().adsOptIn);
    EXPECT_THAT(takeDeviceCalls(), Contains("initAds()"));
    advance(1.0f);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getTitle()->getString(), text("Various.ID_TXT_MINPOP_HEAD_ADS_ENABLED"));
    tap(messageBox()->getOkButton());
    advance(1.0f);
    EXPECT_EQ(topDialog(), nullptr);
    // Allowing ads must not start a video by itself; the player would have to tap the video button
    // again.
    EXPECT_THAT(takeDeviceCalls(), Not(Contains("displayVideoAd()")));
}

TEST_F(SettingsDialogsTest, TheConsentsAreReadBackFromTheirFile)
{
    ASSERT_NE(startOnPlayedMap(), nullptr);
    settings().adsOptIn = settings().pushOptIn = settings().pushAskedByUser = false;
    // Writes all three consents as off, so that a true value found in the file later can only come
    // from the tap on the toggle.
    settings().serialize();
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    tap(privacy->getPushToggle());
    advance(1.0f);
    closeDialogs();

    // Clears in memory what the tap has set, so that the values checked below must come out of the
    // file.
    settings().pushOptIn = settings().pushAskedByUser = false;
    settings().deserialize();
    EXPECT_TRUE(settings().pushOptIn);
    EXPECT_TRUE(settings().pushAskedByUser);
    // Agreeing to reminders does not bring the consent to ads along, although the reverse holds.
    EXPECT_FALSE(settings().adsOptIn);
}

/// The four dialogs in their layouts at each window height.
class SettingsDialogsLooksTest : public LooksTest<SettingsDialogsTest> {};

/// Every text that a node and its children show, and those of them that stick out of the window at the sides.
void collectTexts(const Node* node, float windowWidth, std::vector<std::string>& texts,
                  std::vector<std::string>& cutOff)
{
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        texts.push_back(label->getString());
        // A label's own box is relative to its parent, so it is turned into window coordinates
        // before it is compared with the window's width.
        const Rect box = windowBoxOf(label);
        if (box.origin.x < 0.0f || box.maxX() > windowWidth)
            cutOff.push_back(label->getString());
    }
    // Goes down through all levels, and into hidden children too, since visibility is not looked
    // at here.
    for (const auto& child : node->getChildren())
        collectTexts(child, windowWidth, texts, cutOff);
}

TEST_P(SettingsDialogsLooksTest, EveryDialogShowsItsTextsAndPictures)
{
    const int height = GetParam();
    ASSERT_NE(startOnPlayedMap(), nullptr);
    settings().serverOptIn = true;
    settings().adsOptIn = false;
    NetworkHandler::getInstance()->setPlayFabID("5EED1D");

    // Stored as std::function so that these openers can be used in several rows of the table and
    // mixed with lambdas written in place.
    const std::function<void()> openSettings = [] { tap(map()->getButtonSettings()); };
    const std::function<void()> openAbout = [] { map()->onButtonPressedAbout(); };
    // The layouts with a feature switched off are photographed too.
    const struct {
        const char* name;
        std::function<void()> open;
        // The defaults leave a feature on, so a row names just the switches up to the one it turns
        // off.
        bool facebook = true;
        bool support = true;
        bool backend = true;
    } dialogs[] = {
        {"settings", openSettings},
        {"settings_without_facebook", openSettings, /*facebook=*/false},
        {"settings_without_facebook_and_support", openSettings, /*facebook=*/false, /*support=*/false},
        {"privacy", [] { map()->showPrivacySetting(); }},
        {"about", openAbout},
        {"about_without_support", openAbout, /*facebook=*/true, /*support=*/false},
        {"about_without_backend", openAbout, /*facebook=*/true, /*support=*/true, /*backend=*/false},
        {"enable_ads", [] { map()->showEnableAds(); }},
        {"ads_enabled", [] { map()->onADsEnabled(); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        // All three switches are set in every round; one that an earlier row turned off would
        // otherwise stay off.
        settings().facebookFeature = d.facebook;
        settings().supportFeature = d.support;
        settings().backendFeature = d.backend;
        d.open();
        advance(1.0f);
        Dialog_BasicPopupDuv* dialog = topDialog();
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> texts;
        std::vector<std::string> cutOff;
        // The right edge of the dialog's box is passed as the window's width, which relies on that
        // box reaching across the window.
        collectTexts(dialog, windowBoxOf(dialog).maxX(), texts, cutOff);
        // The translation keys contain ID_TXT, so a label with that in it shows a key where its
        // translation belongs.
        EXPECT_THAT(texts, Not(Contains(HasSubstr("ID_TXT"))));
        EXPECT_THAT(cutOff, IsEmpty());
        const Rect inside = dialog->getTouchRect();
        for (const auto& button : dialog->getMenu()->getChildren()) {
            // The buttons must lie between the dialog's lower and upper edge; their position
            // sideways is not checked here.
            EXPECT_GE(button->getBoundingBox().minY(), inside.minY());
            EXPECT_LE(button->getBoundingBox().maxY(), inside.maxY());
        }
        saveScreenshot("settings_dialogs_" + std::string(d.name) + "_" + std::to_string(height));
        closeDialogs();
    }
    // Stands after the loop and so covers the pictures of all the rows.
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// Edges may coincide, so a rectangle counts as inside itself.
bool isInside(const Rect& inner, const Rect& outer)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

/// Finer than a pixel of the tallest window.
constexpr float kEveryPixel = 0.25f;
// Enough for finding out whether two pictures differ at all. It is 16 times the fine step, so a
// box takes about 256 times fewer points.
constexpr float kSomePixels = 4.0f;
/// Wider than a pixel of any window.
constexpr float kRim = 2.0f;

/// How many of the points that lie a step apart in the box differ between the two pictures.
int pointsThatDiffer(const Image& one, const Image& other, const Rect& box, float step)
{
    // The cast cuts off the fraction, so a remainder smaller than a step stays unsampled: a height
    // of 10 at step 4 gives the two rows at 0 and 4.
    const int rows = static_cast<int>(box.size.height / step);
    const int columns = static_cast<int>(box.size.width / step);
    int differing = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 point = box.origin + Vec2{static_cast<float>(column) * step, static_cast<float>(row) * step};
            differing += EngineTest::pixelAt(one, point) != EngineTest::pixelAt(other, point) ? 1 : 0;
        }
    }
    return differing;
}

// The privacy dialog reaches further down than any other dialog that opens a page.
TEST_P(SettingsDialogsLooksTest, APagesNoticeCoversTheWindowAndShowsItsTextOnAPanelOfItsOwn)
{
    const int height = GetParam();
    ASSERT_NE(startOnPlayedMap(), nullptr);
    auto* privacy = openPrivacy();
    ASSERT_NE(privacy, nullptr);
    const Rect window({}, Director::getInstance()->getWinSize());
    const struct {
        const char* name;
        const UB_Icon_Value* button;
    } pages[] = {
        {"terms", privacy->getTermsButton()},
        {"privacy", privacy->getPrivacyButton()},
        {"help", privacy->getHelpButton()},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        const Node* notice = openPage(page.button);
        ASSERT_NE(notice, nullptr);
        const Label* text = firstLabelBelow(notice);
        ASSERT_NE(text, nullptr);
        // The panel is found as the parent of the notice's text, so the text has to stay a direct
        // child of it.
        const Rect panel = windowBoxOf(text->getParent());
        // The arguments are in this order on purpose: the window must lie within the notice, which
        // is to say that the notice covers it.
        EXPECT_TRUE(isInside(window, windowBoxOf(notice)));
        EXPECT_TRUE(isInside(panel, window));
        EXPECT_TRUE(isInside(windowBoxOf(text), panel));

        // Nothing of the dialog shows through the panel or is drawn over it.
        const Image overTheDialog = screenshot();
        // Hiding the dialog changes what lies below the notice and leaves the rest as it was, so
        // the two pictures can differ only where the dialog can be seen.
        privacy->setVisible(false);
        const Image overTheMap = screenshot();
        privacy->setVisible(true);
        // Guards the check below: if hiding the dialog changed nothing anywhere, equal pixels on
        // the panel would prove nothing.
        ASSERT_GT(pointsThatDiffer(overTheDialog, overTheMap, window, kSomePixels), 0);
        // The panel's rim may lie part way across a pixel, which then mixes in what is below.
        const Rect panelsOwnPixels(panel.origin + Vec2{kRim, kRim}, panel.size - Size{2 * kRim, 2 * kRim});
        EXPECT_EQ(pointsThatDiffer(overTheDialog, overTheMap, panelsOwnPixels, kEveryPixel), 0);

        saveScreenshot("settings_dialogs_privacy_with_notice_" + std::string(page.name) + "_" + std::to_string(height));
        // The notice has to be gone before the next round, where openPage would take it for the
        // new page's notice.
        tap(notice);
        step();
        ASSERT_EQ(pageNotice(), nullptr);
    }
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// Runs the parameterised tests once per window height; the height in the screenshot names keeps
// the pictures of different runs apart.
INSTANTIATE_TEST_SUITE_P(Sizes, SettingsDialogsLooksTest, everyWindowHeight());

} // namespace
} // namespace game
