#pragma once

#include <string>

namespace game {

class Data_Encounter;
class Spine_Animation;

/// What the battle tells the turn state that listens to it. Every report is optional.
class IEncounterDelegate {
public:
    virtual ~IEncounterDelegate() = default;

    /// A monster is being sent for, or sent away.
    virtual void onEncounterDidStarted() {}
    /// No further monster comes, a new one has walked in, or the heroine's companion has shown up.
    virtual void onEncounterDidFinished() {}
    /// A monster has been placed on the scene and begins its entrance.
    virtual void onEncounterDidSpawnMonser(Data_Encounter* /*encounter*/) {}
    /// Some seconds after the win or lose animation began.
    virtual void onEncounterDidFinishEndGameAnimation() {}
    /// A monster begins to throw; what it throws flies from `bone` of `skeleton`.
    virtual void onEncounterThrowStarted(Spine_Animation* /*skeleton*/, const std::string& /*bone*/) {}
    /// A beam from a destroyed tile has reached the companion.
    virtual void onBeamEffectFinished() {}
};

} // namespace game
