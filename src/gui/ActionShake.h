#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <map>
#include <vector>

namespace game {

/// Shakes some nodes together around the places where they stood when it was made, and puts them back at its end. It
/// may run on any node, and does not hold the shaken ones: they must outlive it.
class ActionShake : public engine::ActionInterval {
public:
    /// `strength` is the largest offset along each axis.
    static ActionShake* create(float duration, engine::Vec2 strength, const std::vector<engine::Node*>& nodes);
    bool initWithDuration(float duration, engine::Vec2 strength, const std::vector<engine::Node*>& nodes);

    void update(float progress) override;
    void stop() override;
    /// A shake has no reverse.
    ActionShake* reverse() const { return nullptr; }

    static float fgRangeRand(float min, float max);

private:
    void displaceNodes(engine::Vec2 offset);

    engine::Vec2 _strength;
    std::map<engine::Node*, engine::Vec2> _restingPlaces;
};

} // namespace game
