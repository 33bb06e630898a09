/*
 * Drives the promo code dialog, the rating prompt and the sign-in prompt with taps, typed text and
 * the back key, and checks what reaches the backend, the device and the player's account. The
 * fixture starts the game over a local backend whose next answer can be scripted, stalled or left
 * to its own rules. Requests and device calls are collected and emptied when read, so a test
 * clears what came before the step it checks. The last part opens the same dialogs at several
 * window heights and checks that they fit.
 */
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/settings/Dialog_PromoCodes.h"
#include "dialogs/social/Dialog_RateUs.h"
#include "dialogs/social/Dialog_SignInEncouragement.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/render/View.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/UB_Value.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "rules/LogicManager.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"
#include "support/PageNotice.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The limit for waits on the backend. The failed login below uses it up in full, since there the
// awaited state must not come about.
constexpr float kAnswerSeconds = 15.0f;
// The name of the redeeming request: it picks which request gets a scripted answer or fault, and
// which ones sentCodes() looks at.
const std::string kRedeem = "redeemCoupon";

/// The probe screen over the local backend, the player signed in unless a test says otherwise.
class PromoAndPromptsTest : public ScreenTest {
protected:
    // Builds on the signed-out start, because the backend must stand before the login reaches it.
    // A failed assertion here ends this helper and not the calling test.
    void startSignedIn()
    {
        startSignedOut();
        FacebookKit::getInstance()->login(/*interactive=*/true);
        awaitSandbox();
        // Being logged in is not enough: the requests that follow a login must be through as well,
        // or they would mix with those of the test.
        ASSERT_TRUE(advanceUntil([] { return NetworkHandler::getInstance()->isLoggedIn() && idle(); }, kAnswerSeconds));
        // Throws away the requests of the login.
        backend->takeRequests();
    }

    void startSignedOut()
    {
        start();
        awaitSandbox();
        backend.emplace(scratchFolder() + "accounts.json", server::LocalBackend::kUsualFriendCount);
    }

    // Needs both conditions, as actions may still be waiting while the idle one is the one
    // scheduled.
    static bool idle()
    {
        const NetworkHandler& network = *NetworkHandler::getInstance();
        return network.isTypeScheduled(E_PLAYFAB_ACTIONS::eIdle) && !network.hasWaitingActions();
    }

    // Opens the dialog through the probe screen and gives null when the current dialog is not of
    // the asked type. A base class will do as the type, which the fitting test uses to treat three
    // dialogs alike.
    template <class Dialog>
    Dialog* openReal(E_DIALOG_TYPE type)
    {
        probe->openDialog(type);
        settle();
        return dynamic_cast<Dialog*>(stack().getCurrentDialog());
    }

    // Typing as the desktop window hands it on.
    void type(const std::string& text) { app().handleEvent({.type = ViewEvent::Type::eTextEntered, .text = text}); }
    void backspace() { app().handleEvent({.type = ViewEvent::Type::eBackspacePressed}); }

    /// The codes that reached the backend since the last call.
    std::vector<std::string> sentCodes()
    {
        // Taking the requests empties the backend's record, including those of other names, which
        // are dropped here.
        std::vector<std::string> codes;
        for (const ScriptedBackend::Request& request : backend->takeRequests()) {
            if (request.name == kRedeem)
                codes.push_back(request.fields.at("CouponCode").asString());
        }
        return codes;
    }

    static Logic_RateUsSignInPopup& prompts() { return *LogicManager::getInstance()->rateUsSignInPopup; }
    static int diamonds() { return Data_UserState::getInstance()->getUserData()->getHardCurrency(); }

    // Empty until startSignedOut() creates it, since the backend is set up after the game has
    // started.
    std::optional<ScriptedBackend> backend;
};

