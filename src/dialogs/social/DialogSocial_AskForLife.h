#pragma once

#include "data/social/S_SOCIAL_USER.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/social/FramedList.h"

#include <vector>

namespace game {

class UB_Checkbox;
class UB_Value;

/// Asks the profile's friends for lives: they stand two to a row, all ticked at first, and Send queues one request
/// to each friend still ticked, starts the friend cool-down and closes.
class DialogSocial_AskForLife : public Dialog_BasicPopupDuv,
                                public IDynamicTableDelegate,
                                public IDynamicTableDataSource {
public:
    static DialogSocial_AskForLife* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    DialogSocial_AskForLife() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSocialAskForLife) {}

    /// Takes the friend list afresh, everybody ticked.
    void onBeforeShow(engine::Node* node) override;

    // The rows.
    long dynamicTablenumberOfCells(DynamicTable* table) override;
    engine::Size dynamicTableCellSizeForTable(DynamicTable* table) override;
    DT_Cell* dynamicTableCellAtIndex(DynamicTable* table, long index) override;

    // The selection, by the friend's place in the list; places outside it are ignored.
    bool getUserSelected(long index) const;
    void setUserSelected(long index, bool selected);
    /// Send is on exactly while somebody is ticked.
    void onSelectionChanged();
    void onCellSelected(long index, bool selected);

    void onButtonPressedSelectAll(engine::Ref* sender);
    void onButtonPressedSend(engine::Ref* sender);

    // What tests read.
    const std::vector<S_SOCIAL_USER>& getFriends() const { return _friends; }
    DynamicTable* getTable() const { return _list.table; }
    UB_Checkbox* getSelectAllBox() const { return _selectAll; }
    UB_Value* getSendButton() const { return _sendButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addButtons();
    float fitDialog();
    void addList(float listHeight);
    void placeAll();
    bool anybodySelected() const;
    const S_SOCIAL_USER& friendAt(long index) const;

    std::vector<S_SOCIAL_USER> _friends;
    std::vector<bool> _selected;
    FramedList _list;
    engine::Size _cellSize;
    engine::RefPtr<UB_Checkbox> _selectAll;
    engine::RefPtr<UB_Value> _sendButton;
};

} // namespace game
