#pragma once

#include "gui/tutorial/TutorialPanel.h"

namespace game {

/// The heroine's tutorial message: pink text with a shadow, over a panel with the demonstration when there is one.
class TutorialLabel : public TutorialPanel {
public:
    static TutorialLabel* create();
    bool init();

    /// `node` may be null. A label that is shown already is laid out again.
    void show(float maxNodeWidth, float maxLineWidth, const std::string& text, TutorialNode* node, float padding);
    void show(float maxNodeWidth, float maxLineWidth, const std::string& text, TutorialNode* node, float paddingX,
              float paddingY);
    void hide(const std::function<void()>& done);

    const std::string& getText() const;

private:
    /// Gives the height that the demonstration adds to the message.
    float placeDemonstration(TutorialNode& node, float maxWidth, engine::Size padding, float centerX);

    engine::RefPtr<engine::Label> _text;
    engine::RefPtr<engine::Label> _shadow;
};

} // namespace game
