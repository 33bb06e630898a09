#pragma once

#include "core/enums/EconomyEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <vector>

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class UB_ShopBonus;

/// The booster shop of a level: four offers of one booster for currency. The level screen pays; in the booster
/// tutorial the one-piece offer is free and the rest are shut.
class Dialog_BonusShop : public Dialog_BasicPopupDuv {
public:
    static Dialog_BonusShop* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_BonusShop();

    /// Fills the offers of one booster before a show.
    void updateForItemType(E_BONUS_TYPE type, bool tutorial);

    // Its parts, for tests.
    const std::vector<engine::RefPtr<UB_ShopBonus>>& getItemButtons() const { return _buttons; }
    engine::Label* getHint() const { return _hint; }

protected:
    void initGUI(bool scroll) override;

private:
    void onButtonPressedItem(engine::Ref* sender);
    void fitAndPlace(const engine::Size& largestButton, float rightPart, float leftPart);
    void pointTutorialHandAt(UB_ShopBonus* target);

    std::vector<engine::RefPtr<UB_ShopBonus>> _buttons;
    engine::RefPtr<engine::Label> _hint;
};

} // namespace game
