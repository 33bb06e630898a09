#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace game {

/// A node that can clip what is drawn inside it to its own rectangle on screen. Nested ones clip to what they share.
class ScissorNode : public engine::Node {
public:
    static ScissorNode* create();
    ScissorNode();

    bool getIsScissorsEnabled() const { return _scissorsEnabled; }
    void setIsScissorsEnabled(bool enabled) { _scissorsEnabled = enabled; }
    /// The rectangle to clip to, in window points; rotation is left out.
    virtual engine::Rect getViewRect() const;

    void visit(engine::Renderer& renderer, const engine::Transform& parentTransform, bool parentMoved) override;

private:
    void beforeDraw(engine::Renderer& renderer);
    void afterDraw(engine::Renderer& renderer) const;

    bool _scissorsEnabled = false;
    std::optional<engine::Rect> _parentScissor;
};

} // namespace game
