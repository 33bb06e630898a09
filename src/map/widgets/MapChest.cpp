/*
 * Plays the animations of a crate on the map with a chest skeleton and a companion skeleton, the
 * latter created at the first opening. updateWithState() stores the state and starts the matching
 * animation. A closed chest begins to idle only after a random delay, so a timer may still be
 * pending when the state changes.
 */
#include "map/widgets/MapChest.h"

#include "animations/Spine_Animation.h"
#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/constants/GameConstants.h"
#include "engine/base/Random.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOpeningTimeScale = 1.2f;
/// The companion waits inside, behind the front of the chest.
constexpr int kCompanionZOrder = -10;
constexpr float kLongestIdleDelaySeconds = 1.0f;
const char* const kIdleDelayKey = "chest idle delay";

} // namespace

MapChest* MapChest::create(const S_CRATE* crate)
{
    return makeWith<MapChest>(&MapChest::initWithCrate, crate);
}

bool MapChest::initWithCrate(const S_CRATE* crate)
{
    _chest = Spine_Animation::create<Spine_Chest>();
    if (!_chest)
        return false;
    addChild(_chest);
    // A new chest counts as opened and plays nothing until updateWithState() gives it another
    // state.
    _state = E_MAP_CRATE_STATE::eOpened;
    _crate = crate;
    setOpacity(kOpaque);
    playAnimForState(E_MAP_CRATE_STATE::eOpened);
    setCascadeOpacityEnabled(true);
    _chest->setCascadeOpacityEnabled(true);
    return true;
}

void MapChest::updateWithState(E_MAP_CRATE_STATE state)
{
    _state = state;
    setOpacity(kOpaque);
    playAnimForState(state);
}

void MapChest::playAnimForState(E_MAP_CRATE_STATE state)
{
    switch (state) {
    case E_MAP_CRATE_STATE::eOpening: playOpening(); break;
    case E_MAP_CRATE_STATE::eClosed: playIdle(); break;
    case E_MAP_CRATE_STATE::eOpened:
        unschedule(kIdleDelayKey);
        _chest->cleanupAll();
        break;
    default: break;
    }
}

void MapChest::playOpening()
{
    // An idle still waiting for its delay would otherwise cut in and replace the opening with its
    // loop.
    unschedule(kIdleDelayKey);
    if (!_companion) {
        _companion = Spine_Animation::create<Spine_Duv_Popup>();
        if (_companion)
            addChild(_companion);
    }
    if (_companion) {
        // The companion may be created after setGlobalZOrder() and mirror() were called, so it
        // takes over both settings here.
        _companion->setGlobalZOrder(getGlobalZOrder());
        S_SPINE_ANIM jump = _companion->getAnimByType(E_SPINE_ANIM_DUV_POPUP::eChestOpening);
        jump.timeScale = kOpeningTimeScale;
        _companion->playAnimation(C_SPINE_AUTO_ANIMATION, jump, /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
        _companion->setLocalZOrder(kCompanionZOrder);
        _companion->setFlippedX(_mirrored);
    }
    // Chest and companion run at the same 1.2 time scale to stay in step. It is set on a local
    // copy of the animation's data, for this playback only.
    S_SPINE_ANIM open = _chest->getAnimByType(E_SPINE_ANIM_CHEST::eOpen);
    open.timeScale = kOpeningTimeScale;
    _chest->playAnimation(C_SPINE_AUTO_ANIMATION, open, /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
}

void MapChest::playIdle()
{
    // Closing twice in a row must leave one pending idle, not two.
    unschedule(kIdleDelayKey);
    // A random idle and start keep the chests of one map out of step.
    const auto kind = Random::intBetween(0, 1) == 0 ? E_SPINE_ANIM_CHEST::eIdle1 : E_SPINE_ANIM_CHEST::eIdle2;
    const float delay = Random::unit() * kLongestIdleDelaySeconds;
    scheduleOnce(
        [this, kind](float) {
            _chest->playAnimation(C_SPINE_AUTO_ANIMATION, _chest->getAnimByType(kind), /*loop=*/true,
                                  E_SPINE_CLEANUP::eSpineCleanupNone);
        },
        delay, kIdleDelayKey);
}

void MapChest::mirror()
{
    _mirrored = true;
    _chest->setFlippedX(true);
    if (_companion)
        _companion->setFlippedX(true);
}

// A global z order does not pass from a node to its children, so both skeletons are given it as
// well.
void MapChest::setGlobalZOrder(float z)
{
    Node::setGlobalZOrder(z);
    _chest->setGlobalZOrder(z);
    if (_companion)
        _companion->setGlobalZOrder(z);
}

} // namespace game