TEST_F(PromoAndPromptsTest, ATypedCodeIsRedeemedAndTheOutcomeShown)
{
    startSignedIn();
    const struct {
        const char* typed;
        std::optional<server::Reply> reply;
        const char* sent;
        const char* shown;
        int credited;
    } cases[] = {
        {"wreX", std::nullopt, "WREN", "Various.ID_TXT_POP_BODY_SUCCESS_PROMO", 25},
        {"wreX", std::nullopt, "WREN", "Various.ID_TXT_POP_BODY_FAIL_PROMO", 0}, // once per account
        {"", std::nullopt, "", "Various.ID_TXT_POP_BODY_FAIL_PROMO", 0},
        {"wreX", server::Reply{server::HttpStatus::eNotFound, "{}"}, "WREN", "Various.ID_TXT_POP_BODY_FAIL_PROMO_NET",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + std::string(" ") + c.shown);
        // Without a scripted reply the backend decides by itself.
        if (c.reply)
            backend->answerNext(kRedeem, *c.reply);
        const int before = diamonds();
        auto* dialog = openReal<Dialog_PromoCodes>(E_DIALOG_TYPE::ePromoCodes);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCodeField()->getText(), "");
        EXPECT_FALSE(dialog->getResultLabel()->isVisible());

        tap(dialog->getCodeField());
        type(c.typed);
        // "wreX" loses its last letter and gains an "n", giving "wren", which is sent as "WREN".
        // This covers the backspace and the change to capitals in one go.
        if (*c.typed) {
            backspace();
            type("n");
        }
        tap(dialog->getRedeemButton());
        // A second press before the answer sends nothing more.
        tap(dialog->getRedeemButton());
        EXPECT_FALSE(dialog->getCodeField()->isVisible());
        EXPECT_FALSE(dialog->getRedeemButton()->isVisible());
        // Field and button are hidden from the press on, and the result appears with the answer,
        // so the dialog shows neither in between.
        ASSERT_TRUE(advanceUntil([&] { return dialog->getResultLabel()->isVisible(); }, kAnswerSeconds));

        // Exactly one code must have been sent, which also shows that the second press did
        // nothing. Reading it clears the record for the next case.
        EXPECT_THAT(sentCodes(), testing::ElementsAre(c.sent));
        EXPECT_EQ(dialog->getResultLabel()->getString(), GameText::getTranslation(c.shown));
        EXPECT_FALSE(dialog->getCodeField()->isVisible());
        EXPECT_EQ(diamonds(), before + c.credited);
        settle();
        const Label* caption = labelShowing(dialog, GameText::getTranslation("Various.ID_TXT_BUTT_OPTION_PROMO"));
        ASSERT_NE(caption, nullptr);
        // The result must stand below the caption with at least the default inset between them,
        // however many lines its text takes.
        EXPECT_GE(windowBoxOf(caption).minY() - windowBoxOf(dialog->getResultLabel()).maxY(), C_GUI_DEFAULT_IN_OFFSET);
        if (c.credited > 0) {
            settle();
            saveScreenshot("promo_codes_redeemed");
            EXPECT_LE(widthOf(dialog->getResultLabel()), dialog->getTouchRect().size.width);
        }
        pressBack();
        settle();
        // Stops the test if the dialog is still open, since the next case would otherwise start on
        // top of it.
        ASSERT_EQ(stack().getCurrentDialog(), nullptr);
    }
}

TEST_F(PromoAndPromptsTest, WithoutAnAccountNothingIsSentAndTheBackKeyCloses)
{
    startSignedOut();
    auto* dialog = openReal<Dialog_PromoCodes>(E_DIALOG_TYPE::ePromoCodes);
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getCodeField());
    type("wren");
    tap(dialog->getRedeemButton());
    // Nothing is expected to happen, so there is no state to wait for and a fixed time passes
    // instead.
    advance(2.0f);
    EXPECT_THAT(sentCodes(), IsEmpty());
    EXPECT_FALSE(dialog->getResultLabel()->isVisible());
    // The press hides the field even though no request goes out. The dialog then stays without a
    // result until the back key closes it.
    EXPECT_FALSE(dialog->getCodeField()->isVisible());
    pressBack();
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

