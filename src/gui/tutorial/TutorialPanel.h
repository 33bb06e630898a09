#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace game {

class TutorialNode;

/// What the tutorial label and the speech bubble share: a text, and a panel that can carry a demonstration.
class TutorialPanel : public engine::Node {
public:
    bool isShown() const { return _shown; }

    // The demonstration pauses along.
    void pause() override;
    void resume() override;

protected:
    TutorialPanel();

    static engine::Label* makeLabel(const std::string& text, float fontSize);
    /// Both sides rounded up to the grid that the panel's pictures are drawn on.
    static engine::Size roundUp(engine::Size size);
    static engine::Action* popIn();
    /// `done` may be empty.
    static engine::Action* followedBy(engine::Action* action, const std::function<void()>& done);

    /// Chooses the picture that suits the height and stands the panel on the bottom edge, centred on `centerX`.
    void fitPanel(engine::Size size, float centerX);
    /// Null only removes the previous one.
    void attach(TutorialNode* node);
    void stopDemonstration();

    static constexpr float kPopSeconds = 1.0f;
    static constexpr float kPopPeriod = 0.6f;

    engine::RefPtr<engine::Scale9Sprite> _panel;
    bool _shown = false;

private:
    engine::RefPtr<TutorialNode> _node;
};

} // namespace game
