/*
 * Shows the player's friends two to a row with a tick each and sends a life request to those still
 * ticked. Two parallel vectors hold the state: the friends, copied on each show, and their ticks,
 * where the same index means the same friend. The table asks this dialog for its rows and reads
 * both vectors, while taps on a row or on the select-all box write the ticks and then refresh the
 * Send button. Sending walks the vectors once, saves the inbox, starts the cool-down and closes.
 */
#include "dialogs/social/DialogSocial_AskForLife.h"

#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/ProfileRecords.h"
#include "data/social/Data_UserSocial.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "gui/social/CellDualFriend.h"
#include "rules/LogicManager.h"
#include "rules/social/Logic_Mailbox.h"
#include "rules/time/Manager_Timer.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "Mail.ID_TXT_MAIL_POP_HEAD_ASK_FOR_LIVES";
constexpr const char* kSelectAll = "Mail.ID_TXT_MAIL_POP_CHECK_SELECT_ALL";
constexpr const char* kSend = "Mail.ID_TXT_MAIL_POP_BUTT_SEND";
constexpr const char* kCheckBox = "socialCheckBack.png";
constexpr const char* kCheckMark = "socialCheckFront.png";
/// The small font at its own size.
constexpr float kButtonFontSize = 0.0f;

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionWidth = C_DIALOG_DEFAULT_WIDTH - 2 * kEdge;
constexpr Size kButtonMargin{kEdge, kIn};
// Used both to round the list's height and as the height of a cell; the two must agree for the
// list to show whole rows.
constexpr float kRowHeight = 40.0f;
constexpr long kFriendsPerRow = 2;
// The inverse of kFriendsPerRow; change the two together, along with the cell, which takes exactly
// two friends.
constexpr float kRowsPerFriend = 0.5f;
/// The dialog takes at most this share of the window's height.
constexpr float kWindowShare = 0.65f;

// Stands in for the missing friend in a half-filled row. It lives as long as the program, so
// friendAt can return a reference to it.
const S_SOCIAL_USER kNobody{};

} // namespace

DialogSocial_AskForLife* DialogSocial_AskForLife::create(IMenuNodeDelegate* menuDelegate,
                                                         ITransitionDelegate* transitionDelegate)
{
    return makeDialog<DialogSocial_AskForLife>(menuDelegate, transitionDelegate);
}

void DialogSocial_AskForLife::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    // Must be set before fitDialog, since a caption that wraps is taller and leaves less room for
    // the list.
    _caption->setMaxLineWidth(kCaptionWidth);
    addButtons();
    // The buttons exist by now, as fitDialog measures them; it also sets the dialog's size, from
    // which addList takes its width.
    addList(fitDialog());
    placeAll();
}

void DialogSocial_AskForLife::addButtons()
{
    _selectAll = UniversalButton::create<UB_Checkbox*>(
        kButtonFontSize, std::bind_front(&DialogSocial_AskForLife::onButtonPressedSelectAll, this));
    _selectAll->setCheckGraphics(kCheckBox, kCheckMark);
    _selectAll->setValue(kSelectAll, /*translate=*/true);
    _selectAll->autoSize(kButtonMargin);
    _selectAll->setIsChecked(true, /*animated=*/false);
    _menu->addChild(_selectAll);

    _sendButton = UniversalButton::create<UB_Value*>(
        kButtonFontSize, std::bind_front(&DialogSocial_AskForLife::onButtonPressedSend, this));
    _sendButton->setBackground_Green();
    _sendButton->setValue(kSend, /*translate=*/true);
    _sendButton->autoSize(kButtonMargin);
    _menu->addChild(_sendButton);
}

float DialogSocial_AskForLife::fitDialog()
{
    // The four gaps are those placeAll leaves: above the caption, below it, between the two
    // buttons and below Send.
    const float fixed = heightOf(_caption.get()) + heightOf(_sendButton.get()) + heightOf(_selectAll.get()) + 4 * kIn;
    const float window = Director::getInstance()->getWinSize().height;
    const float listHeight = std::trunc((window * kWindowShare - fixed) / kRowHeight) * kRowHeight;
    templateFitDialogSize({C_DIALOG_DEFAULT_WIDTH, fixed + listHeight});
    return listHeight;
}

void DialogSocial_AskForLife::addList(float listHeight)
{
    _list = FramedList::addTo(this, this, this, getTouchRect().size.width, listHeight);
    // The width comes from the finished table rather than the dialog, so it can be read only after
    // addTo.
    _cellSize = {widthOf(_list.table.get()), kRowHeight};
}

void DialogSocial_AskForLife::placeAll()
{
    templatePositionNode(_caption.get(), E_CORNER::eMiddleTop, kIn);
    templatePositionNode(_sendButton.get(), E_CORNER::eMiddleBottom, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_selectAll, _sendButton.get(), E_SIDE::eAbove, kIn);
    _list.placeBelow(_caption.get(), kIn);
}

