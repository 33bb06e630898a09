#pragma once

#include "animations/Spine_Animation.h"

namespace game {

/// When a culled skeleton measures itself.
enum class CullingBox {
    eFollowsPose, ///< At each visibility test.
    eFixed,       ///< Once, where it stands when first asked; the box stays behind when the node moves.
};

/// A skeleton that is not drawn while it is off screen, nor advanced if it loops.
class Spine_AnimationCulled : public Spine_Animation {
public:
    /// The box of the last visibility test, if there was one.
    engine::Rect getBoundingBox() const override;
    void resetBoundingBox() { _cachedBoundingBox = {}; }
    /// `transform` leads from this node's space to the screen.
    bool checkVisibility(const engine::Transform& transform);
    bool isLooped() const;
    /// Culled from outside, as the map culls what lies far off screen; a looped one then holds still until it is
    /// drawn again.
    void setFarOff(bool farOff);

    void onEnter() override;
    void draw(engine::Renderer& renderer, const engine::Transform& transform, bool moved) override;
    void update(float deltaSeconds) override;

protected:
    Spine_AnimationCulled(const SkeletonDefinition& definition, CullingBox box);

    void disableCulling() { _cullingEnabled = false; }
    bool hasFixedBoundingBox() const { return _fixedBoundingBox; }
    /// In the parent's space.
    virtual engine::Rect measureBoundingBox() const;

private:
    bool isFrozen() const;

    bool _cullingEnabled = true;
    bool _fixedBoundingBox = false;
    mutable engine::Rect _cachedBoundingBox;
    bool _insideView = true;
    /// Far off and frozen, it is not called in every frame.
    bool _restingFarOff = false;
};

} // namespace game
