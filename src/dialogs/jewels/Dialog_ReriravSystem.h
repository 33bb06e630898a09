#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/SoundEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class AdvancedLabel;
class Data_UserStateJewel;
class ReriravJewel;
class S_PU_Progressbar;
class Spine_ReriravEffects;
class UB_Value;
class UB_Value_ValueIcon;

/// Where one jewel stands, with the one thing that can be done about it: buy the missing collectibles for gold
/// (which starts the upgrade), finish a running upgrade for diamonds (free in the tutorial), or go to a jewel that is
/// ready or done. Only the jewel screen's controller shows it; the filler sets the pose, the top-bar counters and
/// the opening sound, so it runs before the dialog shows.
class Dialog_ReriravSystem : public Dialog_BasicPopupDuv {
public:
    static Dialog_ReriravSystem* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_ReriravSystem();

    /// Fills and lays the dialog out for the jewel's present state. `currentUpgrade`: the jewel is the one whose
    /// upgrade the player asked about.
    void updateWithJewel(Data_UserStateJewel* jewel, bool currentUpgrade);
    /// In the tutorial finishing is free and a tap outside does not close the dialog.
    void setIsInTutorial(bool inTutorial);
    /// Where the tutorial's hand points.
    engine::Vec2 getFinishNowProgressButtonPosition() const;

    void buyCollectible(bool report);
    void buyUpgrade(bool report);
    bool canBuyCollectible() const;
    bool canBuyUpgrade() const;

    void onBeforeShow(engine::Node* node) override;
    void onButtonPressedAction(engine::Ref* sender);

    // What it shows.
    E_JEWEL_UPGRADE_STATE getState() const { return _state; }
    bool isInTutorial() const { return _inTutorial; }
    engine::Label* getCaption() const { return _caption; }
    AdvancedLabel* getBody() const { return _body; }
    ReriravJewel* getPicture() const { return _picture; }
    S_PU_Progressbar* getTimeBar() const { return _timeBar; }
    UB_Value* getGoButton() const { return _goButton; }
    UB_Value_ValueIcon* getPayButton() const { return _payButton; }
    Spine_ReriravEffects* getEffect() const { return _effect; }

protected:
    void initGUI(bool scroll) override;

private:
    void addButtons();
    void updateForMissingCollectible();
    void updateForProgress(bool currentUpgrade);
    void updateForReady();
    void updateForDone();
    /// What differs from state to state besides the texts: the top-bar counters, the pose and the opening sound.
    void setOccasion(E_SCENE_ELEMENTS_MASK counters, E_SPINE_ANIM_DUV_POPUP pose, E_SOUND_TYPE openingSound);
    void showParts(bool pay, bool timeBar, bool effect);
    void layOut();
    engine::Node* shownButton() const;
    void placeColumn();

    bool askForMoney(E_CURRENCY_TYPE currency, int price) const;
    void leaveForTheJewel();
    /// The diamond price of the rest of the time; 0 in the tutorial.
    int getUpgradePrice() const;

    engine::RefPtr<S_PU_Progressbar> _timeBar;
    Data_UserStateJewel* _jewel = nullptr;
    engine::RefPtr<ReriravJewel> _picture;
    engine::RefPtr<AdvancedLabel> _body;
    /// Ready and done.
    engine::RefPtr<UB_Value> _goButton;
    /// Missing collectibles and a running upgrade.
    engine::RefPtr<UB_Value_ValueIcon> _payButton;
    engine::RefPtr<Spine_ReriravEffects> _effect;
    E_SOUND_TYPE _openingSound = E_SOUND_TYPE::eNil;
    E_JEWEL_UPGRADE_STATE _state = E_JEWEL_UPGRADE_STATE::eCollecting;
    /// The inner width, fixed by the pay button when the dialog is built.
    float _width = 0.0f;
    bool _inTutorial = false;
    bool _currentUpgrade = false;
};

} // namespace game
