#pragma once

#include "data/config/ShopConfig.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"

namespace game {

class ShopStamp;

/// An offer of the booster shop: how many boosters, at what price, and perhaps a stamp.
class UB_ShopBonus : public UB_ValueIcon_ValueIcon {
public:
    /// autoSize() follows.
    void updateWithItem(const S_SHOP_BONUS_ITEM& item);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<ShopStamp> stamp;
    S_SHOP_BONUS_ITEM bonusItem;

private:
    void showStamp(int discount);
};

} // namespace game
