#include "map/Scene_Map.h"

namespace game {

using namespace engine;

void Scene_Map::onEnterTransitionDidFinish()
{
    // PENDING: being written.
    Scene_Basic::onEnterTransitionDidFinish();
}

void Scene_Map::movePlayerIcon(bool)
{
    // PENDING: being written.
}

void Scene_Map::onPlayerIconMoved()
{
    // PENDING: being written.
}

bool Scene_Map::checkDeepLinkActions()
{
    // PENDING: being written.
    return false;
}

void Scene_Map::doDeepLinkAction(int)
{
    // PENDING: being written.
}

bool Scene_Map::shouldOpenCrate() const
{
    // PENDING: being written.
    return false;
}

bool Scene_Map::isFreeToDisplayPopup() const
{
    // PENDING: being written.
    return false;
}

void Scene_Map::showNewWorldInfo()
{
    // PENDING: being written.
}

void Scene_Map::reriravNotifyCheckState()
{
    // PENDING: being written.
}

void Scene_Map::updateMapButtonsAndPlayerPosition()
{
    // PENDING: being written.
}

void Scene_Map::tutorialMagicBox()
{
    // PENDING: being written.
}

void Scene_Map::tutorialJewelPassive()
{
    // PENDING: being written.
}

void Scene_Map::tutorialJewelActive(E_CRATE_REWARD_TYPE)
{
    // PENDING: being written.
}

void Scene_Map::tutorialAnimateMap()
{
    // PENDING: being written.
}

void Scene_Map::tutorialOnAnimationFinished()
{
    // PENDING: being written.
}

void Scene_Map::onUserStateLevelsChanged(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::pointTutorialHandAt(engine::MenuItem*, bool)
{
    // PENDING: being written.
}

} // namespace game
