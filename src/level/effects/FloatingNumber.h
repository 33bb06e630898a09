#pragma once

#include "engine/nodes/Label.h"
#include "engine/scene/Node.h"

#include <string>

namespace game {

/// A coloured number that rises, grows and fades, and then removes itself.
class FloatingNumber : public engine::Node {
public:
    static FloatingNumber* create(const engine::Color3B& color, const std::string& text);
    bool init(const engine::Color3B& color, const std::string& text);

    /// Holds the node and takes its position in every frame, but not its scale, rotation or opacity.
    void setPositionOnlyParent(engine::Node* node);
    void startAnimation(float delaySeconds);
    void update(float deltaSeconds) override;

private:
    engine::RefPtr<engine::Label> _label;
    engine::RefPtr<engine::Node> _followed;
};

} // namespace game
