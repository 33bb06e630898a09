#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <vector>

namespace game {

class QuestIndicator;
class UB_Circle;

/// Takes the place of the lost screen when the nightly challenge is lost: the challenge's goals and a restart, which
/// needs no life. Back leaves for the map.
class Dialog_NightlyLevel_Lost : public Dialog_BasicPopupDuv {
public:
    static Dialog_NightlyLevel_Lost* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_NightlyLevel_Lost() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eNightlyLevelLost) {}
    ~Dialog_NightlyLevel_Lost() override;

    /// Builds the goal row for the current level and hands the dialog to the scene's stack.
    void show();
    using Dialog_BasicPopupDuv::show;

    void onButtonPressedRestart(engine::Ref* sender);
    void onButtonBackPressed() override;

    const std::vector<engine::RefPtr<QuestIndicator>>& getIndicators() const { return _indicators; }
    UB_Circle* getRestartButton() const { return _restartButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void removeIndicators();
    void leave();

    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<UB_Circle> _restartButton;
    std::vector<engine::RefPtr<QuestIndicator>> _indicators;
    /// Where the centres of the goal row lie.
    float _questsHeight = 0.0f;
};

} // namespace game
