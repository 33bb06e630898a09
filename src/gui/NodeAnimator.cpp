/*
 * Shows and hides nodes, either through a tagged action or by setting the final state at once. The
 * public methods prepare the node and choose the motion; the animated way then goes through
 * runTransition() and the immediate one through finishTransition(), and both make the same pair of
 * delegate calls. Both also cancel the action under kActionTag first, and that tag is the only
 * state shared between calls: through it a new transition finds and replaces the old one.
 */
#include "gui/NodeAnimator.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gui/ITransitionDelegate.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.15f;
constexpr float kFlashSeconds = 1.5f;
constexpr float kOffScreenGap = 1.0f;

/// The two calls that frame a transition.
struct Hooks {
    // Pointers to virtual methods, so a call through them still reaches the delegate's own
    // override.
    void (ITransitionDelegate::*before)(Node*);
    void (ITransitionDelegate::*after)(Node*);
};

constexpr Hooks kShow{&ITransitionDelegate::onBeforeShow, &ITransitionDelegate::onAfterShow};
constexpr Hooks kHide{&ITransitionDelegate::onBeforeHide, &ITransitionDelegate::onAfterHide};

// Chains the before call, the motion, the optional ending and the after call. The ending precedes
// the after call, so a delegate told of a finished hide finds the node already hidden. Since the
// hooks are steps of the sequence, a transition cancelled midway never makes its after call.
// Sequence::create() is relied on to pass over null steps, which stand for a missing delegate or
// ending.
void runTransition(Node* node, ITransitionDelegate* delegate, Hooks hooks, Action* motion, Action* ending = nullptr)
{
    const auto call = [=](auto hook) -> Action* {
        // The delegate is captured as a plain pointer and not held: it must live until the
        // sequence has ended or been cancelled.
        return delegate ? CallFunc::create([=] { (delegate->*hook)(node); }) : nullptr;
    };
    NodeAnimator::nodeCancelAnimation(node);
    node->runAction(
        tagged(NodeAnimator::kActionTag, Sequence::create(call(hooks.before), motion, ending, call(hooks.after))));
}

void finishTransition(Node* node, ITransitionDelegate* delegate, Hooks hooks)
{
    // Needed even without a delegate, or the old animation would go on changing the state that the
    // caller has just set.
    NodeAnimator::nodeCancelAnimation(node);
    if (!delegate)
        return;
    // Either hook may take the node out of its parent.
    const RefPtr<Node> held = node;
    (delegate->*hooks.before)(node);
    (delegate->*hooks.after)(node);
}

// Moves nothing and leaves visibility alone; the delay only separates the two calls. Without a
// delegate there is nobody to wait for, so the running transition is just cancelled.
void reportOnly(Node* node, ITransitionDelegate* delegate, Hooks hooks, bool animated)
{
    if (animated && delegate)
        runTransition(node, delegate, hooks, DelayTime::create(kTransitionSeconds));
    else
        finishTransition(node, delegate, hooks);
}

// Only a duration below zero is replaced by the default; an explicit 0 stays 0.
Action* fade(std::uint8_t opacity, float seconds = NodeAnimator::kDefaultDuration)
{
    return Ease::out(Curve::eExponential, FadeTo::create(seconds < 0.0f ? kTransitionSeconds : seconds, opacity));
}

Action* bounceTo(float scale)
{
    return Ease::out(Curve::eBounce, ScaleTo::create(kTransitionSeconds, scale));
}

} // namespace

// On a screen 480 wide, a node 100 wide with a centred anchor goes to x -51 on the left and 531 on
// the right, which leaves a gap of 1 to the edge. The content size is taken unscaled and the
// position is compared with the screen, so the result is exact for an unscaled node whose parent's
// origin lies in the screen's corner.
Vec2 NodeAnimator::getOutOfScreenPos(const Node* node, E_SIDE side)
{
    const Size screen = Director::getInstance()->getWinSize();
    const Size size = node->getContentSize();
    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 at = node->getPosition();
    switch (side) {
    case E_SIDE::eLeft: return {-kOffScreenGap - (1 - anchor.x) * size.width, at.y};
    case E_SIDE::eRight: return {screen.width + anchor.x * size.width + kOffScreenGap, at.y};
    case E_SIDE::eAbove: return {at.x, screen.height + anchor.y * size.height + kOffScreenGap};
    case E_SIDE::eBelow: return {at.x, -kOffScreenGap - (1 - anchor.y) * size.height};
    default: return at;
    }
}

