#pragma once

#include "animations/SkeletonDefinition.h"
#include "core/enums/BattleEnums.h"
#include "core/enums/SkeletonEnums.h"
#include "skeleton/SkeletonAnimation.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace game {

/// One playable animation of a skeleton.
struct S_SPINE_ANIM {
    std::string animationName;
    /// A base name; empty is silent.
    std::string soundName;
    float timeScale = 1.0f;
    /// The value of the class's enumeration that it was made for.
    int animationType = 0;
    /// The node takes it in its parent when the animation starts.
    int zOrder = C_GAME_ZORDER_SPINE_BACK;
};

/// The node that shows every skeletal animation of the game, each with its sound. A subclass per skeleton brings the
/// data. Owners learn that an animation is over from setCompleteListener().
class Spine_Animation : public skeleton::SkeletonAnimation {
public:
    // Both give null for a value that has no skeleton.
    static Spine_Animation* createAnimationWithType(E_SPINE_ANIMATION type,
                                                    E_MONSTER_SIZE size = E_MONSTER_SIZE::eMonsterSizeNormal);
    static Spine_Animation* createAnimationWithEncounter(E_GAME_ENCOUNTER encounter, E_MONSTER_SIZE size);

    /// createAnimationWithType() for an owner that needs the class's own animations: `create<Spine_Chest>()`.
    template <class Skeleton>
    static Skeleton* create()
    {
        return static_cast<Skeleton*>(createAnimationWithType(Skeleton::kType));
    }

    /// Big monsters are drawn at the normal size.
    bool initWithWithType(E_SPINE_ANIMATION type, E_MONSTER_SIZE size);

    // Playing.
    /// `tag` is the caller's own, for its listeners to read back. Gives the id of the sound that started, if any.
    unsigned playAnimation(int tag, const S_SPINE_ANIM& animation, bool loop, E_SPINE_CLEANUP cleanupKind,
                           bool /*unused*/ = true);
    using Node::cleanup;
    void cleanup(E_SPINE_CLEANUP kind);
    /// Also stops the sound.
    void cleanupAll();
    unsigned replaySound();
    virtual int getAnimationTag() const { return _animationTag; }

    // Bones, in the parent's space. A follower is held until it stops following.
    /// False when there is no such bone or the node follows one already.
    bool boneFollow(engine::Node* node, const std::string& boneName);
    void boneUnfollow(engine::Node* node);
    void boneUnfollowAll();
    /// Zero when there is no such bone.
    engine::Vec2 boneGetPosition(const std::string& boneName) const;
    virtual std::string getThrowBone() const;

    // What the class is.
    E_SPINE_ANIMATION getSpineType() const { return _spineType; }
    E_MONSTER_SIZE getMonsterSize() const { return _monsterSize; }
    const std::vector<int>& getAnimationList() const { return _animationList; }
    /// The sounds to preload.
    const std::map<int, std::string>& getSoundMap() const { return _soundMap; }
    virtual std::string getSkeletonDataFile() const;
    virtual std::string getAtlasFile() const;
    /// For owners to multiply into the scale that they give the node.
    virtual float getScaleRatio() const { return _definition.scaleRatio; }
    /// The seconds of every cross-fade.
    virtual float getBlendSpeed() const { return _definition.blendSeconds; }
    virtual engine::Size getVirtualContentSize() const;

    // Animations by number. An unknown kind has no name and plays nothing.
    virtual S_SPINE_ANIM getAnimationNoEnum(unsigned kind) const;
    /// By its place in the animation list.
    virtual S_SPINE_ANIM getAnimationDebug(unsigned index) const;

    // Animations by situation; empty where the class has none.
    virtual S_SPINE_ANIM getRandomIdleAnim() const { return {}; }
    virtual S_SPINE_ANIM getRandomAttackAnim(bool /*heavy*/) const { return {}; }
    virtual S_SPINE_ANIM getRandomFinalAttackAnim() const { return {}; }
    virtual S_SPINE_ANIM getRandomDefenseAnim() const { return {}; }
    virtual S_SPINE_ANIM getRandomVictoryAnim() const { return {}; }
    virtual S_SPINE_ANIM getRandomHitLightAnim() const { return {}; }
    virtual S_SPINE_ANIM getRandomHitHardAnim() const { return {}; }
    virtual S_SPINE_ANIM getRandomWalkAnim(int /*world*/) const { return {}; }
    virtual S_SPINE_ANIM getRandomWalkWithThrowAnim(int /*world*/) const { return {}; }
    virtual S_SPINE_ANIM getRandomEscapeAnim() const { return {}; }
    virtual S_SPINE_ANIM getThrowAnim() const { return {}; }
    virtual S_SPINE_ANIM getTutorialAnimation() const { return {}; }
    virtual S_SPINE_ANIM getMapAnimation() const { return {}; }
    /// False, with `out` left alone, unless the figure reacts to a touch on the map.
    virtual bool getMapAnimationTouch(S_SPINE_ANIM& /*out*/) const { return false; }

    /// Time stands still while the node or any of its ancestors is hidden.
    void update(float deltaSeconds) override;

protected:
    /// The rows must outlive the node.
    explicit Spine_Animation(const SkeletonDefinition& definition);

    /// Both ends included; takes one random number even when they are the same.
    S_SPINE_ANIM drawAnimation(AnimationKind first, AnimationKind last) const;
    /// For a class whose rows do not name all of its sounds; they are keyed from 0 instead of by kind.
    void setSoundsToPreload(std::initializer_list<std::string_view> soundNames);

private:
    void mixAllAnimations();
    void stopSound();
    engine::Vec2 positionInParent(const skeleton::Bone& bone) const;

    SkeletonDefinition _definition;
    int _animationTag = 0;
    std::map<int, std::string> _soundMap;
    std::vector<int> _animationList;
    E_SPINE_ANIMATION _spineType = E_SPINE_ANIMATION::eNil;
    E_MONSTER_SIZE _monsterSize = E_MONSTER_SIZE::eMonsterSizeNormal;
    unsigned _currentSoundId = 0;
    std::string _currentSoundName;
    /// Held, because a listener may destroy a follower's parent, and because cached figures outlive their scenes.
    std::map<engine::RefPtr<engine::Node>, const skeleton::Bone*> _boneFollowers;
};

/// Ties a skeleton class to its number and to the enumeration of its animations.
template <E_SPINE_ANIMATION Type, class Kind, class Base = Spine_Animation>
class SkeletonClass : public Base {
public:
    static constexpr E_SPINE_ANIMATION kType = Type;

    S_SPINE_ANIM getAnimByType(Kind kind) const { return this->getAnimationNoEnum(static_cast<unsigned>(kind)); }

protected:
    using Base::Base;
};

} // namespace game
