/*
 * Fades an overlay of a spinner and a text in and out as its state changes. States come from
 * init() or from a bus event of the matching type, and updateState() turns each change into
 * per-frame updates being switched on or off and a call to appear() or disappear(). During a
 * countdown, update() compares the seconds left with those last written and touches the label only
 * when they differ.
 */
#include "gui/widgets/DisabledGUIIndicator.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/events/EventPayloads.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Clock.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/text/AdvancedLabel.h"

namespace game {

using namespace engine;

namespace {

using State = E_DISABLED_GUI_INDICATOR_STATE;

constexpr float kSpinnerScale = 0.9f;
constexpr Vec2 kSpinnerPosition{0.0f, 6.0f};
constexpr float kFontSize = 8.0f;
constexpr float kLabelGap = 3 * C_GUI_DEFAULT_IN_OFFSET;

bool isShown(State state)
{
    return state == State::eCountDown || state == State::eNotAvailable;
}

bool isHidden(State state)
{
    return state == State::eNil || state == State::eAvailable;
}

} // namespace

DisabledGUIIndicator* DisabledGUIIndicator::create(E_DISABLED_GUI_INDICATOR_TYPE type, State state, std::time_t timeEnd)
{
    return make<DisabledGUIIndicator>(type, state, timeEnd);
}

DisabledGUIIndicator::DisabledGUIIndicator()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

bool DisabledGUIIndicator::init(E_DISABLED_GUI_INDICATOR_TYPE type, State state, std::time_t timeEnd)
{
    _type = type;
    _timeEnd = timeEnd;
    // The spinner has to exist before the label, which is positioned against it.
    addSpinner();
    addLabel();
    updateState(state);
    return true;
}

void DisabledGUIIndicator::addSpinner()
{
    _animation = Spine_Animation::create<Spine_LoadingIndicator>();
    _animation->setBlendFunc(kBlendNonPremultiplied);
    _animation->setScale(kSpinnerScale);
    placeAt(_animation, kAnchorCenter, kSpinnerPosition);
    addChild(_animation);
}

void DisabledGUIIndicator::addLabel()
{
    _label = AdvancedLabel::create(kFontSize);
    _label->setCascadeOpacityEnabled(true);
    // A placeholder that gives the label a size for the placement below. The first appear()
    // replaces it.
    _label->setString("99:55");
    GlobalMethods::positionNodeSnapToNodeCenter(_label, _animation, E_SIDE::eBelow, kLabelGap);
    addChild(_label);
}

void DisabledGUIIndicator::enableCascadingArt(bool enable)
{
    setCascadeOpacityEnabled(enable);
    // Applies the current opacity again, so that the spinner and the text get the value that suits
    // the new mode.
    setOpacity(getOpacity());
}

void DisabledGUIIndicator::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    // Without cascading, the art takes the overlay's own fades but not the dimming of the button below.
    const std::uint8_t artOpacity = isCascadeOpacityEnabled() ? kOpaque : opacity;
    // At an opacity of 128 the art is set to 128 itself without cascading. With cascading it is
    // set to opaque and dimmed through its parent, so the fade is not applied twice.
    _animation->setOpacity(artOpacity);
    _label->setOpacity(artOpacity);
}

void DisabledGUIIndicator::updateState(State state)
{
    // A repeated state is ignored, so a new end time during a countdown is simply picked up by
    // update(). The nil state must pass, because _state starts with it and init() would otherwise
    // leave the overlay visible.
    if (state == _state && state != State::eNil)
        return;
    const State previous = std::exchange(_state, state);

    if (state == State::eCountDown)
        scheduleUpdate();
    else
        unscheduleUpdate();

    // Only a step between hidden and shown is animated. Going from the countdown to "not
    // available" changes the text without a new fade. A state in neither group would leave the
    // visibility as it is.
    if (isShown(state))
        appear(/*animated=*/isHidden(previous));
    else if (isHidden(state))
        disappear(/*animated=*/isShown(previous));
}

void DisabledGUIIndicator::appear(bool animated)
{
    NodeAnimator::nodeFadeIn(this, nullptr, animated);

    S_SPINE_ANIM spin = _animation->getAnimByType(E_SPINE_LOADING_INDICATOR::eSpin);
    spin.zOrder = C_GAME_ZORDER_OVERLAY;
    _animation->playAnimation(/*tag=*/0, spin, /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);

    // The time is written at once, because update() would skip it if _shownSeconds still held the
    // same number from an earlier countdown while the label showed the other text.
    if (_state == State::eCountDown)
        showTime(secondsLeft());
    else
        _label->setString(GameText::getTranslation("Various.ID_TXT_BUTT_NOT_AVAILABLE"));
}

void DisabledGUIIndicator::disappear(bool animated)
{
    if (animated) {
        NodeAnimator::nodeFadeOut(this, nullptr, animated);
        return;
    }
    _animation->cleanupAll();
    setVisible(false);
}

void DisabledGUIIndicator::update(float)
{
    if (const std::time_t seconds = secondsLeft(); seconds != _shownSeconds)
        showTime(seconds);
}

std::time_t DisabledGUIIndicator::secondsLeft() const
{
    // Never negative: an end at 1000 gives 60 at 940 and 0 at 1005.
    return std::max<std::time_t>(_timeEnd - Clock::now(), 0);
}

void DisabledGUIIndicator::showTime(std::time_t seconds)
{
    _shownSeconds = seconds;
    _label->setString(GlobalMethods::convertTimeToDisplayString(seconds));
}

void DisabledGUIIndicator::onDisabledGUIIndicatorChanged(Notification* event)
{
    const auto change = Notification_onDisabledGUIIndicatorChanged::read(event);
    if (change.type != _type)
        return;
    // Stored before updateState(), since appear() already reads the time left. Other states keep
    // the old end time.
    if (change.state == State::eCountDown)
        _timeEnd = change.timeEnd;
    updateState(change.state);
}

} // namespace game
