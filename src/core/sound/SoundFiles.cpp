/*
 * Turns an effect type into the base name of its file by searching one constant table from the
 * top. The table is the only state and is fixed at compile time; a type without a row yields an
 * empty name, which callers have to expect. The extension is left to the caller, so Manager_Sound
 * can use the same name as the key of its repeat limit.
 */
#include "core/sound/SoundFiles.h"

#include <algorithm>

namespace game {
namespace {

using enum E_SOUND_TYPE;

struct SoundFile {
    E_SOUND_TYPE type;
    // Holds no folder and no extension; Manager_Sound appends the latter. The view points at a
    // string literal, so it stays valid for the whole run and nothing has to be freed or copied.
    std::string_view baseName;
};

// Rows may stand in any order, because the lookup compares types rather than using the enum value
// as an index. Two types may share a file, as eBombSpawn and eGearSpawn do with Clock_spawn. They
// then share one repeat time in Manager_Sound: an unforced gear sound 300 ms after a bomb sound is
// dropped, since both are stored under that name.
constexpr SoundFile kSoundFiles[] = {
    {eButtonPress, "Button_Press_Generic_01"},
    {ePopupClose, "Popup_close_01"},
    {ePopupOpen, "Popup_open_01"},
    {ePressPlay, "PressPlay_WrenSleeps_01"},
    {eLifeGained, "NewLife_Gained_01"},
    {eTextBubbleOpen, "Wren_TextBubble_Open_01"},
    {eTextBubbleClose, "Wren_TextBubble_Close_01"},
    {eMagicBoxJewelDescend, "MagicBox_JewelDescend_01"},
    {eNecklacePickUp, "Necklace_pickup_01"},
    {eNecklacePutDown, "Necklace_putdown_01"},
    {eCoinSpend, "Coin_Spend_01"},
    {eDiamondSpend, "Diamond_Spend_01"},
    {eNotEnoughCurrency, "Not_enough_currency_01"},
    {eLevelUnlocked, "Map_LevelUnlocked_01"},
    {ePurchaseSuccess, "Purchase_Success_03"},
    {eJewelGain, "Jewel_Charm_Gain_01"},
    {eJewelEquip, "Jewel_Equip_01"},
    {eJewelUnequip, "Jewel_UnEquip_01"},
    {eForgeLoop, "Duv_Forge_Furnace_Loop"},
    {eMapPopupUpgrade, "Map_Popup_Upgrade"},
    {eMapPopupUpgradeDone, "Map_Popup_Upgrade_Done"},
    {eNecklacePopupUpgrade, "Necklace_Popup_Upgrade"},
    {eDiamondGain, "Diamond_Gain_01"},
    {eQuestItemLand, "Quest_Item_Land"},
    {eDreamSaved, "Dream_Saved_01"},
    {eQuestFinished, "Quest_Finished_01"},
    {eStarReached, "Star_Reached_A_01"},
    {eStarTokenGainA, "Star_Creates_Token_Gain_A_01"},
    {eStarTokenGainB, "Star_Creates_Token_Gain_B_01"},
    {eStarTokenGainC, "Star_Creates_Token_Gain_C_01"},
    {eOutOfMovesEnter, "Out_of_Moves_Enter_01"},
    {eOutOfMovesExit, "Out_of_Moves_Exit_01"},
    {ePurchaseMoreMoves, "Purchase_More_Moves_01"},
    {ePossibleMatchLoop, "PossibleMatch_Loop_01"},
    {ePowerCreatePink, "PowerTile_Creation_A_01"},
    {ePowerCreateGreen, "PowerTile_Creation_B_01"},
    {ePowerCreateBlue, "PowerTile_Creation_C_01"},
    {ePowerCreateYellow, "PowerTile_Creation_D_01"},
    {ePowerCreateOrange, "PowerTile_Creation_E_01"},
    {ePowerDetonateBlue, "PowerTile_Detonate_BlueBeam_01"},
    {ePowerDetonateYellow, "PowerTile_Detonate_YellowBeam_01"},
    {ePowerDetonateOrange, "PowerTile_Detonate_Orange_01"},
    {ePowerDetonateGreen, "PowerTile_Detonate_Green_01"},
    {ePowerDetonatePink, "PowerTile_Detonate_PurpleCircle_01"},
    {eGooLoseRank, "Flower_Lose_Rank_v1"},
    {eGooRemove, "Flower_Remove"},
    {eGooSpawn, "Flower_Spawn"},
    {eIceLoseRank, "Ice_LoseRank_01"},
    {eIceBroken, "Ice_Broken_01"},
    {eIceSpawn, "Ice_Spawn_01"},
    {eIceBlocked, "Ice_Blocked_01"},
    {eTeleportLoseRank, "Teleport_LoseRank_01"},
    {eTeleportBreakUp, "Teleport_BreakUp_01"},
    {eTeleportSpawn, "Teleport_Spawn_01"},
    {eBlackTileSpread, "Skull_Multiply_01"},
    {eBlackTileRemove, "Skull_Remove_01"},
    {eBlackTileSpawn, "Skull_Spawn_01"},
    {eTileDetonateBlue, "Tile_Detonate_Generic_A_01"},
    {eTileDetonateOrange, "Tile_Detonate_Generic_A_02"},
    {eTileDetonateYellow, "Tile_Detonate_Generic_B_01"},
    {eTileDetonatePink, "Tile_Detonate_Generic_B_02"},
    {eTileDetonateGreen, "Tile_Detonate_Generic_C_01"},
    {eGoldTileSpawn, "GoldTile_Spawn_01"},
    {eGoldTileMatched, "GoldTile_Matched_01"},
    {eDiamondTileSpawn, "DiamondTile_Spawn_01"},
    {eDiamondTileMatched, "DiamondTile_Matched_01"},
    {eTokenTileSpawn, "TokenTile_Spawn_01"},
    {eTokenTileMatched, "TokenTile_Matched_01"},
    {eTilesFallIntoPlace, "Stones_FallintoPlace_01"},
    {eWrenLose, "Wren_Lose_01"},
    {eThunder, "Thunder_01"},
    {eCounterLoop, "Counter_Loop_01"},
    {eCounterEnd, "Counter_End_01"},
    {eRunePink, "Runes_Appear_A_01"},
    {eRuneGreen, "Runes_Appear_B_01"},
    {eRuneBlue, "Runes_Appear_C_01"},
    {eRuneYellow, "Runes_Appear_D_01"},
    {eRuneOrange, "Runes_Appear_E_01"},
    {eBombRemove, "Clock_remove"},
    {eBombRing, "Clock_ring"},
    {eBombSpawn, "Clock_spawn"},
    {eBombTickNormal, "Clock_tick_normal"},
    {eBombTickUrgent1, "Clock_tick_urgent_1"},
    {eBombTickUrgent2, "Clock_tick_urgent_2"},
    {eBombTick, "Clock_tick"},
    {eGearSpawn, "Clock_spawn"},
    {eGearDestroy, "Clock_spawn"},
    {eFlaskSpawn, "Flask_Spawn"},
    {eFlaskDestroy, "Flask_Destroy"},
    {eBigFlaskPour, "BigFlask_Pour"},
};

} // namespace

std::string_view getSoundBaseName(E_SOUND_TYPE type)
{
    // The projection makes find compare only the type of a row. The first match wins, so a second
    // row for the same type would never be reached; eBombTick, for example, stops at the row with
    // Clock_tick.
    const auto* row = std::ranges::find(kSoundFiles, type, &SoundFile::type);
    // The end pointer means that no row matched and must not be dereferenced.
    return row != std::end(kSoundFiles) ? row->baseName : std::string_view();
}

} // namespace game
