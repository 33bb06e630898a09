#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace engine {

/// Flat-coloured lines and shapes that stay until they are cleared. It also serves as the shape of a stencil.
class DrawNode : public Node {
public:
    /// In points.
    static constexpr float kLineWidth = 1.0f;

    static DrawNode* create();

    // Lines.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawRect(const Vec2& corner, const Vec2& oppositeCorner, const Color4F& color);

    // Filled shapes.
    void drawSolidRect(const Vec2& corner, const Vec2& oppositeCorner, const Color4F& color);
    /// The polygon must be convex.
    void drawSolidPoly(std::span<const Vec2> corners, const Color4F& color);

    void clear() { _triangles.clear(); }
    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

private:
    std::vector<Vertex> _triangles;
};

} // namespace engine
