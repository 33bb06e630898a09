#include "map/Scene_Map.h"

namespace game {

using namespace engine;

void Scene_Map::openCurrentCrate()
{
    // PENDING: being written.
}

void Scene_Map::onTransitionLayerHidden()
{
    // PENDING: being written.
}

void Scene_Map::openCrate(MapChest*)
{
    // PENDING: being written.
}

void Scene_Map::onOpenCrateFinished()
{
    // PENDING: being written.
}

void Scene_Map::showCrateBonus(const S_CRATE*)
{
    // PENDING: being written.
}

void Scene_Map::hideDuvJewelAnim()
{
    // PENDING: being written.
}

void Scene_Map::onTutorialLabelHide()
{
    // PENDING: being written.
}

void Scene_Map::setPlayerAndAllFriendsVisibility(bool)
{
    // PENDING: being written.
}

void Scene_Map::giveControlBack()
{
    // PENDING: being written.
}

void Scene_Map::grantPassiveTutorialJewel()
{
    // PENDING: being written.
}

} // namespace game
