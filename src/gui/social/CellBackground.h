#pragma once

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "engine/nodes/Scale9Sprite.h"

#include <string>

namespace game {

/// Lays a card under a social cell's content, a little smaller than the cell so that neighbours stand apart.
inline void addCellBackground(engine::Node& cell, const std::string& frameName)
{
    engine::Scale9Sprite* background = GameText::getScale9Sprite(frameName, /*fromSpriteFrame=*/true);
    background->setContentSize(cell.getContentSize() - engine::Size(C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET));
    background->setPosition(cell.getContentSize().center());
    cell.addChild(background);
}

} // namespace game
