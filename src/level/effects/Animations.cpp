/*
 * Builds the endless rattling of a node and the small random jump used in it. The ringing runs
 * under its own tag, so starting it replaces an earlier one and stopping it leaves the node's
 * other actions alone.
 */
#include "level/effects/Animations.h"

#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Node.h"

#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr int kRingingTag = 60000;
// An even number keeps left and right alternating when the loop starts over.
constexpr int kRingingSteps = 6;
constexpr float kStepSeconds = 0.1f;
constexpr float kLeastTilt = 20.0f;
constexpr float kMostTilt = 30.0f;
constexpr float kJumpHeight = 5.0f;
constexpr float kJumpLegShare = 0.33f;

} // namespace

void Animations::animateBombRinging(Node* node)
{
    std::vector<Action*> steps;
    for (int i = 0; i < kRingingSteps; ++i) {
        // Drawn once, so every round repeats the same six tilts.
        const float tilt = MathUtils::getRandomFloat(kLeastTilt, kMostTilt);
        steps.push_back(Spawn::create(RotateTo::create(kStepSeconds, i % 2 == 0 ? tilt : -tilt),
                                      getRandomJump(kStepSeconds, kJumpHeight)));
    }
    animateStop(node);
    node->runAction(tagged(kRingingTag, RepeatForever::create(Sequence::create(steps))));
}

void Animations::animateStop(Node* node)
{
    // The node keeps whatever tilt and height it has at that moment.
    node->stopActionByTag(kRingingTag);
}

Action* getRandomJump(float seconds, float height)
{
    const float rise = MathUtils::getRandomFloat(height / 2, height);
    // The legs add up to zero, so repeated jumps do not drift.
    const auto leg = [&](float dy) { return MoveBy::create(seconds * kJumpLegShare, {0.0f, dy}); };
    return Ease::inOut(Curve::eSine, Sequence::create(leg(rise), leg(-2 * rise), leg(rise)));
}

} // namespace game
