/*
 * Turns a loosely typed property map into the typed figures that emitters and particles work with.
 * Plain figures, points and colours are read one by one, while the pairs of base and variance go
 * through a table of keys. Floating-point figures all pass through one reader, which keeps
 * infinities and NaN out of the later arithmetic.
 */
#include "engine/particles/ParticleDefinition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Spread = ParticleDefinition::Spread;

// Any other number, or none, selects gravity mode.
constexpr int kRadiusEmitterType = 1;

// Ties each spread to its two keys. Both keys are written out because the variance key cannot
// always be derived from the base key: "radialAcceleration" goes with "radialAccelVariance".
// Particles start at the maximum radius and end at the minimum, so `startRadius` takes
// "maxRadius".
constexpr struct {
    Spread ParticleDefinition::*member;
    const char* baseKey;
    const char* varianceKey;
} kSpreadKeys[] = {
    {&ParticleDefinition::life, "particleLifespan", "particleLifespanVariance"},
    {&ParticleDefinition::angle, "angle", "angleVariance"},
    {&ParticleDefinition::startSize, "startParticleSize", "startParticleSizeVariance"},
    {&ParticleDefinition::endSize, "finishParticleSize", "finishParticleSizeVariance"},
    {&ParticleDefinition::startSpin, "rotationStart", "rotationStartVariance"},
    {&ParticleDefinition::endSpin, "rotationEnd", "rotationEndVariance"},
    {&ParticleDefinition::speed, "speed", "speedVariance"},
    {&ParticleDefinition::radialAcceleration, "radialAcceleration", "radialAccelVariance"},
    {&ParticleDefinition::tangentialAcceleration, "tangentialAcceleration", "tangentialAccelVariance"},
    {&ParticleDefinition::startRadius, "maxRadius", "maxRadiusVariance"},
    {&ParticleDefinition::endRadius, "minRadius", "minRadiusVariance"},
    {&ParticleDefinition::degreesPerSecond, "rotatePerSecond", "rotatePerSecondVariance"},
};

float readNumber(const ValueMap& map, const std::string& key)
{
    const float number = valueAt(map, key).asFloat();
    return std::isfinite(number) ? number : 0.0f;
}

// The axis letter is appended in lower case: "gravity" reads "gravityx" and "gravityy".
Vec2 readPoint(const ValueMap& map, const std::string& prefix)
{
    return {readNumber(map, prefix + "x"), readNumber(map, prefix + "y")};
}

ParticleDefinition::ColorSpread readColor(const ValueMap& map, const std::string& prefix)
{
    // "Variance" goes between prefix and channel: "startColor" gives "startColorRed" and
    // "startColorVarianceRed".
    const auto channel = [&](const char* name) {
        return Spread{readNumber(map, prefix + name), readNumber(map, prefix + "Variance" + name)};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

} // namespace

ParticleDefinition ParticleDefinition::fromMap(const ValueMap& map)
{
    ParticleDefinition definition;
    definition.mode = valueAt(map, "emitterType").asInt() == kRadiusEmitterType ? Mode::eRadius : Mode::eGravity;
    // The particle system reserves memory for this many, so the count is bounded here: -5 becomes
    // 0 and 25000 becomes 10000.
    definition.maxParticles = std::clamp(valueAt(map, "maxParticles").asInt(), 0, kMaxParticles);
    // Left unclamped, because a negative duration means endless emission.
    definition.duration = readNumber(map, "duration");
    definition.emitterPosition = readPoint(map, "sourcePosition");
    definition.positionVariance = readPoint(map, "sourcePositionVariance");
    definition.gravity = readPoint(map, "gravity");
    definition.spinFollowsDirection = valueAt(map, "rotationIsDir").asBool();
    definition.startColor = readColor(map, "startColor");
    definition.endColor = readColor(map, "finishColor");
    // A new spread needs only a member and a row in the table.
    for (const auto& row : kSpreadKeys)
        definition.*row.member = {readNumber(map, row.baseKey), readNumber(map, row.varianceKey)};
    return definition;
}

} // namespace engine
