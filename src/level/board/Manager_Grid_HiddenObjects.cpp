/*
 * Lays hidden objects under the stones when a level starts and later tells which of them have been
 * laid bare. Larger objects are placed first, each on a random block of stones that no other
 * object uses. From then on the stones alone decide: an object is unobstructed once its rectangle
 * holds none.
 */
#include "data/levels/Data_LevelDetail.h"
#include "data/levels/Data_Quest.h"
#include "engine/base/Random.h"
#include "level/board/GameGrid.h"
#include "level/board/GameHiddenObject.h"
#include "level/board/Manager_Grid.h"

#include <algorithm>

namespace game {

using namespace engine;

GameHiddenObject* Manager_Grid::getUnobstructedHiddenObject(int x, int y) const
{
    for (GameHiddenObject* object : _hiddenObjects) {
        if (object->getCells().containsPoint({x, y}) && isUnobstructedHiddenObject(object))
            return object;
    }
    return nullptr;
}

// Appends to what the vector already holds; it is not cleared first.
void Manager_Grid::getUnobstructedHiddenObjects(std::vector<GameHiddenObject*>& out) const
{
    for (GameHiddenObject* object : _hiddenObjects) {
        if (isUnobstructedHiddenObject(object))
            out.push_back(object);
    }
}

bool Manager_Grid::isUnobstructedHiddenObject(GameHiddenObject* object) const
{
    return countStones(object->getCells()) == 0;
}

void Manager_Grid::removeHiddenObject(GameHiddenObject* object)
{
    const auto entry = std::ranges::find(_hiddenObjects, object, &RefPtr<GameHiddenObject>::get);
    if (entry == _hiddenObjects.end())
        return;
    // The list's reference keeps the object alive during this call; after pop_back it may be gone.
    _view->removeHiddenObject(object);
    // Swapping with the last entry spares a shift, so the list keeps no order.
    entry->swap(_hiddenObjects.back());
    _hiddenObjects.pop_back();
}

void Manager_Grid::initTilesFromCurrentDefinition_CreateHiddenObjects()
{
    createHiddenObjects(_detail->getQuest()->hiddenObjects);
}

void Manager_Grid::createHiddenObjects(std::vector<Data_LevelHiddenObject> goals)
{
    // Big blocks of stone run out first, so a 2x3 object (area 6) is placed before a 2x2 one (4).
    std::ranges::stable_sort(goals, std::greater(),
                             [](const Data_LevelHiddenObject& goal) { return goal.getSize().x * goal.getSize().y; });

    for (const Data_LevelHiddenObject& goal : goals) {
        const Vec2I size = goal.getSize();
        const bool square = size.x == size.y;
        const auto place = [&](bool turned) {
            return placeHiddenObject(goal.type, turned ? size.y : size.x, turned ? size.x : size.y, turned);
        };
        for (int i = 0; i < goal.count; ++i) {
            // A square looks the same turned, so it gets one try; others get a second try the
            // other way round. If neither fits, that copy is left out.
            const bool turnedFirst = !square && Random::intBetween(0, 1) == 1;
            if (!place(turnedFirst) && !square)
                place(!turnedFirst);
        }
    }
}

bool Manager_Grid::placeHiddenObject(E_GAME_OBJECT_TYPE type, int columns, int rows, bool turned)
{
    const auto blockAt = [=](const GameObject_Tile* cell) { return RectI{cell->getX(), cell->getY(), columns, rows}; };
    const Cells origins = getTilesWhere(
        [&](const GameObject_Tile* cell) { return isStone(cell->getObjectType()) && canHideObjectAt(blockAt(cell)); });
    if (origins.empty())
        return false;

    const int last = static_cast<int>(origins.size()) - 1;
    const GameObject_Tile* origin = origins[last == 0 ? 0 : Random::intBetween(0, last)];
    GameHiddenObject* object = GameHiddenObject::create(blockAt(origin), type, turned);
    _view->addHiddenObject(object);
    _hiddenObjects.emplace_back(object);
    return true;
}

bool Manager_Grid::canHideObjectAt(const RectI& block) const
{
    // The count also rejects blocks that overhang the board: a 2x3 block starting in the last
    // column finds at most 3 of its 6 cells.
    return countStones(block) == block.width * block.height &&
           std::ranges::none_of(_hiddenObjects,
                                [&](const GameHiddenObject* other) { return other->getCells().intersectsRect(block); });
}

int Manager_Grid::countStones(const RectI& block) const
{
    return static_cast<int>(std::ranges::count_if(_cells, [&](const GameObject_Tile* cell) {
        return block.containsPoint({cell->getX(), cell->getY()}) && isStone(cell->getObjectType());
    }));
}

} // namespace game
