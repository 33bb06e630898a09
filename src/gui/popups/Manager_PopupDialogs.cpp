#include "gui/popups/Manager_PopupDialogs.h"

#include "core/constants/ZOrders.h"
#include "gui/popups/DialogTable.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/scenes/Scene_Basic.h"

#include <algorithm>

namespace game {
namespace {

void hideDialog(Dialog_BasicPopupDuv* dialog, bool keep)
{
    dialog->setKept(keep);
    dialog->hide(/*animated=*/true);
}

} // namespace

Dialog_BasicPopupDuv* Manager_PopupDialogs::getDialog(E_DIALOG_TYPE type)
{
    if (_stack.empty())
        return createFirstDialog(type);

    if (!isDialogStacked(type))
        coverTop();
    else if (Dialog_BasicPopupDuv* stacked = uncoverDialog(type))
        return stacked;
    return createDialog(type);
}

Dialog_BasicPopupDuv* Manager_PopupDialogs::createFirstDialog(E_DIALOG_TYPE type)
{
    _scene->onDialogPopUp();
    Dialog_BasicPopupDuv* dialog = createDialog(type);
    // Nothing will close what is not there, so the scene is freed at once.
    if (!dialog)
        _scene->onDialogClose();
    return dialog;
}

// A dialog closes only once, so one that was closed while covered would stay on screen for ever if it served again:
// it slides out, and a new one takes its place.
Dialog_BasicPopupDuv* Manager_PopupDialogs::uncoverDialog(E_DIALOG_TYPE type)
{
    while (_stack.back().type != type)
        dropTop();
    if (_stack.back().visible)
        return _stack.back().dialog;
    dropTop();
    return nullptr;
}

void Manager_PopupDialogs::coverTop()
{
    if (Dialog_BasicPopupDuv* top = _stack.back().dialog)
        hideDialog(top, /*keep=*/true);
    else
        _stack.pop_back();
}

void Manager_PopupDialogs::dropTop()
{
    if (Dialog_BasicPopupDuv* top = _stack.back().dialog)
        hideDialog(top, /*keep=*/false);
    _stack.pop_back();
}

Dialog_BasicPopupDuv* Manager_PopupDialogs::createDialog(E_DIALOG_TYPE type)
{
    const DialogTable::Creator create = DialogTable::getCreator(type);
    Dialog_BasicPopupDuv* dialog = create ? create(_scene, _scene) : nullptr;
    if (!dialog)
        return nullptr;
    _scene->addChild(dialog, C_GAME_ZORDER_POPUP);
    _stack.push_back({dialog, type});
    _livingDialogs.push_back(dialog);
    return dialog;
}

void Manager_PopupDialogs::showDialog(Dialog_BasicPopupDuv* dialog)
{
    if (dialog && _stack.size() == 1)
        dialog->show(/*animated=*/true);
}

void Manager_PopupDialogs::showStackedDialog()
{
    while (!_stack.empty() && !_stack.back().visible)
        dropTop();
    // One that shows already, as a dialog opened from another's hide hook does before that hide ends, goes on: shown
    // again it would jump back out, slide or fade in anew and play its opening sound twice.
    if (Dialog_BasicPopupDuv* top = getCurrentDialog(); top && !top->getIsActive())
        top->show(/*animated=*/true);
}

bool Manager_PopupDialogs::isDialogStacked(E_DIALOG_TYPE type) const
{
    return std::ranges::find(_stack, type, &S_DIALOG_STACK_DATA::type) != _stack.end();
}

// Not by type: while a dialog slides out, a new one of its type may already have an entry. Found by type, the old
// dialog's end would take that entry, and the new dialog would later leave at once, without the hide that gives the
// scene back its own buttons.
S_DIALOG_STACK_DATA* Manager_PopupDialogs::findEntry(const Dialog_BasicPopupDuv* dialog)
{
    const auto found = std::ranges::find(_stack, dialog, &S_DIALOG_STACK_DATA::dialog);
    return dialog && found != _stack.end() ? &*found : nullptr;
}

bool Manager_PopupDialogs::closeDialog(Dialog_BasicPopupDuv* dialog, bool keep)
{
    S_DIALOG_STACK_DATA* entry = findEntry(dialog);
    if (!entry)
        return false;
    if (keep)
        hideDialog(dialog, /*keep=*/true);
    else if (entry == &_stack.back())
        dropTop();
    else
        entry->visible = false;
    return true;
}

void Manager_PopupDialogs::solveDialogClosing(Dialog_BasicPopupDuv* dialog, bool keep)
{
    if (dialog)
        closeDialog(dialog, keep);
    else if (!_stack.empty())
        _stack.pop_back();
}

void Manager_PopupDialogs::onDialogClose(Dialog_BasicPopupDuv* dialog)
{
    if (!dialog->isKept())
        cleanDialog(dialog);
    // Entries whose dialogs were destroyed while covered go first. Left to showStackedDialog(), which stops on an empty
    // stack, they would keep the scene from hearing that its last dialog has gone: dimmed, and deaf to touches.
    while (!_stack.empty() && !_stack.back().dialog)
        _stack.pop_back();

    if (_stack.empty())
        _scene->onDialogClose();
    else
        showStackedDialog();
}

void Manager_PopupDialogs::onDialogDestroyed(Dialog_BasicPopupDuv* dialog)
{
    cleanDialog(dialog);
    std::erase(_livingDialogs, dialog);
}

void Manager_PopupDialogs::cleanDialog(Dialog_BasicPopupDuv* dialog)
{
    if (S_DIALOG_STACK_DATA* entry = findEntry(dialog)) {
        entry->dialog = nullptr;
        entry->visible = false;
    }
}

void Manager_PopupDialogs::detachDialogs()
{
    for (Dialog_BasicPopupDuv* dialog : _livingDialogs)
        dialog->clearDelegates();
    _livingDialogs.clear();
}

} // namespace game
