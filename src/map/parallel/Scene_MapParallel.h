#pragma once

#include "map/Scene_Map.h"

namespace game {

/// The map of one parallel world: the world map with that world's levels, crates, music and progress, whose back key
/// returns to the main map instead of offering to close the game.
template <E_LEVEL_WORLD_TYPE World>
class Scene_MapParallel : public Scene_Map {
public:
    static Scene_MapParallel* create();
    Scene_MapParallel();

    std::string getWorldNameID() const override;
    void onButtonBackPressed() override;
};

using Scene_MapParallelForest = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eForest>;
using Scene_MapParallelMountains = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eMountains>;
using Scene_MapParallelDesert = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eDesert>;
using Scene_MapParallelSea = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eSea>;
using Scene_MapParallelCircus = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eCircus>;
using Scene_MapParallelClockwork = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eClockwork>;
using Scene_MapParallelScience = Scene_MapParallel<E_LEVEL_WORLD_TYPE::eScience>;

extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eForest>;
extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eMountains>;
extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eDesert>;
extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eSea>;
extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eCircus>;
extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eClockwork>;
extern template class Scene_MapParallel<E_LEVEL_WORLD_TYPE::eScience>;

} // namespace game
