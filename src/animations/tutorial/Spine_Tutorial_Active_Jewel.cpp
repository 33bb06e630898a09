/*
 * Plays the gestures of the pointing hand and, while the hand follows its node, picks the hand and
 * its tilt from where the node stands in its parent. A gesture is looked up in a table that pairs
 * an animation with a rotation. Following starts with a call for eFollow that also moves the hand;
 * from then on setPosition aims it anew after a move, until a moving call with another gesture
 * ends it.
 */
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"

#include "core/utils/Lookup.h"

namespace game {

using namespace engine;

namespace {

using Hand = E_TUTORIAL_HAND_TYPE;
using Kind = E_SPINE_ANIM_TUTORIAL_ACTIVE_JEWEL;

// At 60 frames a second, one frame then advances the animation by about 16,667 seconds, far past
// its end.
constexpr float kInstantTimeScale = 1'000'000.0f;
constexpr float kHalfTurn = 180.0f;

constexpr AnimationRow kAnimations[] = {
    {Kind::eDemonstration, "active jewel tutorial"},
    {Kind::eLeftClicking, "left hand clicking", "", C_GAME_ZORDER_OVERLAY},
    {Kind::eRightClicking, "right hand clicking", "", C_GAME_ZORDER_OVERLAY},
    {Kind::eRightPress, "right hand click only"},
    {Kind::eRightRelease, "right hand unclick only"},
    {Kind::eLeftPress, "left hand click only"},
    {Kind::eLeftRelease, "left hand unclick only"},
};

struct Gesture {
    Hand key;
    Kind animation;
    float rotation;
};

// The upright gestures reuse the left hand's animations without the turn. eFollow has no row, so
// it must be handled before the lookup.
constexpr Gesture kGestures[] = {
    {Hand::eLeft, Kind::eLeftClicking, -90.0f},        {Hand::eRight, Kind::eRightClicking, 90.0f},
    {Hand::eUpright, Kind::eLeftClicking, 0.0f},       {Hand::eLeftPress, Kind::eLeftPress, -90.0f},
    {Hand::eLeftRelease, Kind::eLeftRelease, -90.0f},  {Hand::eRightPress, Kind::eRightPress, 90.0f},
    {Hand::eRightRelease, Kind::eRightRelease, 90.0f}, {Hand::eUprightPress, Kind::eLeftPress, 0.0f},
    {Hand::eUprightRelease, Kind::eLeftRelease, 0.0f},
};

} // namespace

Spine_Tutorial_Active_Jewel::Spine_Tutorial_Active_Jewel() : SkeletonClass({"tutorial_active_jewel", kAnimations}) {}

S_SPINE_ANIM Spine_Tutorial_Active_Jewel::getTutorialAnimation() const
{
    return getAnimByType(Kind::eDemonstration);
}

void Spine_Tutorial_Active_Jewel::tutorialHandPointAt(const Vec2& position, E_TUTORIAL_HAND_TYPE type,
                                                      bool moveToPosition, bool loop, bool animate)
{
    if (type == Hand::eFollow) {
        // eFollow is neither side, so the next aimWithin() sees a change and starts that side's
        // animation.
        _currentHandType = type;
    } else if (const Gesture* gesture = findRow(kGestures, type)) {
        S_SPINE_ANIM animation = getAnimByType(gesture->animation);
        if (!animate)
            animation.timeScale = kInstantTimeScale;
        playAnimation(animation.animationType, animation, loop, E_SPINE_CLEANUP::eSpineCleanupAll);
        setRotation(gesture->rotation);
    } else {
        return;
    }

    if (moveToPosition) {
        // Set before setPosition(), which reads it, so that this very move already aims the hand.
        _isFollowing = type == Hand::eFollow;
        setPosition(position);
    }
}

void Spine_Tutorial_Active_Jewel::setPosition(const Vec2& position)
{
    SkeletonClass::setPosition(position);
    if (_isFollowing && getParent())
        aimWithin(getParent()->getContentSize());
}

void Spine_Tutorial_Active_Jewel::aimWithin(const Size& area)
{
    const bool onTheRight = getPositionX() >= area.width * 0.5f;
    const Hand side = onTheRight ? Hand::eRight : Hand::eLeft;
    if (side != _currentHandType) {
        // Without a move this call neither ends the following nor comes back here through
        // setPosition().
        tutorialHandPointAt(getPosition(), side, /*moveToPosition=*/false, /*loop=*/true, /*animate=*/true);
        // tutorialHandPointAt() does not note the side itself; unless it is kept here, the looping
        // animation would start over at each move.
        _currentHandType = side;
    }

    // A parent without height gives no angle to aim by.
    if (area.height == 0.0f)
        return;
    // In a parent 800 high, a hand at 800 gets 0 degrees, at 400 it gets 90 and at 200 it gets
    // 135; on the left the sign is turned round.
    const float tilt = kHalfTurn - getPositionY() / area.height * kHalfTurn;
    setRotation(onTheRight ? tilt : -tilt);
}

} // namespace game
