/*
 * Shakes a set of nodes by giving them all the same new random offset at each update. The offsets
 * are added to the positions recorded at initialisation, never to the current ones, so they do not
 * pile up and stop() can restore the places exactly. Moves made by other code in the meantime are
 * overwritten.
 */
#include "gui/ActionShake.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

ActionShake* ActionShake::create(float duration, Vec2 strength, const std::vector<Node*>& nodes)
{
    return makeWith<ActionShake>(&ActionShake::initWithDuration, duration, strength, nodes);
}

bool ActionShake::initWithDuration(float duration, Vec2 strength, const std::vector<Node*>& nodes)
{
    if (!ActionInterval::initWithDuration(duration))
        return false;
    for (Node* node : nodes)
        _restingPlaces[node] = node->getPosition();
    _strength = strength;
    return true;
}

void ActionShake::update(float)
{
    if (!getTarget())
        return;
    const float x = fgRangeRand(-_strength.x, _strength.x);
    const float y = fgRangeRand(-_strength.y, _strength.y);
    displaceNodes(Vec2(x, y));
}

void ActionShake::stop()
{
    displaceNodes(Vec2());
    ActionInterval::stop();
}

// Turns the raw random number into a share of the range: 2^30 out of 2^31 is one half, which
// between -4 and 4 gives 0.
float ActionShake::fgRangeRand(float min, float max)
{
    constexpr double kStandardRange = 1u << 31;
    return min + (max - min) * static_cast<float>(Random::standard() / kStandardRange);
}

void ActionShake::displaceNodes(Vec2 offset)
{
    for (const auto& [node, place] : _restingPlaces)
        node->setPosition(place + offset);
}

} // namespace game
