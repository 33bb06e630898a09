/*
 * Shows a figure in the scene and moves it by the animation on its track. Playing and ticking only
 * mark the pose as stale; drawing, bone positions and the bounding box ask boneTransforms, which
 * first applies the track to the pose and then works out the matrices. Two flags keep these steps
 * apart, so flipping the figure recomputes matrices without sampling the animation again. The
 * track reports back through onAnimationStateEvent, which passes each event on to the matching
 * listener.
 */
#include "skeleton/SkeletonAnimation.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "skeleton/Figure.h"

#include <optional>

namespace skeleton {

using namespace engine;

namespace {

// The listener may replace itself while it runs, so it is taken by value.
template <class Listener, class... Args>
void notify(Listener listener, const Args&... args)
{
    // A listener that was never set is an empty std::function, and calling one throws.
    if (listener)
        listener(args...);
}

Color4F tinted(Color4F color, Color3B tint, std::uint8_t opacity)
{
    return {color.r * tint.r / kOpaque, color.g * tint.g / kOpaque, color.b * tint.b / kOpaque,
            color.a * opacity / kOpaque};
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithBinaryFile(const std::string& skeletonFile,
                                                           const std::string& atlasFile, float scale)
{
    return makeWith<SkeletonAnimation>(&SkeletonAnimation::initWithBinaryFile, skeletonFile, atlasFile, scale);
}

// An empty figure stands in until a file is loaded, so _figure is never null. The track holds a
// callback bound to this object; the bound member is virtual, so an override in a derived class is
// the one called.
SkeletonAnimation::SkeletonAnimation()
    : _figure(std::make_shared<const Figure>()),
      _track(std::bind_front(&SkeletonAnimation::onAnimationStateEvent, this))
{
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    _figure = Figure::load(skeletonFile, atlasFile);
    _unitScale = scale;
    // The first picture's texture decides the blending for the whole figure; an empty figure
    // leaves _blend as it was.
    if (!_figure->pictures.empty())
        _blend = _figure->pictures.front().texture->getDefaultBlendFunc();

    const SkeletonData& data = _figure->data;
    // findBone gives out addresses inside _bones, so the vector must not grow while anyone holds
    // one.
    for (int index = 0; index < std::ssize(data.bones); ++index)
        _bones.push_back({index});
    _mixes.assign(data.animations.size() * data.animations.size(), 0.0f);
    setToSetupPose();
    return true;
}

const SkeletonData& SkeletonAnimation::getSkeletonData() const
{
    return _figure->data;
}

void SkeletonAnimation::setMix(std::string_view from, std::string_view to, float seconds)
{
    if (const int index = mixIndex(from, to); index != kNone)
        _mixes[index] = seconds;
}

float SkeletonAnimation::getMix(std::string_view from, std::string_view to) const
{
    const int index = mixIndex(from, to);
    return index == kNone ? 0.0f : _mixes[index];
}

int SkeletonAnimation::mixIndex(std::string_view from, std::string_view to) const
{
    const SkeletonData& data = _figure->data;
    const int row = data.findAnimation(from);
    const int column = data.findAnimation(to);
    // The table is stored row by row: with 3 animations, going from number 2 to number 1 is entry
    // 2 * 3 + 1 = 7.
    return row == kNone || column == kNone ? kNone : row * static_cast<int>(data.animations.size()) + column;
}

bool SkeletonAnimation::setAnimation(std::string_view name, bool loop)
{
    const int index = _figure->data.findAnimation(name);
    if (index == kNone)
        return false;

    // A listener may drop the last reference to this node while the track is at work; this one
    // holds it until the method returns.
    const RefPtr<Node> keepAlive = this;
    const TrackEntry* replaced = getCurrent();
    // Marked before the track is touched: a listener that calls setToSetupPose clears the flag,
    // and marking it afterwards would throw that pose away.
    _poseIsStale = true;
    _track.play(_figure->data.animations[index], loop, replaced ? getMix(replaced->animation->name, name) : 0.0f);
    return true;
}

void SkeletonAnimation::clearTracks()
{
    const RefPtr<Node> keepAlive = this;
    // The pose may still wait for the last advance, and it has to be taken from the track before
    // the track is emptied.
    updatePose();
    _track.clear();
}

void SkeletonAnimation::setToSetupPose()
{
    _pose.setToSetup(_figure->data);
    // A waiting update from the track is dropped here, or the next look would overwrite the setup
    // pose.
    _poseIsStale = false;
    _transformsAreStale = true;
}

void SkeletonAnimation::removeAnimationListeners()
{
    _onStart = _onComplete = _onEnd = nullptr;
    _onEvent = nullptr;
}

const Bone* SkeletonAnimation::findBone(std::string_view name) const
{
    const int index = _figure->data.findBone(name);
    return index == kNone ? nullptr : &_bones[index];
}

// Follows the bone's own origin through its parents, with the unit scale and the flip included.
// The index is used unchecked, so the bone must come from this node.
Vec2 SkeletonAnimation::getBoneWorldPosition(const Bone& bone) const
{
    return boneTransforms()[bone.index].apply(Vec2());
}

Rect SkeletonAnimation::getBoundingBox() const
{
    const Transform toParent{getScaleX(), 0.0f, 0.0f, getScaleY(), getPositionX(), getPositionY()};
    // Called before the slots are read, because it also brings _pose up to date.
    const auto& bones = boneTransforms();
    std::optional<Rect> box;
    for (std::size_t slot = 0; slot < _pose.slots.size(); ++slot) {
        const int attachment = _pose.slots[slot].attachment;
        // Only slots without a picture are left out; one that is fully transparent still counts
        // towards the box.
        if (attachment == kNone)
            continue;
        const Transform placed =
            toParent * bones[_figure->data.slots[slot].bone] * _figure->pictures[attachment].transform;
        const Rect picture = placed.apply(Figure::kUnitSquare);
        box = box ? box->united(picture) : picture;
    }
    // With nothing to show, the box is an empty one at the node's position.
    return box.value_or(Rect(getPosition(), Size()));
}

void SkeletonAnimation::setFlippedX(bool flipped)
{
    _flippedX = flipped;
    _transformsAreStale = true;
}

void SkeletonAnimation::onEnter()
{
    // A removal with clean-up has ended the tick of a node that is used again.
    scheduleUpdate();
    Node::onEnter();
}

void SkeletonAnimation::update(float deltaSeconds)
{
    // With an empty track the pose is not marked stale, so it stays as clearTracks or
    // setToSetupPose left it.
    if (!getCurrent())
        return;
    const RefPtr<Node> keepAlive = this;
    _poseIsStale = true;
    // Time never runs backwards: a negative time scale holds the animation still.
    _track.advance(std::max(0.0f, deltaSeconds * _timeScale));
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& transform, bool)
{
    // Must come before the loop, as the slots' looks are refreshed by the same call.
    const auto& bones = boneTransforms();
    for (std::size_t index = 0; index < _pose.slots.size(); ++index) {
        const SlotLook& look = _pose.slots[index];
        const Color4B color = toColor4B(tinted(look.color, getDisplayedColor(), getDisplayedOpacity()));
        if (look.attachment == kNone || color.a == kTransparent)
            continue;

        const SlotData& slot = _figure->data.slots[index];
        const Figure::Picture& picture = _figure->pictures[look.attachment];
        Quad quad = picture.quad;
        quad.setColor(picture.texture->toVertexColor({color.r, color.g, color.b}, color.a));
        // An additive slot keeps the source factor of _blend and adds to what is already drawn,
        // whatever destination factor setBlendFunc chose.
        const BlendFunc blend = slot.additive ? BlendFunc{_blend.source, BlendFactor::eOne} : _blend;
        renderer.drawQuad(quad, transform * bones[slot.bone] * picture.transform,
                          {picture.texture, blend, getGlobalZOrder()});
    }
}

// An override has to call this one, or the listeners stay silent. The event pointer is read for
// eEvent alone and must not be null then.
void SkeletonAnimation::onAnimationStateEvent(const TrackEntry& entry, EventType type, const Event* event)
{
    switch (type) {
    case EventType::eStart: notify(_onStart, entry); break;
    case EventType::eEvent: notify(_onEvent, entry, *event); break;
    case EventType::eComplete: notify(_onComplete, entry); break;
    case EventType::eEnd: notify(_onEnd, entry); break;
    }
}

void SkeletonAnimation::updatePose() const
{
    if (!std::exchange(_poseIsStale, false))
        return;
    _track.apply(_figure->data, _pose);
    _transformsAreStale = true;
}

const std::vector<Transform>& SkeletonAnimation::boneTransforms() const
{
    updatePose();
    if (!std::exchange(_transformsAreStale, false))
        return _boneTransforms;

    const Transform root{_flippedX ? -_unitScale : _unitScale, 0.0f, 0.0f, _unitScale};
    _boneTransforms.resize(_pose.bones.size());
    // One pass is enough because the parser accepts only an earlier bone as a parent, so the
    // parent's matrix is ready. Bones without a parent hang on the root, which holds the unit
    // scale and the flip.
    for (std::size_t bone = 0; bone < _boneTransforms.size(); ++bone) {
        const int parent = _figure->data.bones[bone].parent;
        _boneTransforms[bone] = (parent == kNone ? root : _boneTransforms[parent]) * _pose.bones[bone].toTransform();
    }
    return _boneTransforms;
}

} // namespace skeleton
