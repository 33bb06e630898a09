// A frame of moving sprites, against the yardstick of the same quads sent straight to OpenGL. The engine should take
// no more than 1.25 times as long. Both wait for the picture to be finished, so compare their real times.

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr int kSpriteCount = 1000;
constexpr Size kFrameSize{540.0f, 960.0f};

/// Spreads the sprites over the frame and moves each a little every step.
Vec2 positionOf(int sprite, int step)
{
    return {static_cast<float>(20 + (sprite * 37 + step) % 500), static_cast<float>(20 + (sprite * 101 + step) % 920)};
}

Image makePicture(const benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    return {side, side, {100, 80, 20, 200}};
}

void drawFrame(Node& root)
{
    Renderer& renderer = *Renderer::getInstance();
    renderer.beginFrame();
    root.visit(renderer, Transform(), /*parentMoved=*/false);
    renderer.endFrame();
}

/// Leaves the frame bound and cleared.
RefPtr<Node> startEmptyScene()
{
    View::getInstance()->setFrameSize(kFrameSize);
    RefPtr<Node> root = makeRef<Node>();
    drawFrame(*root);
    return root;
}

void movingSprites(benchmark::State& state)
{
    const RefPtr<Node> root = startEmptyScene();
    Texture* texture = Texture::createWithImage(makePicture(state));
    for (int i = 0; i < kSpriteCount; ++i)
        root->addChild(Sprite::createWithTexture(texture));
    drainAutoreleasePool();

    for (int step = 0; state.KeepRunning(); ++step) {
        for (int i = 0; i < kSpriteCount; ++i)
            root->getChildren()[i]->setPosition(positionOf(i, step));
        drawFrame(*root);
        glFinish();
    }
    state.counters["draw calls"] = Renderer::getInstance()->getDrawCallCount();
}

GlHandle bindTexture(const Image& picture)
{
    GlHandle texture(GlHandle::Kind::eTexture);
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.getWidth(), picture.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.getPixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlHandle bindQuadIndices()
{
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kSpriteCount; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GlHandle buffer(GlHandle::Kind::eBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    return buffer;
}

void movingQuadsInPlainOpenGl(benchmark::State& state)
{
    startEmptyScene();
    const GlHandle texture = bindTexture(makePicture(state));
    const GlHandle indices = bindQuadIndices();
    const GlHandle vertices(GlHandle::Kind::eBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    const Program program(/*alphaTest=*/false);
    program.use({2.0f / kFrameSize.width, -2.0f / kFrameSize.height}, {-1.0f, 1.0f});
    Program::pointAtVertices(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Size size = Size(1.0f, 1.0f) * static_cast<float>(state.range(0));
    const Color4B white = withAlpha(kWhite, kOpaque);
    std::vector<Quad> quads(kSpriteCount,
                            {{{}, white, {0, 1}}, {{}, white, {1, 1}}, {{}, white, {0, 0}}, {{}, white, {1, 0}}});
    for (int step = 0; state.KeepRunning(); ++step) {
        for (int i = 0; i < kSpriteCount; ++i)
            quads[i].setRect({positionOf(i, step) - size.center(), size});
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, quads.size() * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, kSpriteCount * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
}

/// Tiny sprites show the engine's own cost; the larger ones are like the game's tiles.
void bySpriteSize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("pixels")->Arg(4)->Arg(40)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(movingSprites)->Apply(bySpriteSize);
BENCHMARK(movingQuadsInPlainOpenGl)->Apply(bySpriteSize);

} // namespace
} // namespace engine
