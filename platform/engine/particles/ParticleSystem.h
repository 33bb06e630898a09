#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleDefinition.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

/// An emitter of particles, as a particle property list describes it. It emits from its first frame on stage.
class ParticleSystem : public Node, public Blendable {
public:
    /// What living particles do when the emitter moves.
    enum class PositionType {
        /// They stay where they are in the world.
        eFree,
        /// They stay where they are in the emitter's parent.
        eRelative,
        /// They move with the emitter.
        eGrouped,
    };

    /// Never null: an empty definition gives a system that finishes at once, a missing picture one that shows nothing.
    static ParticleSystem* create(const ValueMap& definition);
    /// Null, and reported, when the file is missing or damaged.
    static ParticleSystem* createWithFile(const std::string& fileName);
    explicit ParticleSystem(const ValueMap& definition);

    /// eFree at first. Choose it before particles are born.
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    /// The system removes itself from its parent when it has stopped emitting and its last particle is gone.
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setBlendFunc(const BlendFunc& blend) override { _blend = blend; }
    const BlendFunc& getBlendFunc() const override { return _blend; }

    /// Ends the emission; living particles go on.
    void stopSystem() { _emitting = false; }
    bool isActive() const { return _emitting; }
    std::size_t getParticleCount() const { return _particles.size(); }

    void onEnter() override;
    void update(float deltaSeconds) override;
    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

private:
    void emit(float deltaSeconds);
    /// From the emitter's space to the one in which particles stay put.
    Transform toRestingSpace() const;
    Quad quadOf(const Particle& particle, const Transform& fromRestingSpace) const;

    ParticleDefinition _definition;
    RefPtr<SpriteFrame> _picture;
    BlendFunc _blend;
    PositionType _positionType = PositionType::eFree;
    bool _autoRemoveOnFinish = false;

    bool _emitting = true;
    float _elapsed = 0.0f;
    /// The fraction of a particle that earlier frames left over.
    float _owedParticles = 0.0f;
    std::minstd_rand _random;
    std::vector<Particle> _particles;
};

} // namespace engine
