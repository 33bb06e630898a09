/*
 * Shows an amount of currency and its icon below the item's name. Each updateWithItem() calls its
 * base first and then overwrites what differs, so a free offer ends up with its own icon and price
 * text.
 */
#include "gui/buttons/shop/UB_ShopHardCurrency.h"

#include "core/translators/EnumTranslators.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

void UB_ShopHardCurrency::updateWithItem(const S_SHOP_ITEM& item)
{
    UB_Shop::updateWithItem(item);
    currencyIcon->setSpriteFrame(EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard));
    amountLabel->setString(std::to_string(item.count));
}

void UB_ShopHardCurrency::initGUI()
{
    UB_Shop::initGUI();
    amountLabel = addLabel(fontSize);
    currencyIcon = addSprite();
}

void UB_ShopHardCurrency::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    sizeAroundDetails(/*extraWidth=*/0.0f, heightOf(amountLabel));
}

void UB_ShopHardCurrency::updateUI()
{
    UB_Shop::updateUI();
    // Shifts the amount left to make room for the icon, so the pair sits about centred below the
    // name. With the name at 100, an icon of 20, a label of 30 and a margin of 4, the label spans
    // 73 to 103 and the icon starts at 105.
    const float amountX = nameLabel->getPositionX() - (widthOf(currencyIcon) + margin.width) / 2;
    placeAt(amountLabel, kAnchorBottom, {amountX, margin.height});
    placeAt(currencyIcon, kAnchorBottomLeft, {amountX + (widthOf(amountLabel) + margin.width) / 2, margin.height});
}

void UB_ShopFreeRetention::updateWithItem(const S_SHOP_ITEM& item)
{
    UB_ShopHardCurrency::updateWithItem(item);
    currencyIcon->setSpriteFrame(EnumTranslators::E_CURRENCY_TYPE_ToIcon(retentionOffer.rewardType));
    setText(priceLabel, "HardShop.ID_TXT_SHOP_BUNDLE_FREE_GET_IT", /*translate=*/true);
}

} // namespace game
