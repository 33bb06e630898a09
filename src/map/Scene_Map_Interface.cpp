#include "map/Scene_Map.h"

namespace game {

using namespace engine;

void Scene_Map::initUserInterface()
{
    // PENDING: being written.
}

void Scene_Map::updateReriravAndMagicBoxAvailability()
{
    // PENDING: being written.
}

void Scene_Map::addLevelMenu()
{
    // PENDING: being written.
}

void Scene_Map::addTouchListener()
{
    // PENDING: being written.
}

void Scene_Map::addCircleButtons()
{
    // PENDING: being written.
}

void Scene_Map::addArrows()
{
    // PENDING: being written.
}

void Scene_Map::addEventButtons()
{
    // PENDING: being written.
}

void Scene_Map::showWorldName()
{
    // PENDING: being written.
}

} // namespace game