void DialogSocial_AskForLife::onBeforeShow(Node* node)
{
    _friends.clear();
    for (const auto& user : Data_UserState::getInstance()->getUserFriends()->getFriends())
        _friends.push_back(user->getUser());
    // Keeps the ticks as long as the friend list. This comes before reloadData, whose rows are
    // built from both vectors.
    _selected.assign(_friends.size(), true);
    _list.table->reloadData(0);
    // With nobody to ask, Send starts off.
    onSelectionChanged();
    Dialog_BasicPopupDuv::onBeforeShow(node);
}

long DialogSocial_AskForLife::dynamicTablenumberOfCells(DynamicTable*)
{
    // Rounds up so that an odd friend still gets a row: 5 friends give 2.5 and so 3 rows, and none
    // give 0.
    return static_cast<long>(std::ceil(static_cast<float>(_friends.size()) * kRowsPerFriend));
}

Size DialogSocial_AskForLife::dynamicTableCellSizeForTable(DynamicTable*)
{
    return _cellSize;
}

// Row 2 holds friends 4 and 5; with five friends in the list, place 5 is past the end and its half
// shows kNobody.
DT_Cell* DialogSocial_AskForLife::dynamicTableCellAtIndex(DynamicTable* table, long index)
{
    const long left = kFriendsPerRow * index;
    const long right = left + 1;
    // Null when there is no spare cell or it is of another type; a new cell is made then.
    auto* cell = dynamic_cast<CellDualFriend*>(table->dequeueCell());
    if (cell)
        cell->updateWithFriends(friendAt(left), friendAt(right));
    else
        cell = CellDualFriend::create(_cellSize, friendAt(left), friendAt(right),
                                      std::bind_front(&DialogSocial_AskForLife::onCellSelected, this));
    // Done for reused cells too, which would otherwise keep the ticks of the row they showed
    // before.
    cell->setSelected(getUserSelected(left), getUserSelected(right), /*animated=*/false);
    return cell;
}

const S_SOCIAL_USER& DialogSocial_AskForLife::friendAt(long index) const
{
    return index >= 0 && index < static_cast<long>(_friends.size()) ? _friends[static_cast<std::size_t>(index)]
                                                                    : kNobody;
}

bool DialogSocial_AskForLife::getUserSelected(long index) const
{
    // A place outside the list counts as not ticked, so the empty half of the last row is drawn
    // without a tick.
    return index >= 0 && index < static_cast<long>(_selected.size()) && _selected[static_cast<std::size_t>(index)];
}

void DialogSocial_AskForLife::setUserSelected(long index, bool selected)
{
    // A row that is not placed yet reports a negative index.
    if (index >= 0 && index < static_cast<long>(_selected.size()))
        _selected[static_cast<std::size_t>(index)] = selected;
}

bool DialogSocial_AskForLife::anybodySelected() const
{
    // An empty list gives false, which is what switches Send off for a player without friends.
    return std::ranges::find(_selected, true) != _selected.end();
}

void DialogSocial_AskForLife::onSelectionChanged()
{
    _sendButton->setEnabled(anybodySelected());
}

void DialogSocial_AskForLife::onCellSelected(long index, bool selected)
{
    setUserSelected(index, selected);
    onSelectionChanged();
}

void DialogSocial_AskForLife::onButtonPressedSelectAll(Ref*)
{
    GlobalMethods::soundButton();
    const bool selected = _selectAll->isChecked;
    _selected.assign(_selected.size(), selected);
    // Only the rows on screen are touched; the others pick up their ticks from _selected when the
    // table next asks for them.
    for (DT_Cell* cell : _list.table->getVisibleCells())
        if (auto* row = dynamic_cast<CellDualFriend*>(cell))
            row->setSelected(selected, selected, /*animated=*/true);
    onSelectionChanged();
}

void DialogSocial_AskForLife::onButtonPressedSend(Ref*)
{
    GlobalMethods::soundButton();
    bool queued = false;
    for (std::size_t i = 0; i < _friends.size(); ++i) {
        // Indexed without a range check, which relies on _selected being exactly as long as
        // _friends.
        if (!_selected[i])
            continue;
        LogicManager::getInstance()->mailbox->sendMessage(
            {.recipientId = _friends[i].id, .type = E_MAIL_MESSAGE_TYPE::eLifeRequest});
        queued = true;
    }
    // One save after the loop covers all the queued requests, and nothing is written if there were
    // none.
    if (queued)
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eInbox, /*upload=*/true);
    CMain::getInstance()->managerTimer->setLifeFriendNotAvailable();
    // The delegate may be null; the dialog then closes without the confirmation.
    if (_menuDelegate)
        _menuDelegate->showRequestSent();
    closeDialog();
}

} // namespace game
