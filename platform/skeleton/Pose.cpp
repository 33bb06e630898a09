/*
 * Builds the pose of a skeleton from its setup values and an animation's timelines, and mixes two
 * poses. Bones and slots keep the order of the skeleton data, so a timeline's target is a plain
 * index into them.
 */
#include "skeleton/Pose.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

void Pose::setToSetup(const SkeletonData& data)
{
    bones.resize(data.bones.size());
    slots.resize(data.slots.size());
    std::ranges::transform(data.bones, bones.begin(), &BoneData::setup);
    std::ranges::transform(data.slots, slots.begin(), &SlotData::setup);
}

void Pose::setToAnimation(const SkeletonData& data, const Animation& animation, float time)
{
    // Starting afresh each time matters, because the cases below add to or multiply what is there;
    // without it, movement would pile up from call to call.
    setToSetup(data);
    for (const Timeline& timeline : animation.timelines) {
        const Key::Values values = timeline.sample(time);
        const int target = timeline.target;
        switch (timeline.property) {
        // Position, rotation and scale keys are relative to the setup pose, while colour and
        // attachment keys replace it. A rotation key of 10 on a bone set up at 30 gives 40.
        case Property::eTranslate: bones[target].position += {values[0], values[1]}; break;
        case Property::eRotate: bones[target].rotation += values[0]; break;
        case Property::eScale:
            bones[target].scale = {bones[target].scale.x * values[0], bones[target].scale.y * values[1]};
            break;
        case Property::eColor: slots[target].color = {values[0], values[1], values[2], values[3]}; break;
        case Property::eAttachment: slots[target].attachment = static_cast<int>(values[0]); break;
        }
    }
}

// The other pose must have at least as many bones and slots, as it is read by this pose's indices.
void Pose::blendTowards(const Pose& other, float weight)
{
    constexpr float kFullTurn = 360.0f;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Placement& bone = bones[i];
        bone.position = bone.position.lerp(other.bones[i].position, weight);
        // From 350 to 10 degrees the remainder is 20, not -340, so half weight gives 360. Angles
        // are not brought back into one turn.
        bone.scale = bone.scale.lerp(other.bones[i].scale, weight);
        // The short way round: a finished somersault must not unwind.
        bone.rotation += std::remainder(other.bones[i].rotation - bone.rotation, kFullTurn) * weight;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::Color4F from = slots[i].color;
        const engine::Color4F to = other.slots[i].color;
        slots[i].color = {std::lerp(from.r, to.r, weight), std::lerp(from.g, to.g, weight),
                          std::lerp(from.b, to.b, weight), std::lerp(from.a, to.a, weight)};
        if (weight >= 0.5f)
            slots[i].attachment = other.slots[i].attachment;
    }
}

} // namespace skeleton
