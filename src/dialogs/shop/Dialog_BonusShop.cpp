/*
 * Shows the configured offers of one booster on four reusable buttons and passes a pressed offer
 * to the menu delegate, which handles the purchase. initGUI only creates the buttons and the hint;
 * updateForItemType has to follow it, to fill them, size the dialog and place the column. In the
 * tutorial it also makes one offer free, shuts the others and schedules the pointing hand. The
 * scale for tall screens is chosen in the constructor and applied after each layout.
 */
#include "dialogs/shop/Dialog_BonusShop.h"

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/shop/UB_ShopBonus.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kOfferCount = 4;
constexpr float kButtonFontSize = 13.0f;
constexpr float kHintFontSize = 10.0f;
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGlow = C_NEW_UI_GLOW_OFFSET;
/// Below the hint, and the room kept for it under every offer.
constexpr float kOfferGap = 0.5f * kEdge;

/// Screens taller than this, for their width, get smaller offers.
constexpr float kTallScreenRatio = 2.16f;
constexpr float kTallScreenContentScale = 0.8f;

/// The hand comes once the dialog has begun to slide in.
constexpr float kTutorialHandDelay = 0.3f;
constexpr int kTutorialAmount = 1;

// Null means that the booster has no hint; the label then gets an empty text.
const char* hintFor(E_BONUS_TYPE type)
{
    switch (type) {
    case E_BONUS_TYPE::eSpawnPower: return "Tutorial.ID_TXT_TUT_JWL_08";
    case E_BONUS_TYPE::eHammer: return "Tutorial.ID_TXT_TUT_JWL_06";
    default: return nullptr;
    }
}

// Takes the item by value, so zeroing the costs leaves the configured offer at its price.
S_SHOP_BONUS_ITEM asFree(S_SHOP_BONUS_ITEM item)
{
    item.costSoft = 0;
    item.costHard = 0;
    item.costRare = 0;
    return item;
}

} // namespace

Dialog_BonusShop* Dialog_BonusShop::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_BonusShop>(menuDelegate, transitionDelegate);
}

Dialog_BonusShop::Dialog_BonusShop() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eBonusShop)
{
    const Size window = Director::getInstance()->getWinSize();
    // The width check prevents a division by zero. A window of 1000 by 2200 has a ratio of 2.2 and
    // gets the smaller offers; 1000 by 2000 gives 2.0 and keeps the scale as it is.
    if (window.width > 0.0f && window.height / window.width > kTallScreenRatio)
        _contentScale = kTallScreenContentScale;
}

void Dialog_BonusShop::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    for (std::size_t i = 0; i < kOfferCount; ++i) {
        auto* button = UniversalButton::create<UB_ShopBonus*>(
            kButtonFontSize, std::bind_front(&Dialog_BonusShop::onButtonPressedItem, this));
        _menu->addChild(button);
        _buttons.emplace_back(button);
    }
    _hint = GameText::getLabelWithFont("x", kHintFontSize);
    _hint->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    _hint->setAnchorPoint(kAnchorCenter);
    addChild(_hint);
}

