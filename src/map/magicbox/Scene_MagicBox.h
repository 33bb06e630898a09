#pragma once

#include "core/enums/EconomyEnums.h"
#include "data/config/Rewards.h"
#include "gui/scenes/Scene_Basic.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

namespace game {

class Spine_Animation;
class Spine_MagicBoxEffects;
class Spine_MagicBoxMechanism;
class Spine_Magic_Box;
class Spine_Tutorial_Active_Jewel;
class Spine_Win_Events;
class TutorialBubble;
class UB_Circle;
class UB_ValueIcon_Icon;
class UB_Value_ValueIcon;

/// A step of an opening that changes what the menu offers.
enum class E_MAGIC_BOX_STATE : int {
    eNil = 0,
    /// The rewards are drawn and about to be shown.
    eShowingReward = 2,
};

/// The screen of the magic box: Wren holds the box's clockwork, the player drops one token in for one reward or three
/// for a full opening with a chance of the jackpot, or watches a video for a free token. The token flies from the top
/// bar into the box, the clockwork runs, and the drawn rewards are granted and shown on the reward screen. The jackpot
/// and its amounts stand above. The screen also runs the box's part of the magic-box tutorial.
class Scene_MagicBox : public Scene_Basic {
public:
    // What an opening costs: one token for one reward, three for a full opening with a chance of the jackpot.
    static constexpr int kSingleSpinTokens = 1;
    static constexpr int kFullOpeningTokens = 3;

    static Scene_MagicBox* create();
    Scene_MagicBox();

    // Life on stage and input.
    void onEnterTransitionDidFinish() override;
    /// Never takes the touch, so the buttons still get it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onButtonBackPressed() override;
    void onBeforeShow(engine::Node* dialog) override;
    void onBeforeHide(engine::Node* dialog) override;

    // The player's choices.
    void onButtonPressedSpinn(engine::Ref* sender);
    void onButtonPressedSpinn3(engine::Ref* sender);
    void onButtonPressedVideo(engine::Ref* sender);
    void onButtonPressedMap(engine::Ref* sender);
    void onButtonPressedHardCurrency(engine::Ref* sender) override;
    void onButtonPressedSoftCurrency(engine::Ref* sender) override;
    void onButtonPressedRareCurrency(engine::Ref* sender) override;
    void onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag) override;

    // Events. Those of videos count only for the token video.
    void onADsChangeAvailability(Notification* event) override;
    void onADsDid_StartSucceeded(Notification* event) override;
    void onADsDid_EndFailed(Notification* event) override;
    void onADsDid_EndSucceeded(Notification* event) override;
    void onADsDid_Close(Notification* event) override;
    void onTimeButtonChanged(Notification* event) override;

    // The opening, step by step.
    void openMagicBox();
    void openMagicBox_MechanismAnimation();
    void openMagicBox_Result();
    void openMagicBox_Win(const S_MAGIC_BOX_REWARD& reward);
    void rewardEffectShow(E_MAGIC_BOX_STATE state);

    // The tutorial.
    void tutorialCheckState();
    void tutorialHide();

    /// The video button and its overlay, by the cool-down and the videos at hand.
    void updateAvailability();

    // What tests and the layout read.
    UB_Value_ValueIcon* getButtonSpinn() const { return _buttonSpinn; }
    UB_Value_ValueIcon* getButtonSpinn3() const { return _buttonSpinn3; }
    /// Null while the ads feature is off.
    UB_ValueIcon_Icon* getButtonVideo() const { return _buttonVideo; }
    UB_Circle* getButtonMap() const { return _buttonMap; }
    Spine_MagicBoxEffects* getJackpotEffects() const { return _jackpotEffects; }
    const std::vector<engine::RefPtr<engine::Label>>& getJackpotLabels() const { return _jackpotLabels; }
    engine::Sprite* getFlyingToken() const { return _flyingToken; }
    /// Null until the tutorial needs them; the hand again once it has gone.
    Spine_Tutorial_Active_Jewel* getTutorialHand() const { return _tutorialHandBox; }
    TutorialBubble* getTutorialBubbleBox() const { return _tutorialBubbleBox; }
    int getSpinCount() const { return _spinCount; }

protected:
    void initGUI() override;

private:
    // The build.
    void addBackground();
    void addButtons();
    void placeButtons();
    void addChanceLabels();
    void addVideoButton();
    void equaliseButtonWidths();
    void placeVideoButton();
    void addFigures();
    void initJackpotArt();
    void addTokenFlight();
    void addTouchListener();
    void playIdles();

    // Paying and what follows.
    void payAndOpen(int tokens);
    void disableTokenButton();
    void onAnimationCompletedWren();
    void onAnimationCompletedMechanism();
    bool isTokenVideo() const;
    bool isBubbleShown() const;
    void returnToMap();

    engine::RefPtr<UB_Value_ValueIcon> _buttonSpinn;
    engine::RefPtr<UB_Value_ValueIcon> _buttonSpinn3;
    engine::RefPtr<UB_ValueIcon_Icon> _buttonVideo;
    engine::RefPtr<UB_Circle> _buttonMap;

    engine::RefPtr<Spine_Magic_Box> _wren;
    engine::RefPtr<Spine_MagicBoxMechanism> _mechanism;
    engine::RefPtr<engine::Sprite> _shadow;
    engine::RefPtr<Spine_Win_Events> _jackpotBanner;
    engine::RefPtr<Spine_MagicBoxEffects> _jackpotEffects;
    std::vector<engine::RefPtr<engine::Label>> _jackpotLabels;

    engine::Vec2 _tokenFlightFrom;
    engine::Vec2 _tokenFlightTo;
    engine::RefPtr<engine::Sprite> _flyingToken;

    engine::RefPtr<Spine_Tutorial_Active_Jewel> _tutorialHandBox;
    engine::RefPtr<TutorialBubble> _tutorialBubbleBox;

    /// The tokens paid for the running opening, none before the first.
    int _spinCount = 0;
};

} // namespace game
