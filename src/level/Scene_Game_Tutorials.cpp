// The level screen's share of the tutorials: the heroine's messages over a darkened board, the board hint of a forced
// move, the active jewel's pointing hand, and the developer's picture of the board.

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "data/config/TutorialConfig.h"
#include "data/profile/Data_UserState.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/scene/Director.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/tutorial/TutorialLabel.h"
#include "level/LevelDialogs.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/turn/GameState.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "level/tutorials/TutorialGridHint.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

// A relative name, so the picture lands wherever the engine's saveToFile puts such names.
constexpr const char* kDebugPicture = "Debug.png";

// Dereferences the level manager unchecked, so the callbacks here need it to exist; the managers
// it holds may be null, and most callers test them.
Manager_Level& levelHolder()
{
    return *CMain::getInstance()->managerLevel;
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

/// The other end of a hint's segment lies on the start's column when the segment is vertical, else on its row.
S_GRID_POS segmentEnd(const S_GRID_POS& from, const S_GRID_POS& to, bool vertical)
{
    // From (2,5) to (4,7), a vertical segment ends at (2,7) and a horizontal one at (4,5); the
    // other coordinate of the given end is ignored.
    return vertical ? S_GRID_POS{from.x, to.y} : S_GRID_POS{to.x, from.y};
}

/// The booster shop with the tutorial's booster for free.
void showTutorialBonusShop(Scene_Basic& scene)
{
    Manager_PopupDialogs* popups = scene.getPopupManager();
    // Without a popup manager or a shop dialog nothing is shown, and the tutorial goes on without
    // it.
    Dialog_BasicPopupDuv* shop = popups ? LevelDialogs::getBonusShop(*popups) : nullptr;
    if (!shop)
        return;
    LevelDialogs::updateForItemType(*shop, tutorials().getActiveTutorialRelatedBonus(), /*tutorial=*/true);
    popups->showDialog(shop);
}

} // namespace

void Scene_Game::onTutorialShowMessage(const S_TUTORIAL_MESSAGE& message)
{
    // The base comes first, because the label must already be shown before it can be moved off the
    // board.
    Scene_Basic::onTutorialShowMessage(message);
    if (!message.node)
        keepMessageOffTheBoard();
    // The board darkens for both kinds of message; onTutorialHideMessage or skipOneTutorialStage
    // lightens it again.
    if (Manager_Grid* grid = levelHolder().managerGrid.get())
        grid->setEnabledFade(/*dark=*/true, /*animated=*/true);
}

void Scene_Game::keepMessageOffTheBoard()
{
    // A message without a demonstration stands beside the board while the player moves, so it must leave the top
    // row free. One with a demonstration holds play and may cover the darkened board.
    if (!_tutorialLabel || !_tutorialLabel->isShown() || !_gameGrid)
        return;
    const Rect& board = _gameGrid->getBoardRect();
    // The board's top edge is known in the grid's own space, so it goes through world space into
    // the scene's, where the label is placed.
    const float boardTop = convertToNodeSpace(_gameGrid->convertToWorldSpace({0.0f, board.maxY()})).y;
    // The scene base pads the text by the edge offset; the padding may overlap.
    const float bottom = _tutorialLabel->getPositionY() - heightOf(_tutorialLabel) / 2 + C_GUI_DEFAULT_EDGE_OFFSET;
    // Moves the label up by just the overlap and never down. With the board's top at 900, a label
    // at 950 of height 200 and an offset of 20, the bottom is 870, so the label rises by 30 to
    // 980.
    if (bottom < boardTop)
        _tutorialLabel->setPositionY(_tutorialLabel->getPositionY() + boardTop - bottom);
}

