/*
 * Shows a booster offer as an amount with its icon on the left and a price with its icon on the
 * right. updateWithItem() changes texts, icons and stamp without measuring them, so the size is
 * only right after autoSize(). updateUI() works from the part widths stored there.
 */
#include "gui/buttons/shop/UB_ShopBonus.h"

#include "core/translators/EnumTranslators.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/shop/ShopStamp.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStampFontSize = 7.0f;
constexpr int kNoDiscount = 0;
constexpr int kPopular = 1;

struct Price {
    E_CURRENCY_TYPE currency = E_CURRENCY_TYPE::eNil;
    int amount = 0;
};

// Takes the first cost that is not zero, in the order soft, hard, rare: costs of 0, 5 and 2 give 5
// hard, and the rare cost is not shown. With no cost the amount stays 0, which the button shows as
// free.
Price firstPriceOf(const S_SHOP_BONUS_ITEM& item)
{
    using enum E_CURRENCY_TYPE;
    for (const Price& price : {Price{eSoft, item.costSoft}, Price{eHard, item.costHard}, Price{eRare, item.costRare}}) {
        if (price.amount != 0)
            return price;
    }
    return {};
}

} // namespace

void UB_ShopBonus::updateWithItem(const S_SHOP_BONUS_ITEM& item)
{
    const Price price = firstPriceOf(item);
    setValueLeft(std::to_string(item.amount), /*translate=*/false);
    setIcons(EnumTranslators::E_BONUS_TYPE_SpriteInMenu(item.type),
             EnumTranslators::E_CURRENCY_TYPE_ToIcon(price.currency));
    if (price.amount != 0)
        setValueRight(std::to_string(price.amount), /*translate=*/false);
    else
        setValueRight("Various.ID_TXT_FREE", /*translate=*/true);
    showStamp(item.discount);
    bonusItem = item;
}

void UB_ShopBonus::showStamp(int discount)
{
    if (discount == kNoDiscount) {
        stamp->setTextKey("");
    } else if (discount == kPopular) {
        stamp->setTextKey("HardShop.ID_TXT_SHOP_STAMP_POPULAR");
    } else {
        // Every value other than 0 and 1 ends here, so a discount of 20 gets the value stamp.
        stamp->setTextKey("HardShop.ID_TXT_SHOP_STAMP_VALUE");
        setBackground_Green();
    }
}

void UB_ShopBonus::initGUI()
{
    UB_ValueIcon_ValueIcon::initGUI();
    stamp = ShopStamp::create(kStampFontSize);
    addChild(stamp, kAboveContentZOrder);
}

void UB_ShopBonus::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    const float edges = 2 * (margin.width + C_NEW_UI_GLOW_OFFSET);
    // A hidden stamp keeps its width, so room for it is counted even when none shows.
    const float besideTexts = widthOf(leftIcon) + widthOf(rightIcon) + widthOf(stamp) + edges;
    sizeToParts(partAround(leftLabel), partAround(rightLabel), contentHeight(), {besideTexts, 0.0f});
}

void UB_ShopBonus::updateUI()
{
    UB_ValueIcon_ValueIcon::updateUI();
    placeAt(leftLabel, kAnchorCenter, midHeightAt(getLeftPartWidth() / 2 + margin.width));
    // The icon starts where the label's part ends: with a left part of 60 and a margin of 5, the
    // label is centred at 35 and the icon begins at 65.
    placeAt(leftIcon, kAnchorLeft, midHeightAt(getLeftPartWidth() + margin.width));
    placeAt(rightIcon, kAnchorRight, midHeightAt(width() - 2 * margin.width));
    // Starts from the icon's right edge, so the icon is placed first. An edge at 190, an icon of
    // 20 and a right part of 40 put the label's centre at 150.
    rightLabel->setPosition(midHeightAt(rightIcon->getPositionX() - widthOf(rightIcon) - getRightPartWidth() / 2));
    stamp->placeOnButton(width());
}

} // namespace game
