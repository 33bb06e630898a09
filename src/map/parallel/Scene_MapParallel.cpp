#include "map/parallel/Scene_MapParallel.h"

#include "core/translators/EnumTranslators.h"

namespace game {

using namespace engine;

template <E_LEVEL_WORLD_TYPE World>
Scene_MapParallel<World>* Scene_MapParallel<World>::create()
{
    return make<Scene_MapParallel>();
}

template <E_LEVEL_WORLD_TYPE World>
Scene_MapParallel<World>::Scene_MapParallel()
{
    _worldType = World;
}

template <E_LEVEL_WORLD_TYPE World>
std::string Scene_MapParallel<World>::getWorldNameID() const
{
    return EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(World);
}

template <E_LEVEL_WORLD_TYPE World>
void Scene_MapParallel<World>::onButtonBackPressed()
{
    // Past the main map's own answer, which offers to quit the game: a parallel world's back key leads to the map.
    Scene_Basic::onButtonBackPressed(); // NOLINT(bugprone-parent-virtual-call)
    if (isFreeForBackKey())
        showScene(E_GAME_SCENE::eMap, /*fast=*/true);
}

using enum E_LEVEL_WORLD_TYPE;

template class Scene_MapParallel<eForest>;
template class Scene_MapParallel<eMountains>;
template class Scene_MapParallel<eDesert>;
template class Scene_MapParallel<eSea>;
template class Scene_MapParallel<eCircus>;
template class Scene_MapParallel<eClockwork>;
template class Scene_MapParallel<eScience>;

} // namespace game
