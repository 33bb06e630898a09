/*
 * Creates the button for a kind of shop entry and holds the layout that these entries share.
 * updateWithItem() copies the item and fills the children, then a subclass's autoSize() measures
 * them through sizeAroundDetails(), and updateUI() places them. The price is asked of the diamond
 * shop by item id, so it can be refreshed without the rest.
 */
#include "gui/buttons/shop/UB_Shop.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/shop/ShopStamp.h"
#include "gui/buttons/shop/UB_ShopBasket.h"
#include "gui/buttons/shop/UB_ShopHardCurrency.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShopFontSize = 13.0f;
/// The share of the font size that the name and the stamp get.
constexpr float kSmallPrint = 0.5f;

template <class Button>
UB_Shop* createEntry(const MenuCallback& callback)
{
    return UniversalButton::create<Button*>(kShopFontSize, callback);
}

} // namespace

UB_Shop* UB_Shop::createForType(E_SHOP_ITEM_TYPE type, const MenuCallback& callback)
{
    using enum E_SHOP_ITEM_TYPE;
    switch (type) {
    case eDiamondPack: return createEntry<UB_ShopHardCurrency>(callback);
    case eRetentionOffer: return createEntry<UB_ShopFreeRetention>(callback);
    case eWelcomeBasket: return createEntry<UB_ShopWelcomeBasket>(callback);
    case eHeroBasket: return createEntry<UB_ShopHeroBasket>(callback);
    case eLoyaltyBasket: return createEntry<UB_ShopLoyaltyBasket>(callback);
    case eDreamBasket: return createEntry<UB_ShopDreamBasket>(callback);
    case eMountainsBasket: return createEntry<UB_ShopMountainsBasket>(callback);
    case eDesertBasket: return createEntry<UB_ShopDesertBasket>(callback);
    case eSeaBasket: return createEntry<UB_ShopSeaBasket>(callback);
    case eCircusBasket: return createEntry<UB_ShopCircusBasket>(callback);
    case eClockworldBasket: return createEntry<UB_ShopClockworldBasket>(callback);
    case eScienceBasket: return createEntry<UB_ShopScienceBasket>(callback);
    // A new kind needs a case above, or its entry gets no button.
    default: return nullptr;
    }
}

void UB_Shop::initGUI()
{
    UB_Template_RedOrange::initGUI();
    stamp = ShopStamp::create(fontSize * kSmallPrint);
    addChild(stamp, kContentZOrder);
    priceLabel = addCenteredLabel(fontSize);
    itemSprite = addSprite();
    nameLabel = addCenteredLabel(fontSize * kSmallPrint);
}

void UB_Shop::updateWithItem(const S_SHOP_ITEM& item)
{
    // Copied first, because updatePrice() reads the id from the copy and updateUI() reads the icon
    // offsets.
    shopItem = item;
    if (item.backgroundGreen)
        setBackground_Green();
    else
        setBackground_Blue();
    stamp->setTextKey(item.stamp);
    itemSprite->setSpriteFrame(item.icon);
    setText(nameLabel, item.nameLocal, /*translate=*/true);
    updatePrice();
}

void UB_Shop::updatePrice()
{
    // UB_ShopFreeRetention writes its own text into priceLabel, which a store price would
    // overwrite.
    if (buttonType == E_SHOP_ITEM_TYPE::eRetentionOffer)
        return;
    priceLabel->setString(LogicManager::getInstance()->diamondShop->getLocalisedPriceForCurrencyPack(shopItem.itemId));
}

void UB_Shop::sizeAroundDetails(float extraWidth, float detailsHeight)
{
    // Uses the present sizes of the children, so the item must have been filled in before.
    const float total = widthOf(itemSprite) + widthOf(nameLabel) + widthOf(priceLabel) + extraWidth;
    setRightPartWidth(partAround(priceLabel));
    // The left part takes what the price leaves, so the two parts add up to the total: of 120 with
    // 40 on the right, it gets 80.
    setLeftPartWidth(total - getRightPartWidth());
    // The margins count two and a half times: a name of 8, details of 20 and a margin height of 4
    // give a height of 38.
    setContentSize({total, heightOf(nameLabel) + detailsHeight + 2.5f * margin.height});
}

void UB_Shop::updateUI()
{
    UB_Template_RedOrange::updateUI();
    placeAt(itemSprite, kAnchorBottomLeft, {shopItem.iconOffsetX, shopItem.iconOffsetY});
    placeAt(nameLabel, kAnchorTop, {width() / 2, height() - margin.height});
    placeAt(priceLabel, kAnchorRight, midHeightAt(width() - margin.width - C_NEW_UI_GLOW_OFFSET));
    // The stamp hangs on the right edge, so it has to move with each new width.
    stamp->placeOnButton(width());
}

} // namespace game
