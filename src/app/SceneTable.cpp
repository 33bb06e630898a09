// The screens by number. This is the one place where the game knows their classes, which stand on the floors of the
// map and the level.

#include "app/SceneTable.h"

#include "core/utils/Lookup.h"
#include "level/Scene_Game.h"
#include "map/Scene_GoldMineEvent.h"
#include "map/Scene_Map.h"
#include "map/debug/Scene_DebugAll.h"
#include "map/debug/Scene_DebugSpine.h"
#include "map/debug/Scene_Playground.h"
#include "map/jewels/Scene_ReriravUpgrade.h"
#include "map/magicbox/Scene_MagicBox.h"
#include "map/parallel/Scene_MapParallel.h"

namespace game {
namespace {

using enum E_GAME_SCENE;
using Creator = Scene_Basic* (*)();

template <class Screen>
Scene_Basic* createScreen()
{
    return Screen::create();
}

constexpr LookupRow<E_GAME_SCENE, Creator> kScreens[] = {
    {eMap, createScreen<Scene_Map>},
    {eGame, createScreen<Scene_Game>}, // The level screen, which plays the level that Manager_Level holds.
    {eDebugSpine, createScreen<Scene_DebugSpine>},
    {eMagicBox, createScreen<Scene_MagicBox>},
    {eDebugAll, createScreen<Scene_DebugAll>},
    {ePlayground, createScreen<Scene_Playground>},
    {eReriravUpgrade, createScreen<Scene_ReriravUpgrade>},
    {eGoldMineEvent, createScreen<Scene_GoldMineEvent>},
    {eMapParallelForest, createScreen<Scene_MapParallelForest>},
    {eMapParallelMountains, createScreen<Scene_MapParallelMountains>},
    {eMapParallelDesert, createScreen<Scene_MapParallelDesert>},
    {eMapParallelSea, createScreen<Scene_MapParallelSea>},
    {eMapParallelCircus, createScreen<Scene_MapParallelCircus>},
    {eMapParallelClockwork, createScreen<Scene_MapParallelClockwork>},
    {eMapParallelScience, createScreen<Scene_MapParallelScience>},
};

} // namespace

Scene_Basic* makeScreen(E_GAME_SCENE type)
{
    return lookUp(kScreens, type, createScreen<Scene_Map>)();
}

} // namespace game