TEST_F(PromoAndPromptsTest, AnAnswerAfterClosingIsIgnored)
{
    startSignedIn();
    // Holds the answer back until release(), so that the dialog can be closed in between.
    backend->failNext(kRedeem, ScriptedBackend::Fault::eStall);
    auto* dialog = openReal<Dialog_PromoCodes>(E_DIALOG_TYPE::ePromoCodes);
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getCodeField());
    type("wren");
    tap(dialog->getRedeemButton());
    // Waits until the request has reached the backend. Closing earlier would not test an answer
    // that comes late.
    ASSERT_TRUE(advanceUntil([&] { return backend->isStalling(); }));
    // Keeps the closed dialog alive after the stack has let go of it, so that its label can still
    // be read when the answer is in.
    const RefPtr<Dialog_PromoCodes> closed = dialog;
    pressBack();
    settle();
    backend->release();
    // Once the network is idle again the late answer has been dealt with, and the checks below see
    // its effect, if there was one.
    ASSERT_TRUE(advanceUntil(idle, kAnswerSeconds));
    EXPECT_FALSE(closed->getResultLabel()->isVisible());

    // A dialog opened afterwards must start fresh, with the field ready and no trace of the late
    // result.
    dialog = openReal<Dialog_PromoCodes>(E_DIALOG_TYPE::ePromoCodes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getResultLabel()->isVisible());
    EXPECT_TRUE(dialog->getCodeField()->isVisible());
    EXPECT_TRUE(dialog->getCodeField()->isEnabled());
    EXPECT_EQ(dialog->getCodeField()->getText(), "");
}

TEST_F(PromoAndPromptsTest, RatingOpensTheStoreAndClosingPostpones)
{
    startSignedOut();
    for (const bool rate : {true, false}) {
        SCOPED_TRACE(rate);
        // Drops earlier device calls, so that a store call from the first pass is not counted in
        // the second.
        takeDeviceCalls();
        prompts().setShowRateUs(true);
        auto* dialog = openReal<Dialog_RateUs>(E_DIALOG_TYPE::eRateUs);
        ASSERT_NE(dialog, nullptr);
        if (rate)
            tap(dialog->getRateButton());
        else
            pressBack();
        settle();
        support::closePageNotice();
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
        // The request to rate is cleared both by rating and by closing; the two differ in the call
        // to the device.
        EXPECT_FALSE(prompts().getShowRateUs());
        const auto storeCall = Contains(HasSubstr("showRateUsDialog"));
        if (rate)
            EXPECT_THAT(takeDeviceCalls(), storeCall);
        else
            EXPECT_THAT(takeDeviceCalls(), Not(storeCall));
    }
}

TEST_F(PromoAndPromptsTest, TheSignInPromptClosesAtOnceAndIsCleared)
{
    startSignedOut();
    const struct {
        SandboxOutcome login;
        bool signedIn;
    } cases[] = {{SandboxOutcome::eFail, false}, {SandboxOutcome::eSucceed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signedIn);
        setSandboxOutcome("login", c.login);
        prompts().setShowSignIn(true);
        auto* dialog = openReal<Dialog_SignInEncouragement>(E_DIALOG_TYPE::eSignInEncouragement);
        ASSERT_NE(dialog, nullptr);
        tap(dialog->getFacebookButton());
        // Checked straight after the tap, before the dialog has closed, so a second press cannot
        // start another login.
        EXPECT_FALSE(dialog->getFacebookButton()->isEnabled());
        settle();
        // The dialog is gone and the flag cleared before the login has been awaited, so neither
        // depends on how it ends.
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
        EXPECT_FALSE(prompts().getShowSignIn());
        awaitSandbox();
        // On success the wait ends early with true. On failure the full 15 seconds pass and it
        // returns false.
        EXPECT_EQ(advanceUntil([] { return NetworkHandler::getInstance()->isLoggedIn(); }, kAnswerSeconds), c.signedIn);
    }

    prompts().setShowSignIn(true);
    auto* dialog = openReal<Dialog_SignInEncouragement>(E_DIALOG_TYPE::eSignInEncouragement);
    ASSERT_NE(dialog, nullptr);
    // The logins above made device calls of their own, which are dropped here.
    takeDeviceCalls();
    tap(dialog->getPrivacyButton());
    settle();
    // Unlike the login button, the privacy button leaves the prompt open; the back key then closes
    // it and clears the flag.
    EXPECT_EQ(stack().getCurrentDialog(), dialog);
    EXPECT_THAT(takeDeviceCalls(), Contains(HasSubstr("showSingleFAQ")));
    support::closePageNotice();
    pressBack();
    settle();
    EXPECT_FALSE(prompts().getShowSignIn());
}

