#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "skeleton/Track.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

struct Figure;

/// A bone of one node. It stays at its address for the life of the node.
struct Bone {
    int index = kNone;
};

/// A node that shows a figure and plays its animations, one at a time, on a track. It ticks whenever it is on stage.
/// Its listeners may play, clear, replace themselves, remove the node or delete its owner.
class SkeletonAnimation : public engine::Node, public engine::Blendable {
public:
    using EntryListener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, const Event&)>;

    static SkeletonAnimation* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale);
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// `scale` is the points to a skeleton unit. A missing or damaged file is reported and leaves the skeleton empty;
    /// the node works all the same, so this always succeeds.
    bool initWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    const SkeletonData& getSkeletonData() const;

    // Playing.
    /// Sets how long `to` fades in when it replaces `from`. Unknown names are ignored.
    void setMix(std::string_view from, std::string_view to, float seconds);
    float getMix(std::string_view from, std::string_view to) const;
    /// An unknown name leaves the track alone and gives false.
    bool setAnimation(std::string_view name, bool loop);
    /// Null while the track is empty; good until the track next changes.
    const TrackEntry* getCurrent() const { return _track.getCurrent(); }
    /// The figure keeps the pose it has.
    void clearTracks();
    /// Holds until the track next plays or advances.
    void setToSetupPose();
    void setTimeScale(float timeScale) { _timeScale = timeScale; }
    float getTimeScale() const { return _timeScale; }

    // Listening; EventType tells when each is called. "The animation is over" is the complete listener.
    void setStartListener(EntryListener listener) { _onStart = std::move(listener); }
    void setCompleteListener(EntryListener listener) { _onComplete = std::move(listener); }
    void setEndListener(EntryListener listener) { _onEnd = std::move(listener); }
    void setEventListener(EventListener listener) { _onEvent = std::move(listener); }
    void removeAnimationListeners();

    // The posed figure.
    /// Null when there is no such bone.
    const Bone* findBone(std::string_view name) const;
    /// In this node's own space.
    engine::Vec2 getBoneWorldPosition(const Bone& bone) const;
    /// The box around the slots' pictures, scaled and moved as the node is; the node's rotation is left out.
    engine::Rect getBoundingBox() const override;
    /// Mirrors the figure about its origin.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }

    /// For the slots that are not additive; by default it suits the atlas's pictures.
    void setBlendFunc(const engine::BlendFunc& blend) override { _blend = blend; }
    const engine::BlendFunc& getBlendFunc() const override { return _blend; }

    void onEnter() override;
    void update(float deltaSeconds) override;
    void draw(engine::Renderer& renderer, const engine::Transform& transform, bool moved) override;

protected:
    /// Hears everything that happens on the track, and calls the listeners.
    virtual void onAnimationStateEvent(const TrackEntry& entry, EventType type, const Event* event);

private:
    int mixIndex(std::string_view from, std::string_view to) const;
    void updatePose() const;
    const std::vector<engine::Transform>& boneTransforms() const;

    std::shared_ptr<const Figure> _figure;
    std::vector<Bone> _bones;
    /// Seconds, a row for each animation that is replaced and a column for each that replaces it.
    std::vector<float> _mixes;
    Track _track;
    float _unitScale = 1.0f;
    float _timeScale = 1.0f;
    bool _flippedX = false;
    engine::BlendFunc _blend;

    // Worked out only when somebody looks.
    mutable Pose _pose;
    mutable bool _poseIsStale = false;
    mutable std::vector<engine::Transform> _boneTransforms;
    mutable bool _transformsAreStale = true;

    EntryListener _onStart;
    EntryListener _onComplete;
    EntryListener _onEnd;
    EventListener _onEvent;
};

} // namespace skeleton
