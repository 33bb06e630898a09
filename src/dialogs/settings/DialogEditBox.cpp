/*
 * Builds an edit box whose font file is read from a temporary label, so that it uses the font
 * GameText picks for that size.
 */
#include "dialogs/settings/DialogEditBox.h"

#include "core/constants/AssetNames.h"
#include "core/text/GameText.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace game {

using namespace engine;

EditBox* createDialogEditBox(const Size& size, float fontSize)
{
    const std::string font = GameText::getLabelWithFont("", fontSize)->getFontFile();
    EditBox* box =
        EditBox::create(size, GameText::getScale9Sprite(DEFAULT_BUTTON_BACKGROUND, /*fromSpriteFrame=*/true), font);
    box->setFontSize(fontSize);
    // The placeholder has its own size, separate from the typed text's.
    box->setPlaceholderFontSize(fontSize);
    return box;
}

} // namespace game
