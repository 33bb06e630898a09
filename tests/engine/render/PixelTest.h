/*
 * Gives tests a letter notation for pictures and a small frame to compare with it. imageOf turns
 * letters into pixels, picture and box make sprites, put places them in a parent, and frame draws
 * the tree under root and turns the screen back into letters through rowsOf. Both directions use
 * the table kInks, so what is drawn unchanged reads back as the same letters. The view and the
 * renderer are shared instances, while root belongs to the test.
 */
#pragma once

#include "engine/io/FilesTest.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

/// Draws a node tree into a frame of a few pixels, one to a point. Pictures are rows of letters, top row first.
class PixelTest : public FilesTest {
protected:
    using Rows = std::vector<std::string>;
    struct Ink {
        char letter;
        Color4B color;
    };
    // The colours are premultiplied, so 'r' is full red at half opacity. They must differ from one
    // another, because rowsOf takes the first match.
    static constexpr Ink kInks[] = {
        {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}}, {'Y', {255, 255, 0, 255}},
        {'W', {255, 255, 255, 255}}, {'.', {0, 0, 0, 255}},   {' ', {0, 0, 0, 0}},     {'r', {128, 0, 0, 128}},
    };

    PixelTest() { view.setFrameSize({6, 3}); }
    // The body runs before root is released and before the base class is torn down, so the pool
    // empties while the fixture's members still exist.
    ~PixelTest() override { drainAutoreleasePool(); }

    // The letter must be one of kInks, since the search result is dereferenced directly.
    static Color4B ink(char letter) { return std::ranges::find(kInks, letter, &Ink::letter)->color; }

    static Image imageOf(const Rows& rows)
    {
        // The first row sets the width, so there must be one, and the others must be at least as
        // long.
        Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x)
                image.setPixel(x, y, ink(rows[y][x]));
        }
        return image;
    }

    /// A colour that has no letter reads as "?".
    static Rows rowsOf(const Image& image)
    {
        Rows rows(image.getHeight());
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                // Alpha counts as well as the colour, and there is no tolerance: red at 254 reads
                // as "?".
                const auto found = std::ranges::find(kInks, image.getPixel(x, y), &Ink::color);
                rows[y] += found == std::end(kInks) ? '?' : found->letter;
            }
        }
        return rows;
    }

    /// Puts the node's bottom-left corner at a place in its new parent.
    template <class T>
    static T* put(Node* parent, T* node, const Vec2& corner = {})
    {
        node->setAnchorPoint(kAnchorBottomLeft);
        node->setPosition(corner);
        if (parent)
            parent->addChild(node);
        return node;
    }

    static Sprite* picture(const Rows& rows)
    {
        return Sprite::createWithTexture(Texture::createWithImage(imageOf(rows)));
    }

    /// A rectangle of one opaque ink.
    static Sprite* box(Node* parent, char letter, const Rect& rect)
    {
        Sprite* sprite = Sprite::createWithTexture(nullptr, {{}, rect.size});
        sprite->setColor({ink(letter).r, ink(letter).g, ink(letter).b});
        return put(parent, sprite, rect.origin);
    }

    // Visits the tree without running a director frame, so no time passes for the nodes.
    Image drawFrame()
    {
        renderer.beginFrame();
        root->visit(renderer, Transform(), /*parentMoved=*/false);
        renderer.endFrame();
        return renderer.readPixels();
    }
    Rows frame() { return rowsOf(drawFrame()); }

    View& view = *View::getInstance();
    Renderer& renderer = *Renderer::getInstance();
    RefPtr<Node> root = Node::create();
};

} // namespace engine
