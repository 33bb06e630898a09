#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node placed in this node's space, draws; or, inverted, only where it
/// does not. A hidden or absent stencil draws nowhere.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);
    bool init(Node* stencil = nullptr);

    /// The stencil is no child, but enters and leaves the stage with this node, so it can run actions.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }
    /// Below 1, only the stencil's pixels with an alpha above the threshold count.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved) override;

private:
    RefPtr<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = Renderer::kNoAlphaTest;
};

} // namespace engine
