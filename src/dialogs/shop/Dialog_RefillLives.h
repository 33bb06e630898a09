#pragma once

#include "core/enums/SceneEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <vector>

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class UB_Value;
class UB_ValueIcon_Icon;
class UB_ValueIcon_ValueIcon;

/// Three ways to more lives: a full refill for diamonds once none is left, a few for a video, and asking friends. An
/// offer that cannot be taken now stays in place under an overlay that says why or for how long. Opened because a
/// level could not start, it steps aside as soon as a life is there to play with.
class Dialog_RefillLives : public Dialog_BasicPopupDuv {
public:
    static Dialog_RefillLives* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_RefillLives();

    /// Sets the heading for the occasion; called before the dialog shows.
    void updateWithType(E_REFILL_TYPE type);
    /// Weighs every offer again and lays the dialog out for the lives the player has.
    void updateAvailability(bool animated);

    // The offers.
    void onButtonPressedVideo(engine::Ref* sender);
    void onButtonPressedCurrenct(engine::Ref* sender);
    void onButtonPressedFriend(engine::Ref* sender);

    /// While the overlay shows, a tap outside does not close the dialog.
    void showConnecting(bool show, bool animated) override;
    void onBeforeShow(engine::Node* node) override;
    void onBeforeHide(engine::Node* node) override;

    // What changes the offers while the dialog is up.
    void onADsChangeAvailability(Notification* event) override;
    void onUserStateLivesChanged(Notification* event) override;
    void onTimeButtonChanged(Notification* event) override;
    void onLoggedIn(Notification* event) override;
    void onLoggedOut(Notification* event) override;
    void onADsDid_StartSucceeded(Notification* event) override;
    void onADsDid_Close(Notification* event) override;
    void onADsDid_EndSucceeded(Notification* event) override;
    void onADsDid_EndFailed(Notification* event) override;

    E_REFILL_TYPE getRefillType() const { return _refillType; }
    engine::Label* getCaption() const { return _caption; }
    engine::Label* getFullLivesLabel() const { return _fullLivesLabel; }
    engine::Label* getFriendsLabel() const { return _friendsLabel; }
    /// Null without the ads feature.
    UB_ValueIcon_Icon* getVideoButton() const { return _videoButton; }
    UB_ValueIcon_ValueIcon* getCurrencyButton() const { return _currencyButton; }
    /// Null for a player who was not signed in when the dialog was built.
    UB_Value* getFriendButton() const { return _friendButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addVideoButton();
    void addCurrencyButton();
    void addFriendsRow();
    void alignOfferButtons();
    std::vector<engine::Node*> columnNodes() const;
    /// Fits the dialog to the column of offers, which ends with `lowest`.
    void fitColumn(float height, const engine::Node* lowest);
    void showOffers(bool full);
    void placeOffers();
    void grantLives(int count);
    /// For a video of this dialog that the player is watching.
    bool isOurVideo() const;

    engine::RefPtr<engine::Label> _fullLivesLabel;
    engine::RefPtr<engine::Label> _friendsLabel;
    engine::RefPtr<UB_ValueIcon_Icon> _videoButton;
    engine::RefPtr<UB_ValueIcon_ValueIcon> _currencyButton;
    engine::RefPtr<UB_Value> _friendButton;
    E_REFILL_TYPE _refillType = E_REFILL_TYPE::eNil;
};

} // namespace game
