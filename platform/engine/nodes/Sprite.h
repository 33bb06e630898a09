#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A picture file cut to an outline of triangles, whose corners are points from the picture's bottom-left corner.
struct PolygonInfo {
    std::string fileName;
    std::vector<Vec2> triangleCorners;
};

/// A node that shows a picture, anchored at its middle. Without a texture it fills its texture rectangle, which is
/// empty at first, with its colour.
class Sprite : public Node, public Blendable {
public:
    // A name is sought among the sheet frames, then on disk. A missing picture is reported and gives a
    // picture-less sprite, never null: ask hasPicture().
    static Sprite* create();
    static Sprite* create(const std::string& name);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* create(const PolygonInfo& polygon);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    Sprite();

    // Every initialisation ends in the last one, or fails for a missing picture. A sprite that had none is
    // picture-less.
    bool init();
    bool initWithFile(const std::string& name);
    bool initWithFile(const std::string& fileName, const Rect& rect);
    bool initWithPolygon(const PolygonInfo& polygon);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);

    // The picture. A new frame or rectangle sets the content size; a missing one leaves the sprite as it is.
    bool hasPicture() const { return _texture != nullptr; }
    virtual void setSpriteFrame(const std::string& name);
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// The frame that was set, or else one made of the texture rectangle.
    SpriteFrame* getSpriteFrame() const;
    /// Keeps the texture rectangle.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }
    /// In points from the texture's top-left corner; it may reach beyond a texture that repeats.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rotated; }

    /// A size other than the picture's own stretches the picture.
    void setContentSize(const Size& size) override;

    // Flips mirror the picture within the content size; children stay as they are.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }

    /// Until one is set, the blend function is the one that suits the texture.
    void setBlendFunc(const BlendFunc& blend) override;
    const BlendFunc& getBlendFunc() const override { return _blend; }

    /// What is drawn, in the sprite's own space.
    const Quad& getQuad() const { return _quad; }
    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

protected:
    void onDisplayedColorChanged() override;

private:
    void setPicture(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize);
    void updateQuad();
    void updateColor();
    void updateOutline();

    RefPtr<Texture> _texture;
    BlendFunc _blend = kBlendPremultiplied;
    Quad _quad;
    /// Replaces the quad in a sprite made of a polygon.
    std::vector<Vertex> _outline;
    std::vector<Vec2> _outlineCorners;

    RefPtr<SpriteFrame> _frame;
    Rect _rect;
    Vec2 _offset;
    Size _untrimmedSize;
    bool _rotated = false;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _hasOwnBlend = false;
};

} // namespace engine
