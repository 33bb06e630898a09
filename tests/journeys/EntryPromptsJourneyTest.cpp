// The map's prompts as a player meets them, with real taps and typing: one prompt at most for each entry of the map,
// the first that applies, through a run of entries in which each rule comes due in turn; a promo code typed on the
// keyboard and redeemed once; and the leave to send notifications, given on the gold mine's screen, still given after
// a restart.

#include "core/CMain.h"
#include "core/constants/LocalNotifications.h"
#include "core/device/GlobalSettings.h"
#include "core/device/NotificationCollector.h"
#include "data/config/Data_GameConfig.h"
#include "dialogs/settings/Dialog_About.h"
#include "dialogs/settings/Dialog_PromoCodes.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "dialogs/social/DialogSocial_AllowNotify.h"
#include "dialogs/social/DialogSocial_Invite.h"
#include "dialogs/social/DialogSocial_Share.h"
#include "dialogs/social/Dialog_RateUs.h"
#include "dialogs/social/Dialog_SignInEncouragement.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/render/View.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "map/MapTest.h"
#include "map/Scene_GoldMineEvent.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"
#include "support/ChildGame.h"
#include "support/Dialogs.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/MapRoad.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <optional>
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
using World = E_LEVEL_WORLD_TYPE;
using Dialog = E_DIALOG_TYPE;

constexpr float kSettleSeconds = kDialogSettleSeconds;
/// Every prompt of an entry has come after this.
constexpr float kEntryPromptsSeconds = 6.0f;
/// The backend and the stand-in of the social network answer within this.
constexpr float kAnswerSeconds = 15.0f;
/// The player's choices with this seed win every level of these journeys.
constexpr std::uint32_t kWinningSeed = 7;

// The levels, counted from 0, after whose wins the sample configuration asks to sign in, to rate, and to sign in
// again: from its "RateUsOrSignInLevel" every "RateUsSignInRetry" levels.
constexpr int kFirstSignInLevel = 20;
constexpr int kRatingLevel = 35;
constexpr int kSecondSignInLevel = 50;
/// Every tenth level is hard.
constexpr int kHardLevel = 59;

// The local backend's promo code and what it gives, once for each account.
constexpr const char* kPromoCode = "wren";
constexpr int kPromoDiamonds = 25;

/// Lets that time pass and tells which dialogs came on top, in their order, each once.
std::vector<Dialog> dialogsOpenedWithin(float seconds)
{
    std::vector<Dialog> seen;
    for (float passed = 0.0f; passed < seconds; passed += EngineTest::kFrameSeconds) {
        EngineTest::step();
        const Dialog_BasicPopupDuv* top = topDialog();
        if (top && std::ranges::find(seen, top->getDialogType()) == seen.end())
            seen.push_back(top->getDialogType());
    }
    return seen;
}

bool isBasket(Dialog type)
{
    return type >= Dialog::eCircusBasket && type <= Dialog::eWelcomeBasket;
}

Logic_RateUsSignInPopup& prompts()
{
    return *LogicManager::getInstance()->rateUsSignInPopup;
}

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

bool signedIn()
{
    return NetworkHandler::getInstance()->isLoggedIn() && CMain::getInstance()->loginType != E_LOGIN_TYPE::eNil;
}

class EntryPromptsJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    /// The game on the main map with that many levels passed, the backend at hand.
    Scene_Map* startWithBackend(int passed, bool pushAnswered)
    {
        // The store's prices come while the store is on, before the profile switches it off for a while.
        setSandboxOutcome("prices", SandboxOutcome::eSucceed);
        startGame();
        awaitSandbox();
        backend.emplace(scratchFolder() + "accounts.json", server::LocalBackend::kUsualFriendCount);
        GlobalSettings::getInstance()->pushOptIn = pushAnswered;
        GlobalSettings::getInstance()->pushAskedByUser = pushAnswered;
        applyProfile({.passed = {{World::eMap, passed}}});
        return enterMap(World::eMap);
    }

    static void shoot(const std::string& step) { saveScreenshot("journey_prompts_" + step); }

    /// Enters the map anew and gives the one dialog that the entry opened; null, and a failure, unless it opened
    /// exactly one, of that type.
    template <class Kind = Dialog_BasicPopupDuv>
    static Kind* enterAndExpectOnly(Dialog type)
    {
        if (!enterMap(World::eMap)) {
            ADD_FAILURE() << "the map did not come";
            return nullptr;
        }
        const std::vector<Dialog> opened = dialogsOpenedWithin(kEntryPromptsSeconds);
        EXPECT_THAT(opened, ElementsAre(type));
        return opened == std::vector{type} ? topDialog<Kind>() : nullptr;
    }

    /// Typing as the desktop window hands it on.
    void type(const std::string& text) { app().handleEvent({.type = ViewEvent::Type::eTextEntered, .text = text}); }

    static UniversalButton* buttonReading(const std::vector<UniversalButton*>& buttons, const std::string& key)
    {
        for (UniversalButton* button : buttons) {
            const auto* valued = dynamic_cast<const UB_Value*>(button);
            if (valued && valued->valueLabel->getString() == CMain::getTranslation(key))
                return button;
        }
        return nullptr;
    }

    /// Taps the level's button and Play on its start screen, wins the level with real drags and taps through the
    /// result screens back to the map, which has only just arrived then. Null when any of it failed.
    static Scene_Map* winOnTheMap(int level, std::uint32_t seed)
    {
        if (!MapRoad::playFromTheMap(level, kEntryPromptsSeconds))
            return nullptr;
        MapRoad::winLevel(seed);
        return testing::Test::HasFatalFailure() ? nullptr : MapRoad::leaveWonLevel();
    }

    std::optional<ScriptedBackend> backend;
};

TEST_F(EntryPromptsJourneyTest, EachEntryOffersTheFirstPromptThatAppliesAndNoOther)
{
    ASSERT_NE(startWithBackend(kFirstSignInLevel, /*pushAnswered=*/true), nullptr);
    takeDeviceCalls();

    // Winning the first level of the occasions asks a player who has never signed in to do so, instead of the next
    // level's start screen; he only closes the prompt.
    ASSERT_NE(winOnTheMap(kFirstSignInLevel, kWinningSeed), nullptr);
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), ElementsAre(Dialog::eSignInEncouragement));
    auto* signIn = topDialog<Dialog_SignInEncouragement>();
    ASSERT_NE(signIn, nullptr);
    shoot("1_sign_in");
    pressBack();
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_FALSE(prompts().getShowSignIn());

    // The next asks for a rating, which he gives.
    applyProfile({.passed = {{World::eMap, kRatingLevel}}});
    ASSERT_NE(enterMap(World::eMap), nullptr);
    ASSERT_NE(winOnTheMap(kRatingLevel, kWinningSeed), nullptr);
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), ElementsAre(Dialog::eRateUs));
    auto* rating = topDialog<Dialog_RateUs>();
    ASSERT_NE(rating, nullptr);
    shoot("2_rate_us");
    tap(rating->getRateButton());
    advance(kSettleSeconds);
    EXPECT_THAT(takeDeviceCalls(), Contains(HasSubstr("showRateUsDialog")));
    EXPECT_EQ(topDialog(), nullptr);

    // The third asks him to sign in again, and this time he does.
    applyProfile({.passed = {{World::eMap, kSecondSignInLevel}}});
    ASSERT_NE(enterMap(World::eMap), nullptr);
    ASSERT_NE(winOnTheMap(kSecondSignInLevel, kWinningSeed), nullptr);
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), ElementsAre(Dialog::eSignInEncouragement));
    signIn = topDialog<Dialog_SignInEncouragement>();
    ASSERT_NE(signIn, nullptr);
    tap(signIn->getFacebookButton());
    awaitSandbox();
    ASSERT_TRUE(advanceUntil(signedIn, kAnswerSeconds));
    advance(kEntryPromptsSeconds);

    // Signed in, he wins the next level, two after the occasion, and is asked to invite friends; the share sheet's
    // closing closes the invitation.
    ASSERT_NE(winOnTheMap(kSecondSignInLevel + 1, kWinningSeed), nullptr);
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), ElementsAre(Dialog::eSocialInvite));
    auto* invite = topDialog<DialogSocial_Invite>();
    ASSERT_NE(invite, nullptr);
    shoot("3_invite");
    takeDeviceCalls();
    tap(invite->getInviteButton());
    EXPECT_THAT(takeDeviceCalls(), ElementsAre(HasSubstr("shareSocial")));
    awaitSandbox();
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), nullptr);

    // A won hard level is offered for sharing, once.
    applyProfile({.passed = {{World::eMap, kHardLevel}}});
    ASSERT_NE(enterMap(World::eMap), nullptr);
    ASSERT_NE(winOnTheMap(kHardLevel, kWinningSeed), nullptr);
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), ElementsAre(Dialog::eSocialShare));
    auto* share = topDialog<DialogSocial_Share>();
    ASSERT_NE(share, nullptr);
    shoot("4_share");
    const std::string text = share->getBody()->getString();
    EXPECT_THAT(text, HasSubstr(std::to_string(kHardLevel + 1)));
    EXPECT_THAT(text, HasSubstr(std::to_string(data().getStateForLevel(World::eMap, kHardLevel).score)));
    tap(share->getShareButton());
    EXPECT_THAT(takeDeviceCalls(), Contains(HasSubstr(text)));
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), nullptr);
    int level = 0;
    int score = 0;
    EXPECT_FALSE(data().getHardLevelShare(level, score));

    // With a store, an offer basket comes next, before the reminder that he has tapped meanwhile; he closes the
    // basket.
    GlobalSettings::getInstance()->storeFeature = true;
    openFromNotification({{C_LOCAL_NOTIFY_ACTION_KEY, Value(C_LOCAL_NOTIFY_ACTION_OPEN_SHOP)}});
    ASSERT_TRUE(enterMap(World::eMap));
    const std::vector<Dialog> opened = dialogsOpenedWithin(kEntryPromptsSeconds);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(isBasket(opened.front())) << static_cast<int>(opened.front());
    EXPECT_EQ(NotificationCollector::getNotificationListReference().size(), 1u) << "the reminder waits";
    awaitSandbox();
    advance(kSettleSeconds);
    shoot("5_offer");
    pressBack();
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), nullptr);

    // Once every basket that may run is running, the reminder opens the shop.
    while (LogicManager::getInstance()->specialOffers->checkOffers(map())) {
    }
    ASSERT_NE(enterAndExpectOnly(Dialog::eShop), nullptr);
    awaitSandbox();
    advance(kSettleSeconds);
    shoot("6_shop_from_a_reminder");
    pressBack();
    advance(kSettleSeconds);

    // Nothing is left to offer.
    ASSERT_TRUE(enterMap(World::eMap));
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), IsEmpty());
}

