/*
 * Runs an emitter: each update gives birth to the particles that are due, ages all of them and
 * drops the dead, and each draw turns the living into quads. A particle keeps its birthplace in a
 * resting space, chosen by the position type, and its offset in the emitter's space. Drawing
 * brings the birthplace back into the emitter's present space, which is how particles can stay
 * behind when the emitter moves.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/io/PropertyList.h"
#include "engine/particles/ParticlePicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {
namespace {

/// Just after the updates of the usual priority, which may move the emitter.
constexpr int kUpdatePriority = 1;
/// Keeps the rate of emission finite where a life is all variance.
constexpr float kShortestLifeSeconds = 0.0001f;

// An absent key and an unknown number both fall back to the premultiplied factor, each side on its
// own.
BlendFunc readBlend(const ValueMap& definition, const Texture& texture)
{
    const auto factor = [&](const char* key, BlendFactor fallback) {
        const Value& code = valueAt(definition, key);
        return code.isNull() ? fallback : blendFactorFromCode(code.asInt(), fallback);
    };
    const BlendFunc blend{factor("blendFuncSource", kBlendPremultiplied.source),
                          factor("blendFuncDestination", kBlendPremultiplied.destination)};
    // Both mean plain covering, and the picture decides which of them achieves that.
    return blend == kBlendPremultiplied || blend == kBlendNonPremultiplied ? texture.getDefaultBlendFunc() : blend;
}

} // namespace

ParticleSystem* ParticleSystem::create(const ValueMap& definition)
{
    return makeAutoreleased<ParticleSystem>(definition);
}

ParticleSystem* ParticleSystem::createWithFile(const std::string& fileName)
{
    const std::optional<ValueMap> definition = PropertyList::readAsset(fileName);
    return definition ? create(*definition) : nullptr;
}

ParticleSystem::ParticleSystem(const ValueMap& definition)
    : _definition(ParticleDefinition::fromMap(definition)), _picture(findParticlePicture(definition)),
      _random(Random::deviceSeed())
{
    // Without a picture the blend function keeps its default, and `draw` shows nothing.
    if (_picture)
        _blend = readBlend(definition, *_picture->getTexture());
    // `emit` never exceeds this count, so the vector does not have to grow while running.
    _particles.reserve(static_cast<std::size_t>(_definition.maxParticles));
    setPosition(_definition.emitterPosition);
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystem::update(float deltaSeconds)
{
    // Births come before the ageing, so newborn particles move by the whole frame in which they
    // appear.
    if (_emitting)
        emit(deltaSeconds);
    for (Particle& particle : _particles)
        particle.advance(_definition, deltaSeconds);
    // Must follow the ageing and precede the test for emptiness, so that a system can leave in the
    // same frame in which its last particle dies.
    std::erase_if(_particles, [](const Particle& particle) { return !particle.isAlive(); });

    // Kept as the last step, so nothing uses this system after it has left its parent.
    if (_autoRemoveOnFinish && !_emitting && _particles.empty())
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform, bool)
{
    if (!_picture || _particles.empty())
        return;
    // Inverted once for all particles, since it depends only on where the emitter is now.
    const Transform fromRestingSpace = toRestingSpace().inverse();
    const Material material{_picture->getTexture(), _blend, getGlobalZOrder()};
    for (const Particle& particle : _particles)
        renderer.drawQuad(quadOf(particle, fromRestingSpace), transform, material);
}

void ParticleSystem::emit(float deltaSeconds)
{
    // At this rate a running emitter keeps just the most particles alive.
    const auto most = static_cast<float>(_definition.maxParticles);
    // 100 particles with a life of 2 seconds give 50 per second. A frame of 0.03 seconds then owes
    // 1.5: one is born and 0.5 is carried over.
    const float perSecond = most / std::max(_definition.life.base, kShortestLifeSeconds);
    const float room = most - static_cast<float>(_particles.size());
    // Capped by the free places, so a full system does not save up births and release them in a
    // burst later.
    _owedParticles = std::min(_owedParticles + perSecond * deltaSeconds, room);

    // The emitter's own origin, shared by all particles born in this frame.
    const Vec2 birthplace = toRestingSpace().apply(Vec2());
    for (; _owedParticles >= 1.0f; _owedParticles -= 1.0f)
        _particles.emplace_back(_definition, birthplace, _random);

    _elapsed += deltaSeconds;
    // Tested after the births, so a duration of 0 still emits for one frame before it stops.
    if (_definition.duration >= 0.0f && _elapsed > _definition.duration)
        stopSystem();
}

Transform ParticleSystem::toRestingSpace() const
{
    // The identity leaves the birthplace at the emitter's origin, wherever the emitter goes.
    if (_positionType == PositionType::eGrouped)
        return {};
    return _positionType == PositionType::eFree ? getNodeToWorldTransform() : getNodeToParentTransform();
}

Quad ParticleSystem::quadOf(const Particle& particle, const Transform& fromRestingSpace) const
{
    Color4F tint = particle.getColor();
    tint.a *= static_cast<float>(getDisplayedOpacity()) / kOpaque;
    // A source factor of one ignores the alpha, so the colour itself has to fade.
    const Color4B color = _blend.source == BlendFactor::eOne ? premultiplied(toColor4B(tint)) : toColor4B(tint);

    // For an emitter that has moved from x 100 to 130 without turning or scaling, a birthplace of
    // 100 becomes -30, which cancels the move. The offset is not converted, so turning or scaling
    // the emitter also affects particles already in flight.
    const Vec2 center = fromRestingSpace.apply(particle.getBirthplace()) + particle.getOffset();
    // One whole side of the quad, turned by the spin; the minus converts clockwise degrees to
    // counter-clockwise radians.
    const Vec2 across = Vec2(particle.getSize(), 0.0f).rotated(-toRadians(particle.getSpin()));
    const auto corner = [&](Vec2 fraction) {
        // Measured from the centre, each corner lies half a side away along both axes: 10 for a
        // size of 20. The quad is square whatever the picture's proportions.
        const Vec2 arm = fraction - kAnchorCenter;
        return Vertex{center + across * arm.x + across.perpendicular() * arm.y, color, _picture->uvAt(fraction)};
    };
    return {corner(kAnchorBottomLeft), corner(kAnchorBottomRight), corner(kAnchorTopLeft), corner(kAnchorTopRight)};
}

} // namespace engine
