#include "dialogs/social/DialogSocial_Mailbox.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "gui/NodeLayout.h"
#include "gui/social/CellMailItem.h"
#include "rules/LogicManager.h"
#include "rules/social/Logic_Mailbox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "Mail.ID_TXT_POP_HEAD_MAILBOX";

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionWidth = C_DIALOG_DEFAULT_WIDTH - 2 * kEdge;
constexpr float kRowHeight = 75.0f;
/// The dialog takes at most this share of the window's height.
constexpr float kWindowShare = 0.65f;

// Taking a row out: it slides off sideways, and the rows below it move up one row.
constexpr float kSlideOutSeconds = 0.25f;
constexpr float kMoveUpSeconds = 0.35f;
/// Where a row slides to, in row widths, measured to its centre.
constexpr float kLeftOfTheList = -0.5f;
constexpr float kRightOfTheList = 1.5f;

Logic_Mailbox& mailbox()
{
    return *LogicManager::getInstance()->mailbox;
}

bool leavesTheList(E_MAIL_CLAIM claim)
{
    return claim == E_MAIL_CLAIM::eProcessed || claim == E_MAIL_CLAIM::eGone;
}

} // namespace

DialogSocial_Mailbox* DialogSocial_Mailbox::create(IMenuNodeDelegate* menuDelegate,
                                                   ITransitionDelegate* transitionDelegate)
{
    return makeDialog<DialogSocial_Mailbox>(menuDelegate, transitionDelegate);
}

// Building.

void DialogSocial_Mailbox::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    _caption->setMaxLineWidth(kCaptionWidth);
    addList(fitDialog());
    placeAll();
}

float DialogSocial_Mailbox::fitDialog()
{
    const float captionBlock = heightOf(_caption.get()) + 2 * kIn;
    const float window = Director::getInstance()->getWinSize().height;
    _visibleRows = std::max(0, static_cast<int>(std::trunc((window * kWindowShare - captionBlock) / kRowHeight)));
    const float listHeight = static_cast<float>(_visibleRows) * kRowHeight;
    templateFitDialogSize({C_DIALOG_DEFAULT_WIDTH, captionBlock + listHeight});
    // On tall screens the caption stands an edge lower than its inset: the frame grows by as much, so that the rows
    // stay inside it.
    templatePositionNode(_caption.get(), E_CORNER::eMiddleTop, kIn);
    const float room = _caption->getBoundingBox().minY() - kIn - getTouchRect().minY();
    if (room < listHeight)
        templateFitDialogSize({C_DIALOG_DEFAULT_WIDTH, captionBlock + 2 * listHeight - room});
    return listHeight;
}

void DialogSocial_Mailbox::addList(float listHeight)
{
    _list = FramedList::addTo(this, this, this, getTouchRect().size.width, listHeight);
    _cellSize = {widthOf(_list.table.get()), kRowHeight};
}

void DialogSocial_Mailbox::placeAll()
{
    templatePositionNode(_caption.get(), E_CORNER::eMiddleTop, kIn);
    _list.placeBelow(_caption.get(), kIn);
    // The rows put their buttons into the dialog's menu, which must scroll and clip with them.
    _menu->removeFromParent();
    _list.table->addChild(_menu, C_GAME_ZORDER_OVERLAY);
}

// Showing and hiding.

void DialogSocial_Mailbox::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    _messages = mailbox().getMessages();
    // A removal still running when the dialog comes back is dropped, and the rows are laid out afresh.
    for (DT_Cell* cell : _list.table->getVisibleCells())
        cell->stopAllActions();
    if (!_list.table->touchEnabled) {
        _list.table->touchEnabled = true;
        _list.table->scheduleUpdate();
    }
    _pendingMoves = 0;
    _removing = false;
    _list.table->reloadData(startIndex());
    _subscription.listen();
}

/// The row that was on top, but low enough to leave a screen's half of rows below it.
long DialogSocial_Mailbox::startIndex() const
{
    const long bound =
        static_cast<long>(_messages.size()) - 1 - static_cast<long>(std::ceil(static_cast<float>(_visibleRows) / 2));
    return bound >= 0 && bound < _firstVisibleIndex ? bound : _firstVisibleIndex;
}

void DialogSocial_Mailbox::onBeforeHide(Node* node)
{
    MenuNode::onBeforeHide(node);
    _subscription.reset();
    if (_awaitedClaim)
        mailbox().dropClaim(*std::exchange(_awaitedClaim, std::nullopt));
    const auto& visible = _list.table->getVisibleCells();
    const auto top = std::ranges::min_element(visible, {}, [](const DT_Cell* cell) { return cell->getIndex(); });
    _firstVisibleIndex = top == visible.end() ? 0 : (*top)->getIndex();
}

// The rows.

long DialogSocial_Mailbox::dynamicTablenumberOfCells(DynamicTable*)
{
    return static_cast<long>(_messages.size());
}

Size DialogSocial_Mailbox::dynamicTableCellSizeForTable(DynamicTable*)
{
    return _cellSize;
}

DT_Cell* DialogSocial_Mailbox::dynamicTableCellAtIndex(DynamicTable* table, long index)
{
    auto* cell = dynamic_cast<CellMailItem*>(table->dequeueCell());
    if (!cell)
        cell = CellMailItem::create(_cellSize, _menu, std::bind_front(&DialogSocial_Mailbox::onCellAction, this),
                                    std::bind_front(&DialogSocial_Mailbox::onCellDelete, this));
    cell->updateWithMessage(_messages.at(static_cast<std::size_t>(index)));
    return cell;
}