TEST_F(EntryPromptsJourneyTest, APromoCodeTypedOnTheKeyboardPaysOnce)
{
    Scene_Map* shown = startWithBackend(kFirstSignInLevel, /*pushAnswered=*/true);
    ASSERT_NE(shown, nullptr);
    FacebookKit::getInstance()->login(/*interactive=*/true);
    awaitSandbox();
    ASSERT_TRUE(advanceUntil(signedIn, kAnswerSeconds));
    advance(kEntryPromptsSeconds);
    ASSERT_EQ(topDialog(), nullptr);

    const struct {
        const char* shown;
        int credited;
    } redemptions[] = {
        {"Various.ID_TXT_POP_BODY_SUCCESS_PROMO", kPromoDiamonds},
        {"Various.ID_TXT_POP_BODY_FAIL_PROMO", 0},
    };
    for (const auto& redemption : redemptions) {
        SCOPED_TRACE(redemption.shown);
        const int before = data().getHardCurrency();
        tap(map()->getButtonSettings());
        auto* settings = waitForDialog<Dialog_Settings>(Dialog::eSettings, kEntryPromptsSeconds);
        ASSERT_NE(settings, nullptr);
        UniversalButton* about = buttonReading(settings->getColumn(), "Options.ID_TXT_POP_OPT_BUTT_ABOUT");
        ASSERT_NE(about, nullptr);
        tap(about);
        auto* page = waitForDialog<Dialog_About>(Dialog::eAbout, kEntryPromptsSeconds);
        ASSERT_NE(page, nullptr);
        tap(page->getRedeemButton());
        auto* promo = waitForDialog<Dialog_PromoCodes>(Dialog::ePromoCodes, kEntryPromptsSeconds);
        ASSERT_NE(promo, nullptr);

        tap(promo->getCodeField());
        type(kPromoCode);
        EXPECT_EQ(promo->getCodeField()->getText(), "WREN");
        shoot("promo_typed");
        tap(promo->getRedeemButton());
        ASSERT_TRUE(advanceUntil([&] { return promo->getResultLabel()->isVisible(); }, kAnswerSeconds));
        EXPECT_EQ(promo->getResultLabel()->getString(), CMain::getTranslation(redemption.shown));
        EXPECT_EQ(data().getHardCurrency(), before + redemption.credited);
        advance(kSettleSeconds);
        shoot(std::string("promo_") + (redemption.credited > 0 ? "redeemed" : "refused"));

        // Back to the map, one dialog at a time.
        while (topDialog()) {
            pressBack();
            advance(kSettleSeconds);
        }
    }
}

