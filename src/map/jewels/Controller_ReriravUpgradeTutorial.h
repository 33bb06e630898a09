#pragma once

#include "core/events/IGeneralNotification.h"
#include "map/jewels/Controller_ReriravUpgrade.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class TutorialBubble;
class UB_Value;

/// Walks the player through the passive-jewel tutorial on the jewel screen: one upgrade, finished early for free,
/// with speech-bubble texts and a pointing hand. At its end it hands the screen to the normal controller, which
/// deletes it.
class Controller_ReriravUpgradeTutorial : public Controller_ReriravUpgrade, public IGeneralNotification {
public:
    explicit Controller_ReriravUpgradeTutorial(Scene_ReriravUpgrade* scene);

    void init() override;
    void onButtonPressedUpgrade() override;
    void onButtonPressedFinishNow() override;
    void onSceneTouch() override;
    void isTouchEnabled(bool enabled) override;
    void onCurrentNodeChanged() override;
    void onCurrencyButtonPressed() override;
    bool reriravCheckState() override;
    void onJewelStateChanged(Notification* event) override;

    /// Shows what the stored tutorial state asks for.
    void applyCurrentTutorialState();
    /// The translated text of that key of the tutorial's configuration; the arrow mirrored when flipped.
    void showTutorialMessage(const std::string& textKey, bool flipped);
    /// Points the hand at the shown panel's main button, where it will stop; waits for a panel when none is shown.
    void pointAtCurrentActionButton();
    void hideTutorialMessageAndAdvanceTutorial();
    void endTutorial();

    TutorialBubble* getBubble() const { return _bubble.get(); }

private:
    /// Runs the step once the bubble has hidden, or at once when it is not shown: a hidden bubble never calls back.
    void afterBubbleHidden(std::function<void()> step);
    void enableCurrencyButtons();
    /// The main button of the panel on screen; null when it has none.
    UB_Value* shownActionButton() const;

    engine::RefPtr<TutorialBubble> _bubble;
    bool _pointPending = false;
    /// Any touch dismisses the shown text.
    bool _waitingForTouch = false;
    /// The end of the tutorial has been asked for once.
    bool _finalTouchTaken = false;
    /// isTouchEnabled() is ignored while set.
    bool _touchLocked = false;
    /// The bubble outlives this controller; its callbacks run only while this lives.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
