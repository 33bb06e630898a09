#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// The first time the player runs out of lives the companion gives a full set, once. However the dialog is closed,
/// the gift is made, and from then on a lack of lives opens the refill dialog instead.
class Dialog_FirstLostAllLives : public Dialog_BasicPopupDuv {
public:
    static Dialog_FirstLostAllLives* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_FirstLostAllLives();

    /// Gives the gift when the dialog really closes.
    void onBeforeHide(engine::Node* node) override;

    int getGift() const { return _gift; }
    engine::Label* getBody() const { return _body; }

protected:
    void initGUI(bool scroll) override;

private:
    void addGiftRow();
    void placeContent();
    /// In the dialog's space.
    float lowestOfGiftRow() const;
    void giveGift();

    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<engine::Node> _giftRow;
    const int _gift;
};

} // namespace game
