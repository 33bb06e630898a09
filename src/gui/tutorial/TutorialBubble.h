#pragma once

#include "gui/tutorial/S_TUTORIAL_MESSAGE.h"
#include "gui/tutorial/TutorialPanel.h"

namespace engine {
class Sprite;
}

namespace game {

/// A speech bubble with an arrow, for the tutorials of the menus and the map.
class TutorialBubble : public TutorialPanel {
public:
    static TutorialBubble* create();
    bool init();

    /// Does nothing while the bubble is shown. `node` may be null.
    void show(E_TUTORIAL_BUBBLE kind, float maxWidth, const std::string& text, TutorialNode* node, float padding);
    void show(E_TUTORIAL_BUBBLE kind, float maxWidth, const std::string& text, TutorialNode* node, float paddingX,
              float paddingY);
    /// On a hidden bubble it does nothing, and never calls back.
    void hide(const std::function<void()>& done);
    /// Despite its name: whether the bubble stands at its full size.
    bool isHidingOrShowing() const;

    E_TUTORIAL_BUBBLE getKind() const { return _kind; }
    const std::string& getText() const;

    // The arrow, which the next show() places anew.
    void setArrowPosition(const engine::Vec2& position);
    void setArrowMirroring(bool mirrored);

private:
    void placeArrow();

    E_TUTORIAL_BUBBLE _kind = E_TUTORIAL_BUBBLE::eNil;
    engine::RefPtr<engine::Label> _text;
    engine::RefPtr<engine::Sprite> _arrow;
};

} // namespace game
