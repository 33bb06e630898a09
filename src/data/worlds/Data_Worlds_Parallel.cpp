/*
 * Builds the map of a parallel world by repeating one chapter of the main map. initWithData()
 * sorts the main map's pieces and decorations by theme, works out where the chapter starts, and
 * then copies its levels, pieces, gate and decorations once per configured repeat, shifting levels
 * and decorations so that they fit the new stack. The sorted lists hold pointers into the main
 * map, so it must stay unchanged while they are in use.
 */
#include "data/worlds/Data_Worlds.h"

#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"

#include <iterator>

namespace game {

using namespace engine;

namespace {

using enum E_SPINE_ANIMATION;

/// The theme of each decoration; the skeletons of a row are numbered without a gap.
constexpr struct {
    E_SPINE_ANIMATION first;
    E_SPINE_ANIMATION last;
    E_LEVEL_WORLD_TYPE worldType;
} _spine_to_world_anim[] = {
    {eMapForestPart1, eMapForestPart4, E_LEVEL_WORLD_TYPE::eForest},
    {eMapForestPart5, eMapForestPart6, E_LEVEL_WORLD_TYPE::eForest},
    {eMapMountainsPart1, eMapMountainsPart2, E_LEVEL_WORLD_TYPE::eMountains},
    {eMapDesertPart1, eMapDesertPart3, E_LEVEL_WORLD_TYPE::eDesert},
    {eMapSea01, eMapSea05, E_LEVEL_WORLD_TYPE::eSea},
    {eMapCircus01, eMapCircus06, E_LEVEL_WORLD_TYPE::eCircus},
    {eMapClockwork01, eMapClockwork05, E_LEVEL_WORLD_TYPE::eClockwork},
    {eMapScience01, eMapScience05, E_LEVEL_WORLD_TYPE::eScience},
};

/// How often the configuration has a parallel world repeat its chapter. Its list is read by position.
int configuredCopies(int index)
{
    const auto& configured = Data_GameConfig::getInstance()->getParallelWorlds();
    if (index < 0 || index >= std::ssize(configured))
        return 0;
    // Whole division: 100 levels give 2 copies, and fewer than 40 give 0, which leaves the world
    // empty.
    return configured[index].levelCount / Data_Worlds::kLevelsPerChapter;
}

/// The height on the main map at which a theme's chapter starts.
float chapterBottom(const Data_Worlds::PiecesByWorld& pieces, E_LEVEL_WORLD_TYPE worldType)
{
    float bottom = 0.0f;
    for (const auto& [theme, themePieces] : pieces) {
        // Counts on the enum having the order of the chapters on the map: with two earlier themes
        // 3000 and 2500 high, the third starts at 5500.
        if (theme < worldType)
            bottom += Data_Worlds::getWorldHeight(themePieces);
    }
    return bottom;
}

} // namespace

Data_Worlds* Data_Worlds::createWithData(const Data_Worlds* main, E_LEVEL_WORLD_TYPE worldType)
{
    return makeWith<Data_Worlds>(&Data_Worlds::initWithData, main, worldType);
}

bool Data_Worlds::initWithData(const Data_Worlds* main, E_LEVEL_WORLD_TYPE worldType)
{
    _worldType = worldType;
    const int index = EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_INDEX(worldType);
    const int copies = configuredCopies(index);
    // A negative index is covered by copies, which is 0 for it. Returning true keeps the empty
    // definition instead of failing the creation.
    if (copies <= 0 || !main || index >= std::ssize(main->_worlds) || index >= std::ssize(main->_mapGates))
        return true;

    PiecesByWorld pieces;
    AnimationsByWorld animations;
    parseMapPartsPerWorld(main, pieces);
    parseAnimsPerWorld(main, animations);
    // Each parallel theme has to have pieces, since the start of a chapter is the sum of the
    // heights below it.
    if (pieces.size() != kParallelWorlds.size() || !animations.contains(worldType))
        return true;

    const float bottom = chapterBottom(pieces, worldType);
    const float height = getWorldHeight(pieces[worldType]);
    std::vector<RefPtr<Data_MapPart>> parts;
    for (int copy = 0; copy < copies; ++copy) {
        // With a start of 5500 and a height of 2000 the first two shifts are -5500 and -3500, so a
        // decoration at 6000 shows at 500 and at 2500.
        const float offsetY = height * static_cast<float>(copy) - bottom;
        // The third theme has 80 levels before it, so its first copy gets an offset of -80 and its
        // second one of -40.
        const int levelOffset = copy * kLevelsPerChapter - getWorldLevelOffset(worldType);
        _worlds.emplace_back(main->_worlds[index]->createDeepCopyWithOffset(offsetY, levelOffset, copy, worldType));
        // Pieces and gates are copied without a shift, because stack() works out their heights
        // afresh from 0.
        for (const Data_MapPart* piece : pieces[worldType])
            parts.emplace_back(piece->createDeepCopy());
        parts.emplace_back(main->_mapGates[index]->createDeepCopy());
        for (const S_MAP_PART_ANIMATION* animation : animations[worldType])
            _mapAnimations.push_back(animation->createDeepCopyWithOffset(offsetY));
    }
    // Every map ends in the same top piece.
    parts.emplace_back(main->_mapParts.back()->createDeepCopy());
    stack(parts);
    return true;
}

void Data_Worlds::parseMapPartsPerWorld(const Data_Worlds* main, PiecesByWorld& piecesByKind)
{
    for (const Data_MapPart* piece : main->_mapParts) {
        if (isParallelWorld(piece->getWorldType()))
            piecesByKind[piece->getWorldType()].push_back(piece);
    }
}

void Data_Worlds::parseAnimsPerWorld(const Data_Worlds* main, AnimationsByWorld& animationsByKind)
{
    for (const S_MAP_PART_ANIMATION& animation : main->_mapAnimations) {
        for (const auto& row : _spine_to_world_anim) {
            if (isBetween(animation.type, row.first, row.last))
                animationsByKind[row.worldType].push_back(&animation);
        }
    }
}

float Data_Worlds::getWorldHeight(const std::vector<const Data_MapPart*>& parts)
{
    float height = 0.0f;
    for (const Data_MapPart* part : parts)
        height += part->getPartHeight();
    return height;
}

int Data_Worlds::getWorldLevelOffset(E_LEVEL_WORLD_TYPE worldType)
{
    return isParallelWorld(worldType) ? EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_INDEX(worldType) * kLevelsPerChapter
                                      : 0;
}

} // namespace game