TEST_F(EntryPromptsJourneyTest, TheSettingsInviteButtonOpensTheInvitation)
{
    ASSERT_NE(startWithBackend(kFirstSignInLevel, /*pushAnswered=*/true), nullptr);
    FacebookKit::getInstance()->login(/*interactive=*/true);
    awaitSandbox();
    ASSERT_TRUE(advanceUntil(signedIn, kAnswerSeconds));
    advance(kEntryPromptsSeconds);
    tap(map()->getButtonSettings());
    auto* settings = waitForDialog<Dialog_Settings>(Dialog::eSettings, kEntryPromptsSeconds);
    ASSERT_NE(settings, nullptr);
    tap(settings->getInviteButton());
    auto* invite = waitForDialog<DialogSocial_Invite>(Dialog::eSocialInvite, kEntryPromptsSeconds);
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getAmountLabel()->getString(),
              std::to_string(Data_GameConfig::getInstance()->getCFGJSocialFeatures().friendReward));
}

/// A phase of a journey that needs a process of its own; it runs only when a journey starts it.
class EntryPromptsPhase : public EntryPromptsJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a prompts journey, which starts it";
        EntryPromptsJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }

    static int goldMineLevel() { return Data_GameConfig::getInstance()->getGoldMineEvent().availableFromLevel; }

    /// Taps the gold mine's button and waits for its screen.
    static bool visitTheGoldMine()
    {
        tap(map()->getButtonGoldMine());
        return advanceUntil([] { return dynamic_cast<Scene_GoldMineEvent*>(screen()) != nullptr; }, kSwitchSeconds);
    }
};

TEST_F(EntryPromptsPhase, ThePlayerAllowsNotificationsOnTheGoldMinesScreen)
{
    startGame();
    applyProfile({.passed = {{World::eMap, goldMineLevel()}}});
    ASSERT_NE(enterMap(World::eMap), nullptr);
    ASSERT_TRUE(visitTheGoldMine());
    auto* ask = waitForDialog<DialogSocial_AllowNotify>(Dialog::eSocialAllowNotify, kEntryPromptsSeconds);
    ASSERT_NE(ask, nullptr);
    shoot("allow_notifications");
    tap(ask->getYesButton());
    auto* confirmation = waitForDialog<Dialog_MessageBox>(Dialog::eMessageBox, kEntryPromptsSeconds);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->getTitle()->getString(),
              CMain::getTranslation("Various.ID_TXT_MINPOP_HEAD_NOTIFICATION_ALLOWED"));
}

TEST_F(EntryPromptsJourneyTest, NotificationsAllowedOnceStayAllowedAfterARestart)
{
    const std::string notes = scratchFolder() + "phase-notes.txt";
    ASSERT_TRUE(
        ChildGame::run("EntryPromptsPhase.ThePlayerAllowsNotificationsOnTheGoldMinesScreen", saveFolder(), notes));
    const ValueMap saved = PropertyList::readMap(saveFolder() + "OptInServices.plist");
    ASSERT_TRUE(saved.contains("OptIn_PUSH"));

    startGame();
    EXPECT_TRUE(GlobalSettings::getInstance()->pushOptIn);
    EXPECT_TRUE(GlobalSettings::getInstance()->pushAskedByUser);
    applyProfile({.passed = {{World::eMap, Data_GameConfig::getInstance()->getGoldMineEvent().availableFromLevel}}});
    ASSERT_NE(enterMap(World::eMap), nullptr);
    tap(map()->getButtonGoldMine());
    ASSERT_TRUE(advanceUntil([] { return dynamic_cast<Scene_GoldMineEvent*>(screen()) != nullptr; }, kSwitchSeconds));
    EXPECT_THAT(dialogsOpenedWithin(kEntryPromptsSeconds), IsEmpty()) << "nobody asks again";
}

} // namespace
} // namespace game