bool Scene_Game::onTutorialHideMessage()
{
    const bool wasShown = Scene_Basic::onTutorialHideMessage();
    Manager_MiniTutorials* miniTutorials = levelHolder().managerMiniTutorials.get();
    if (!miniTutorials)
        return wasShown;
    // The hint goes together with its message, unless the running tutorial asks to keep it for
    // longer; then another call must hide it.
    if (wasShown && !miniTutorials->getDelayGridHintAfterMessageHide() && _gridHint)
        _gridHint->hide();
    // Asked apart from wasShown, so the board can lighten even when no message was on the screen.
    if (miniTutorials->shouldMakeGridVisibleOnMessageHide()) {
        if (Manager_Grid* grid = levelHolder().managerGrid.get())
            grid->setEnabledFade(/*dark=*/false, /*animated=*/true);
    }
    return wasShown;
}

// Gives the centre of a cell in the scene's space, where the hint, the hand and the debug picture
// are placed. The grid node must exist, as it is not tested here.
Vec2 Scene_Game::getCellScenePosition(int x, int y) const
{
    return convertToNodeSpace(_gameGrid->convertToWorldSpace(_gameGrid->getCellCentre(x, y)));
}

void Scene_Game::onTutorialShowHint(const S_TUTORIAL_GRIDBOX& box)
{
    // Fetched before the hint is tested, because the board has to be darkened and partly lit
    // further down.
    Manager_Grid* grid = levelHolder().managerGrid.get();
    WREN_ASSERT(grid);
    if (!_gridHint)
        return;
    const auto at = [this](const S_GRID_POS& cell) { return getCellScenePosition(cell.x, cell.y); };
    // The box holds two separate segments, the framed cells and the path of the hand, each with
    // its own direction. Both are straightened here, so the hint receives plain end points.
    const S_GRID_POS gridEnd = segmentEnd(box.gridFrom, box.gridTo, box.gridVertical);
    const S_GRID_POS handEnd = segmentEnd(box.handFrom, box.handTo, box.handVertical);
    _gridHint->show(at(box.gridFrom), at(gridEnd), at(box.handFrom), at(handEnd), _gameGrid->getCellSize());

    // The whole board darkens first and the highlighted cells are lit afterwards; the other way
    // round, the darkening would cover them again.
    grid->setEnabledFade(/*dark=*/true, /*animated=*/true);
    for (const S_GRID_POS& cell : box.highlighted) {
        // A highlighted cell without a tile is passed over.
        if (GameObject_Tile* tile = grid->getTile(cell.x, cell.y))
            tile->setEnabledFade(/*dark=*/false, /*animated=*/true);
    }
}

void Scene_Game::onTutorialHideHint()
{
    if (_gridHint)
        _gridHint->hide();
}

void Scene_Game::onTutorialJewelActiveHideHand()
{
    // Forgetting the tile matters as much as hiding the hand: otherwise the next
    // onTutorialLabelHide would bring the hand back.
    _highlightedTile = nullptr;
    onTutorialHandHide();
}

void Scene_Game::onTutorialJewelActiveHighlightTile(GameObject_Tile* cell)
{
    // Only remembered for now. The hand appears, and the tile lights up, once the label is gone
    // and onTutorialLabelHide takes the tile up.
    _highlightedTile = cell;
    if (Manager_Grid* grid = levelHolder().managerGrid.get())
        grid->setEnabledFade(/*dark=*/true, /*animated=*/false);
}

void Scene_Game::onTutorialShowHealthBarWithArrow(bool weakness, bool animated)
{
    Manager_Encounter* encounter = levelHolder().managerEncounter.get();
    // Showing an arrow needs a running encounter, while hiding one below puts up with none.
    WREN_ASSERT(encounter);
    if (weakness)
        encounter->showWeaknessArrow(animated);
    else
        encounter->showStrengthArrow(animated);
}

void Scene_Game::onTutorialHideHealthBarWithArrow()
{
    if (Manager_Encounter* encounter = levelHolder().managerEncounter.get())
        encounter->hideWeaknessOrStrengthArrow();
}

