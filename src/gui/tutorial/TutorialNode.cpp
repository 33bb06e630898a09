/*
 * Plays a skeleton in a loop and fires effects over it at set times. Starting the animation makes
 * the skeleton's start listener build or rearm the timeline, reset the clock and schedule
 * update(), which fires what is due and unschedules itself when nothing is left. The complete
 * listener then plays the animation again, which closes the loop until stopAnimation() clears the
 * tracks. Sizes, positions and effects come from one table row per kind.
 */
#include "gui/tutorial/TutorialNode.h"

#include "animations/Spine_Animation.h"
#include "animations/assets/CacheHelper.h"
#include "core/constants/GuiConstants.h"
#include "core/utils/Lookup.h"
#include "engine/particles/ParticleSystem.h"
#include "gui/tutorial/TutorialLevel.h"

#include <algorithm>
#include <initializer_list>

namespace game {

using namespace engine;

namespace {

constexpr float kParticleScale = 0.4f;
constexpr E_GAME_OBJECT_TYPE kNoObject = E_GAME_OBJECT_TYPE::eNoCell;

// Holds either a particle or a quest, as burst() and collect() fill it. fire() tests the particle
// first, so a quest set beside one would be ignored.
struct Effect {
    Vec2 position;
    E_PARTICLE_TYPE particle = E_PARTICLE_TYPE::eNil;
    E_QUEST_TYPE quest = E_QUEST_TYPE::eNil;
    E_GAME_OBJECT_TYPE object = kNoObject;
};

constexpr Effect burst(Vec2 position, E_PARTICLE_TYPE particle)
{
    return {position, particle, E_QUEST_TYPE::eNil, kNoObject};
}

constexpr Effect collect(Vec2 position, E_QUEST_TYPE quest, E_GAME_OBJECT_TYPE object = kNoObject)
{
    return {position, E_PARTICLE_TYPE::eNil, quest, object};
}

/// How a demonstration is laid out, and what its timeline lays over it; the points include the glow margin.
struct DemonstrationRow {
    E_SPINE_ANIMATION key = E_SPINE_ANIMATION::eNil;
    Size size;
    Vec2 skeletonAt;
    float effectsAt = 0.0f;
    std::initializer_list<Effect> effects;
};

using enum E_PARTICLE_TYPE;

// The effects of a row share one start time. A row without effects still gives the size and the
// figure's place.
const DemonstrationRow kDemonstrations[] = {
    {E_SPINE_ANIMATION::eTutorialBlackTile,
     {152, 160},
     {59, 14},
     3.9f,
     {burst({140, 19}, eStoneTermination2), burst({140, 60}, eStoneTermination2), burst({100, 60}, eSkullBreak),
      collect({100, 60}, E_QUEST_TYPE::eBlack), burst({140, 101}, eStoneTermination2)}},
    {E_SPINE_ANIMATION::eTutorialIce,
     {180, 90},
     {67, -1},
     2.8f,
     {burst({69, 41}, eIceBreak), collect({69, 41}, E_QUEST_TYPE::eIce, E_GAME_OBJECT_TYPE::eIce1),
      burst({69, 41}, eStoneTermination2), burst({114, 41}, eStoneTermination2), burst({159, 41}, eStoneTermination2)}},
    {E_SPINE_ANIMATION::eTutorialTeleport,
     {180, 125},
     {109, -1},
     3.45f,
     {burst({51, 22}, eStoneTermination2), burst({51, 67}, eTeleportDestroy),
      collect({51, 67}, E_QUEST_TYPE::eTeleport), burst({96, 22}, eStoneTermination2),
      burst({141, 22}, eStoneTermination2)}},
    {E_SPINE_ANIMATION::eStarEffect, {100, 40}, {51, 56}, 0.0f, {}},
    {E_SPINE_ANIMATION::eTutorialClock, {95, 80}, {54, 0}, 0.0f, {}},
};

} // namespace

TutorialNode* TutorialNode::createWithType(E_SPINE_ANIMATION kind)
{
    return makeWith<TutorialNode>(&TutorialNode::initWithType, kind);
}

bool TutorialNode::initWithType(E_SPINE_ANIMATION kind)
{
    // A demonstration without its figure would show an empty panel under the text.
    _skeleton = Spine_Animation::createAnimationWithType(kind, E_MONSTER_SIZE::eMonsterSizeNormal);
    if (!_skeleton)
        return false;
    setCascadeOpacityEnabled(true);
    setAnchorPoint(kAnchorCenter);
    // layOut() looks up the row by this kind, so it has to be set before that call.
    _kind = kind;
    _skeleton->setStartListener([this](const skeleton::TrackEntry&) { onDemonstrationStarted(); });
    _skeleton->setCompleteListener([this](const skeleton::TrackEntry&) { playAnimation(); });
    addChild(_skeleton);
    // Known from the start, so that a text can make room for the demonstration before it first plays.
    layOut();
    return true;
}

void TutorialNode::playAnimation()
{
    // The track itself does not loop: the complete listener calls this again, and the new start
    // rearms the effects.
    if (_skeleton)
        _skeleton->playAnimation(0, _skeleton->getTutorialAnimation(), /*loop=*/false,
                                 E_SPINE_CLEANUP::eSpineCleanupNone);
}

void TutorialNode::stopAnimation()
{
    if (_skeleton)
        _skeleton->cleanup(E_SPINE_CLEANUP::eSpineCleanupClearTracks);
    unscheduleUpdate();
    // Effects that have not fired yet are dropped with the timeline.
    _timeline.clear();
}

void TutorialNode::onDemonstrationStarted()
{
    // Stays empty for a kind without effects, which then comes through here on each start;
    // update() unschedules itself on its first call, as all of nothing has fired.
    if (_timeline.empty()) {
        buildTimeline();
    } else {
        for (S_TUTORIAL_ANIMATION& effect : _timeline)
            effect.fired = false;
    }
    _elapsed = 0.0f;
    scheduleUpdate();
}

void TutorialNode::layOut()
{
    const DemonstrationRow* row = findRow(kDemonstrations, _kind);
    // A kind without a row keeps its content size and has its figure at the origin.
    if (!row) {
        _skeleton->setPosition(Vec2{});
        return;
    }
    const float margin = 2 * C_NEW_UI_GLOW_OFFSET;
    setContentSize({row->size.width + margin, row->size.height + margin});
    _skeleton->setPosition(row->skeletonAt);
}

void TutorialNode::buildTimeline()
{
    layOut();
    const DemonstrationRow* row = findRow(kDemonstrations, _kind);
    if (!row)
        return;
    for (const Effect& effect : row->effects) {
        _timeline.push_back({.position = effect.position,
                             .particleType = effect.particle,
                             .questType = effect.quest,
                             .objectType = effect.object,
                             .time = row->effectsAt,
                             .scale = kParticleScale});
    }
}

void TutorialNode::update(float deltaSeconds)
{
    _elapsed += deltaSeconds;
    // An effect fires on the first frame at or past its time: one set for 2.8 fires when the clock
    // goes from 2.79 to 2.81, and its flag holds it back until the next loop. Nothing called from
    // fire() may stop the demonstration, because that clears the list being walked.
    for (S_TUTORIAL_ANIMATION& effect : _timeline) {
        if (!effect.fired && effect.time <= _elapsed)
            fire(effect);
    }
    if (std::ranges::all_of(_timeline, &S_TUTORIAL_ANIMATION::fired))
        unscheduleUpdate();
}

void TutorialNode::fire(S_TUTORIAL_ANIMATION& effect)
{
    effect.fired = true;
    if (effect.particleType != E_PARTICLE_TYPE::eNil) {
        ParticleSystem* burst =
            ParticleSystem::create(CacheHelper::getInstance()->getParticleDefinition(effect.particleType));
        burst->setPosition(effect.position);
        burst->setScale(effect.scale);
        // Without this, finished bursts would pile up as children with every loop.
        burst->setAutoRemoveOnFinish(true);
        addChild(burst);
        return;
    }
    // The picture flies in the level, outside this node, so the node's scale has to be handed
    // over. In a demonstration shrunk to 0.8, a picture with an object starts at 0.8 and one
    // without at 1.
    const float scale = effect.objectType == kNoObject ? 1.0f : getScale();
    tutorialLevel().questSimulateCollecting(convertToWorldSpace(effect.position), effect.questType, effect.objectType,
                                            scale);
}

void TutorialNode::pause()
{
    // Clock and skeleton have to stand still together, or the effects would no longer match the
    // figure's movement.
    Node::pause();
    if (_skeleton)
        _skeleton->pause();
}

void TutorialNode::resume()
{
    Node::resume();
    if (_skeleton)
        _skeleton->resume();
}

} // namespace game
