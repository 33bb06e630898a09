#pragma once

#include "core/enums/SceneEnums.h"

#include <cstddef>
#include <vector>

namespace game {

class Dialog_BasicPopupDuv;
class Scene_Basic;

/// One entry of a dialog stack.
struct S_DIALOG_STACK_DATA {
    /// A child of the scene; null once it has gone.
    Dialog_BasicPopupDuv* dialog = nullptr;
    E_DIALOG_TYPE type{};
    /// Whether to show it when it is back on top; false for a dialog that was closed while covered.
    bool visible = true;
};

/// A scene's stack of dialogs, with at most one of each type. Only the top one shows: opening another hides it, and
/// closing that brings it back. To open a dialog, call getDialog(), fill the result and pass it to showDialog().
class Manager_PopupDialogs {
public:
    explicit Manager_PopupDialogs(Scene_Basic* scene) : _scene(scene) {}

    // Opening.
    /// The stacked dialog of that type, with all above it closed, or else a new one. Null when none can be made; the
    /// dialog on top then slides out all the same and comes back.
    Dialog_BasicPopupDuv* getDialog(E_DIALOG_TYPE type);
    template <class Dialog>
    Dialog* getDialog(E_DIALOG_TYPE type)
    {
        return dynamic_cast<Dialog*>(getDialog(type));
    }
    Dialog_BasicPopupDuv* createDialog(E_DIALOG_TYPE type);
    /// A dialog that covers another waits until that one has slid out. Null is ignored.
    void showDialog(Dialog_BasicPopupDuv* dialog);
    void showStackedDialog();

    // What is open.
    Dialog_BasicPopupDuv* getCurrentDialog() const { return _stack.empty() ? nullptr : _stack.back().dialog; }
    bool isDialogStacked(E_DIALOG_TYPE type) const;
    std::size_t getDialogCount() const { return _stack.size(); }

    // Closing. The results tell whether the dialog was on the stack.
    bool closeActiveDialog(Dialog_BasicPopupDuv* dialog) { return closeDialog(dialog, /*keep=*/false); }
    /// With `keep` the dialog is only hidden.
    bool closeDialog(Dialog_BasicPopupDuv* dialog, bool keep);
    /// closeDialog(), or without a dialog the removal of the top entry.
    void solveDialogClosing(Dialog_BasicPopupDuv* dialog, bool keep);

    // What the dialogs report.
    void onDialogClose(Dialog_BasicPopupDuv* dialog);
    void onDialogDestroyed(Dialog_BasicPopupDuv* dialog);
    void cleanDialog(Dialog_BasicPopupDuv* dialog);

    /// Makes every dialog that was made here forget the scene, which is going away.
    void detachDialogs();

private:
    S_DIALOG_STACK_DATA* findEntry(const Dialog_BasicPopupDuv* dialog);
    Dialog_BasicPopupDuv* createFirstDialog(E_DIALOG_TYPE type);
    Dialog_BasicPopupDuv* uncoverDialog(E_DIALOG_TYPE type);
    void coverTop();
    void dropTop();

    /// Bottom first.
    std::vector<S_DIALOG_STACK_DATA> _stack;
    /// Also those that have left the stack but still exist.
    std::vector<Dialog_BasicPopupDuv*> _livingDialogs;
    Scene_Basic* _scene = nullptr;
};

} // namespace game
