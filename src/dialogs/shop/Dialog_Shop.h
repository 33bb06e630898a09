#pragma once

#include "data/config/ShopConfig.h"
#include "gui/popups/Dialog_ScrollingList.h"

#include <map>
#include <vector>

namespace game {

class AdvancedLabel;
class UB_Shop;

/// The diamond shop: one scrolling column of the shop variant's packs, the baskets whose offer period runs and the
/// retention offers ready to claim. A pack is bought through the store; a basket or an offer opens its own dialog.
/// Until the store has delivered its prices the list waits behind the connecting overlay, and the store is asked
/// again twice before the scene reports the failure. A drag scrolls the list and a tap buys, one finger at a time.
class Dialog_Shop : public Dialog_ScrollingList {
public:
    static Dialog_Shop* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_Shop();

    // The filler: 0 hides the line on the diamonds that are missing.
    void updateInfoMessage(int missingDiamonds);
    void showLackOfDiamonds(int missingDiamonds);

    // The list.
    void createOrUpdateButtons();
    void addAndUpdateButton(const S_SHOP_ITEM& item, const S_CFG_RETENTION_OFFER& offer);
    static bool isShopItemAvailable(E_SHOP_ITEM_TYPE type);
    void updatePositionsAndSizes();
    /// The sender is the UB_Shop.
    void onButtonPressedShopItem(engine::Ref* sender);

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    bool updateShopping(bool busy) override;
    void update(float deltaSeconds) override;

    // The store's answers.
    void onStoreItemsUpdated(Notification* event) override;
    void onStoreItemsUpdateFailed(Notification* event) override;

    // What tests read.
    const std::vector<engine::RefPtr<UB_Shop>>& getButtons() const { return _buttons; }
    AdvancedLabel* getInfoLine() const { return _infoLine; }
    ScrollZoomLayer* getScrollLayer() const { return _scrollLayer; }
    int getStoreRetries() const { return _storeRetries; }

protected:
    void initGUI(bool scroll) override;

private:
    void showList();

    /// The entry of every retention offer; the offer fills its name and count.
    S_SHOP_ITEM _retentionItem;
    /// In display order.
    std::vector<engine::RefPtr<UB_Shop>> _buttons;
    /// Spare buttons, drawn from before a new one is made.
    std::map<E_SHOP_ITEM_TYPE, std::vector<engine::RefPtr<UB_Shop>>> _pool;
    engine::RefPtr<AdvancedLabel> _infoLine;
    int _storeRetries = 0;
};

} // namespace game
