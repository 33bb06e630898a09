#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// The tile on a board cell. File names call pink "purple" and orange "red".
enum class E_GAME_TILE : int {
    eNil = 0,
    ePink = 1,
    ePinkPower = 2,
    eCurrencySoft = 3,
    eGreen = 5,
    eGreenPower = 6,
    eBlue = 9,
    eBluePower = 10,
    eCurrencyHard = 11,
    eYellow = 13,
    eYellowPower = 14,
    eOrange = 17,
    eOrangePower = 18,
    eCurrencyRare = 19,
    eRandom = 21, ///< A cell that waits for a random colour.
    eDelivery = 22,
    eBlack = 23, ///< The skull.
    eAngler = 24,
    ePinkBomb = 25,
    eGreenBomb = 26,
    eBlueBomb = 27,
    eYellowBomb = 28,
    eOrangeBomb = 29,
    eGear = 30,
    eFlask = 31,
};

/// The look of a tile.
enum class E_GAME_TILE_STATE : int {
    eNil = 0,
    ePassive = 1, ///< The normal look.
    eActive = 2,
    eGlow = 3,
};

/// The object on or under a board cell; the digit is its strength.
enum class E_GAME_OBJECT_TYPE : int {
    eNoCell = -1, ///< A void in the board.
    eNil = 0,     ///< A plain cell.
    eNoTile = 1,  ///< A cell that sliding tiles pass over, as on the outer ring.
    eDeliveryPlace = 3,
    eGoo1 = 4,
    eGoo2 = 5,
    eGoo3 = 6,
    eIce1 = 7,
    eIce2 = 8,
    eIce3 = 9,
    eTeleport1 = 10, ///< The destroyable teleports are drawn as flowers.
    eTeleport2 = 11,
    eTeleport3 = 12,
    eStone1 = 13,
    eStone2 = 14,
    eStone3 = 15,

    // The four kinds of hidden object.
    eHidden1 = 16,
    eHidden2 = 17,
    eHidden3 = 18,
    eHidden4 = 19,
};

/// The layer of a board picture relative to the tiles.
enum class E_TILE_Z_ORDER : int {
    eNil = 0,
    eUnder = 1,
    eNormal = 2,
    eAbove = 3,
};

/// Where a slid row or column goes when the finger lets go.
enum class E_GAME_GRID_RETURN : int {
    eNil = 0,
    eBack = 1, ///< To where it started.
    eSnap = 2, ///< To the nearest cell.
};

/// When a board object's frame animation is turned by a random angle.
enum class E_ANIMATION_ROTATION : int {
    eNil = 0,
    eRandomAtStart = 1,
    eRandomEveryFrame = 2,
};

/// A particle effect; the map definition names its emitters by these numbers.
enum class E_PARTICLE_TYPE : int {
    eNil = 0,
    eMagicBox = 1,
    eMapForestFireflies = 2,
    eBluePowerTile = 3,
    eBlueTileSoul = 4,
    eGreenTileSoul = 5,
    eIceBreak = 6,
    ePinkPowerTile = 7,
    ePinkTileSoul = 8,
    eOrangePowerTile = 9,
    eOrangeTileSoul = 10,
    eSkullBreak = 11,
    eStoneTermination = 12,
    eStoneTermination2 = 13,
    eTeleportDestroy = 14,
    eYellowPowerTile = 15,
    eYellowTileSoul = 16,
    eTouch = 17,
    eMapDesertFire = 18,
    eGooBreak = 19,
    eBombBreak = 20,
    eGearBreak = 21,
    eFlask = 22,
    eParallelWorldsMap = 23,
    eParallelWorldsScene = 24,
};

/// One of the five colours, neither a power tile nor a bomb.
constexpr bool isPlainColour(E_GAME_TILE tile)
{
    using enum E_GAME_TILE;
    return tile == ePink || tile == eGreen || tile == eBlue || tile == eYellow || tile == eOrange;
}

constexpr bool isPowerTile(E_GAME_TILE tile)
{
    using enum E_GAME_TILE;
    return tile == ePinkPower || tile == eGreenPower || tile == eBluePower || tile == eYellowPower ||
           tile == eOrangePower;
}

constexpr bool isBomb(E_GAME_TILE tile)
{
    using enum E_GAME_TILE;
    return isBetween(tile, ePinkBomb, eOrangeBomb);
}

constexpr bool isCurrencyTile(E_GAME_TILE tile)
{
    using enum E_GAME_TILE;
    return tile == eCurrencySoft || tile == eCurrencyHard || tile == eCurrencyRare;
}

constexpr bool isGoo(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return isBetween(object, eGoo1, eGoo3);
}

constexpr bool isIce(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return isBetween(object, eIce1, eIce3);
}

constexpr bool isDestroyableTeleport(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return isBetween(object, eTeleport1, eTeleport3);
}

constexpr bool isStone(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return isBetween(object, eStone1, eStone3);
}

constexpr bool isHiddenObject(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return isBetween(object, eHidden1, eHidden4);
}

} // namespace game
