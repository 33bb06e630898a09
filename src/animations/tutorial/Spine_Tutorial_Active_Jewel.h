#pragma once

#include "animations/Spine_Animation.h"

namespace game {

enum class E_SPINE_ANIM_TUTORIAL_ACTIVE_JEWEL : int {
    eDemonstration = 1,
    eLeftClicking = 2,
    eRightClicking = 3,
    eRightPress = 4,
    eRightRelease = 5,
    eLeftPress = 6,
    eLeftRelease = 7,
};

/// A gesture of the tutorial hand. The left and right hands lie on their side; the upright one is the left, unturned.
enum class E_TUTORIAL_HAND_TYPE : int {
    eLeft = 1,
    eRight = 2,
    eUpright = 3,
    eFollow = 4, ///< Changes hand and tilts as the node is moved about its parent.
    eLeftPress = 5,
    eLeftRelease = 6,
    eRightPress = 7,
    eRightRelease = 8,
    eUprightPress = 9,
    eUprightRelease = 10,
};

/// The hand with which tutorials point at places on the screen.
class Spine_Tutorial_Active_Jewel
    : public SkeletonClass<E_SPINE_ANIMATION::eTutorialJewelActive, E_SPINE_ANIM_TUTORIAL_ACTIVE_JEWEL> {
public:
    Spine_Tutorial_Active_Jewel();

    /// Unless animated, the gesture is in its last pose after one frame.
    void tutorialHandPointAt(const engine::Vec2& position, E_TUTORIAL_HAND_TYPE type, bool moveToPosition, bool loop,
                             bool animate);
    S_SPINE_ANIM getTutorialAnimation() const override;

    using Node::setPosition;
    void setPosition(const engine::Vec2& position) override;

private:
    void aimWithin(const engine::Size& area);

    E_TUTORIAL_HAND_TYPE _currentHandType = E_TUTORIAL_HAND_TYPE::eUpright;
    bool _isFollowing = false;
};

} // namespace game
