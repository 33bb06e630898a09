#include "map/Scene_Map.h"

#include "engine/input/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "gui/social/PlayerIcon.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/Button_MapGate.h"
#include "map/widgets/MapButton.h"
#include "map/widgets/MapChest.h"
#include "map/widgets/MapGate.h"
#include "map/widgets/MapParalax.h"

namespace game {

using namespace engine;

Scene_Map* Scene_Map::create()
{
    return make<Scene_Map>();
}

Scene_Map::Scene_Map()
{
    _useDimLayer = true;
    _sceneFlags = kWithTopBar;
    _shopOrigin = E_SHOP_ORIGIN::eTopBarMap;
}

Scene_Map::~Scene_Map() = default;

bool Scene_Map::init()
{
    return Scene_Basic::init();
}

void Scene_Map::saveLastPlayedWorld()
{
    // PENDING: being written.
}

void Scene_Map::initMapButtons()
{
    // PENDING: being written.
}

void Scene_Map::initMapBasic()
{
    // PENDING: being written.
}

void Scene_Map::initMapGates()
{
    // PENDING: being written.
}

void Scene_Map::playCurrentMapMusic()
{
    // PENDING: being written.
}

std::string Scene_Map::getWorldNameID() const
{
    // PENDING: being written.
    return {};
}

int Scene_Map::getVisibleWorld(float) const
{
    // PENDING: being written.
    return -1;
}

void Scene_Map::onUpdateFriendList(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::initGUI()
{
    // PENDING: being written.
    Scene_Basic::initGUI();
}

void Scene_Map::onExit()
{
    // PENDING: being written.
    Scene_Basic::onExit();
}

void Scene_Map::addScrollLayer()
{
    // PENDING: being written.
}

void Scene_Map::addMapPart(Data_MapPart*, unsigned)
{
    // PENDING: being written.
}

void Scene_Map::addDecoration(const S_MAP_PART_ANIMATION&)
{
    // PENDING: being written.
}

void Scene_Map::addChestBeside(MapButton*, const S_CRATE&)
{
    // PENDING: being written.
}

void Scene_Map::addPlayerIcon()
{
    // PENDING: being written.
}

void Scene_Map::scrollToFirstPosition()
{
    // PENDING: being written.
}

MapButton* Scene_Map::levelButtonAt(int) const
{
    // PENDING: being written.
    return nullptr;
}

} // namespace game
