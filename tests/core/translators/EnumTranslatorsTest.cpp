/*
 * Pins down what the enum lookups return for chosen tiles, objects, worlds and mail texts, with
 * the expected file names, sounds and enum values written out by hand. Most rows stand for a case
 * where neighbouring inputs part ways, such as a bomb against its colour or a tile with an object
 * against the same tile alone. The lookups are static calls, but the tile look also follows the
 * stoneTiles flag of the shared GlobalSettings, which the first test therefore sets itself before
 * asking.
 */
#include "core/translators/EnumTranslators.h"

#include "core/device/GlobalSettings.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using T = EnumTranslators;
using Tile = E_GAME_TILE;
using Object = E_GAME_OBJECT_TYPE;

TEST(EnumTranslatorsTest, TilePicturesFollowStateAndStoneLook)
{
    using enum E_GAME_TILE_STATE;
    // Both looks stand side by side in a row. The bomb and skull rows repeat one name, so the flag
    // must not add a "_stone" ending to them, while the orange and pink power rows must change
    // with it.
    const struct {
        Tile tile;
        E_GAME_TILE_STATE state;
        const char *normal, *stone;
    } cases[] = {
        {Tile::eOrange, eActive, "tiles_red_active.png", "tiles_red_active_stone.png"},
        {Tile::ePinkPower, ePassive, "tiles_purple_power.png", "tiles_purple_power_stone.png"},
        {Tile::ePinkPower, eGlow, "tiles_purple_glow.png", "tiles_purple_glow_stone.png"},
        {Tile::ePinkPower, eActive, "", ""},
        {Tile::eBlueBomb, ePassive, "TileBombBlue.png", "TileBombBlue.png"},
        {Tile::eBlack, eNil, "skull.png", "skull.png"},
        {Tile::eGreen, eNil, "", ""},
        {Tile::eGear, eGlow, "", ""},
    };
    for (const bool stone : {false, true}) {
        GlobalSettings::getInstance()->stoneTiles = stone;
        for (const auto& c : cases)
            EXPECT_EQ(T::E_GAME_TILE_Sprite(c.tile, c.state), stone ? c.stone : c.normal) << toInt(c.tile);
    }
    // The loop ends on true, so both quest pictures are asked for with the stone look on. The
    // power tile's picture has the "_stone" ending and the bomb's has none.
    EXPECT_EQ(T::QuestType_QuestSprite(E_QUEST_TYPE::eTile, Tile::eBluePower), "gui_quest_blue_power_stone.png");
    EXPECT_EQ(T::QuestType_QuestSprite(E_QUEST_TYPE::eTile, Tile::eBlueBomb), "gui_quest_bomb.png");
}

TEST(EnumTranslatorsTest, ABombSharesOnlySomeThingsWithItsColour)
{
    const Tile bomb = Tile::eYellowBomb;
    EXPECT_EQ(T::E_GAME_TILE_NoPower(bomb), bomb);
    // NoPower leaves a bomb as it is; only NoPowerBomb takes it back to its plain colour.
    EXPECT_EQ(T::E_GAME_TILE_NoPowerBomb(bomb), Tile::eYellow);
    EXPECT_EQ(T::E_GAME_TILE_Power(bomb), Tile::eYellowPower);
    EXPECT_EQ(T::E_GAME_TILE_Power(Tile::eGear), Tile::eNil);
    EXPECT_EQ(T::E_GAME_TILE_Colour(bomb), engine::kWhite);
    // The beam takes the yellow effect although the colour lookup above gives white, so neither
    // can be derived from the other.
    EXPECT_EQ(T::E_GAME_TILE_BeamEffect(bomb), "effect_Yellow.png");
    EXPECT_EQ(T::E_GAME_TILE_QuestBeamEffect(bomb), "white_tail.png");
    EXPECT_EQ(T::E_GAME_TILE_RuneSound(bomb), "");
    EXPECT_EQ(T::E_GAME_TILE_RuneSound(Tile::eYellowPower), "Runes_Appear_D_01");
}

TEST(EnumTranslatorsTest, AnObjectSilencesItsTile)
{
    using enum E_SOUND_TYPE;
    EXPECT_EQ(T::E_GAME_TILE_CreationSound(/*withObject=*/false, Tile::ePinkPower, Object::eNil), ePowerCreatePink);
    // With an object present, the tile's own sound is dropped even when withObject is false; the
    // object's sound plays only when it is true.
    EXPECT_EQ(T::E_GAME_TILE_CreationSound(/*withObject=*/false, Tile::ePinkPower, Object::eGoo1), eNil);
    EXPECT_EQ(T::E_GAME_TILE_CreationSound(/*withObject=*/true, Tile::ePinkPower, Object::eGoo1), eGooSpawn);
    EXPECT_EQ(T::E_GAME_TILE_DestroySound(Tile::ePink, Object::eIce1), eIceBroken);
    EXPECT_EQ(T::E_GAME_TILE_DestroySound(Tile::ePink, Object::eStone1), eNil);
}

TEST(EnumTranslatorsTest, ParallelWorldsRoundTripAndOthersFallBack)
{
    using enum E_LEVEL_WORLD_TYPE;
    for (const auto world : kParallelWorlds) {
        EXPECT_EQ(T::E_PARALLEL_WORLDS_INDEX_TO_TYPE(T::E_PARALLEL_WORLDS_TYPE_TO_INDEX(world)), world);
        EXPECT_EQ(T::E_PARALLEL_WORLDS_NAME_TO_TYPE(T::E_PARALLEL_WORLDS_TYPE_TO_NAME(world)), world);
    }
    // A world outside the parallel ones still gets an index, and that index must lead back to eNil
    // and not to a parallel world.
    EXPECT_EQ(T::E_PARALLEL_WORLDS_INDEX_TO_TYPE(T::E_PARALLEL_WORLDS_TYPE_TO_INDEX(eGoldMine)), eNil);
    EXPECT_EQ(T::E_PARALLEL_WORLDS_TYPE_TO_NAME(eNil), "LevelsMap");
    EXPECT_EQ(T::E_PARALLEL_WORLDS_NAME_TO_TYPE("LevelsMap"), eNil);
    EXPECT_EQ(T::E_WORLD_TYPE_TO_GAME_SCENE(eNightlyChallenge), E_GAME_SCENE::eMap);
}

TEST(EnumTranslatorsTest, MailTypesNeedTheirExactText)
{
    EXPECT_EQ(T::E_MAIL_MESSAGE_TYPE_FromString("10"), E_MAIL_MESSAGE_TYPE::eGoldGift);
    // A numeric parse would read "01" and " 1" as 1, so these rows hold the lookup to comparing
    // the text itself.
    for (const char* text : {"3", "01", " 1", "0", ""})
        EXPECT_EQ(T::E_MAIL_MESSAGE_TYPE_FromString(text), E_MAIL_MESSAGE_TYPE::eNil) << text;
}

} // namespace
} // namespace game
