#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

/// A parent for sprites of one texture. Keeping them together is all it takes for the renderer to draw them at once.
class SpriteBatchNode : public Node {
public:
    /// A missing picture is reported and leaves the batch without a texture.
    static SpriteBatchNode* create(const std::string& fileName);
    static SpriteBatchNode* createWithTexture(Texture* texture);
    bool init(Texture* texture);

    Texture* getTexture() const { return _texture; }

    // For a batch of many sprites of which most are culled, such as a long map's level pictures.
    /// Keeps a list of the children that are not culled, so that a frame does not look at each culled one. The owner
    /// calls childCullingChanged() after it culls a child, shows one again or changes a child's place in the order;
    /// a child's visit must not add or remove siblings.
    void setKeepsUnculledChildren(bool keeps);
    void childCullingChanged() { _unculledChildrenStale = true; }

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved) override;

private:
    const std::vector<Node*>& unculledChildren();

    RefPtr<Texture> _texture;
    bool _keepsUnculledChildren = false;
    /// In drawing order.
    std::vector<Node*> _unculledChildren;
    bool _unculledChildrenStale = true;
};

} // namespace engine
