// A frame of moving sprites, against the yardstick of the same quads sent straight to OpenGL. The engine should take
// no more than 1.25 times as long. Both sides draw the same frames in the same process, in short turns that alternate
// which side goes first, after the same warm-up, and both wait for the picture to be finished; so a change of the
// machine's load falls on both alike.
//
// The software renderer finishes a frame of tiny sprites in one of two times some 0.4 ms apart, on either side and
// in every order of turns, and the share of slow frames lies near one half; so each side's median falls now on the
// fast and now on the slow time. The lower quartile stays on the fast one and compares like with like.

#include "GameFrames.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSpriteCount = 1000;
constexpr Size kFrameSize{540.0f, 960.0f};
/// Unmeasured frames of each side before the first turn: the shaders' first compilation and the first uploads.
constexpr int kWarmUpFrames = 30;
/// The frames of one side in one turn, and the turns of each side.
constexpr int kFramesPerTurn = 8;
constexpr int kTurns = 60;
constexpr double kLowerQuartile = 0.25;
constexpr double kMedian = 0.5;
constexpr double kMicroseconds = 1e6;

/// Spreads the sprites over the frame and moves each a little every step.
Vec2 positionOf(int sprite, int step)
{
    return {static_cast<float>(20 + (sprite * 37 + step) % 500), static_cast<float>(20 + (sprite * 101 + step) % 920)};
}

Image makePicture(int side)
{
    return {side, side, {100, 80, 20, 200}};
}

/// The engine's way: a node with a sprite for each quad, walked and batched by the renderer.
class EngineSprites {
public:
    explicit EngineSprites(int side) : _root(makeRef<Node>())
    {
        Texture* texture = Texture::createWithImage(makePicture(side));
        for (int i = 0; i < kSpriteCount; ++i)
            _root->addChild(Sprite::createWithTexture(texture));
        drainAutoreleasePool();
    }

    void drawFrame(int step)
    {
        for (int i = 0; i < kSpriteCount; ++i)
            _root->getChildren()[i]->setPosition(positionOf(i, step));
        Renderer& renderer = *Renderer::getInstance();
        renderer.beginFrame();
        _root->visit(renderer, Transform(), /*parentMoved=*/false);
        renderer.endFrame();
    }

private:
    RefPtr<Node> _root;
};

GlHandle makeTexture(const Image& picture)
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

GlHandle makeQuadIndices()
{
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kSpriteCount; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GlHandle buffer(GlHandle::Kind::eBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

/// The yardstick: the quads in one buffer, one draw call, into the framebuffer that the engine draws into. It sets
/// all the state it draws with in every frame, as the engine's frames change it in between.
class PlainQuads {
public:
    explicit PlainQuads(int side)
        : _texture(makeTexture(makePicture(side))), _indices(makeQuadIndices()),
          _size(Size(1.0f, 1.0f) * static_cast<float>(side))
    {
        const Color4B white = withAlpha(kWhite, kOpaque);
        _quads.assign(kSpriteCount,
                      {{{}, white, {0, 1}}, {{}, white, {1, 1}}, {{}, white, {0, 0}}, {{}, white, {1, 0}}});
    }

    void drawFrame(int step)
    {
        for (int i = 0; i < kSpriteCount; ++i)
            _quads[i].setRect({positionOf(i, step) - _size.center(), _size});
        _program.use({2.0f / kFrameSize.width, -2.0f / kFrameSize.height}, {-1.0f, 1.0f});
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, _texture.get());
        glClear(GL_COLOR_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quads.size() * sizeof(Quad)), _quads.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.get());
        Program::pointAtVertices(0);
        glDrawElements(GL_TRIANGLES, kSpriteCount * 6, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    GlHandle _texture;
    GlHandle _indices;
    GlHandle _vertices{GlHandle::Kind::eBuffer};
    Program _program{/*alphaTest=*/false};
    Size _size;
    std::vector<Quad> _quads;
};

/// Draws frames from `step` on and adds the time of each, until the picture is finished, to `times`.
template <class Side>
void drawTurn(Side& side, int step, int frames, std::vector<double>* times)
{
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        side.drawFrame(step + frame);
        glFinish();
        if (times)
            times->push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void spritesAgainstPlainOpenGl(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    View::getInstance()->setFrameSize(kFrameSize);
    if (!View::getInstance()->ensureContext()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    EngineSprites sprites(side);
    PlainQuads plain(side);
    // The engine's first frame binds and clears the framebuffer that both sides draw into.
    drawTurn(sprites, 0, kWarmUpFrames, nullptr);
    drawTurn(plain, 0, kWarmUpFrames, nullptr);

    std::vector<double> spriteTimes;
    std::vector<double> plainTimes;
    int step = 0;
    bool spritesFirst = true;
    for (auto _ : state) {
        if (spritesFirst)
            drawTurn(sprites, step, kFramesPerTurn, &spriteTimes);
        drawTurn(plain, step, kFramesPerTurn, &plainTimes);
        if (!spritesFirst)
            drawTurn(sprites, step, kFramesPerTurn, &spriteTimes);
        spritesFirst = !spritesFirst;
        step += kFramesPerTurn;
    }
    if (spriteTimes.empty() || plainTimes.empty()) {
        state.SkipWithError("a side drew no timed frame");
        return;
    }
    state.counters["sprites lower quartile us"] = game::percentile(spriteTimes, kLowerQuartile) * kMicroseconds;
    state.counters["plain lower quartile us"] = game::percentile(plainTimes, kLowerQuartile) * kMicroseconds;
    state.counters["sprites median us"] = game::percentile(spriteTimes, kMedian) * kMicroseconds;
    state.counters["plain median us"] = game::percentile(plainTimes, kMedian) * kMicroseconds;
    state.counters["frames of each side"] = static_cast<double>(spriteTimes.size());
    state.counters["draw calls"] = Renderer::getInstance()->getDrawCallCount();
}

/// Tiny sprites show the engine's own cost; the larger ones are like the game's tiles.
BENCHMARK(spritesAgainstPlainOpenGl)
    ->ArgName("pixels")
    ->Arg(4)
    ->Arg(40)
    ->Iterations(kTurns)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
