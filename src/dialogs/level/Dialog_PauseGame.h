#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <string>

namespace engine {
class Ref;
} // namespace engine

namespace game {

class AdvancedLabel;
class UB_Circle;
class UB_Icon_Value;
class UB_Icon_ValueToggle;
enum class E_CIRCLE_ICON_TYPE : int;

/// The pause menu of the level screen: the level's name, help, the switches for sounds and music, and restarting or
/// leaving the level, which the screen confirms and charges for.
class Dialog_PauseGame : public Dialog_BasicPopupDuv {
public:
    static Dialog_PauseGame* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_PauseGame() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::ePauseGame) {}
    ~Dialog_PauseGame() override;

    // The buttons.
    void onButtonPressedHelp(engine::Ref* sender);
    void onButtonPressedSounds(engine::Ref* sender);
    void onButtonPressedMusic(engine::Ref* sender);
    void onButtonPressedRestart(engine::Ref* sender);
    void onButtonPressedExitToMap(engine::Ref* sender);
    /// The player kept the level after all; nothing changes.
    void setRestartCancelled() {}

    /// The number of the level, or the challenge's name; empty without a level.
    static std::string getLevelText();

    AdvancedLabel* getLevelLabel() const { return _levelLabel; }
    /// Null with the customer-support feature off.
    UB_Icon_Value* getHelpButton() const { return _helpButton; }
    UB_Icon_ValueToggle* getSoundButton() const { return _soundButton; }
    UB_Icon_ValueToggle* getMusicButton() const { return _musicButton; }
    UB_Circle* getRestartButton() const { return _restartButton; }
    UB_Circle* getExitButton() const { return _exitButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addLevelLabel();
    void addButtons();
    UB_Circle* addCircle(E_CIRCLE_ICON_TYPE icon, void (Dialog_PauseGame::*handler)(engine::Ref*));
    void fitAndLayOut();

    engine::RefPtr<AdvancedLabel> _levelLabel;
    engine::RefPtr<UB_Icon_Value> _helpButton;
    engine::RefPtr<UB_Icon_ValueToggle> _soundButton;
    engine::RefPtr<UB_Icon_ValueToggle> _musicButton;
    engine::RefPtr<UB_Circle> _restartButton;
    engine::RefPtr<UB_Circle> _exitButton;
};

} // namespace game
