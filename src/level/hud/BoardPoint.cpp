/*
 * Converts board positions and cell sizes for code outside the board. Both functions look the view
 * up anew on each call, so no pointer to it is kept.
 */
#include "level/hud/BoardPoint.h"

#include "core/CMain.h"
#include "level/Manager_Level.h"
#include "level/board/GameGrid.h"
#include "level/board/Manager_Grid.h"

namespace game {

namespace {

const GameGrid* boardView()
{
    const Manager_Level* level = CMain::getInstance()->managerLevel.get();
    const Manager_Grid* board = level ? level->managerGrid.get() : nullptr;
    return board ? board->getGameGrid() : nullptr;
}

} // namespace

engine::Vec2 boardPointInScene(engine::Vec2 boardPoint, const engine::Node* node)
{
    const GameGrid* view = boardView();
    // A view that has no parent counts as no view here.
    if (!view || !node || !view->getParent())
        return boardPoint;
    return node->convertToNodeSpace(view->convertToWorldSpace(boardPoint));
}

float boardCellSize()
{
    const GameGrid* view = boardView();
    return view ? view->getCellSize() : 0.0f;
}

} // namespace game
