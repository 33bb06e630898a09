#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <vector>

namespace game {

/// The wedges through which the score bar's fill shows: they sweep 225 degrees from 0 to 100 percent.
class GameProgressMask : public engine::Node, public engine::Blendable {
public:
    /// Null when the node cannot be made.
    static GameProgressMask* createMask();
    bool initMask();

    void setPercentage(float percentage);

    void setBlendFunc(const engine::BlendFunc& blend) override;
    const engine::BlendFunc& getBlendFunc() const override;

    const std::vector<engine::RefPtr<engine::Sprite>>& getWedges() const { return _wedges; }

private:
    std::vector<engine::RefPtr<engine::Sprite>> _wedges;
};

} // namespace game
