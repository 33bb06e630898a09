#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

/// A picture cut in nine, anchored at its middle, that fills its content size: the corners keep their size and the
/// rest stretches. Where there is no room for two opposite borders, both shrink.
class Scale9Sprite : public Node, public Blendable {
public:
    /// The widths of the borders, in points of the untrimmed picture.
    struct Insets {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;

        bool operator==(const Insets&) const = default;
    };

    // A name is sought among the sheet frames, then on disk. A missing picture is reported and gives an empty sprite.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name) { return create(name); }
    Scale9Sprite();

    // A new picture brings its own size as the content size, and insets of a third. False when it is missing.
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame);
    /// Null while the sprite is empty.
    SpriteFrame* getSpriteFrame() const { return _frame; }
    /// The picture's own size.
    Size getOriginalSize() const;

    void setInsets(const Insets& insets);
    const Insets& getInsets() const { return _insets; }
    void setInsetLeft(float inset) { setInsets({inset, _insets.right, _insets.top, _insets.bottom}); }
    void setInsetRight(float inset) { setInsets({_insets.left, inset, _insets.top, _insets.bottom}); }
    void setInsetTop(float inset) { setInsets({_insets.left, _insets.right, inset, _insets.bottom}); }
    void setInsetBottom(float inset) { setInsets({_insets.left, _insets.right, _insets.top, inset}); }

    void setContentSize(const Size& size) override;
    /// Mirrors the picture within the content size; children stay as they are.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }

    /// A new picture brings the blend function that suits it.
    void setBlendFunc(const BlendFunc& blend) override { _blend = blend; }
    const BlendFunc& getBlendFunc() const override { return _blend; }

    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

protected:
    void onDisplayedColorChanged() override { _quadsStale = true; }

private:
    void rebuildQuads();

    RefPtr<SpriteFrame> _frame;
    Insets _insets;
    BlendFunc _blend;
    bool _flippedX = false;
    std::vector<Quad> _quads;
    bool _quadsStale = true;
};

} // namespace engine
