/*
 * Picks the sound for a board tile or object when it appears, is destroyed or sounds its rune.
 * Constant tables pair the enum values, and `lookUp` scans them and answers the zero value of
 * `Sound` when no row matches. An object other than `eNil` decides alone; the tile counts only
 * without one. Bombs are caught by `isBomb` before the tile tables are read, so they need no rows
 * there.
 */
#include "core/translators/EnumTranslators.h"

#include "core/sound/SoundFiles.h"
#include "core/utils/Lookup.h"

namespace game {

namespace {

using Tile = E_GAME_TILE;
using Object = E_GAME_OBJECT_TYPE;
using Sound = E_SOUND_TYPE;

// Holds plain colours only, because the tile passes through `E_GAME_TILE_NoPower` before the
// lookup.
constexpr LookupRow<Tile, Sound> kRuneSounds[] = {
    {Tile::ePink, Sound::eRunePink},     {Tile::eGreen, Sound::eRuneGreen},   {Tile::eBlue, Sound::eRuneBlue},
    {Tile::eYellow, Sound::eRuneYellow}, {Tile::eOrange, Sound::eRuneOrange},
};

// The five plain colours have no row, so creating such a tile gives the fallback.
constexpr LookupRow<Tile, Sound> kTileCreationSounds[] = {
    {Tile::ePinkPower, Sound::ePowerCreatePink},
    {Tile::eGreenPower, Sound::ePowerCreateGreen},
    {Tile::eBluePower, Sound::ePowerCreateBlue},
    {Tile::eYellowPower, Sound::ePowerCreateYellow},
    {Tile::eOrangePower, Sound::ePowerCreateOrange},
    {Tile::eCurrencySoft, Sound::eGoldTileSpawn},
    {Tile::eCurrencyHard, Sound::eDiamondTileSpawn},
    {Tile::eCurrencyRare, Sound::eTokenTileSpawn},
    {Tile::eBlack, Sound::eBlackTileSpawn},
    {Tile::eGear, Sound::eGearSpawn},
    {Tile::eFlask, Sound::eFlaskSpawn},
};

constexpr LookupRow<Tile, Sound> kTileDestroySounds[] = {
    {Tile::ePink, Sound::eTileDetonatePink},
    {Tile::ePinkPower, Sound::ePowerDetonatePink},
    {Tile::eCurrencySoft, Sound::eGoldTileMatched},
    {Tile::eGreen, Sound::eTileDetonateGreen},
    {Tile::eGreenPower, Sound::ePowerDetonateGreen},
    {Tile::eBlue, Sound::eTileDetonateBlue},
    {Tile::eBluePower, Sound::ePowerDetonateBlue},
    {Tile::eCurrencyHard, Sound::eDiamondTileMatched},
    {Tile::eYellow, Sound::eTileDetonateYellow},
    {Tile::eYellowPower, Sound::ePowerDetonateYellow},
    {Tile::eOrange, Sound::eTileDetonateOrange},
    {Tile::eOrangePower, Sound::ePowerDetonateOrange},
    {Tile::eCurrencyRare, Sound::eTokenTileMatched},
    {Tile::eBlack, Sound::eBlackTileRemove},
    {Tile::eGear, Sound::eGearDestroy},
    {Tile::eFlask, Sound::eFlaskDestroy},
};

// Rank 1 maps to the sound of the final removal, while ranks 2 and 3 share the sound of losing a
// rank.
constexpr LookupRow<Object, Sound> kObjectDestroySounds[] = {
    {Object::eGoo1, Sound::eGooRemove},
    {Object::eGoo2, Sound::eGooLoseRank},
    {Object::eGoo3, Sound::eGooLoseRank},
    {Object::eIce1, Sound::eIceBroken},
    {Object::eIce2, Sound::eIceLoseRank},
    {Object::eIce3, Sound::eIceLoseRank},
    {Object::eTeleport1, Sound::eTeleportBreakUp},
    {Object::eTeleport2, Sound::eTeleportLoseRank},
    {Object::eTeleport3, Sound::eTeleportLoseRank},
};

Sound objectCreationSound(Object object)
{
    if (isGoo(object))
        return Sound::eGooSpawn;
    if (isIce(object))
        return Sound::eIceSpawn;
    return isDestroyableTeleport(object) ? Sound::eTeleportSpawn : Sound::eNil;
}

} // namespace

std::string EnumTranslators::E_GAME_TILE_RuneSound(E_GAME_TILE tile)
{
    return std::string(getSoundBaseName(lookUp(kRuneSounds, E_GAME_TILE_NoPower(tile))));
}

E_SOUND_TYPE EnumTranslators::E_GAME_TILE_CreationSound(bool withObject, E_GAME_TILE tile, E_GAME_OBJECT_TYPE object)
{
    // With an object present the tile is not consulted, even when `withObject` is false and the
    // answer is `eNil`.
    if (object != Object::eNil)
        return withObject ? objectCreationSound(object) : Sound::eNil;
    return isBomb(tile) ? Sound::eBombSpawn : lookUp(kTileCreationSounds, tile);
}

E_SOUND_TYPE EnumTranslators::E_GAME_TILE_DestroySound(E_GAME_TILE tile, E_GAME_OBJECT_TYPE object)
{
    // An object without a row gives the fallback; its tile's sound does not step in.
    if (object != Object::eNil)
        return lookUp(kObjectDestroySounds, object);
    return isBomb(tile) ? Sound::eBombRemove : lookUp(kTileDestroySounds, tile);
}

} // namespace game
