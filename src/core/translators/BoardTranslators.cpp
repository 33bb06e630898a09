/*
 * Translates tiles, board objects, quests and particle types into file names, colours and related
 * tiles. Most tile answers start from one table with a row per colour, where the plain, power and
 * bomb tile of a colour lead to the same row; a tile without a row gets a fallback such as an
 * empty name, white or itself. The other enums use small constant tables inside their functions.
 * Nothing is stored between calls, but many tile names depend on the stone look setting at the
 * time of the call, so a name kept by a caller doesn't follow a later change.
 */
#include "core/translators/EnumTranslators.h"

#include "core/constants/AssetNames.h"
#include "core/device/GlobalSettings.h"
#include "core/utils/Lookup.h"
#include "core/utils/MathUtils.h"

#include <array>

namespace game {

namespace {

using Tile = E_GAME_TILE;

/// The three tiles of one colour and how they look.
struct ColourRow {
    Tile plain;
    Tile power;
    Tile bomb;
    // Differs from the enumerator in two rows: pink tiles use purple and orange tiles use red, so
    // ePink in its passive state becomes tiles_purple_passive.
    std::string word; ///< The colour's name in most file names.
    engine::Color3B colour;
    engine::Color3B bombColour;
    // This name and the two below are stored whole because they can't all be built from the word:
    // the beam is effect_blue.png for blue but effect_Yellow.png for yellow.
    std::string bombSprite;
    std::string rune;
    std::string beam;
    std::string powerAnimation;
};

// clang-format off
const ColourRow kColours[] = {
    {Tile::ePink, Tile::ePinkPower, Tile::ePinkBomb, "purple", {176, 85, 227}, {36, 3, 32},
     "TileBombPurple.png", "effects_purple_rune.png", "effect_purple.png", C_ANIMATION_KEY_TILE_POWER_PURPLE},
    {Tile::eGreen, Tile::eGreenPower, Tile::eGreenBomb, "green", {102, 177, 107}, {9, 34, 4},
     "TileBombGreen.png", "effects_green_rune.png", "effect_green.png", C_ANIMATION_KEY_TILE_POWER_GREEN},
    {Tile::eBlue, Tile::eBluePower, Tile::eBlueBomb, "blue", {32, 125, 214}, {5, 23, 33},
     "TileBombBlue.png", "effects_blue_rune.png", "effect_blue.png", C_ANIMATION_KEY_TILE_POWER_BLUE},
    {Tile::eYellow, Tile::eYellowPower, Tile::eYellowBomb, "yellow", {255, 189, 92}, {55, 30, 8},
     "TileBombYellow.png", "effects_yellow_rune.png", "effect_Yellow.png", C_ANIMATION_KEY_TILE_POWER_YELLOW},
    {Tile::eOrange, Tile::eOrangePower, Tile::eOrangeBomb, "red", {198, 43, 38}, {32, 14, 2},
     "TileBombRed.png", "efects_orange_rune.png", "effect_red.png", C_ANIMATION_KEY_TILE_POWER_RED},
};
// clang-format on

const std::string kWhiteTail = "white_tail.png";
const std::string kBombGoalSprite = "gui_quest_bomb.png";

constexpr float kGooScale = 1.3f;
constexpr int kGooFrames = 4;
constexpr float kStoneScale = 0.837f;

// Null for a tile outside the five colours, such as a gear, a flask or a currency tile, so the
// result has to be tested unless the tile is already known to have a colour.
const ColourRow* colourOf(Tile tile)
{
    for (const ColourRow& row : kColours) {
        if (tile == row.plain || tile == row.power || tile == row.bomb)
            return &row;
    }
    return nullptr;
}

const ColourRow* colourUnlessBomb(Tile tile)
{
    return isBomb(tile) ? nullptr : colourOf(tile);
}

Tile pickOne(const std::array<Tile, 5>& tiles)
{
    // The bound passed is the last valid index, 4 for five tiles, so the pick stays inside the
    // array.
    return tiles[MathUtils::getRandomUint(0, static_cast<unsigned>(tiles.size()) - 1)];
}

// Takes a name without its extension: tiles_blue_glow becomes tiles_blue_glow_stone.png with stone
// tiles switched on and tiles_blue_glow.png otherwise. A picture named through here needs both
// files.
std::string inChosenLook(const std::string& name)
{
    return name + (GlobalSettings::getInstance()->stoneTiles ? "_stone.png" : ".png");
}

std::string passiveSprite(Tile tile)
{
    if (const ColourRow* colour = colourOf(tile)) {
        // Bombs have to be picked out first, since their sprite is a full name without a stone
        // variant.
        if (isBomb(tile))
            return colour->bombSprite;
        return inChosenLook("tiles_" + colour->word + (isPowerTile(tile) ? "_power" : "_passive"));
    }
    if (tile == Tile::eGear)
        return "tile_gear.png";
    return tile == Tile::eFlask ? "tiles_flask.png" : "";
}

std::string activeSprite(Tile tile)
{
    return isPlainColour(tile) ? inChosenLook("tiles_" + colourOf(tile)->word + "_active") : "";
}

std::string glowSprite(Tile tile)
{
    // A power tile glows with its colour's plain file, while bombs of all colours share one.
    if (const ColourRow* colour = colourOf(tile))
        return isBomb(tile) ? "TileBombGlow.png" : inChosenLook("tiles_" + colour->word + "_glow");
    return tile == Tile::eFlask ? "tiles_flask_glow.png" : "";
}

} // namespace

E_GAME_TILE EnumTranslators::E_GAME_TILE_RandomPowerTile()
{
    return pickOne({Tile::eGreenPower, Tile::eOrangePower, Tile::eYellowPower, Tile::ePinkPower, Tile::eBluePower});
}

E_GAME_TILE EnumTranslators::E_GAME_TILE_RandomBombTile()
{
    return pickOne({Tile::eGreenBomb, Tile::eOrangeBomb, Tile::eYellowBomb, Tile::ePinkBomb, Tile::eBlueBomb});
}

// A bomb comes back unchanged: ePinkPower gives ePink, but ePinkBomb stays ePinkBomb.
E_GAME_TILE EnumTranslators::E_GAME_TILE_NoPower(E_GAME_TILE tile)
{
    const ColourRow* colour = colourUnlessBomb(tile);
    return colour ? colour->plain : tile;
}

// Strips bombs as well, so ePinkBomb gives ePink.
E_GAME_TILE EnumTranslators::E_GAME_TILE_NoPowerBomb(E_GAME_TILE tile)
{
    const ColourRow* colour = colourOf(tile);
    return colour ? colour->plain : tile;
}

// Accepts any of a colour's three tiles, so ePinkBomb gives ePinkPower. Unlike in the two methods
// above, a tile without a colour gives eNil and not itself.
E_GAME_TILE EnumTranslators::E_GAME_TILE_Power(E_GAME_TILE tile)
{
    const ColourRow* colour = colourOf(tile);
    return colour ? colour->power : Tile::eNil;
}

engine::Color3B EnumTranslators::E_GAME_TILE_Colour(E_GAME_TILE tile)
{
    const ColourRow* colour = colourUnlessBomb(tile);
    return colour ? colour->colour : engine::kWhite;
}

engine::Color3B EnumTranslators::E_GAME_TILE_BombColour(E_GAME_TILE tile)
{
    // Relies on isBomb being true only for tiles in the colour table, as the row is read without a
    // null test.
    return isBomb(tile) ? colourOf(tile)->bombColour : engine::kBlack;
}

std::string EnumTranslators::E_GAME_TILE_Sprite(E_GAME_TILE tile, E_GAME_TILE_STATE state)
{
    static constexpr LookupRow<Tile> kSameInEveryState[] = {
        {Tile::eCurrencySoft, "currency_gold_tile.png"},
        {Tile::eCurrencyHard, "currency_diamond_tile.png"},
        {Tile::eCurrencyRare, "currency_token_tile.png"},
        {Tile::eBlack, "skull.png"},
    };
    // Looked up before the state, so these tiles get their one file even in a state that would
    // otherwise give an empty name.
    if (const auto* row = findRow(kSameInEveryState, tile))
        return std::string(row->value);

    switch (state) {
    case E_GAME_TILE_STATE::ePassive: return passiveSprite(tile);
    case E_GAME_TILE_STATE::eActive: return activeSprite(tile);
    case E_GAME_TILE_STATE::eGlow: return glowSprite(tile);
    default: return {};
    }
}

std::string EnumTranslators::E_GAME_TILE_PowerAnimation(E_GAME_TILE tile)
{
    const ColourRow* colour = colourOf(tile);
    return colour ? colour->powerAnimation : "";
}

std::string EnumTranslators::E_GAME_TILE_Special(E_GAME_TILE tile)
{
    const ColourRow* colour = colourUnlessBomb(tile);
    return colour ? "gui_symbol_special_" + colour->word + ".png" : "";
}

S_OBJECT_SPRITE EnumTranslators::E_GAME_OBJECT_TYPE_Sprite(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    // The goo names are patterns with a place for a number, not finished file names. The teleport
    // files count the other way from their enumerators: eTeleport1 uses flower_3.png and
    // eTeleport3 uses flower_1.png.
    static constexpr LookupRow<E_GAME_OBJECT_TYPE> kFiles[] = {
        {eDeliveryPlace, "tiles_delivery_place.png"},
        {eGoo1, "goo_lvl1_%d.png"},
        {eGoo2, "goo_lvl2_%d.png"},
        {eGoo3, "goo_lvl3_%d.png"},
        {eIce1, "tiles_ice_lvl1.png"},
        {eIce2, "tiles_ice_lvl2.png"},
        {eIce3, "tiles_ice_lvl3.png"},
        {eTeleport1, "flower_3.png"},
        {eTeleport2, "flower_2.png"},
        {eTeleport3, "flower_1.png"},
        {eStone1, "obstruction_stone_lvl1.png"},
        {eStone2, "obstruction_stone_lvl2.png"},
        {eStone3, "obstruction_stone_lvl3.png"},
    };

    S_OBJECT_SPRITE sprite;
    // Hidden objects share one key picture and are tested first, as the table has no rows for
    // them.
    sprite.file = isHiddenObject(object) ? "hidden_object_key.png" : lookUp(kFiles, object);
    if (isGoo(object)) {
        sprite.scale = kGooScale;
        sprite.animated = true;
        sprite.frameCount = kGooFrames;
        sprite.animationRotation = E_ANIMATION_ROTATION::eRandomAtStart;
    } else if (isStone(object)) {
        sprite.scale = kStoneScale;
        sprite.randomRotation = true;
        sprite.layer = E_TILE_Z_ORDER::eUnder;
    }
    return sprite;
}

std::string EnumTranslators::Quest_TileSprite(E_GAME_TILE tile)
{
    // A bomb's colour is ignored, because one picture stands for bombs of all colours. Other tiles
    // follow their row: eBluePower gives gui_quest_blue_power.png when stone tiles are off.
    if (isBomb(tile))
        return kBombGoalSprite;
    const ColourRow* colour = colourOf(tile);
    return colour ? inChosenLook("gui_quest_" + colour->word + (isPowerTile(tile) ? "_power" : "")) : "";
}

std::string EnumTranslators::QuestType_QuestSprite(E_QUEST_TYPE type, E_GAME_TILE tile)
{
    using enum E_QUEST_TYPE;
    static constexpr LookupRow<E_QUEST_TYPE> kTable[] = {
        {eMonster, "gui_quest_nightmare.png"},
        {eScore, "gui_quest_score.png"},
        {eIce, "gui_quest_ice.png"},
        {eGoo, "gui_quest_goo.png"},
        {eDelivery, "gui_quest_delivery_placeholder.png"},
        {eBlack, "gui_quest_skull.png"},
        {eTeleport, "gui_quest_destroyable_teleport.png"},
        {eHiddenObject, "gui_quest_hidden_object.png"},
        {eBomb, "gui_quest_bomb.png"},
        {eGears, "gui_quest_gear.png"},
        {eFlasks, "gui_quest_flask.png"},
    };
    return type == eTile ? Quest_TileSprite(tile) : std::string(lookUp(kTable, type));
}

std::string EnumTranslators::Rerirav_TileSprite(E_GAME_TILE tile)
{
    return isPlainColour(tile) ? inChosenLook(colourOf(tile)->word + "_icon_rerirav") : "";
}

std::string EnumTranslators::E_GAME_TILE_Rune(E_GAME_TILE tile)
{
    const ColourRow* colour = colourOf(tile);
    return colour ? colour->rune : "";
}

std::string EnumTranslators::E_GAME_TILE_RuneGlow(E_GAME_TILE tile)
{
    const ColourRow* colour = colourOf(tile);
    return colour ? "rune_efect_" + colour->word + ".png" : "";
}

std::string EnumTranslators::E_GAME_TILE_BeamEffect(E_GAME_TILE tile)
{
    // A flask has no row and borrows green's, which gives effect_green.png.
    const ColourRow* colour = colourOf(tile == Tile::eFlask ? Tile::eGreen : tile);
    return colour ? colour->beam : "";
}

std::string EnumTranslators::E_GAME_TILE_QuestBeamEffect(E_GAME_TILE tile)
{
    // Tested before the colour, since a bomb has a row and would otherwise get its colour's tail.
    if (isBomb(tile) || tile == Tile::eBlack || tile == Tile::eGear || tile == Tile::eFlask)
        return kWhiteTail;
    const ColourRow* colour = colourOf(tile);
    return colour ? colour->word + "_tail.png" : "";
}

std::string EnumTranslators::E_GAME_OBJECT_TYPE_BeamEffect(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    if (isHiddenObject(object))
        return "yellow_tail.png";
    // The range depends on the order of the enumerators, so an object type added between these two
    // gets the white tail without a change here. Hidden objects were dealt with above.
    return object == eNil || object == eNoTile || isBetween(object, eDeliveryPlace, eStone3) ? kWhiteTail : "";
}

std::string EnumTranslators::E_QUEST_TYPE_BeamEffect(E_QUEST_TYPE type)
{
    using enum E_QUEST_TYPE;
    // Tile and delivery quests are taken out of the range and get an empty name.
    return isBetween(type, eMonster, eFlasks) && type != eTile && type != eDelivery ? kWhiteTail : "";
}

std::string EnumTranslators::E_PARTICLE_TYPE_File(E_PARTICLE_TYPE type)
{
    using enum E_PARTICLE_TYPE;
    // Types may share a file, as eBombBreak and eGearBreak do.
    static constexpr LookupRow<E_PARTICLE_TYPE> kTable[] = {
        {eMagicBox, "magic_box_effect.plist"},
        {eMapForestFireflies, "map_forrest_fireflies.plist"},
        {eBluePowerTile, "tiles_blue_power_tile_effect.plist"},
        {eBlueTileSoul, "tiles_blue_tile_soul.plist"},
        {eGreenTileSoul, "tiles_green_tile_soul.plist"},
        {eIceBreak, "tiles_ice_break_effect.plist"},
        {ePinkPowerTile, "tiles_purple_power_tile_effect.plist"},
        {ePinkTileSoul, "tiles_purple_tile_soul.plist"},
        {eOrangePowerTile, "tiles_red_power_tile_effect.plist"},
        {eOrangeTileSoul, "tiles_red_tile_soul.plist"},
        {eSkullBreak, "tiles_skull_break_effect.plist"},
        {eStoneTermination, "tiles_stone_termination_effect.plist"},
        {eStoneTermination2, "tiles_stone_termination_effect2.plist"},
        {eTeleportDestroy, "tiles_teleport_destroy_effect.plist"},
        {eYellowPowerTile, "tiles_yellow_power_tile_effect.plist"},
        {eYellowTileSoul, "tiles_yellow_tile_soul.plist"},
        {eTouch, "touch_effect.plist"},
        {eMapDesertFire, "map_desert_fire.plist"},
        {eGooBreak, "tiles_goo_break_effect.plist"},
        {eBombBreak, "tiles_clock_break_effect.plist"},
        {eGearBreak, "tiles_clock_break_effect.plist"},
        {eFlask, "tiles_flask_effect.plist"},
        {eParallelWorldsMap, "parallel_worlds_map.plist"},
        {eParallelWorldsScene, "parallel_worlds_scene.plist"},
    };
    return std::string(lookUp(kTable, type));
}

} // namespace game