// Can be called again for another booster: the buttons are reused and the layout is worked out
// afresh. It indexes the buttons made by initGUI, so that must have run.
void Dialog_BonusShop::updateForItemType(E_BONUS_TYPE type, bool tutorial)
{
    // The tutorial's shop stays until its free offer is taken.
    _isClosingOutside = !tutorial;
    _isClosingInside = false;

    float rightPart = 0.0f;
    float leftPart = 0.0f;
    Size largest;
    UB_ShopBonus* target = nullptr;
    // Counts matching offers, not positions in the configuration: if the first and third items
    // match, they fill buttons 0 and 1.
    std::size_t next = 0;
    for (const S_SHOP_BONUS_ITEM& item : Data_GameConfig::getInstance()->getArrShopBonusItems()) {
        if (item.type != type)
            continue;
        UB_ShopBonus* button = _buttons[next];
        // An earlier tutorial call may have shut this button.
        button->setEnabled(true);
        if (tutorial && item.amount == kTutorialAmount) {
            button->updateWithItem(asFree(item));
            target = button;
        } else {
            button->updateWithItem(item);
            if (tutorial)
                button->setEnabled(false);
        }
        button->autoSize({C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
        rightPart = std::max(rightPart, button->getRightPartWidth());
        leftPart = std::max(leftPart, button->getLeftPartWidth());
        largest.width = std::max(largest.width, widthOf(button));
        largest.height = std::max(largest.height, heightOf(button));
        // Further matching offers are ignored, which also keeps the index within the buttons.
        if (++next == kOfferCount)
            break;
    }

    const char* hint = hintFor(type);
    // The hint wraps at the width of the widest offer, and gets its text before fitAndPlace
    // measures its height.
    _hint->setMaxLineWidth(largest.width);
    _hint->setString(hint ? GameText::getTranslation(hint) : "");

    fitAndPlace(largest, rightPart, leftPart);
    // Only after the layout, as the hand aims at the button's final place. There is no target
    // outside the tutorial, or when no offer has the tutorial amount.
    if (target)
        pointTutorialHandAt(target);
}

void Dialog_BonusShop::fitAndPlace(const Size& largestButton, float rightPart, float leftPart)
{
    const auto count = static_cast<float>(kOfferCount);
    // With an edge of 10, offers 40 high and a hint of 20, the height is 4 * 40 + 20 + 2 * 10 + 4
    // * 5 = 220.
    templateFitDialogSize({largestButton.width + kEdge + 2 * kGlow,
                           count * largestButton.height + heightOf(_hint) + 2 * kEdge + kOfferGap * count});
    templatePositionNode(_hint, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);

    Node* above = _hint;
    float gap = kOfferGap;
    for (UB_ShopBonus* button : _buttons) {
        // Equal widths for the left and right parts line the offers up with each other, whatever
        // their own texts need.
        button->setRightPartWidth(rightPart);
        button->setLeftPartWidth(leftPart);
        button->setContentSize(largestButton);
        button->setPosition(GlobalMethods::positionNextInColumn(above, button, gap));
        above = button;
        // Only the first offer keeps a distance, from the hint; the others follow without a gap.
        gap = 0.0f;
    }
    // Runs after the whole column is placed, so no button changes scale while the next one is
    // being placed against it.
    for (UB_ShopBonus* button : _buttons)
        button->setScale(_contentScale);
}

void Dialog_BonusShop::pointTutorialHandAt(UB_ShopBonus* target)
{
    // Where the offer will stand once the dialog has slid in, wherever the dialog waits now.
    const Vec2 slide = NodeAnimator::getOnScreenPos(this, _showSide) - getPosition();
    // The button's centre in world space, moved by the way the dialog still has to go. A dialog
    // waiting at x -300 and bound for 200 gives a slide of 500, so a button now at -250 is pointed
    // at on 250.
    const Vec2 at = target->getParent()->convertToWorldSpace(GlobalMethods::positionGetNodeCenter(target)) + slide;
    // The point is copied into the callback, while the delegate is looked up only when the hand is
    // due.
    auto showHand = [this, at] {
        if (_menuDelegate)
            _menuDelegate->onTutorialHandShow(at, E_TUTORIAL_HAND_TYPE::eUpright, /*moveToPosition=*/true);
    };
    runAction(Sequence::create(DelayTime::create(kTutorialHandDelay), CallFunc::create(showHand)));
}

// Charges nothing here; the button's item goes to the delegate as it is. A sender of another type
// or a missing delegate leaves just the click.
void Dialog_BonusShop::onButtonPressedItem(Ref* sender)
{
    GlobalMethods::soundButton();
    auto* button = dynamic_cast<UB_ShopBonus*>(sender);
    if (button && _menuDelegate)
        _menuDelegate->onButtonPressedBonusItemBuyBuy(button->bonusItem);
}

} // namespace game
