/*
 * Fits a popup to a single translated caption, switches off closing by an outside tap and the
 * pausing of the main scene, and plays its sound after the show has ended.
 */
#include "dialogs/level/Dialog_DreamIsSaved.h"

#include "core/constants/GuiConstants.h"
#include "core/sound/Manager_Sound.h"
#include "engine/nodes/Label.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "Ingame.ID_TXT_CHEER_LVL_WON";

} // namespace

Dialog_DreamIsSaved* Dialog_DreamIsSaved::create(IMenuNodeDelegate* menuDelegate,
                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_DreamIsSaved>(menuDelegate, transitionDelegate);
}

void Dialog_DreamIsSaved::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    _hideSide = E_SIDE::eRight;
    _isClosingOutside = false;
    _pauseMainScene = false;

    // The caption must exist before the next step, because the dialog takes its width and height
    // from it, plus two default edge offsets in each direction.
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    constexpr float margin = 2 * C_GUI_DEFAULT_EDGE_OFFSET;
    templateFitDialogSize({widthOf(_caption) + margin, heightOf(_caption) + margin});
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
}

void Dialog_DreamIsSaved::onAfterShow(Node* node)
{
    Dialog_BasicPopupDuv::onAfterShow(node);
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eDreamSaved);
}

} // namespace game
