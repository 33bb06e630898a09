#include "animations/map/Spine_AnimationMap.h"

#include "animations/map/IMapViewport.h"
#include "engine/base/Random.h"
#include "engine/base/Seconds.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace engine;

namespace {

/// How far above and below the screen a creature still appears.
constexpr float kSpawnMargin = 30.0f;
/// A frame that started the wait may have been a long one.
constexpr float kLongestFirstFrameSeconds = 1.0f / 60.0f;

} // namespace

void Spine_AnimationMap::initCustomLoopAnimation(const IMapViewport* map, int tag, E_SPINE_CLEANUP cleanupKind,
                                                 const S_MAP_PART_ANIMATION& record)
{
    _mapScene = map;
    _loopTag = tag;
    _loopCleanup = cleanupKind;
    _mapPartAnimation = record;
    _loopScheduled = false;
    setVisible(false);
}

void Spine_AnimationMap::update(float deltaSeconds)
{
    const RefPtr<Node> keepAlive = this;
    // The wait ends before the skeleton moves, as it would in an action.
    if (_wait && waitIsOver(deltaSeconds)) {
        _wait.reset();
        spawnAndPlayAnimation();
    }
    Spine_AnimationCulled::update(deltaSeconds);
    if (!_loopScheduled) {
        scheduleCustomLoopAnimation();
        _loopScheduled = true;
    }
}

void Spine_AnimationMap::scheduleCustomLoopAnimation()
{
    // Counted in the update that runs anyway, so that the long map's creatures cost no action each while they wait.
    _wait = drawDelay();
    _waited = 0.0;
    _waitUnderWay = false;
}

bool Spine_AnimationMap::waitIsOver(float deltaSeconds)
{
    // Like an action, the wait begins with the next frame, and its first frame counts for one at most.
    _waited += std::exchange(_waitUnderWay, true) ? deltaSeconds : std::min(deltaSeconds, kLongestFirstFrameSeconds);
    return hasReached(_waited, *_wait);
}

float Spine_AnimationMap::drawDelay() const
{
    const float min = _mapPartAnimation.minLoopAnimationDelay;
    const float max = _mapPartAnimation.maxLoopAnimationDelay;
    if (min < max)
        return Random::realBetween(min, max);
    return min == max ? min : 0.0f;
}

void Spine_AnimationMap::spawnAndPlayAnimation()
{
    if (!_mapScene) {
        _loopScheduled = false;
        return;
    }

    // A fixed box is taken only once, so that has to happen where the creature will play.
    if (hasFixedBoundingBox() && getPosition() == Vec2() && _mapPartAnimation.positions.size() == 1)
        setPosition(_mapPartAnimation.positions.front());

    const std::vector<Vec2> candidates = findSpawnPointsInSight();
    if (candidates.empty()) {
        _loopScheduled = false;
        return;
    }

    const int last = static_cast<int>(candidates.size()) - 1;
    setVisible(true);
    setPosition(candidates[last == 0 ? 0 : Random::intBetween(0, last)]);
    playMapAnimation(/*loop=*/false);
}

std::vector<Vec2> Spine_AnimationMap::findSpawnPointsInSight() const
{
    Rect sight = _mapScene->getScrollLayerVisibleRect();
    sight.origin.y -= kSpawnMargin;
    sight.size.height += 2.0f * kSpawnMargin;

    const Rect box = getBoundingBox();
    std::vector<Vec2> points;
    for (const Vec2& point : _mapPartAnimation.positions) {
        if (sight.contains(point) || sight.intersects(Rect(box.origin - getPosition() + point, box.size)))
            points.push_back(point);
    }
    return points;
}

void Spine_AnimationMap::playMapAnimation(bool loop)
{
    playAnimation(_loopTag, getMapAnimation(), loop, _loopCleanup);
}

void Spine_AnimationMap::finishPlay()
{
    cleanup(_loopCleanup);
    _loopScheduled = false;
    setVisible(false);
}

void Spine_AnimationMap::onAnimationStateEvent(const skeleton::TrackEntry& entry, skeleton::EventType type,
                                               const skeleton::Event* event)
{
    Spine_AnimationCulled::onAnimationStateEvent(entry, type, event);

    if (type == skeleton::EventType::eComplete) {
        // A finished animation would stay on the track, and the creature in its last pose, for good.
        if (_mapScene && getCurrent() && getCurrent()->finished)
            clearTracks();
    } else if (type == skeleton::EventType::eEnd) {
        if (!staysBetweenPlays())
            setVisible(false);
        _loopScheduled = false;
    }
}

bool Spine_AnimationMap::staysBetweenPlays() const
{
    return _mapPartAnimation.randomAnimation && _mapPartAnimation.minLoopAnimationDelay == 0.0f &&
           _mapPartAnimation.maxLoopAnimationDelay == 0.0f;
}

} // namespace game
