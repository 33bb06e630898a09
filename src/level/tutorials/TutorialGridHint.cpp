/*
 * Frames the cells of a forced move and loops a hand that presses, drags and lets go above them.
 * The whole node starts transparent; show() sizes and places it, starts the hand and fades
 * everything in, while hide() clears the flag that the loop reads at the end of each pass. The
 * points come in the parent's space and are converted to this node's own for the hand.
 */
#include "level/tutorials/TutorialGridHint.h"

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeAnimator.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kFramePicture = "tutorial_tile_frame.png";
/// The frame leaves a tenth of a cell free on every side of the cells it goes round.
constexpr float kFramedCell = 1.2f;
constexpr Vec2 kHandAnchor{0.6f, 1.0f};

constexpr float kHandFadeInSeconds = 0.2f;
constexpr float kHandRestSeconds = 0.5f;
constexpr float kHandDragSeconds = 2.0f;
constexpr float kHandFadeOutSeconds = 1.0f;

} // namespace

TutorialGridHint* TutorialGridHint::create()
{
    return make<TutorialGridHint>();
}

bool TutorialGridHint::init()
{
    _frame = Scale9Sprite::createWithSpriteFrameName(kFramePicture);
    _frame->setAnchorPoint(kAnchorCenter);
    addChild(_frame);
    _hand = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
    if (!_hand)
        return false;
    _hand->setAnchorPoint(kHandAnchor);
    addChild(_hand);
    // Carries this node's opacity on to the frame and the hand, so that one fade in show() or
    // hide() covers both.
    setCascadeOpacityEnabled(true);
    setOpacity(kTransparent);
    setAnchorPoint(kAnchorCenter);
    return true;
}

void TutorialGridHint::show(Vec2 firstCell, Vec2 lastCell, Vec2 handFrom, Vec2 handTo, float cellSize)
{
    const float framed = kFramedCell * cellSize;
    // The points are cell centres. With cells of 50 the framed size is 60, so centres at x 100 and
    // 200 give a width of 160 and a frame centred on 150. Heights are subtracted the other way
    // round because y grows upwards.
    const Size size{framed + lastCell.x - firstCell.x, framed + firstCell.y - lastCell.y};
    setContentSize(size);
    _frame->setContentSize(size);
    _frame->setPosition(size.width / 2, size.height / 2);
    setPosition(firstCell.x + size.width / 2 - framed / 2, firstCell.y - size.height / 2 + framed / 2);

    // Must be set before the loop starts, which otherwise returns at once. The size and position
    // must be final too, since the hand's points are converted through them.
    _shown = true;
    handClickingLoop(handFrom, handTo);
    NodeAnimator::nodeFadeIn(this, nullptr, /*animated=*/true, NodeAnimator::kDefaultDuration);
}

void TutorialGridHint::handClickingLoop(Vec2 from, Vec2 to)
{
    if (!_shown) {
        _hand->stopAllActions();
        return;
    }
    // The points are the parent's; the hand lives in this node.
    const Vec2 start = convertToNodeSpace(getParent() ? getParent()->convertToWorldSpace(from) : from);
    const Vec2 end = convertToNodeSpace(getParent() ? getParent()->convertToWorldSpace(to) : to);
    _hand->tutorialHandPointAt(start, E_TUTORIAL_HAND_TYPE::eUprightRelease, /*moveToPosition=*/true,
                               /*loop=*/false, /*animate=*/false);

    Spine_Tutorial_Active_Jewel* hand = _hand;
    const auto gesture = [hand](Vec2 at, E_TUTORIAL_HAND_TYPE type) {
        return CallFunc::create([hand, at, type] {
            hand->tutorialHandPointAt(at, type, /*moveToPosition=*/true, /*loop=*/false, /*animate=*/true);
        });
    };
    _hand->stopAllActions();
    // The last step calls this method again, which replaces the running sequence and converts the
    // points afresh, so a moved parent is followed from the next pass on. A pass lasts 4.2
    // seconds.
    _hand->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(kHandFadeInSeconds), gesture(start, E_TUTORIAL_HAND_TYPE::eUprightPress),
        DelayTime::create(kHandRestSeconds), Ease::out(Curve::eQuadratic, MoveTo::create(kHandDragSeconds, end)),
        gesture(end, E_TUTORIAL_HAND_TYPE::eUprightRelease), DelayTime::create(kHandRestSeconds),
        FadeOut::create(kHandFadeOutSeconds), CallFunc::create([this, from, to] { handClickingLoop(from, to); }))));
}

// The hand is not stopped here: it plays its pass to the end while the node fades, and stops when
// the loop finds the flag cleared.
void TutorialGridHint::hide()
{
    _shown = false;
    NodeAnimator::nodeFadeOut(this, nullptr, /*animated=*/true, NodeAnimator::kDefaultDuration);
}

void TutorialGridHint::pause()
{
    Node::pause();
    _hand->pause();
}

void TutorialGridHint::resume()
{
    Node::resume();
    _hand->resume();
}

} // namespace game
