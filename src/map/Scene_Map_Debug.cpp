#include "map/Scene_Map.h"

namespace game {

using namespace engine;

void Scene_Map::tutorialDLC_Start()
{
    // PENDING: being written.
}

void Scene_Map::tutorialDLC_End()
{
    // PENDING: being written.
}

void Scene_Map::debugMapScroll()
{
    // PENDING: being written.
}

void Scene_Map::addDebugButtons()
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGSCENE(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGPlayfab(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGMenu(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGSocialMailSelf(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGSocialNotify(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGSocialShare(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGSocialInvite(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGReward1(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGReward6(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedDEBUGLevel(engine::Ref*)
{
    // PENDING: being written.
}

bool Scene_Map::mapEditor_onTouchBegan(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
    return false;
}

void Scene_Map::mapEditor_onTouchMoved(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
}

void Scene_Map::mapEditor_onTouchEnd(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
}

} // namespace game
