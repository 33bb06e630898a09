/*
 * Draws the random values of a particle once, at its birth, and from then on only works out where
 * age has taken it. The constructor fills start and end pairs, and `advance` turns age into a
 * progress from 0 to 1 that the getters use to blend each pair. Motion follows one of two paths,
 * chosen by the definition's mode, so the same definition has to be passed at birth and at each
 * step.
 */
#include "engine/particles/Particle.h"

#include "engine/particles/ParticleDefinition.h"

#include <algorithm>

namespace engine {

Particle::Particle(const ParticleDefinition& definition, Vec2 birthplace, std::minstd_rand& random)
    : _birthplace(birthplace)
{
    using Spread = ParticleDefinition::Spread;
    // Even spread around the base: base 10 with variance 2 gives 8 to 12.
    const auto pick = [&](Spread spread) {
        return spread.base + spread.variance * std::uniform_real_distribution(-1.0f, 1.0f)(random);
    };
    const auto pickLengths = [&](Spread start, Spread end) {
        const float first = std::max(0.0f, pick(start));
        // The marker is compared with the bare base, before variance is added, and the end then
        // copies the value already drawn for the start. Other lengths stop at 0.
        return Ramp{first, end.base == ParticleDefinition::kSameAsStart ? first : std::max(0.0f, pick(end))};
    };
    const auto pickChannel = [&](Spread start, Spread end) {
        return Ramp{std::clamp(pick(start), 0.0f, 1.0f), std::clamp(pick(end), 0.0f, 1.0f)};
    };

    // Variance can push this to 0 or below; such a particle is already dead at its first step.
    _life = pick(definition.life);
    _offset = {pick({0.0f, definition.positionVariance.x}), pick({0.0f, definition.positionVariance.y})};
    _size = pickLengths(definition.startSize, definition.endSize);
    _spin = {pick(definition.startSpin), pick(definition.endSpin)};
    _red = pickChannel(definition.startColor.r, definition.endColor.r);
    _green = pickChannel(definition.startColor.g, definition.endColor.g);
    _blue = pickChannel(definition.startColor.b, definition.endColor.b);
    _alpha = pickChannel(definition.startColor.a, definition.endColor.a);
    _startRadians = toRadians(pick(definition.angle));

    if (definition.mode == ParticleDefinition::Mode::eRadius) {
        _radius = pickLengths(definition.startRadius, definition.endRadius);
        _radiansPerSecond = toRadians(pick(definition.degreesPerSecond));
        return;
    }
    _velocity = Vec2(pick(definition.speed), 0.0f).rotated(_startRadians);
    _radialAcceleration = pick(definition.radialAcceleration);
    _tangentialAcceleration = pick(definition.tangentialAcceleration);
    if (definition.spinFollowsDirection) {
        // Spin counts clockwise and angles counter-clockwise, hence the minus. The drawn turn is
        // kept: a spin of 10 to 40 with heading -90 becomes -90 to -60.
        const float heading = -toDegrees(_velocity.angle());
        _spin = {heading, heading + _spin.end - _spin.start};
    }
}

void Particle::advance(const ParticleDefinition& definition, float deltaSeconds)
{
    _age += deltaSeconds;
    // Leaving here also guards the division below, since an age from 0 up that is less than the
    // life means a life above 0.
    if (!isAlive())
        return;
    _progress = _age / _life;

    if (definition.mode == ParticleDefinition::Mode::eRadius) {
        // The file's angle is the direction in which the particle faces the emitter.
        _offset = Vec2(-now(_radius), 0.0f).rotated(_startRadians + _radiansPerSecond * _age);
        return;
    }
    const Vec2 outward = _offset.normalized();
    const Vec2 acceleration =
        definition.gravity + outward * _radialAcceleration + outward.perpendicular() * _tangentialAcceleration;
    // Velocity changes before the offset does, so this frame's acceleration already counts in this
    // frame's movement.
    _velocity += acceleration * deltaSeconds;
    _offset += _velocity * deltaSeconds;
}

} // namespace engine
