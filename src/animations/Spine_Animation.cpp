/*
 * Plays a skeleton's animations together with their sounds, z-order and attached nodes, driven by
 * the rows of a SkeletonDefinition. The constructor turns the rows into the animation list and the
 * sound map; initWithWithType() then loads the files and sets the cross-fades. To play, a caller
 * gets an S_SPINE_ANIM by kind, by list index or by random draw and hands it to playAnimation().
 * Listeners may release the node while it plays, cleans up or updates, so those methods hold a
 * reference to it until they are done.
 */
#include "animations/Spine_Animation.h"

#include "core/sound/Manager_Sound.h"
#include "core/utils/MathUtils.h"
#include "data/assets/Manager_AssetHandler.h"

namespace game {

using namespace engine;

Spine_Animation::Spine_Animation(const SkeletonDefinition& definition) : _definition(definition)
{
    for (const AnimationRow& row : definition.animations) {
        if (row.listed)
            _animationList.push_back(row.kind.value);
        // Unlisted rows count here too, as they can still be played by kind. If a kind comes
        // twice, emplace() keeps the first sound, just as getAnimationNoEnum() stops at the first
        // row.
        if (!row.sound.empty())
            _soundMap.emplace(row.kind.value, row.sound);
    }
}

void Spine_Animation::setSoundsToPreload(std::initializer_list<std::string_view> soundNames)
{
    _soundMap.clear();
    // The map's size before each insertion is the next key: three names get 0, 1 and 2.
    for (std::string_view name : soundNames)
        _soundMap.emplace(static_cast<int>(_soundMap.size()), name);
}

// Asks virtual getters for the file names, blend time and size. In the constructor a subclass's
// overrides would not be reached yet.
bool Spine_Animation::initWithWithType(E_SPINE_ANIMATION type, E_MONSTER_SIZE size)
{
    initWithBinaryFile(getSkeletonDataFile(), getAtlasFile(), Manager_AssetHandler::getInstance()->getSkeletonScale());
    mixAllAnimations();
    _spineType = type;
    _monsterSize = size == E_MONSTER_SIZE::eMonsterSizeBig ? E_MONSTER_SIZE::eMonsterSizeNormal : size;
    setContentSize(getVirtualContentSize());
    return true;
}

void Spine_Animation::mixAllAnimations()
{
    const float seconds = getBlendSpeed();
    // Covers ordered pairs, a row with itself included: three listed rows give nine cross-fades.
    for (const AnimationRow& from : _definition.animations) {
        for (const AnimationRow& to : _definition.animations) {
            if (from.listed && to.listed)
                setMix(from.animation, to.animation, seconds);
        }
    }
}

unsigned Spine_Animation::playAnimation(int tag, const S_SPINE_ANIM& animation, bool loop, E_SPINE_CLEANUP cleanupKind,
                                        bool)
{
    // The end and start listeners run in here, and may let go of the node.
    const RefPtr<Node> keepAlive = this;

    cleanup(cleanupKind);
    setTimeScale(animation.timeScale);
    setAnimation(animation.animationName, loop);
    // Set after the calls above, so listeners that they run still read the previous tag.
    _animationTag = tag;
    _currentSoundName = animation.soundName;
    replaySound();
    if (getParent() && getLocalZOrder() != animation.zOrder)
        setLocalZOrder(animation.zOrder);
    return _currentSoundId;
}

void Spine_Animation::cleanup(E_SPINE_CLEANUP kind)
{
    using enum E_SPINE_CLEANUP;
    const RefPtr<Node> keepAlive = this;

    if (kind == eSpineCleanupClearTracks || kind == eSpineCleanupAll)
        clearTracks();
    if (kind == eSpineCleanupSetupPose || kind == eSpineCleanupAll)
        setToSetupPose();
}

void Spine_Animation::cleanupAll()
{
    // Must come first: cleanup() may run listeners that release the node, and none of its members
    // may be touched after that.
    stopSound();
    cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
}

unsigned Spine_Animation::replaySound()
{
    stopSound();
    if (!_currentSoundName.empty())
        _currentSoundId = Manager_Sound::getInstance()->soundPlay(_currentSoundName);
    return _currentSoundId;
}

void Spine_Animation::stopSound()
{
    if (_currentSoundId != Manager_Sound::kNoSound)
        Manager_Sound::getInstance()->soundStop(_currentSoundId, /*fade=*/true);
    _currentSoundId = Manager_Sound::kNoSound;
}

bool Spine_Animation::boneFollow(Node* node, const std::string& boneName)
{
    const skeleton::Bone* bone = findBone(boneName);
    // emplace() leaves an existing entry alone, so a node stays on the bone it already follows.
    return bone && _boneFollowers.emplace(node, bone).second;
}

void Spine_Animation::boneUnfollow(Node* node)
{
    std::erase_if(_boneFollowers, [node](const auto& follower) { return follower.first == node; });
}

void Spine_Animation::boneUnfollowAll()
{
    _boneFollowers.clear();
}

Vec2 Spine_Animation::boneGetPosition(const std::string& boneName) const
{
    const skeleton::Bone* bone = findBone(boneName);
    return bone ? positionInParent(*bone) : Vec2();
}

Vec2 Spine_Animation::positionInParent(const skeleton::Bone& bone) const
{
    // At position (100, 50) and scale 0.5, a bone at (40, 20) comes out at (120, 60). A negative
    // scale mirrors the offset.
    const Vec2 local = getBoneWorldPosition(bone);
    return getPosition() + Vec2(local.x * getScaleX(), local.y * getScaleY());
}

std::string Spine_Animation::getThrowBone() const
{
    return "THROW";
}

std::string Spine_Animation::getSkeletonDataFile() const
{
    return std::string(_definition.name) + ".skel";
}

std::string Spine_Animation::getAtlasFile() const
{
    return std::string(_definition.name) + ".atlas";
}

Size Spine_Animation::getVirtualContentSize() const
{
    return _definition.contentSize.value_or(getContentSize());
}

S_SPINE_ANIM Spine_Animation::getAnimationNoEnum(unsigned kind) const
{
    S_SPINE_ANIM animation;
    animation.animationType = static_cast<int>(kind);
    animation.zOrder = _definition.zOrder;
    for (const AnimationRow& row : _definition.animations) {
        if (row.kind.value != animation.animationType)
            continue;
        animation.animationName = row.animation;
        animation.soundName = row.sound;
        animation.timeScale = row.timeScale;
        animation.zOrder = row.zOrder.value_or(_definition.zOrder);
        break;
    }
    return animation;
}

S_SPINE_ANIM Spine_Animation::getAnimationDebug(unsigned index) const
{
    return index < _animationList.size() ? getAnimationNoEnum(_animationList[index]) : S_SPINE_ANIM();
}

S_SPINE_ANIM Spine_Animation::drawAnimation(AnimationKind first, AnimationKind last) const
{
    // The kinds between the two ends need rows as well; a number without one would give an
    // animation without a name.
    return getAnimationNoEnum(MathUtils::getRandomUint(first.value, last.value));
}

void Spine_Animation::update(float deltaSeconds)
{
    if (!isVisibleInTree())
        return;

    const RefPtr<Node> keepAlive = this;
    SkeletonAnimation::update(deltaSeconds);
    // Runs after the base update, so followers get this frame's bone positions, and a listener
    // that changes the followers has done so before the loop begins.
    for (const auto& [node, bone] : _boneFollowers)
        node->setPosition(positionInParent(*bone));
}

} // namespace game
