/*
 * Fills a scrolling popup with one button per world and passes the chosen world to the menu
 * delegate. The layout steps feed each other: the buttons must exist before they get a common
 * size, that size decides the height of the dialog and of the list, and the buttons are placed
 * last, from the top of the list's virtual area. `_itemSize` carries the common size between the
 * steps and is already scaled down when equalizeButtons() returns.
 */
#include "dialogs/worlds/Dialog_WorldsTransfer.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_WorldTransfer.h"
#include "gui/scrolling/ScrollZoomLayer.h"

#include <algorithm>

namespace game {

using namespace engine;
using World = E_LEVEL_WORLD_TYPE;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_CHANGE_WORLD";
constexpr float kItemFontSize = 13.0f;
constexpr Size kItemMargin{C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET};

/// The main world first, then the parallel worlds in their order.
constexpr World kWorlds[] = {World::eMap, World::eForest, World::eMountains, World::eDesert,
                             World::eSea, World::eCircus, World::eClockwork, World::eScience};
// Taken from the array, so a world added there also lengthens the list.
constexpr float kItemCount = static_cast<float>(std::size(kWorlds));

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
/// The items keep this far from the window's sides.
constexpr float kWindowSideRoom = 4 * kEdge;
constexpr float kMaxWindowShare = 0.7f;

} // namespace

Dialog_WorldsTransfer* Dialog_WorldsTransfer::create(IMenuNodeDelegate* menuDelegate,
                                                     ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_WorldsTransfer>(menuDelegate, transitionDelegate);
}

void Dialog_WorldsTransfer::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/true);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addButtons();
    setUpScrollingList();
    const float scale = equalizeButtons();
    fitDialog();
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    placeList();
    placeButtons(scale);
}

void Dialog_WorldsTransfer::addButtons()
{
    for (const World world : kWorlds) {
        auto* button = UniversalButton::create<UB_WorldTransfer*>(
            kItemFontSize, std::bind_front(&Dialog_WorldsTransfer::onButtonPressedItem, this));
        // The world is set before autoSize(), so that the size is measured after whatever the
        // update changes in the button.
        button->updateWithWorldType(world);
        button->autoSize(kItemMargin);
        _scrollMenu->addChild(button);
        _buttons.push_back(button);
    }
}

// Width and height are maximised separately and may come from different buttons: 200x50 and 180x60
// give 200x60. The buttons keep this unscaled content size; a needed reduction goes into
// `_itemSize` and the returned scale, which placeButtons() must apply.
float Dialog_WorldsTransfer::equalizeButtons()
{
    for (const UB_WorldTransfer* button : _buttons)
        _itemSize = {std::max(_itemSize.width, widthOf(button)), std::max(_itemSize.height, heightOf(button))};
    for (UB_WorldTransfer* button : _buttons)
        button->setContentSize(_itemSize);

    // Must be read before fitDialog() changes the dialog's size, or the items would be measured
    // against the fitted dialog.
    const float window = getContentSize().width;
    if (_itemSize.width <= window - kWindowSideRoom)
        return 1.0f;
    // If the window were 400 wide and the side room 40, items 480 wide would get the scale 0.75
    // and end 360 wide.
    const float scale = (window - kWindowSideRoom) / _itemSize.width;
    _itemSize = _itemSize * scale;
    return scale;
}

void Dialog_WorldsTransfer::fitDialog()
{
    // Each item counts with one gap. A list too tall for the cap, 700 in a window 1000 high, does
    // not enlarge the dialog further; the rest is reached by scrolling.
    const float listHeight = kItemCount * (_itemSize.height + kIn);
    const float height =
        std::min(listHeight + heightOf(_caption) + 2 * kEdge, kMaxWindowShare * getContentSize().height);
    templateFitDialogSize({_itemSize.width + kEdge + 2 * C_NEW_UI_GLOW_OFFSET, height});
}

void Dialog_WorldsTransfer::placeList()
{
    const float captionBottom = _caption->getPositionY() - heightOf(_caption) / 2;
    // Passes the full height of the list, not the capped height of the dialog.
    fitListBelow(captionBottom, 2 * kEdge, kItemCount * (_itemSize.height + kIn));
}

void Dialog_WorldsTransfer::placeButtons(float scale)
{
    const Node* previous = nullptr;
    for (UB_WorldTransfer* button : _buttons) {
        button->setScale(scale);
        // Each button is placed from the one before it, and the first from the top of the virtual
        // area, so the loop has to follow the list's order and run after placeList().
        if (previous)
            button->setPosition(GlobalMethods::positionNextInColumn(previous, button, /*gap=*/0.0f));
        else
            button->setPosition({_itemSize.width / 2 + kIn + C_NEW_UI_GLOW_OFFSET,
                                 _scrollLayer->getVirtualSize().height - heightOf(button) / 2});
        previous = button;
    }
}

void Dialog_WorldsTransfer::onButtonPressedItem(Ref* sender)
{
    GlobalMethods::soundButton();
    const auto* item = dynamic_cast<UB_WorldTransfer*>(sender);
    // With another kind of sender or no delegate, no world is opened, but the dialog still closes.
    if (item && _menuDelegate)
        _menuDelegate->openParallelWord(item->worldType);
    closeDialog();
}

void Dialog_WorldsTransfer::onAfterHide(Node* node)
{
    Dialog_BasicPopupDuv::onAfterHide(node);
    _scrollMenu->setVisible(true);
}

} // namespace game
