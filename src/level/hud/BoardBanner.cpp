/*
 * Borrows a cached skeleton, hangs it in a scene and plays one banner at a time on it. The
 * completion listener hides the skeleton and makes the banner ready for the next show.
 */
#include "level/hud/BoardBanner.h"

#include "animations/assets/CacheHelper.h"

namespace game {

namespace {

/// Below the middle of the scene, over the board.
constexpr float kBelowCentre = 90.0f;
constexpr int kTrack = 0;

} // namespace

BoardBanner::BoardBanner(engine::Node* scene, int zOrder)
    : _skeleton(CacheHelper::getInstance()->getWinEventsAnimation())
{
    if (!_skeleton || !scene)
        return;
    // The cached skeleton may still hang in an earlier scene, and a node can have only one parent.
    _skeleton->removeFromParent(/*cleanup=*/false);
    // The listener holds a pointer to this object, so the destructor has to clear it.
    _skeleton->setCompleteListener([this](const skeleton::TrackEntry&) {
        _skeleton->setVisible(false);
        _ready = true;
    });
    const engine::Size size = scene->getContentSize();
    _skeleton->setPosition({size.width / 2, size.height / 2 - kBelowCentre});
    _skeleton->setVisible(false);
    _skeleton->update(0.0f);
    scene->addChild(_skeleton, zOrder);
}

BoardBanner::~BoardBanner()
{
    if (!_skeleton)
        return;
    // The skeleton is cached for the next level.
    _skeleton->setCompleteListener({});
    _skeleton->removeFromParent(/*cleanup=*/false);
    _skeleton->stopAllActions();
    _skeleton->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
}

void BoardBanner::show(E_SPINE_ANIM_WIN_EVENTS kind, bool force)
{
    // A request during a running banner is dropped, not queued, unless it is forced, which
    // replaces that banner.
    if (!_skeleton || (!_ready && !force))
        return;
    _skeleton->setVisible(true);
    _skeleton->playAnimation(kTrack, _skeleton->getAnimByType(kind), /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
    _ready = false;
}

} // namespace game
