// Level files: one JSON text for each level of a pack.

#include "data/levels/Data_LevelDetail.h"
#include "level/board/Manager_Grid.h"
#include "support/FuzzSetup.h"

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::writeInput(fuzz::bytesOf(data, size), "level1.txt");
    const engine::RefPtr<Data_LevelDetail> level =
        Data_LevelDetail::createWithFile(path, 0, /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap);
    if (!level)
        return 0;
    level->getStarsForScore(level->getStar2Score());
    level->getRespawnsDeepCopy();
    // The board's check of what it is given, which refuses what it could not build in bounded time.
    [[maybe_unused]] const bool playable = Manager_Grid().initWithLevelDetail(level.get());

    // The level editor writes the level back; what it writes must read again.
    if (!level->saveTohFile())
        std::abort();
    if (!engine::RefPtr<Data_LevelDetail>(
            Data_LevelDetail::createWithFile(path, 0, /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap)))
        std::abort();
    return 0;
}
