/*
 * Runs a paid opening from the token's flight to the reward screen, and handles the video that
 * pays a token. Each step starts the next: the flight ends in a callback that runs the clockwork,
 * the clockwork's completion leads to the draw, and the draw to openMagicBox_Win, which grants and
 * shows the rewards. _spinCount, set before openMagicBox is called, decides there between one
 * reward and a full opening. The video events pass through isTokenVideo where they concern a
 * single video, and updateAvailability brings the video button and its overlay up to date.
 */
#include "map/magicbox/Scene_MagicBox.h"

#include "animations/Spine_Animation.h"
#include "animations/effects/EffectSkeletons.h"
#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "core/events/NotificationHelper.h"
#include "core/utils/MathUtils.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Sprite.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/widgets/CurrencyButton.h"
#include "online/services/ADsHelpers.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/time/Manager_Timer.h"

#include <vector>

namespace game {

using namespace engine;

namespace {

// The token's flight into the box.
constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightScale = 1.4f;
constexpr float kFlightSwingMin = 100.0f;
constexpr float kFlightSwingMax = 200.0f;

/// The tag of the clockwork's run, which alone leads to the result.
constexpr int kMechanismRunTag = 1;

/// What a watched token video pays.
constexpr S_MAGIC_BOX_REWARD kVideoReward{.type = E_MAGIC_BOX_REWARD::eTokens, .itemId = 0, .amount = 1};

// This helper and the next also exist in the scene's other source file; the unnamed namespace
// keeps the two pairs apart.
LogicManager& rules()
{
    return *LogicManager::getInstance();
}

Logic_Tutorials& tutorials()
{
    return *rules().tutorials;
}

/// The jewel's magic-box drop is what it pays, so that is the amount to show.
S_MAGIC_BOX_REWARD withJewelDrop(S_MAGIC_BOX_REWARD reward)
{
    if (reward.type != E_MAGIC_BOX_REWARD::eJewel)
        return reward;
    // Works on a copy, so the caller's reward keeps its amount. If no jewel has this id, the
    // amount stays as drawn.
    if (const Data_UserStateJewel* jewel = Logic_Rerirav::getJewelByID(reward.itemId))
        reward.amount = jewel->getJewelLevelValues().dropInMagicBox;
    return reward;
}

} // namespace

// The opening: the token's flight, the clockwork's run, the draw and the reward screen.

void Scene_MagicBox::disableTokenButton()
{
    if (!_tokenButton)
        return;
    _tokenButton->setEnabled(false);
    // Set after disabling, so the button looks normal although it takes no presses.
    _tokenButton->setOpacity(kOpaque);
}

void Scene_MagicBox::openMagicBox()
{
    tutorialEnableMenu(false);
    disableTokenButton();

    // Ends any earlier flight, whose callback could otherwise start the clockwork a second time.
    // The sprite is then reset, because the last flight left it hidden at the box.
    _flyingToken->stopAllActions();
    _flyingToken->setScale(0.0f);
    _flyingToken->setPosition(_tokenFlightFrom);
    _flyingToken->setVisible(true);

    const Vec2 middle = (_tokenFlightFrom + _tokenFlightTo) / 2;
    // Bends the path to the right by a random amount. From (100, 800) to (200, 100) the middle is
    // (150, 450), and a swing of 150 puts the second control point at (300, 450).
    const float swing = MathUtils::getRandomFloat(kFlightSwingMin, kFlightSwingMax);
    const BezierPath path{
        .control1 = _tokenFlightFrom, .control2 = {middle.x + swing, middle.y}, .end = _tokenFlightTo};
    _flyingToken->runAction(
        Sequence::create(Ease::out(Curve::eExponential, Spawn::create(BezierTo::create(kFlightSeconds, path),
                                                                      ScaleTo::create(kFlightSeconds, kFlightScale))),
                         Hide::create(), CallFunc::create([this] { openMagicBox_MechanismAnimation(); })));
}

void Scene_MagicBox::openMagicBox_MechanismAnimation()
{
    // Without the skeleton no completion would ever be reported, so the result follows at once.
    if (!_mechanism) {
        openMagicBox_Result();
        return;
    }
    _mechanism->playAnimation(kMechanismRunTag, _mechanism->getAnimByType(E_SPINE_ANIM_MAGICBOX_MECHANISM::eRun),
                              /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
}

void Scene_MagicBox::onAnimationCompletedMechanism()
{
    // The idle ends its rounds under the automatic tag and must not lead to a draw.
    if (_mechanism->getAnimationTag() == kMechanismRunTag)
        openMagicBox_Result();
}

void Scene_MagicBox::openMagicBox_Result()
{
    rewardEffectShow(E_MAGIC_BOX_STATE::eShowingReward);
    const S_MAGIC_BOX_REWARD reward = rules().magicBox->getRandomReward(/*allowNothing=*/true);
    // Back to the idle and its tag, so later completions no longer count as a run.
    if (_mechanism)
        _mechanism->playAnimation(C_SPINE_AUTO_ANIMATION,
                                  _mechanism->getAnimByType(E_SPINE_ANIM_MAGICBOX_MECHANISM::eIdle),
                                  /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);
    openMagicBox_Win(reward);
}

void Scene_MagicBox::rewardEffectShow(E_MAGIC_BOX_STATE state)
{
    if (state != E_MAGIC_BOX_STATE::eShowingReward)
        return;
    if (tutorials().MagicBox_getIsTutorialActiveMagicBoxScreen())
        tutorialEnableMenu(false);
    else
        tutorialEnableMenu(false, {_buttonSpinn.get(), _buttonMap.get()});
    // Comes last, so the token button ends up disabled but opaque whatever the menu call did to
    // it.
    disableTokenButton();
}

void Scene_MagicBox::openMagicBox_Win(const S_MAGIC_BOX_REWARD& reward)
{
    Logic_MagicBox& box = *rules().magicBox;
    // All rewards of a full opening are granted before the screen shows them. The tutorial moves
    // on only after a single spin.
    if (_spinCount == kFullOpeningTokens) {
        // The single spin's draw is made as for one token, and the full opening takes its place.
        const std::vector<S_MAGIC_BOX_REWARD> rewards = box.getHighReward();
        for (const S_MAGIC_BOX_REWARD& each : rewards)
            box.claimRewardToUser(each, /*asPurchase=*/false);
        // Asks about the latest draw, so no other draw may come between getHighReward and this
        // line. A jackpot is shown as the dream prize and is not offered for doubling.
        const bool jackpot = box.wasLastDrawJackpot();
        showRewardScreen(rewards, /*doubleByVideo=*/!jackpot, /*dreamPrize=*/jackpot);
        return;
    }
    // The screen gets the copy with the jewel's drop, while the claim below gets the reward as
    // drawn. A jewel drawn with amount 1 and a drop of 5 is shown as 5 and claimed with 1.
    showRewardScreen(withJewelDrop(reward), /*doubleByVideo=*/true, /*dreamPrize=*/false);
    box.claimRewardToUser(reward, /*asPurchase=*/false);
    tutorials().MagicBox_setNextTutorialState();
}

// Videos.

bool Scene_MagicBox::isTokenVideo() const
{
    return ADsHelpers::getInstance()->getPlacement() == ADS_PLACEMENT::eMagicBox;
}

void Scene_MagicBox::onADsChangeAvailability(Notification*)
{
    updateAvailability();
}

void Scene_MagicBox::onTimeButtonChanged(Notification*)
{
    updateAvailability();
}

void Scene_MagicBox::onADsDid_StartSucceeded(Notification*)
{
    if (!isTokenVideo())
        return;
    updateAvailability();
    // The token video is marked as used when it starts, and neither end handler here takes that
    // back.
    CMain::getInstance()->managerTimer->setTokenAdsNotAvailable();
}

void Scene_MagicBox::onADsDid_Close(Notification*)
{
    if (isTokenVideo())
        updateAvailability();
}

void Scene_MagicBox::onADsDid_EndSucceeded(Notification*)
{
    if (!isTokenVideo())
        return;
    // Granted before the screen opens, so the token does not depend on how that screen is closed.
    rules().magicBox->claimRewardToUser(kVideoReward, /*asPurchase=*/false);
    showRewardScreen(kVideoReward, /*doubleByVideo=*/false, /*dreamPrize=*/false);
}

void Scene_MagicBox::onADsDid_EndFailed(Notification*)
{
    if (!isTokenVideo())
        return;
    updateAvailability();
    onAdsFailure(/*secondWording=*/true);
}

void Scene_MagicBox::updateAvailability()
{
    using State = E_DISABLED_GUI_INDICATOR_STATE;
    const Manager_Timer& timer = *CMain::getInstance()->managerTimer;
    const bool ready = timer.getTokenAdsAvailable();
    const bool loaded = ADsHelpers::getInstance()->getADsAvailable();

    NotificationHelper& bus = *NotificationHelper::getInstance();
    constexpr auto kOverlay = E_DISABLED_GUI_INDICATOR_TYPE::eTokenFromAds;
    // The cool-down outranks the loaded videos: while it runs, the overlay counts down even if a
    // video is at hand. The overlay is told even when there is no video button.
    if (!ready)
        bus.onDisabledGUIIndicatorChanged(kOverlay, State::eCountDown, timer.getTokenAdsNotAvailableEndTime());
    else if (loaded)
        bus.onDisabledGUIIndicatorChanged(kOverlay, State::eAvailable, 0);
    else
        bus.onDisabledGUIIndicatorChanged(kOverlay, State::eNotAvailable, 0);

    if (!_buttonVideo)
        return;
    // The full-opening button stands for the state of the menu. While it is disabled, during an
    // opening for example, the video button is not enabled behind the menu's back; only its
    // opacity follows.
    if (_buttonSpinn3 && _buttonSpinn3->isEnabled())
        _buttonVideo->setEnabled(ready && loaded);
    if (_buttonSpinn3)
        _buttonVideo->setOpacity(_buttonSpinn3->getOpacity());
}

} // namespace game
