#include "GameFrames.h"

#include "core/CommandLineHelper.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace game {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;

} // namespace

FrameTime runGameFrame()
{
    Director& director = *Director::getInstance();
    Renderer& renderer = *Renderer::getInstance();
    const Clock::time_point start = Clock::now();
    director.runFrame(kFrameSeconds, /*draw=*/false);
    const Clock::time_point stepped = Clock::now();
    renderer.beginFrame();
    if (Scene* scene = director.getRunningScene())
        scene->visit(renderer, Transform(), /*parentMoved=*/false);
    const Clock::time_point walked = Clock::now();
    renderer.endFrame();
    View::getInstance()->present();
    glFinish();
    const Clock::time_point finished = Clock::now();
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
    return {seconds(stepped - start), seconds(walked - stepped), seconds(finished - start)};
}

engine::Size desktopFrameSize()
{
    return CommandLineHelper::getInstance()->getWindowResolution();
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::ranges::sort(values);
    // The nearest rank: the smallest value with at least that share of the values at or below it, so that the 99th
    // percentile of 20 values is the largest and no single slow one is left out.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace game
