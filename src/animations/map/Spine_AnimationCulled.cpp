#include "animations/map/Spine_AnimationCulled.h"

#include "engine/scene/Director.h"

namespace game {

using namespace engine;

Spine_AnimationCulled::Spine_AnimationCulled(const SkeletonDefinition& definition, CullingBox box)
    : Spine_Animation(definition), _fixedBoundingBox(box == CullingBox::eFixed)
{
}

Rect Spine_AnimationCulled::getBoundingBox() const
{
    if (!_cullingEnabled || _cachedBoundingBox.size.width == 0.0f || _cachedBoundingBox.size.height == 0.0f)
        _cachedBoundingBox = measureBoundingBox();
    return _cachedBoundingBox;
}

Rect Spine_AnimationCulled::measureBoundingBox() const
{
    return Spine_Animation::getBoundingBox();
}

bool Spine_AnimationCulled::checkVisibility(const Transform& transform)
{
    // A frozen figure is still in the pose in which it was last measured.
    _cachedBoundingBox = _fixedBoundingBox || isFrozen() ? getBoundingBox() : measureBoundingBox();

    const Rect ownBox = getNodeToParentTransform().inverse().apply(_cachedBoundingBox);
    return transform.apply(ownBox).intersects(Rect({}, Director::getInstance()->getWinSize()));
}

bool Spine_AnimationCulled::isLooped() const
{
    const skeleton::TrackEntry* current = getCurrent();
    return current && current->loop;
}

void Spine_AnimationCulled::setFarOff(bool farOff)
{
    setCulled(farOff);
    if (farOff)
        _insideView = false;
    // A long map holds many figures far off; one that holds still there costs no call in every frame. A figure given
    // a new animation meanwhile plays it once it comes near again.
    if (farOff && isFrozen() && !_restingFarOff) {
        unscheduleUpdate();
        _restingFarOff = true;
    } else if (!farOff && _restingFarOff) {
        _restingFarOff = false;
        if (isRunning())
            scheduleUpdate();
    }
}

bool Spine_AnimationCulled::isFrozen() const
{
    return _cullingEnabled && !_insideView && isLooped();
}

void Spine_AnimationCulled::onEnter()
{
    Spine_Animation::onEnter();
    if (_restingFarOff)
        unscheduleUpdate();
}

void Spine_AnimationCulled::draw(Renderer& renderer, const Transform& transform, bool moved)
{
    if (_cullingEnabled && moved)
        _insideView = checkVisibility(transform);
    if (_insideView)
        Spine_Animation::draw(renderer, transform, moved);
}

void Spine_AnimationCulled::update(float deltaSeconds)
{
    if (!isFrozen())
        Spine_Animation::update(deltaSeconds);
}

} // namespace game
