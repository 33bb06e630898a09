/*
 * Lists dialogs by name in a carousel and opens the one whose row is tapped. Filling the list also
 * makes the dialogs and adds them to the scene; the carousel is then built with this scene as its
 * delegate and data source. A tap stores the row in _selectedIndex and runs the entry's callback,
 * which leads to callbackOpenDialog, and that finds its entry through the stored index. The list
 * has to be filled, and the cell size set, before the carousel loads its data.
 */
#include "map/debug/Scene_DebugAll.h"

#include "core/constants/ZOrders.h"
#include "core/text/GameText.h"
#include "dialogs/level/Dialog_DreamIsSaved.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/level/Dialog_OutOfMoves.h"
#include "dialogs/level/Dialog_PauseGame.h"
#include "dialogs/level/Dialog_QuestRecapitulation.h"
#include "dialogs/settings/Dialog_About.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "dialogs/shop/Dialog_CurrencyExchange.h"
#include "dialogs/shop/Dialog_RefillLives.h"
#include "dialogs/shop/Dialog_Shop.h"
#include "engine/nodes/Label.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/MenuNode.h"

namespace game {

using namespace engine;

namespace {

/// Of the screen's height.
constexpr float kCellHeight = 0.075f;
constexpr float kCellFontSize = 15.0f;

} // namespace

Scene_DebugAll* Scene_DebugAll::create()
{
    return make<Scene_DebugAll>();
}

void Scene_DebugAll::initGUI()
{
    Scene_Basic::initGUI();
    addDialogs();
    // A row is as wide as the screen; on a screen 800 high it is 800 * 0.075 = 60 high.
    _cellSize = Size(getContentSize().width, getContentSize().height * kCellHeight);
    addCarousel();
}

void Scene_DebugAll::addDialogs()
{
    // The entries share this closure, which carries no entry of its own, so the index has to be
    // stored before it runs.
    auto open = [this] { callbackOpenDialog(); };
    addDialog<Dialog_About>("Dialog - About", open);
    addDialog<Dialog_CurrencyExchangeSoft>("Dialog - CurrencyExchangeSoft", open);
    addDialog<Dialog_CurrencyExchangeRare>("Dialog - CurrencyExchangeRare", open);
    addDialog<Dialog_DreamIsSaved>("Dialog - DreamIsSaved", open);
    addDialog<Dialog_InfoWinLoose>("Dialog - InfoWinLoose", open);
    addDialog<Dialog_MessageBox>("Dialog - MessageBox", open);
    addDialog<Dialog_OutOfMoves>("Dialog - OutOfMoves", open);
    addDialog<Dialog_PauseGame>("Dialog - PauseGame", open);
    addDialog<Dialog_QuestRecapitulation>("Dialog - QuestRecapitulation", open);
    addDialog<Dialog_RefillLives>("Dialog - RefillLives", open);
    addDialog<Dialog_Settings>("Dialog - Settings", open);
    addDialog<Dialog_Shop>("Dialog - Shop", open);
}

void Scene_DebugAll::addCarousel()
{
    _carousel = Carousel::create(this, this, E_CAROUSEL_TYPE::eList, E_SCROLL_DIRECTION::eVertical);
    _carousel->setEnabled(true);
    _carousel->setIsScissorsEnabled(true);
    _carousel->setContentSize(getContentSize());
    _carousel->setAnchorPoint(kAnchorCenter);
    _carousel->setPosition(getContentSize().toVec2() / 2);
    _carousel->reloadData();
    addChild(_carousel);
}

void Scene_DebugAll::addItemDialog(S_DEBUG_ITEM& item)
{
    // The entry's reference keeps the dialog alive after it leaves the scene. If make gives null,
    // the entry stays empty and the next opening tries again.
    item.dialog = item.make(*this);
    if (item.dialog)
        addChild(item.dialog, C_GAME_ZORDER_POPUP);
}

void Scene_DebugAll::callbackOpenDialog()
{
    // The index starts at 0, so a call before any tap opens the first entry.
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<long>(_items.size()))
        return;
    S_DEBUG_ITEM& item = _items[_selectedIndex];
    // A closed dialog has left the scene and cannot be shown again.
    if (item.dialog && item.dialog->getParent() != this)
        item.dialog = nullptr;
    if (!item.dialog)
        addItemDialog(item);
    if (item.dialog)
        item.dialog->show(/*animated=*/true);
}

void Scene_DebugAll::isTouchEnabled(bool enabled)
{
    Scene_Basic::isTouchEnabled(enabled);
    if (_carousel)
        _carousel->setEnabled(enabled);
}

// The carousel's questions and reports.

void Scene_DebugAll::carouselCellTouched(Carousel*, CarouselCell* cell)
{
    _selectedIndex = cell->getIndex();
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<long>(_items.size()) && _items[_selectedIndex].callback)
        _items[_selectedIndex].callback();
}

Size Scene_DebugAll::cellSizeForCarousel(Carousel*)
{
    return _cellSize;
}

CarouselCell* Scene_DebugAll::carouselCellAtIndex(Carousel* carousel, long index)
{
    // Null means there is no cell to reuse. The cast relies on the carousel's cells being made in
    // this method.
    auto* cell = static_cast<CarouselCellLabel*>(carousel->dequeueCell());
    if (!cell) {
        cell = CarouselCellLabel::create();
        cell->update(GameText::getLabelWithFont("", kCellFontSize));
    }
    // Set on new and reused cells alike, or a reused one would keep the name of its earlier row.
    // The index is not checked here and must be below the reported count.
    cell->update(_items[index].name);
    cell->setAnchorPoint(kAnchorBottomLeft);
    return cell;
}

long Scene_DebugAll::numberOfCellsInCarousel(Carousel*)
{
    return static_cast<long>(_items.size());
}

} // namespace game
