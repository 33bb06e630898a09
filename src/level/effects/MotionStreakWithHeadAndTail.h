#pragma once

#include "engine/nodes/MotionStreak.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace game {

/// The trail behind a flying object. The first tenth of its picture always lies on the oldest segment and the rest
/// spreads over the others, so both ends of the picture show however long the trail is.
class MotionStreakWithHeadAndTail : public engine::MotionStreak {
public:
    // Null without the picture.
    static MotionStreakWithHeadAndTail* create(float fadeSeconds, float minSeg, float stroke,
                                               const engine::Color3B& color, const std::string& textureFile);
    static MotionStreakWithHeadAndTail* create(float fadeSeconds, float minSeg, float stroke,
                                               const engine::Color3B& color, engine::Texture* texture);
    static MotionStreakWithHeadAndTail* createWithSpriteFrameName(float fadeSeconds, float minSeg, float stroke,
                                                                  const engine::Color3B& color,
                                                                  const std::string& frameName);
    bool initWithSpriteFrameName(float fadeSeconds, float minSeg, float stroke, const engine::Color3B& color,
                                 const std::string& frameName);

    /// The trail holds the node and takes its position in every frame; null ends that.
    void setFollowNode(engine::Node* node) { _followed = node; }
    /// A trail of fewer points is not drawn. Never below three.
    void setMinPoints(int count);

    void update(float deltaSeconds) override;
    void draw(engine::Renderer& renderer, const engine::Transform& transform, bool moved) override;

protected:
    void layOutTexture() override;

private:
    static constexpr int kFewestPoints = 3;

    /// Where the followed node is, seen from this trail's parent.
    engine::Vec2 followedPosition() const;
    /// For a place in the picture, from 0 at its top to 1 at its bottom.
    EdgeUvs edgeUvsAt(float depth) const;

    engine::RefPtr<engine::SpriteFrame> _frame;
    engine::RefPtr<engine::Node> _followed;
    std::size_t _minPoints = kFewestPoints;
    std::size_t _laidOutPoints = 0;
};

} // namespace game
