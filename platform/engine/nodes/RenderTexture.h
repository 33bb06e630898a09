#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"

#include <string>

namespace engine {

/// An RGBA texture that nodes can be drawn into at any time, shown centred on this node's origin. Its children appear
/// only through the texture.
class RenderTexture : public Node {
public:
    /// The size is in points; null when it is empty or too large.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);

    // Drawing: begin, draw nodes, end. The origin is the texture's bottom-left corner.
    void begin();
    void beginWithClear(const Color4F& color = {});
    /// Draws a node and its children with the node's own transform, as if it had no parent.
    void drawNode(Node& node);
    void end();

    /// While on, every frame clears the texture and draws the children into it.
    void setAutoDraw(bool enabled) { _autoDraw = enabled; }
    bool isAutoDraw() const { return _autoDraw; }

    // The picture, which is upright like that of any other texture.
    Sprite* getSprite() const { return _sprite; }
    Texture* getTexture() const { return _texture; }
    Image toImage() const;
    /// Writes a PNG file; a relative name lies in the writable folder.
    bool saveToFile(const std::string& fileName) const;

    void visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved) override;

protected:
    void onDisplayedColorChanged() override;

private:
    void drawChildrenIntoTexture();

    RefPtr<Texture> _texture;
    RefPtr<Sprite> _sprite;
    bool _autoDraw = false;
};

} // namespace engine
