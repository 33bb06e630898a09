#pragma once

#include "core/enums/SceneEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/scenes/Scene_Basic.h"
#include "support/GameTest.h"

namespace support {

// The dialogs of the running game, waited for as a player waits for them: until one has slid in on top.

/// Long enough for one dialog to slide out and the next one in.
inline constexpr float kDialogSettleSeconds = 1.0f;

/// The dialog stack of the screen on stage; null while no screen is.
inline game::Manager_PopupDialogs* dialogs()
{
    return GameTest::screen() ? GameTest::screen()->getPopupManager() : nullptr;
}

/// The dialog on top when it is of that kind; null otherwise.
template <class Kind = game::Dialog_BasicPopupDuv>
Kind* topDialog()
{
    return dialogs() ? dynamic_cast<Kind*>(dialogs()->getCurrentDialog()) : nullptr;
}

/// Waits until a dialog of that type has slid in on top, and then until it has settled. Null when none came in time.
template <class Kind = game::Dialog_BasicPopupDuv>
Kind* waitForDialog(game::E_DIALOG_TYPE type, float seconds)
{
    const bool shown = EngineTest::advanceUntil(
        [type] {
            const game::Dialog_BasicPopupDuv* top = topDialog();
            return top && top->getDialogType() == type && top->getIsActive();
        },
        seconds);
    if (!shown)
        return nullptr;
    EngineTest::advance(kDialogSettleSeconds);
    return topDialog<Kind>();
}

/// Closes the dialogs on the screen one by one, top first, as their own close buttons do.
inline void closeEveryDialog()
{
    while (game::Dialog_BasicPopupDuv* top = topDialog()) {
        top->closeDialog();
        EngineTest::advance(kDialogSettleSeconds);
    }
}

/// Closes the dialogs on the screen one by one with the back key, up to that many.
inline void closeDialogsByBackKey(int most)
{
    for (int i = 0; i < most && topDialog(); ++i) {
        EngineTest::pressBack();
        EngineTest::advance(kDialogSettleSeconds);
    }
}

} // namespace support