/// The promo codes and the prompts at each window height.
class PromoAndPromptsLooksTest : public LooksTest<PromoAndPromptsTest> {
protected:
    /// Whether every visible button of the dialog lies inside its frame.
    static void expectAllInFrame(const Dialog_BasicPopupDuv& dialog)
    {
        const Rect frame = dialog.getTouchRect();
        for (const Node* part : dialog.getMenu()->getChildren()) {
            if (!part->isVisible())
                continue;
            // Two opposite corners are converted to window coordinates, which takes in the scale
            // and place of the parents. For an upright part, both corners inside means the whole
            // of it is inside.
            const Vec2 lowerLeft = part->convertToWorldSpace({});
            const Vec2 upperRight = part->convertToWorldSpace(Vec2(widthOf(part), heightOf(part)));
            EXPECT_TRUE(frame.contains(lowerLeft) && frame.contains(upperRight))
                << lowerLeft.y << " " << upperRight.y << " in " << frame.minY() << " " << frame.maxY();
        }
    }

    /// Whether every visible text and button of the dialog lies in the window.
    static void expectAllInWindow(const Dialog_BasicPopupDuv& dialog)
    {
        const Rect window({}, winSize());
        // Looks at the dialog's direct children and those of its menu; anything nested deeper is
        // not visited.
        std::vector<Node*> parts(dialog.getChildren().begin(), dialog.getChildren().end());
        parts.insert(parts.end(), dialog.getMenu()->getChildren().begin(), dialog.getMenu()->getChildren().end());
        for (const Node* part : parts) {
            // Backgrounds and other pictures may reach past the window, so just labels and menu
            // items are held to it.
            if (!part->isVisible() || (!dynamic_cast<const Label*>(part) && !dynamic_cast<const MenuItem*>(part)))
                continue;
            const Vec2 lowerLeft = part->convertToWorldSpace({});
            const Vec2 upperRight = part->convertToWorldSpace(Vec2(widthOf(part), heightOf(part)));
            EXPECT_TRUE(window.contains(lowerLeft) && window.contains(upperRight))
                << lowerLeft.x << " " << upperRight.x << " of " << window.size.width;
        }
    }
};

TEST_P(PromoAndPromptsLooksTest, EachDialogFitsTheWindow)
{
    startSignedOut();
    const Rect window({}, winSize());
    const std::pair<E_DIALOG_TYPE, const char*> dialogs[] = {
        {E_DIALOG_TYPE::ePromoCodes, "promo_codes"},
        {E_DIALOG_TYPE::eRateUs, "rate_us"},
        {E_DIALOG_TYPE::eSignInEncouragement, "sign_in"},
    };
    for (const auto& [kind, name] : dialogs) {
        SCOPED_TRACE(name);
        auto* dialog = openReal<Dialog_BasicPopupDuv>(kind);
        ASSERT_NE(dialog, nullptr);
        // The promo dialog is pictured twice, empty and with a typed code, and the checks below
        // run on the filled one.
        if (auto* promo = dynamic_cast<Dialog_PromoCodes*>(dialog)) {
            saveScreenshot("promo_codes_empty_" + std::to_string(GetParam()));
            tap(promo->getCodeField());
            type("dozy2027");
        }
        saveScreenshot(std::string(name) + "_" + std::to_string(GetParam()));
        expectAllInWindow(*dialog);
        expectAllInFrame(*dialog);
        const Rect frame = dialog->getTouchRect();
        // The frame itself must lie in the window, as the buttons are measured against the frame
        // and not the window.
        EXPECT_TRUE(window.contains(frame.origin) && window.contains({frame.maxX(), frame.maxY()}));
        dialog->closeDialog();
        settle();
    }
    // Asked once at the end, so it covers the three dialogs together.
    EXPECT_THAT(missingAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PromoAndPromptsLooksTest, everyWindowHeight());

} // namespace
} // namespace game
