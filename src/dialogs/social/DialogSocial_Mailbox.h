#pragma once

#include "data/profile/ProfileRecords.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/social/FramedList.h"

#include <optional>
#include <vector>

namespace game {

class CellMailItem;

/// The messages that friends sent, one to a row. A row's button answers a request or claims a gift; the row then
/// slides out, the rows below it move up, and a message not yet on screen takes the freed row. What a message does
/// belongs to the mailbox rules: the dialog shows a copy of their list, taken afresh at every show. While the rules ask
/// the backend whether a claimed message is still there, the dialog waits with its input off; a claim still waiting
/// when the dialog is hidden is dropped, so that nothing is paid out of the player's sight.
class DialogSocial_Mailbox : public Dialog_BasicPopupDuv, public IDynamicTableDelegate, public IDynamicTableDataSource {
public:
    static DialogSocial_Mailbox* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    DialogSocial_Mailbox() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSocialMailbox) {}

    /// Takes the messages afresh and opens at the row that was on top when it was last covered.
    void onBeforeShow(engine::Node* node) override;
    void onBeforeHide(engine::Node* node) override;

    // The rows.
    long dynamicTablenumberOfCells(DynamicTable* table) override;
    engine::Size dynamicTableCellSizeForTable(DynamicTable* table) override;
    DT_Cell* dynamicTableCellAtIndex(DynamicTable* table, long index) override;

    // A row's buttons.
    /// Answers or claims the message, and shows what a gift brings.
    void onCellAction(CellMailItem* cell, long index);
    void onMailClaimAnswered(Notification* event) override;
    /// Drops the row from this dialog alone.
    void onCellDelete(CellMailItem* cell, long index);

    // Taking a row out. Input stays off until every row has moved into place.
    void cellRemove(CellMailItem* cell, bool toLeft);
    void onCellRemovedOneFinished();

    // What tests read.
    const std::vector<S_NETWORK_MESSAGE>& getMessages() const { return _messages; }
    DynamicTable* getTable() const { return _list.table; }
    int getVisibleRows() const { return _visibleRows; }
    int getPendingMoves() const { return _pendingMoves; }
    bool isRemoving() const { return _removing; }
    bool isAwaitingClaim() const { return _awaitedClaim.has_value(); }
    long getFirstVisibleIndex() const { return _firstVisibleIndex; }

protected:
    void initGUI(bool scroll) override;

private:
    float fitDialog();
    void addList(float listHeight);
    void placeAll();
    long startIndex() const;
    /// Takes the row out when the message was processed or has gone; otherwise it stays as it is.
    void settleRow(CellMailItem* cell, const S_NETWORK_MESSAGE& message, E_MAIL_CLAIM claim);
    /// The row in sight that shows the message; null when none does.
    CellMailItem* findRow(const S_NETWORK_MESSAGE& message) const;
    void freezeInput();
    void restoreInput();
    void refillAfter(CellMailItem* removed, float restX);
    void moveUpOneRow(DT_Cell* cell);

    std::vector<S_NETWORK_MESSAGE> _messages;
    FramedList _list;
    engine::Size _cellSize;
    long _firstVisibleIndex = 0;
    int _pendingMoves = 0;
    int _visibleRows = 0;
    bool _removing = false;
    std::optional<S_NETWORK_MESSAGE> _awaitedClaim;
};

} // namespace game
