/*
 * Answers what belongs to a level world (its levels key, map scene, gate level, text id and icon)
 * from one constant table. The getters go through `rowOf`, which supplies a substitute row for a
 * world that is not listed, so they can read the result without a test. Star counts and the
 * type-to-index conversion use enum arithmetic instead and therefore depend on the order of the
 * enumerators.
 */
#include "core/translators/EnumTranslators.h"

#include "core/constants/ProfileKeys.h"
#include "core/utils/Lookup.h"

namespace game {

namespace {

using World = E_LEVEL_WORLD_TYPE;
using Scene = E_GAME_SCENE;

struct WorldRow {
    World key;
    // A pointer, so that the table can be `constexpr`: the address of a global string is a
    // constant, even where its contents are built at run time.
    const std::string* levelsKey;
    Scene scene;
    // Steps by 40 from 40 for the forest to 280 for science; 0 for the other worlds.
    int gateLevel;
    const char* textId;
    const char* icon;
};

// clang-format off
constexpr WorldRow kWorlds[] = {
    {World::eMap, &C_UD_KEY_LEVELS, Scene::eMap, 0, "Ingame.ID_TXT_BUTT_MAP", "gui_transition_main.png"},
    {World::eGoldMine, &C_UD_KEY_LEVELS_GOLD_MINE, Scene::eGoldMineEvent, 0, "", ""},
    {World::eNightlyChallenge, &C_UD_KEY_LEVELS_NIGHT_CHALLANGE, Scene::eMap, 0, "", ""},
    {World::eForest, &C_UD_KEY_LEVELS_PARALLEL_FOREST, Scene::eMapParallelForest, 40,
     "Various.ID_TXT_MAP_GATE_NAME_0", "gui_transition_forest.png"},
    {World::eMountains, &C_UD_KEY_LEVELS_PARALLEL_MOUNTAINS, Scene::eMapParallelMountains, 80,
     "Various.ID_TXT_MAP_GATE_NAME_1", "gui_transition_mountains.png"},
    {World::eDesert, &C_UD_KEY_LEVELS_PARALLEL_DESERT, Scene::eMapParallelDesert, 120,
     "Various.ID_TXT_MAP_GATE_NAME_2", "gui_transition_desert.png"},
    {World::eSea, &C_UD_KEY_LEVELS_PARALLEL_SEA, Scene::eMapParallelSea, 160,
     "Various.ID_TXT_MAP_GATE_NAME_3", "gui_transition_sea.png"},
    {World::eCircus, &C_UD_KEY_LEVELS_PARALLEL_CIRCUS, Scene::eMapParallelCircus, 200,
     "Various.ID_TXT_MAP_GATE_NAME_4", "gui_transition_circus.png"},
    {World::eClockwork, &C_UD_KEY_LEVELS_PARALLEL_CLOCKWORK, Scene::eMapParallelClockwork, 240,
     "Various.ID_TXT_MAP_GATE_NAME_5", "gui_transition_clockwork.png"},
    {World::eScience, &C_UD_KEY_LEVELS_PARALLEL_SCIENCE, Scene::eMapParallelScience, 280,
     "Various.ID_TXT_MAP_GATE_NAME_6", "gui_transition_science.png"},
};
// clang-format on

constexpr WorldRow kUnknownWorld{World::eNil, &C_UD_KEY_LEVELS, Scene::eMap, 0, "", ""};

// The reference is to a constant with static lifetime, so callers may hand out references from the
// row. An unlisted world shares the levels key and scene of `eMap`, but has an empty text id and
// icon.
const WorldRow& rowOf(World world)
{
    const WorldRow* row = findRow(kWorlds, world);
    return row ? *row : kUnknownWorld;
}

} // namespace

int EnumTranslators::E_MAP_ITEM_STATEToStarCount(E_MAP_ITEM_STATE state)
{
    using enum E_MAP_ITEM_STATE;
    // The count is the distance from `eOpen`, so `eOneStar` gives 1 only while it directly follows
    // `eOpen`.
    return isBetween(state, eOneStar, eThreeStars) ? toInt(state) - toInt(eOpen) : 0;
}

int EnumTranslators::E_MAP_ITEM_STATETStarToToken(E_MAP_ITEM_STATE state)
{
    return state == E_MAP_ITEM_STATE::eThreeStars ? 1 : 0;
}

E_LEVEL_WORLD_TYPE EnumTranslators::E_PARALLEL_WORLDS_INDEX_TO_TYPE(int index)
{
    return index >= 0 && index < std::ssize(kParallelWorlds) ? kParallelWorlds[static_cast<std::size_t>(index)]
                                                             : World::eNil;
}

E_LEVEL_WORLD_TYPE EnumTranslators::E_PARALLEL_WORLDS_NAME_TO_TYPE(const std::string& name)
{
    for (const World world : kParallelWorlds) {
        // The name compared is the levels key, and only the worlds in `kParallelWorlds` are tried.
        if (name == *rowOf(world).levelsKey)
            return world;
    }
    return World::eNil;
}

int EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_INDEX(const E_LEVEL_WORLD_TYPE& world)
{
    // This inverts the index-to-type lookup only while `kParallelWorlds` lists consecutive
    // enumerators in ascending order.
    return isParallelWorld(world) ? toInt(world) - toInt(kParallelWorlds.front()) : -1;
}

const std::string& EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_NAME(const E_LEVEL_WORLD_TYPE& world)
{
    return *rowOf(world).levelsKey;
}

std::string EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(const E_LEVEL_WORLD_TYPE& world)
{
    return rowOf(world).textId;
}

std::string EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_ICON(const E_LEVEL_WORLD_TYPE& world)
{
    return rowOf(world).icon;
}

E_GAME_SCENE EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(const E_LEVEL_WORLD_TYPE& world)
{
    return rowOf(world).scene;
}

int EnumTranslators::E_PARALLEL_WORLD_TO_MAP_LEVEL_START(const E_LEVEL_WORLD_TYPE& world)
{
    return rowOf(world).gateLevel;
}

} // namespace game