void DialogSocial_Mailbox::onCellAction(CellMailItem* cell, long index)
{
    if (index < 0 || index >= static_cast<long>(_messages.size()))
        return;
    const S_NETWORK_MESSAGE message = _messages[static_cast<std::size_t>(index)];
    const E_MAIL_CLAIM claim = mailbox().claimMessage(message);
    if (claim != E_MAIL_CLAIM::eAwaiting) {
        settleRow(cell, message, claim);
        return;
    }
    _awaitedClaim = message;
    freezeInput();
}

void DialogSocial_Mailbox::onMailClaimAnswered(Notification* event)
{
    const MailClaimAnswer answer = Notification_onMailClaimAnswered::read(event);
    const S_NETWORK_MESSAGE answered{.senderId = answer.senderId, .messageId = answer.messageId, .type = answer.type};
    if (_awaitedClaim != answered)
        return;
    _awaitedClaim.reset();
    CellMailItem* cell = findRow(answered);
    if (!cell || !leavesTheList(answer.claim)) {
        restoreInput();
        return;
    }
    settleRow(cell, answered, answer.claim);
}

// A row whose message has gone from the inbox meanwhile, claimed on another device, leaves without a reward.
void DialogSocial_Mailbox::settleRow(CellMailItem* cell, const S_NETWORK_MESSAGE& message, E_MAIL_CLAIM claim)
{
    if (!leavesTheList(claim))
        return;
    cellRemove(cell, /*toLeft=*/false);
    const std::vector<S_MAGIC_BOX_REWARD> rewards = mailbox().getArrRewardsForMessage(message);
    if (claim == E_MAIL_CLAIM::eProcessed && !rewards.empty() && _menuDelegate)
        _menuDelegate->showRewardScreen(rewards, /*videoAllowed=*/false, /*dreamPrize=*/false);
}

CellMailItem* DialogSocial_Mailbox::findRow(const S_NETWORK_MESSAGE& message) const
{
    for (DT_Cell* cell : _list.table->getVisibleCells()) {
        const auto index = static_cast<std::size_t>(cell->getIndex());
        if (index < _messages.size() && _messages[index] == message)
            return dynamic_cast<CellMailItem*>(cell);
    }
    return nullptr;
}

void DialogSocial_Mailbox::onCellDelete(CellMailItem* cell, long)
{
    cellRemove(cell, /*toLeft=*/true);
}

// Taking a row out.

void DialogSocial_Mailbox::cellRemove(CellMailItem* cell, bool toLeft)
{
    _removing = true;
    freezeInput();
    const float restX = cell->getPositionX();
    const float targetX = (toLeft ? kLeftOfTheList : kRightOfTheList) * _cellSize.width;
    cell->stopAllActions();
    cell->runAction(Sequence::create(
        Ease::out(Curve::eExponential, MoveTo::create(kSlideOutSeconds, {targetX, cell->getPositionY()})),
        CallFunc::create([this, cell, restX] { refillAfter(cell, restX); })));
}

void DialogSocial_Mailbox::refillAfter(CellMailItem* removed, float restX)
{
    const long removedIndex = removed->getIndex();
    const long count = static_cast<long>(_messages.size());

    DT_Cell* bottom = nullptr;
    std::vector<RefPtr<DT_Cell>> below;
    for (DT_Cell* cell : _list.table->getVisibleCells()) {
        if (!bottom || cell->getIndex() > bottom->getIndex())
            bottom = cell;
        if (cell->getIndex() > removedIndex)
            below.emplace_back(cell);
    }

    const auto erase = [&] {
        if (removedIndex >= 0 && removedIndex < count)
            _messages.erase(_messages.begin() + removedIndex);
    };
    if (bottom && bottom->getIndex() < count - 1) {
        // More messages wait below the screen: the freed row comes back under the bottom one with the next of them.
        const long next = bottom->getIndex() + 1;
        removed->setPosition(Vec2{restX, bottom->getPositionY() - _cellSize.height});
        removed->setIndex(next);
        removed->setVirtualPosition(bottom->getVirtualPosition() + removed->getStep());
        removed->updateWithMessage(_messages[static_cast<std::size_t>(next)]);
        below.emplace_back(removed);
        erase();
    } else {
        erase();
        _list.table->removeCell(removed);
    }

    _removing = !below.empty();
    for (DT_Cell* cell : below)
        moveUpOneRow(cell);
    if (below.empty())
        restoreInput();
}

/// The row's length is the table's step from one row to the next.
void DialogSocial_Mailbox::moveUpOneRow(DT_Cell* cell)
{
    ++_pendingMoves;
    cell->setVirtualPosition(cell->getVirtualPosition() - cell->getStep());
    cell->setIndex(cell->getIndex() - 1);
    cell->stopAllActions();
    cell->runAction(
        Sequence::create(Ease::out(Curve::eExponential, MoveBy::create(kMoveUpSeconds, {0.0f, _cellSize.height})),
                         CallFunc::create([this] { onCellRemovedOneFinished(); })));
}

void DialogSocial_Mailbox::onCellRemovedOneFinished()
{
    if (--_pendingMoves > 0)
        return;
    _pendingMoves = 0;
    restoreInput();
}

void DialogSocial_Mailbox::freezeInput()
{
    _list.table->touchEnabled = false;
    _list.table->unscheduleUpdate();
    _menu->setEnabled(false);
}

void DialogSocial_Mailbox::restoreInput()
{
    _removing = false;
    _list.table->touchEnabled = true;
    _list.table->scheduleUpdate();
    // A dialog covered meanwhile, by the reward screen for one, gets its input back when it shows again.
    _menu->setEnabled(getIsActive());
    _list.table->updateCurrentView();
}

} // namespace game
