// Animated figures: the binary ".skel" file and the text ".atlas" file. Every input goes to both readers.

#include "skeleton/Atlas.h"
#include "skeleton/Pose.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Track.h"
#include "support/FuzzSetup.h"

#include <algorithm>

using namespace skeleton;

namespace {

/// Enough animations to reach every kind of key without making one run slow.
constexpr std::size_t kAnimationsPlayed = 4;
constexpr float kFadeSeconds = 0.2f;
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kSteps = 8;

/// What a figure on the screen does with the file: pose it, play its animations and blend between them.
void play(const SkeletonData& data)
{
    Pose pose;
    pose.setToSetup(data);
    const std::size_t played = std::min(data.animations.size(), kAnimationsPlayed);
    for (std::size_t i = 0; i < played; ++i) {
        const Animation& animation = data.animations[i];
        for (const float time : {0.0f, animation.duration / 2.0f, animation.duration, animation.duration * 2.0f})
            pose.setToAnimation(data, animation, time);
    }

    Track track([](const TrackEntry&, EventType, const Event*) {});
    for (std::size_t i = 0; i < played; ++i) {
        track.play(data.animations[i], /*loop=*/i % 2 == 0, kFadeSeconds);
        for (int step = 0; step < kSteps; ++step) {
            track.advance(kStepSeconds);
            track.apply(data, pose);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    if (const std::optional<SkeletonData> skeleton = SkeletonData::parse(bytes))
        play(*skeleton);
    Atlas::parse(std::string(bytes));
    return 0;
}
