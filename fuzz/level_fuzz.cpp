// Level files: one JSON text for each level of a pack, and the board, battle and goals that a level's set-up builds
// from one before play, with the sample content's configuration and pictures.

#include "core/CMain.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/levels/Data_Grid.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/base/Random.h"
#include "engine/io/FileUtils.h"
#include "level/Manager_Level.h"
#include "level/board/GameGrid.h"
#include "level/board/Manager_Grid.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/particles/Manager_Particle.h"
#include "rules/LogicManager.h"
#include "support/FuzzSetup.h"

#include <cstdlib>

using namespace game;

namespace {

/// The board's part of a phone's screen, in design points.
constexpr engine::Size kBoardArea{640.0f, 568.0f};
/// Every input deals its board from the same chances, so that a finding repeats.
constexpr std::uint32_t kSeed = 1;

/// What the level screen builds from a level before the player's first move, all but the screen around the board.
void setUpTheLevel(Data_LevelDetail* detail)
{
    Manager_Level& level = *CMain::getInstance()->managerLevel;
    const auto chosen = engine::makeRef<Data_Level>();
    chosen->setLevelDetail(detail);
    level.loadDataForLevel(chosen);
    level.start();
    if (level.isPlayable()) {
        const engine::RefPtr<GameGrid> view = GameGrid::createWithSize(kBoardArea);
        view->setGridSize(detail->getGrid()->getCols(), detail->getGrid()->getRows());
        level.managerGrid->setGameGrid(view);
        level.managerJewels->setGameGrid(view);
        level.managerParticle->setGameGrid(view);
        level.managerGrid->initTilesFromCurrentDefinition();
        level.managerJewels->initForCurrentLevel();
    }
    level.end();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    engine::FileUtils::getInstance()->setAssetRoot(WREN_CONTENT_DIR);
    Manager_AssetHandler::getInstance()->initSearchPaths();
    // The start-up's steps that a level's set-up reads: the configuration, the maps, the profile and the rules.
    CMain::getInstance()->initDefinitions();
    CMain::getInstance()->initManagers();
    LogicManager::getInstance()->init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::writeInput(fuzz::bytesOf(data, size), "level1.txt");
    const engine::RefPtr<Data_LevelDetail> detail =
        Data_LevelDetail::createWithFile(path, 0, /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap);
    if (!detail)
        return 0;
    detail->getStarsForScore(detail->getStar2Score());
    detail->getRespawnsDeepCopy();
    // The board refuses, in bounded time, what it could not build.
    engine::Random::setSeed(kSeed);
    setUpTheLevel(detail);
    engine::drainAutoreleasePool();
    fuzz::forgetProblems();

    // The level editor writes the level back; what it writes must read again.
    if (!detail->saveTohFile())
        std::abort();
    if (!engine::RefPtr<Data_LevelDetail>(
            Data_LevelDetail::createWithFile(path, 0, /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap)))
        std::abort();
    return 0;
}
