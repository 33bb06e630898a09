#include "engine/nodes/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName)
{
    return createWithTexture(TextureCache::getInstance()->addImage(fileName));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture)
{
    return make<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(Texture* texture)
{
    _texture = texture;
    return true;
}

void SpriteBatchNode::setKeepsUnculledChildren(bool keeps)
{
    _keepsUnculledChildren = keeps;
    _unculledChildrenStale = true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag)
{
    Node::addChild(child, localZOrder, tag);
    _unculledChildrenStale = true;
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup)
{
    // The list holds no reference, so it forgets the child before the child can go.
    _unculledChildrenStale = true;
    _unculledChildren.clear();
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    if (!_keepsUnculledChildren) {
        Node::visit(renderer, parentTransform, parentMoved);
        return;
    }
    if (!isVisible() || isCulled())
        return;
    const bool moved = updateVisitTransform(parentTransform, parentMoved);
    const std::vector<Node*>& children = unculledChildren();
    std::size_t next = 0;
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next)
        children[next]->visit(renderer, getVisitTransform(), moved);
    draw(renderer, getVisitTransform(), moved);
    for (; next < children.size(); ++next)
        children[next]->visit(renderer, getVisitTransform(), moved);
}

const std::vector<Node*>& SpriteBatchNode::unculledChildren()
{
    sortAllChildren();
    if (std::exchange(_unculledChildrenStale, false)) {
        _unculledChildren.clear();
        for (const RefPtr<Node>& child : getChildren()) {
            if (!child->isCulled())
                _unculledChildren.push_back(child.get());
        }
    }
    return _unculledChildren;
}

} // namespace engine
