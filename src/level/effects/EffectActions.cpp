/*
 * Builds the actions with which effects appear and vanish by scaling and fading at once.
 */
#include "level/effects/EffectActions.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFlashInSeconds = 0.2f;
constexpr float kFlashOutSeconds = 1.5f;

} // namespace

// Sets the state from which burstIn can grow a node.
void shrinkToNothing(Node* node)
{
    node->setOpacity(kTransparent);
    node->setScale(0.0f);
}

Action* burstIn(float seconds, float scale)
{
    return Ease::in(Curve::eExponential, Spawn::create(ScaleTo::create(seconds, scale), FadeIn::create(seconds)));
}

// The node ends invisible but stays in the scene.
Action* dwindle(float seconds)
{
    return Ease::out(Curve::eSine, Spawn::create(ScaleTo::create(seconds, 0.0f), FadeOut::create(seconds)));
}

// Only the opacity goes at the end; the scale stays. A delay of 1 second makes 2.7 in all.
Action* flashAfter(float delaySeconds, float scale)
{
    return Sequence::create(DelayTime::create(delaySeconds), burstIn(kFlashInSeconds, scale),
                            Ease::out(Curve::eSine, FadeOut::create(kFlashOutSeconds)));
}

} // namespace game
