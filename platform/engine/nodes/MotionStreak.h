#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

/// A fading ribbon along the way that the node's position took. The ribbon lies in the parent's space, and begins once
/// the node has been given a position.
class MotionStreak : public Node, public Blendable {
public:
    /// A point lasts `fadeSeconds` and lies at least `minSegment` from the previous one; `stroke` is the width.
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                Texture* texture);
    // False without a picture.
    bool initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color, Texture* texture);
    bool initWithFile(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                      const std::string& textureFile);

    using Node::setPosition;
    void setPosition(const Vec2& position) override;

    /// On at first: only the newest segment is shaped, where otherwise every new point reshapes the whole ribbon.
    void setFastMode(bool fast) { _fastMode = fast; }
    bool isFastMode() const { return _fastMode; }
    Texture* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blend) override { _blend = blend; }
    const BlendFunc& getBlendFunc() const override { return _blend; }

    std::size_t getPointCount() const { return _points.size(); }
    /// Drops every point.
    void reset() { _points.clear(); }

    /// Fades the points, appends one, and calls layOutTexture().
    void update(float deltaSeconds) override;
    void visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved) override;
    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

protected:
    struct Point {
        Vec2 position;
        /// From 1 when it is new down to 0.
        float life = 1.0f;
        Color4B color;
        /// The ribbon's edges, seen along the way.
        Vec2 left, right;
    };

    struct EdgeUvs {
        Vec2 left, right;
    };

    /// Gives the first getPointCount() entries of `_uvs` their values; the base spreads the picture evenly, top first.
    virtual void layOutTexture();

    /// The oldest first.
    std::vector<Point> _points;
    /// One for each point that there can be. They stay in place when old points go.
    std::vector<EdgeUvs> _uvs;

private:
    void fadePoints(float deltaSeconds);
    bool needsNewPoint() const;
    void appendPoint();
    void shapePoint(std::size_t index);

    RefPtr<Texture> _texture;
    BlendFunc _blend = kBlendNonPremultiplied;
    float _fadePerSecond = 0.0f;
    float _minSegmentSquared = 0.0f;
    float _stroke = 0.0f;
    bool _fastMode = true;
    bool _hasStartingPosition = false;
    Transform _parentTransform;
};

} // namespace engine
