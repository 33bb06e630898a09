#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <random>

namespace engine {

struct ParticleDefinition;

/// One particle from its birth to its end, in its emitter's space.
class Particle {
public:
    Particle(const ParticleDefinition& definition, Vec2 birthplace, std::minstd_rand& random);

    void advance(const ParticleDefinition& definition, float deltaSeconds);
    bool isAlive() const { return _age < _life; }

    /// Where the emitter stood when the particle was born, in whichever space the emitter chose.
    Vec2 getBirthplace() const { return _birthplace; }
    /// The way from the birthplace.
    Vec2 getOffset() const { return _offset; }
    float getSize() const { return now(_size); }
    /// Degrees clockwise.
    float getSpin() const { return now(_spin); }
    Color4F getColor() const { return {now(_red), now(_green), now(_blue), now(_alpha)}; }

private:
    /// A value that changes evenly over the particle's life.
    struct Ramp {
        float start = 0.0f;
        float end = 0.0f;
    };

    float now(Ramp ramp) const { return ramp.start + (ramp.end - ramp.start) * _progress; }

    Vec2 _birthplace;
    Vec2 _offset;
    float _life = 0.0f;
    float _age = 0.0f;
    float _progress = 0.0f;
    Ramp _size, _spin, _red, _green, _blue, _alpha;

    Vec2 _velocity;
    float _radialAcceleration = 0.0f;
    float _tangentialAcceleration = 0.0f;

    Ramp _radius;
    float _startRadians = 0.0f;
    float _radiansPerSecond = 0.0f;
};

} // namespace engine
