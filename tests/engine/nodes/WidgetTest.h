#pragma once

#include "engine/render/PixelTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A PixelTest on a running stage at the game's content scale, where one letter is a square cell of ten points.
class WidgetTest : public PixelTest {
protected:
    static constexpr int kCell = 10;
    static constexpr int kContentScale = 2;

    WidgetTest()
    {
        view.setFrameSize({240, 120});
        Director::getInstance()->setContentScaleFactor(kContentScale);
        Scene* scene = Scene::create();
        scene->addChild(root);
        Director::getInstance()->replaceScene(scene);
        stepFrames(1);
    }

    template <class T>
    T* show(T* node)
    {
        root->addChild(node);
        return node;
    }

    static void stepFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::getInstance()->runFrame(Director::kDefaultFrameInterval, /*draw=*/false);
    }

    static Image paint(const Rows& cells)
    {
        constexpr int kCellPixels = kCell * kContentScale;
        Rows pixels;
        for (const std::string& row : cells) {
            std::string line;
            for (const char letter : row)
                line.append(kCellPixels, letter);
            pixels.insert(pixels.end(), kCellPixels, line);
        }
        return imageOf(pixels);
    }

    /// Unfiltered, so that a stretched cell does not blur into its neighbours.
    static SpriteFrame* frameOf(const Rows& cells)
    {
        Texture* texture = Texture::createWithImage(paint(cells));
        texture->setFilter(Texture::Filter::eNearest);
        return SpriteFrame::createWithTexture(texture, {{}, texture->getContentSize()});
    }

    /// The middle of each cell of an area. A colour that has only just begun to fade still counts as full.
    Rows look(const Rect& area)
    {
        constexpr std::uint8_t kNearlyFull = 240;
        const auto rounded = [](std::uint8_t channel) { return channel >= kNearlyFull ? kOpaque : channel; };

        const Image screen = drawFrame();
        const int left = static_cast<int>(area.minX()) + kCell / 2;
        const int top = screen.getHeight() - static_cast<int>(area.maxY()) + kCell / 2;
        Image cells(static_cast<int>(area.size.width) / kCell, static_cast<int>(area.size.height) / kCell);
        for (int y = 0; y < cells.getHeight(); ++y) {
            for (int x = 0; x < cells.getWidth(); ++x) {
                const Color4B seen = screen.getPixel(left + x * kCell, top + y * kCell);
                cells.setPixel(x, y, {rounded(seen.r), rounded(seen.g), rounded(seen.b), seen.a});
            }
        }
        return rowsOf(cells);
    }
};

} // namespace engine
