/*
 * Makes the start-up's choices from the arguments and constant tables alone, so the same input
 * gives the same answer and no manager has to exist yet. The splash picture is found by nearest
 * size, a level's world by the first folder name found in its path, and the scene to resume by the
 * saved tutorial state.
 */
#include "app/StartUpChoices.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

/// A window's size in pixels.
struct S_WIN_SIZE {
    float width;
    float height;
};

// Several sizes may share one picture. Row order matters only between rows that are equally near.
constexpr struct {
    S_WIN_SIZE size;
    const char* file;
} kSplashPictures[] = {
    {{640, 960}, "Default@2x.png"},        {{444, 960}, "Default-667h@2x.png"},
    {{640, 1136}, "Default-568h@2x.png"},  {{750, 1334}, "Default-667h@2x.png"},
    {{1242, 2208}, "Default-667h@2x.png"}, {{720, 958}, "Default-Portrait.png"},
    {{768, 1024}, "Default-Portrait.png"}, {{1536, 2048}, "Default-Portrait.png"},
    {{1125, 2436}, "Default-667h@2x.png"},
};

/// The first row that is found in a path decides.
constexpr struct {
    std::string_view folder;
    E_LEVEL_WORLD_TYPE world;
} kWorldFolders[] = {
    {"GoldMine", E_LEVEL_WORLD_TYPE::eGoldMine},
    {"NightlyChallenge", E_LEVEL_WORLD_TYPE::eNightlyChallenge},
    {"ParallelForest", E_LEVEL_WORLD_TYPE::eForest},
    {"ParallelMountains", E_LEVEL_WORLD_TYPE::eMountains},
    {"ParallelDesert", E_LEVEL_WORLD_TYPE::eDesert},
    {"ParallelSea", E_LEVEL_WORLD_TYPE::eSea},
    {"ParallelCircus", E_LEVEL_WORLD_TYPE::eCircus},
    {"ParallelCLockworld", E_LEVEL_WORLD_TYPE::eClockwork}, // The asset folder is spelt this way.
    {"ParallelScience", E_LEVEL_WORLD_TYPE::eScience},
};

} // namespace

const char* chooseSplashPicture(const engine::Size& windowPixels)
{
    // From the farthest distance there is, so that no window, however far from every row, is left without a picture.
    const char* choice = kSplashPictures[0].file;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [size, file] : kSplashPictures) {
        const float distance = std::abs(windowPixels.width - size.width) + std::abs(windowPixels.height - size.height);
        // On a tie the later picture wins.
        if (distance <= bestDistance) {
            bestDistance = distance;
            choice = file;
        }
    }
    return choice;
}

E_LEVEL_WORLD_TYPE getWorldOfLevelPath(std::string_view path)
{
    for (const auto& [folder, world] : kWorldFolders) {
        // The match is case-sensitive and may sit anywhere in the path. A path holding both
        // GoldMine and ParallelSea gives the gold mine, whose row comes first.
        if (path.find(folder) != std::string_view::npos)
            return world;
    }
    return E_LEVEL_WORLD_TYPE::eMap;
}

E_GAME_SCENE getSceneToResume(E_TUTORIAL_MAGICBOX_STATE state)
{
    using enum E_TUTORIAL_MAGICBOX_STATE;
    // The map states are tested before the range, so they lead to the map wherever the enum places
    // them.
    if (state == eWinScreen || state == eMap)
        return E_GAME_SCENE::eMap;
    return isBetween(state, eFirstSpin, eSecondSpin) ? E_GAME_SCENE::eMagicBox : E_GAME_SCENE::eNil;
}

E_GAME_SCENE getSceneToResume(E_TUTORIAL_JEWEL_PASSIVE_STATE state)
{
    using enum E_TUTORIAL_JEWEL_PASSIVE_STATE;
    if (state == eMap)
        return E_GAME_SCENE::eMap;
    return isBetween(state, eIntroduction, eEnding) ? E_GAME_SCENE::eReriravUpgrade : E_GAME_SCENE::eNil;
}

E_GAME_SCENE getSceneToResume(E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    using enum E_TUTORIAL_JEWEL_ACTIVE_STATE;
    if (state == eMap || state == eLevelInfo)
        return E_GAME_SCENE::eMap;
    // Only this one state resumes inside a level; those not named here give eNil.
    return state == eInLevel ? E_GAME_SCENE::eGame : E_GAME_SCENE::eNil;
}

} // namespace game