// The same node of width 100 would stand at x 50 on the left and 430 on the right. An unlisted
// side keeps the position.
Vec2 NodeAnimator::getOnScreenPos(const Node* node, E_SIDE side)
{
    const Size screen = Director::getInstance()->getWinSize();
    const Size size = node->getContentSize();
    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 at = node->getPosition();
    switch (side) {
    case E_SIDE::eLeft: return {(1 - anchor.x) * size.width, at.y};
    case E_SIDE::eRight: return {screen.width - anchor.x * size.width, at.y};
    case E_SIDE::eAbove: return {at.x, screen.height - anchor.y * size.height};
    case E_SIDE::eBelow: return {at.x, (1 - anchor.y) * size.height};
    default: return at;
    }
}

void NodeAnimator::nodeMoveOnScreen(Node* node, E_SIDE side, ITransitionDelegate* delegate, bool animated)
{
    const Vec2 end = getOnScreenPos(node, side);
    node->setPosition(getOutOfScreenPos(node, side));
    node->setVisible(true);
    if (animated)
        return runTransition(node, delegate, kShow,
                             Ease::out(Curve::eExponential, MoveTo::create(kTransitionSeconds, end)));
    node->setPosition(end);
    finishTransition(node, delegate, kShow);
}

// Does not set a starting scale: a node already at 1 shows no growth, so the caller shrinks it
// beforehand.
void NodeAnimator::nodeScaleIn(Node* node, ITransitionDelegate* delegate, bool animated)
{
    node->setVisible(true);
    if (animated)
        return runTransition(node, delegate, kShow, bounceTo(1.0f));
    node->setScale(1.0f);
    finishTransition(node, delegate, kShow);
}

void NodeAnimator::nodeFadeIn(Node* node, ITransitionDelegate* delegate, bool animated, float duration)
{
    node->setVisible(true);
    if (animated)
        return runTransition(node, delegate, kShow, fade(kOpaque, duration));
    node->setOpacity(kOpaque);
    finishTransition(node, delegate, kShow);
}

// Reports a show whatever the opacity, even 0, and does not touch visibility.
void NodeAnimator::nodeFadeTo(Node* node, std::uint8_t opacity, ITransitionDelegate* delegate, bool animated)
{
    if (animated)
        return runTransition(node, delegate, kShow, fade(opacity));
    node->setOpacity(opacity);
    finishTransition(node, delegate, kShow);
}

void NodeAnimator::nodeNotifyIn(Node* node, ITransitionDelegate* delegate, bool animated)
{
    reportOnly(node, delegate, kShow, animated);
}

void NodeAnimator::nodeMoveOutOfScreen(Node* node, E_SIDE side, ITransitionDelegate* delegate, bool animated)
{
    const Vec2 end = getOutOfScreenPos(node, side);
    if (animated)
        return runTransition(node, delegate, kHide,
                             Ease::in(Curve::eExponential, MoveTo::create(kSlideOutSeconds, end)), Hide::create());
    node->setPosition(end);
    finishTransition(node, delegate, kHide);
}

void NodeAnimator::nodeScaleOut(Node* node, ITransitionDelegate* delegate, bool animated)
{
    if (animated)
        return runTransition(node, delegate, kHide, bounceTo(0.0f), Hide::create());
    node->setScale(0.0f);
    finishTransition(node, delegate, kHide);
}

void NodeAnimator::nodeFadeOut(Node* node, ITransitionDelegate* delegate, bool animated, float duration)
{
    if (animated)
        return runTransition(node, delegate, kHide, fade(kTransparent, duration), Hide::create());
    node->setOpacity(kTransparent);
    // Hidden before the hooks run, so here onBeforeHide() already finds the node invisible,
    // whereas the animated way hides it only after the fade.
    node->setVisible(false);
    finishTransition(node, delegate, kHide);
}

void NodeAnimator::nodeNotifyOut(Node* node, ITransitionDelegate* delegate, bool animated)
{
    reportOnly(node, delegate, kHide, animated);
}

// One cycle lasts 3 seconds, half of it out and half back in. It goes on until the tag is
// cancelled, by hand or by the next transition.
void NodeAnimator::nodeFlashing(Node* node)
{
    node->setOpacity(kOpaque);
    Action* flash = Sequence::create(Ease::out(Curve::eSine, FadeOut::create(kFlashSeconds)),
                                     Ease::out(Curve::eSine, FadeIn::create(kFlashSeconds)));
    node->runAction(tagged(kActionTag, RepeatForever::create(flash)));
}

// Goes out first and then back in, half a second each, and ends fully opaque whatever the opacity
// was before.
void NodeAnimator::nodeFadeInOut(Node* node)
{
    node->runAction(tagged(kActionTag, Sequence::create(fade(kTransparent), fade(kOpaque))));
}

// Leaves position, scale and opacity as they are at that moment and tells no delegate.
void NodeAnimator::nodeCancelAnimation(Node* node)
{
    node->stopActionByTag(kActionTag);
}

// Also true while the node is flashing, since the blinking actions carry the same tag.
bool NodeAnimator::nodeIsAnimationRunning(const Node* node)
{
    return node->getActionByTag(kActionTag) != nullptr;
}

} // namespace game
