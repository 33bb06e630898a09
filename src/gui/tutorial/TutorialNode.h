#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/SkeletonEnums.h"
#include "engine/scene/Node.h"

#include <vector>

namespace game {

class Spine_Animation;

/// One effect of a demonstration's timeline: a burst of particles, or a picture that flies into the level's goals.
struct S_TUTORIAL_ANIMATION {
    /// In the demonstration's own space.
    engine::Vec2 position{};
    E_PARTICLE_TYPE particleType = E_PARTICLE_TYPE::eNil;
    E_QUEST_TYPE questType = E_QUEST_TYPE::eNil;
    /// eNoCell for none.
    E_GAME_OBJECT_TYPE objectType = E_GAME_OBJECT_TYPE::eNoCell;
    /// Seconds after the start of each loop.
    float time = 0.0f;
    float scale = 1.0f;
    bool fired = false;
};

/// A small looping demonstration of a board element, shown under a tutorial text. While its skeleton plays, a
/// timeline lays bursts over it and lets collected pictures fly from it into the level's goal indicators.
class TutorialNode : public engine::Node {
public:
    /// Null for a kind that has no skeleton.
    static TutorialNode* createWithType(E_SPINE_ANIMATION kind);
    bool initWithType(E_SPINE_ANIMATION kind);

    /// Plays the demonstration once; it starts again at its end until it is stopped.
    void playAnimation();
    /// Also forgets the timeline, which the next start builds again.
    void stopAnimation();

    // The skeleton pauses along.
    void pause() override;
    void resume() override;
    void update(float deltaSeconds) override;

    E_SPINE_ANIMATION getKind() const { return _kind; }
    Spine_Animation* getSkeleton() const { return _skeleton; }
    const std::vector<S_TUTORIAL_ANIMATION>& getTimeline() const { return _timeline; }

private:
    void onDemonstrationStarted();
    /// The demonstration's box and where its figure stands in it.
    void layOut();
    void buildTimeline();
    void fire(S_TUTORIAL_ANIMATION& effect);

    engine::RefPtr<Spine_Animation> _skeleton;
    E_SPINE_ANIMATION _kind = E_SPINE_ANIMATION::eNil;
    std::vector<S_TUTORIAL_ANIMATION> _timeline;
    float _elapsed = 0.0f;
};

} // namespace game