void Scene_Game::onTutorialLabelHide()
{
    // The shop opens only after the label has gone, and only in this one state of the jewel
    // tutorial.
    if (tutorials().JewelActive_getTutorialState() == E_TUTORIAL_JEWEL_ACTIVE_STATE::eBonusShop)
        showTutorialBonusShop(*this);
    // The exchange empties the member while reading it, so one highlighted tile brings the hand
    // once, however many labels are hidden later.
    if (GameObject_Tile* tile = std::exchange(_highlightedTile, nullptr)) {
        onTutorialHandShow(getCellScenePosition(tile->getX(), tile->getY()), E_TUTORIAL_HAND_TYPE::eUpright,
                           /*moveToPosition=*/true);
        if (Manager_Grid* grid = levelHolder().managerGrid.get()) {
            // The tile is looked up again by its coordinates, so the light falls on whatever the
            // grid now holds in that cell.
            if (GameObject_Tile* cell = grid->getTile(tile->getX(), tile->getY()))
                cell->setEnabledFade(/*dark=*/false, /*animated=*/false);
        }
    }
    // Told last, after the shop and the hand, so whatever the mini tutorials start next finds this
    // label's business done.
    if (Manager_MiniTutorials* miniTutorials = levelHolder().managerMiniTutorials.get())
        miniTutorials->onMessageHide();
}

void Scene_Game::skipTutorial()
{
    // Clears the screen first; the steps below then end the tutorial in each place that keeps its
    // own progress.
    skipOneTutorialStage();
    if (Manager_MiniTutorials* miniTutorials = levelHolder().managerMiniTutorials.get())
        miniTutorials->skiptTutorial();
    Data_UserStateData* profile = Data_UserState::getInstance()->getUserData();
    // The profile is written and uploaded only when a replay was really running, which spares a
    // save on an ordinary skip.
    if (profile->getReplayTutorial()) {
        profile->setReplayTutorial(false);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
    }
    // Set to done only while active, so a skip elsewhere leaves this tutorial's progress alone.
    if (tutorials().JewelActive_isActive())
        tutorials().JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone);
    if (_currentState)
        _currentState->skipTutorial();
}

void Scene_Game::skipOneTutorialStage()
{
    // The pause button and the menu are given back here, since a stage may end while they are
    // locked.
    if (_pauseButton)
        _pauseButton->setEnabledLogic(true);
    Manager_Grid* grid = levelHolder().managerGrid.get();
    if (grid)
        grid->setTutorialGridHintDisabled();
    onTutorialHideHint();
    // Calls the base directly. The override above lets the mini tutorials decide about the hint
    // and the darkness, but a skip must remove both in any case, which this method does itself.
    Scene_Basic::onTutorialHideMessage();
    onTutorialHandHide();
    if (grid)
        grid->setEnabledFade(/*dark=*/false, /*animated=*/true);
    tutorialEnableMenu(true);
}

void Scene_Game::debugGameScreen()
{
    Manager_Grid* grid = levelHolder().managerGrid.get();
    const Size screen = Director::getInstance()->getWinSize();
    // The picture has the size of the window, so positions in the scene can be used in it
    // unchanged. It may fail to be created and is tested together with the grid.
    RenderTexture* picture = RenderTexture::create(static_cast<int>(screen.width), static_cast<int>(screen.height));
    if (!grid || !picture)
        return;
    const float cellSize = _gameGrid->getCellSize();
    picture->beginWithClear();
    for (int x = 0; x < grid->getWidth(); ++x) {
        for (int y = 0; y < grid->getHeight(); ++y) {
            const GameObject_Tile* cell = grid->getTile(x, y);
            // Draws a fresh tile for each cell instead of the one on the board, so the board's own
            // nodes, with their fading and movement, stay untouched.
            GameTile* layer = GameTile::create(E_TILE_GRAPHICS_TYPE::eTile);
            if (!cell || !layer)
                continue;
            layer->updateWithTile(cell->getTileType());
            layer->setVisibilityLogic(true);
            // Without the cell size the fresh tile would keep its own size and not fill its cell.
            layer->setCustomSize({cellSize, cellSize});
            layer->setPosition(getCellScenePosition(x, y));
            picture->drawNode(*layer);
        }
    }
    // Drawing must be closed before the picture is saved.
    picture->end();
    if (!picture->saveToFile(kDebugPicture))
        log("Cannot write the board's picture %s", kDebugPicture);
}

} // namespace game
