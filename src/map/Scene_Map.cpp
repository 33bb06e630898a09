#include "map/Scene_Map.h"

#include "core/constants/ZOrders.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/popups/MenuNode.h"

namespace game {

using namespace engine;

namespace {

constexpr Color4B kNightSky{44, 52, 104, kOpaque};

} // namespace

Scene_Map* Scene_Map::create()
{
    return make<Scene_Map>();
}

Scene_Map::Scene_Map()
{
    using enum E_SCENE_ELEMENTS_MASK;
    _useDimLayer = true;
    _sceneFlags = kWithTopBar;
    _shopOrigin = E_SHOP_ORIGIN::eTopBarMap;
    // PENDING: no counter until the profile's wasGamePlayedBefore().
    _elementMask = eDiamonds | eGold | eLives;
}

void Scene_Map::initGUI()
{
    Scene_Basic::initGUI();
    addChild(LayerColor::create(kNightSky), C_GAME_ZORDER_BACKGROUND);
    Sprite* logo = getGameLogo();
    placeAt(logo, kAnchorCenter, getContentSize().center());
    addChild(logo);
}

void Scene_Map::onButtonPressedMessageBoxOk(MenuNode* box, unsigned)
{
    box->closeDialog();
}

void Scene_Map::onButtonPressedMessageBoxCancel(MenuNode* box, unsigned)
{
    box->closeDialog();
}

void Scene_Map::openParallelWord(E_LEVEL_WORLD_TYPE)
{
    // PENDING: the switch to the chosen world's map, once the map scenes are built.
}

void Scene_Map::scrollToUpGate()
{
    // PENDING: scrolling the map to the next gate up.
}

void Scene_Map::scrollToDownGate()
{
    // PENDING: scrolling the map to the next gate down.
}

} // namespace game
