#pragma once

#include "data/config/Rewards.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <string>
#include <vector>

namespace engine {
class Action;
class Label;
class Ref;
class Scale9Sprite;
class Sprite;
class Touch;
} // namespace engine

namespace game {

class Spine_Win_Events;
class UB_ValueIcon_Icon;
enum class E_SOUND_TYPE : int;

/// Presents rewards that the player has just been given: one at a time, each spun in with its name and amount and
/// sent away by a tap, then all of them together in rows of three. The overview may offer a video that gives every
/// reward once more. Apart from that second gift the screen grants nothing.
class Dialog_RewardScreen : public Dialog_BasicPopupDuv {
public:
    static Dialog_RewardScreen* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_RewardScreen();

    /// Called before the screen shows. Without any reward it goes straight to an empty overview.
    void updateWithRewards(const std::vector<S_MAGIC_BOX_REWARD>& rewards, bool videoAllowed, bool dreamPrize);

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    /// A tap brings the next reward, or closes the overview.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonPressedVideo(engine::Ref* sender);

    // The doubling video.
    void onADsChangeAvailability(Notification* event) override;
    void onADsDid_StartSucceeded(Notification*) override {}
    void onADsDid_Close(Notification* event) override;
    void onADsDid_EndSucceeded(Notification* event) override;
    void onADsDid_EndFailed(Notification* event) override;

    // What is on the screen.
    const std::vector<S_MAGIC_BOX_REWARD>& getRewards() const { return _rewards; }
    int getCurrentIndex() const { return _index; }
    bool isBusy() const { return _busy; }
    bool isOverviewShown() const { return _overviewShown; }
    bool isVideoAllowed() const { return _videoAllowed; }
    bool isDreamPrize() const { return _dreamPrize; }
    engine::Label* getCaption() const { return _caption; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getAmountLabel() const { return _amountLabel; }
    engine::Sprite* getItemPicture() const { return _itemPicture; }
    /// What stands for the current reward once it has landed; null before.
    engine::Node* getItemDisplay() const { return _itemDisplay; }
    const std::vector<engine::RefPtr<engine::Node>>& getOverviewCells() const { return _overviewCells; }
    /// Null while none is offered.
    UB_ValueIcon_Icon* getVideoButton() const { return _videoButton; }
    Spine_Win_Events* getBanner() const { return _banner; }

    // What each kind of reward looks like.
    /// The picture that spins in.
    static std::string getBlurredBaseForType(E_MAGIC_BOX_REWARD type);
    /// Translated; empty for a kind without a name.
    static std::string getItemName(E_MAGIC_BOX_REWARD type);

protected:
    void initGUI(bool scroll) override;

private:
    // One reward after the other.
    void showCurrentReward();
    void animateName(const std::string& name);
    void animateAmout(const std::string& amount);
    void animateItem(int effectKind, float angle);
    void onShowRewardFinished();
    void hideCurrentReward();
    void onHideRewardFinished();

    // All of them.
    void showFullOverview();
    engine::Node* addOverviewCell(const S_MAGIC_BOX_REWARD& reward, float scale);
    void addVideoButton();
    /// The banner and the offer of a video, which depend on the filler.
    void checkOptionalGUI();

    static engine::Action* getSoundAnim(E_SOUND_TYPE sound, float seconds, float pitch);
    engine::Sprite* createJewelSprite(int jewelId) const;
    void removeVideoButton();
    void showVideoButton(bool show);
    void cleanUpEverything(bool keepOffers = false);

    std::vector<S_MAGIC_BOX_REWARD> _rewards;
    int _index = 0;
    bool _videoAllowed = false;
    bool _dreamPrize = false;
    bool _busy = false;
    bool _overviewShown = false;
    float _pitch = 1.0f;

    // Taken when the screen is built.
    engine::Size _size;
    engine::Vec2 _center;
    engine::Vec2 _ribbonRest;
    engine::Vec2 _counterRest;
    float _ribbonBaseWidth = 0.0f;
    float _counterBaseWidth = 0.0f;

    engine::RefPtr<engine::Sprite> _background;
    engine::RefPtr<engine::Sprite> _itemPicture;
    engine::RefPtr<engine::Scale9Sprite> _ribbon;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<engine::Scale9Sprite> _counter;
    engine::RefPtr<engine::Label> _amountLabel;
    engine::RefPtr<Spine_MagicBoxEffects> _effect;
    engine::RefPtr<Spine_ReriravEffects> _glow;
    engine::RefPtr<engine::Sprite> _jewelSprite;
    engine::RefPtr<engine::Node> _itemDisplay;
    engine::RefPtr<Spine_Win_Events> _banner;
    engine::RefPtr<UB_ValueIcon_Icon> _videoButton;
    std::vector<engine::RefPtr<engine::Node>> _overviewCells;
};

} // namespace game
