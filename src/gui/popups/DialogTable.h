#pragma once

#include "animations/heroine/Spine_Duv_Popup.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <functional>
#include <span>

namespace game {

/// The 42 dialogs by type: how each is made, and the settings that it starts with. The rows stand with the dialogs, in
/// dialogs/DialogTable.cpp, and the start-up installs them.
class DialogTable {
public:
    using Creator = std::function<Dialog_BasicPopupDuv*(IMenuNodeDelegate*, ITransitionDelegate*)>;
    using Maker = Dialog_BasicPopupDuv* (*)(IMenuNodeDelegate*, ITransitionDelegate*);

    struct Settings {
        E_SPINE_ANIM_DUV_POPUP pose{};
        E_SCENE_ELEMENTS_MASK elementMask{};
        E_PURCHASE_MODE purchaseMode{};
        bool closesOnInsideTap = false;
        E_SOUND_TYPE openSound = E_SOUND_TYPE::ePopupOpen;
        E_SOUND_TYPE closeSound = E_SOUND_TYPE::ePopupClose;
    };

    struct Row {
        E_DIALOG_TYPE key{};
        Maker create = nullptr;
        Settings settings;
    };

    DialogTable() = delete;

    /// The rows live as long as the process.
    static void install(std::span<const Row> rows);

    /// Empty for a type without a dialog.
    static Creator getCreator(E_DIALOG_TYPE type);
    static Settings getSettings(E_DIALOG_TYPE type);
    /// Lets a test put a dialog of its own, or none, in a type's place.
    static void replaceCreator(E_DIALOG_TYPE type, Creator creator);
};

} // namespace game
