/*
 * Turns each line or shape into triangles in the node's own space as it is added, and submits the
 * whole list on every draw. Lines and rectangles all end in drawSolidPoly, the one place that adds
 * vertices.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Vec2& corner, const Vec2& opposite)
{
    // The corners run around the outline, so neighbours share an edge; drawRect and the triangle
    // fan both depend on that order.
    return {corner, Vec2(opposite.x, corner.y), opposite, Vec2(corner.x, opposite.y)};
}

} // namespace

DrawNode* DrawNode::create()
{
    return makeAutoreleased<DrawNode>();
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    // Half the width goes to each side: a line from (0,0) to (10,0) covers y from -0.5 to 0.5.
    const Vec2 side = (to - from).normalized().perpendicular() * (kLineWidth * 0.5f);
    drawSolidPoly(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::drawRect(const Vec2& corner, const Vec2& oppositeCorner, const Color4F& color)
{
    const auto corners = cornersOf(corner, oppositeCorner);
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawLine(corners[i], corners[(i + 1) % corners.size()], color);
}

void DrawNode::drawSolidRect(const Vec2& corner, const Vec2& oppositeCorner, const Color4F& color)
{
    drawSolidPoly(cornersOf(corner, oppositeCorner), color);
}

void DrawNode::drawSolidPoly(std::span<const Vec2> corners, const Color4F& color)
{
    const Color4B vertexColor = premultiplied(toColor4B(color));
    // A fan around the first corner: five corners give triangles 0-1-2, 0-2-3 and 0-3-4, and fewer
    // than three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2& corner : {corners[0], corners[i - 1], corners[i]})
            _triangles.push_back({corner, vertexColor, {}});
    }
}

void DrawNode::draw(Renderer& renderer, const Transform& transform, bool)
{
    renderer.drawTriangles(_triangles, transform, {nullptr, kBlendPremultiplied, getGlobalZOrder()});
}

} // namespace engine
