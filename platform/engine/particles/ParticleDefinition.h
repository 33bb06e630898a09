#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

/// The figures of a particle property list: how many particles are born, and how they move and change.
struct ParticleDefinition {
    /// Each particle draws its own value from `base` plus or minus `variance`.
    struct Spread {
        float base = 0.0f;
        float variance = 0.0f;
    };

    struct ColorSpread {
        Spread r, g, b, a;
    };

    enum class Mode {
        /// Particles are thrown, and then pulled by gravity and their accelerations.
        eGravity,
        /// Particles circle the emitter while their distance from it changes.
        eRadius,
    };

    /// As an end size or end radius: the start value stays.
    static constexpr float kSameAsStart = -1.0f;
    static constexpr int kMaxParticles = 10000;

    /// Absent keys read as 0, so an empty map gives an emitter that is finished at once.
    static ParticleDefinition fromMap(const ValueMap& map);

    Mode mode = Mode::eGravity;
    int maxParticles = 0;
    /// Seconds of emission; below 0 it never ends.
    float duration = 0.0f;
    Vec2 emitterPosition;
    Vec2 positionVariance;

    Spread life;
    /// Degrees counter-clockwise from the x axis.
    Spread angle;
    Spread startSize, endSize;
    Spread startSpin, endSpin;
    ColorSpread startColor, endColor;

    // Gravity mode.
    Vec2 gravity;
    Spread speed;
    Spread radialAcceleration, tangentialAcceleration;
    bool spinFollowsDirection = false;

    // Radius mode.
    Spread startRadius, endRadius;
    Spread degreesPerSecond;
};

} // namespace engine
