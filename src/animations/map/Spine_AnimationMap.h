#pragma once

#include "animations/map/Spine_AnimationCulled.h"

#include "data/worlds/MapPartAnimation.h"
#include <optional>

namespace game {

class IMapViewport;

/// A creature of the world map. It waits hidden, shows itself at one of its places near the screen, plays once, and
/// starts over.
class Spine_AnimationMap : public Spine_AnimationCulled {
public:
    /// Hides the node; the next frame starts the first wait. The map must outlive it.
    void initCustomLoopAnimation(const IMapViewport* map, int tag, E_SPINE_CLEANUP cleanupKind,
                                 const S_MAP_PART_ANIMATION& record);
    void scheduleCustomLoopAnimation();
    virtual void spawnAndPlayAnimation();
    bool canPlayAnimation() const { return true; }

    void update(float deltaSeconds) override;

protected:
    using Spine_AnimationCulled::Spine_AnimationCulled;

    void onAnimationStateEvent(const skeleton::TrackEntry& entry, skeleton::EventType type,
                               const skeleton::Event* event) override;

    // For another way of playing.
    const IMapViewport* getMapScene() const { return _mapScene; }
    const S_MAP_PART_ANIMATION& getRecord() const { return _mapPartAnimation; }
    void playMapAnimation(bool loop);
    /// Cleans up, hides and starts the next wait.
    void finishPlay();

private:
    /// Counts the wait down by a frame; true once it is over.
    bool waitIsOver(float deltaSeconds);
    float drawDelay() const;
    bool staysBetweenPlays() const;
    std::vector<engine::Vec2> findSpawnPointsInSight() const;

    int _loopTag = 0;
    E_SPINE_CLEANUP _loopCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;
    S_MAP_PART_ANIMATION _mapPartAnimation;
    /// False makes the next frame start a wait.
    bool _loopScheduled = true;
    /// The wait before the next play, while it runs, and how much of it has passed.
    std::optional<float> _wait;
    double _waited = 0.0;
    bool _waitUnderWay = false;
    const IMapViewport* _mapScene = nullptr;
};

} // namespace game
