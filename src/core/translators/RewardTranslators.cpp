/*
 * Gives the texts and pictures of jewels, boosters, currencies and magic-box rewards. The jewel
 * texts are built in two steps: a method picks a prefix, then monsterText or colourText adds the
 * word for the monster or colour and has GameText translate the finished id. When there is no
 * word, the empty id goes to GameText instead of half an id. The pictures and effect kinds come
 * straight from constant tables or a switch, so no method depends on an earlier call.
 */
#include "core/translators/EnumTranslators.h"

#include "core/text/GameText.h"
#include "core/utils/Lookup.h"

namespace game {

namespace {

/// The words for one monster that end its text ids, which follow no single rule.
struct MonsterWords {
    E_GAME_ENCOUNTER key;
    // Ends the id of the ordinary bonus description. It equals the plural down to eMummy and the
    // singular from eShark on, so it can't be derived from either.
    const char* description;
    // Ends the ids of the maxed description and of the trophy heading.
    const char* plural;
    // Ends the id of the collect action. It is part of an id, not a word to show, so it has to
    // match the text keys even where the spelling is unusual.
    const char* singular;
};

// clang-format off
constexpr MonsterWords kMonsterWords[] = {
    {E_GAME_ENCOUNTER::eSpider,       "SPIDERS",   "SPIDERS",    "SPIDER"},
    {E_GAME_ENCOUNTER::eWolf,         "WOLVES",    "WOLVES",     "WOLF"},
    {E_GAME_ENCOUNTER::eWasp,         "WASPS",     "WASPS",      "WASP"},
    {E_GAME_ENCOUNTER::eVulture,      "VULTURES",  "VULTURES",   "VULTURE"},
    {E_GAME_ENCOUNTER::eGoatThing,    "FAUNS",     "FAUNS",      "FAUN"},
    {E_GAME_ENCOUNTER::eTroll,        "TROLLS",    "TROLLS",     "TROLL"},
    {E_GAME_ENCOUNTER::eSnake,        "SNAKES",    "SNAKES",     "SNAKE"},
    {E_GAME_ENCOUNTER::eScorpion,     "SCORPIONS", "SCORPIONS",  "SCORPION"},
    {E_GAME_ENCOUNTER::eMummy,        "MUMMIES",   "MUMMIES",    "MUMMIE"},
    {E_GAME_ENCOUNTER::eShark,        "SHARK",     "SHARKS",     "SHARK"},
    {E_GAME_ENCOUNTER::eJellyfish,    "JELLY",     "JELLYS",     "JELLY"},
    {E_GAME_ENCOUNTER::eMerfolk,      "MER",       "MERS",       "MER"},
    {E_GAME_ENCOUNTER::eClown,        "CLOWN",     "CLOWNS",     "CLOWN"},
    {E_GAME_ENCOUNTER::eSirSteamalot, "STEAMALOT", "STEAMALOTS", "STEAMALOT"},
    {E_GAME_ENCOUNTER::eDrUberstain,  "UBERSTAIN", "UBERSTAINS", "UBERSTAIN"},
};
// clang-format on

constexpr LookupRow<E_GAME_TILE> kColourWords[] = {
    {E_GAME_TILE::ePink, "PURPLE"},   {E_GAME_TILE::eGreen, "GREEN"}, {E_GAME_TILE::eBlue, "BLUE"},
    {E_GAME_TILE::eYellow, "YELLOW"}, {E_GAME_TILE::eOrange, "RED"},
};

// One body text serves monsters and colours alike; only the headings name what is needed.
constexpr const char* kNeedMoreBody = "Jewels.ID_TX_POP_BODY_NEED_MORE";

using Effect = E_SPINE_ANIM_MAGICBOX_EFFECTS;

/// The effects skeleton has no animation of this kind: a jewel is shown by its picture.
constexpr Effect kJewelEffect{8};

// The pointer to member chooses which of the three words to use, so one function serves all the
// monster texts. With the collect prefix and &MonsterWords::singular, eWolf gives
// "Jewels.ID_TXT_NECK_COLLECT_MONSTER_WOLF".
std::string monsterText(const std::string& prefix, E_GAME_ENCOUNTER monster, const char* MonsterWords::*word)
{
    const MonsterWords* words = findRow(kMonsterWords, monster);
    // The operator ->* binds tighter than +, so the word is read first and then joined to the
    // prefix. A monster without a row, such as eBoogieman, leaves words null and takes the empty
    // id.
    return GameText::getTranslation(words ? prefix + words->*word : "");
}

// The words differ from the enumerators: ePink is PURPLE and eOrange is RED. Only plain colours
// have one, so a power tile or bomb ends with the empty id unless the caller reduces it to its
// colour first.
std::string colourText(const std::string& prefix, E_GAME_TILE tile, const std::string& suffix = "")
{
    const std::string word(lookUp(kColourWords, tile));
    // With the suffix "_STONES", ePink gives "Jewels.ID_TX_POP_HEAD_NEED_PURPLE_STONES".
    return GameText::getTranslation(word.empty() ? "" : prefix + word + suffix);
}

} // namespace

std::string EnumTranslators::ReriravMonsterIcon(E_GAME_ENCOUNTER monster)
{
    using enum E_GAME_ENCOUNTER;
    // Covers eBoogieman as well, which has no row in kMonsterWords: that monster has an icon but
    // no jewel texts.
    static constexpr LookupRow<E_GAME_ENCOUNTER> kTable[] = {
        {eBoogieman, "boogie_icon.png"},
        {eSpider, "spider_icon.png"},
        {eWolf, "wolf_icon.png"},
        {eWasp, "wasp_icon.png"},
        {eVulture, "vulture_icon.png"},
        {eGoatThing, "goat_icon.png"},
        {eTroll, "troll_icon.png"},
        {eSnake, "snake_icon.png"},
        {eScorpion, "scorpion_icon.png"},
        {eMummy, "mummy_icon.png"},
        {eShark, "shark_icon.png"},
        {eJellyfish, "jellyfish_icon.png"},
        {eMerfolk, "merfolk_icon.png"},
        {eClown, "clow_icon.png"},
        {eSirSteamalot, "sir_steamalot_icon.png"},
        {eDrUberstain, "dr_uberstain_icon.png"},
    };
    return std::string(lookUp(kTable, monster));
}

// The type decides which argument counts: tile for eColour, monster for eMonster. The other one is
// ignored.
std::string EnumTranslators::E_JEWEL_BONUS_TYPE_Description(E_JEWEL_BONUS_TYPE type, E_GAME_ENCOUNTER monster,
                                                            E_GAME_TILE tile, bool maxed)
{
    if (type == E_JEWEL_BONUS_TYPE::eColour)
        return colourText(maxed ? "Jewels.ID_TXT_BONUS_DES_COLOR_MAX_" : "Jewels.ID_TXT_BONUS_DES_COLOR_", tile);
    if (type != E_JEWEL_BONUS_TYPE::eMonster)
        return GameText::getTranslation("");
    // For monsters the flag changes the word as well as the prefix: eShark ends in
    // MONSTER_MAX_SHARKS when maxed and in MONSTER_SHARK otherwise.
    return maxed ? monsterText("Jewels.ID_TXT_BONUS_DES_MONSTER_MAX_", monster, &MonsterWords::plural)
                 : monsterText("Jewels.ID_TXT_BONUS_DES_MONSTER_", monster, &MonsterWords::description);
}

std::string EnumTranslators::E_JEWEL_BONUS_TYPE_Action(E_JEWEL_BONUS_TYPE type, E_GAME_ENCOUNTER monster,
                                                       E_GAME_TILE tile)
{
    if (type == E_JEWEL_BONUS_TYPE::eColour)
        return colourText("Jewels.ID_TXT_NECK_COLLECT_STONE_", tile);
    if (type != E_JEWEL_BONUS_TYPE::eMonster)
        return GameText::getTranslation("");
    return monsterText("Jewels.ID_TXT_NECK_COLLECT_MONSTER_", monster, &MonsterWords::singular);
}

std::string EnumTranslators::E_GAME_ENCOUNTER_HeadTrophy(E_GAME_ENCOUNTER monster)
{
    return monsterText("Jewels.ID_TXT_POP_HEAD_NEED_TROPHY_", monster, &MonsterWords::plural);
}

// The row is looked up only to learn whether the monster has words, so that body and heading are
// missing together.
std::string EnumTranslators::E_GAME_ENCOUNTER_BodyTrophy(E_GAME_ENCOUNTER monster, bool)
{
    return GameText::getTranslation(findRow(kMonsterWords, monster) ? kNeedMoreBody : "");
}

std::string EnumTranslators::E_GAME_TILE_HeadNeedMore(E_GAME_TILE tile)
{
    return colourText("Jewels.ID_TX_POP_HEAD_NEED_", tile, "_STONES");
}

std::string EnumTranslators::E_GAME_TILE_BodyNeedMore(E_GAME_TILE tile, bool)
{
    // This asks isPlainColour, while the heading relies on kColourWords. A new colour has to be
    // known to both, or one of the two texts will be missing.
    return GameText::getTranslation(isPlainColour(tile) ? kNeedMoreBody : "");
}

std::string EnumTranslators::E_BONUS_TYPE_SpriteInGame(E_BONUS_TYPE bonus, bool active)
{
    using enum E_BONUS_TYPE;
    static constexpr LookupRow<E_BONUS_TYPE> kNames[] = {
        {eSpawnPower, "powertile"},
        {eSpawnSuperPower, "super_power"},
        {eReshuffle, "reshuffle"},
        {eHammer, "hammer"},
    };
    const std::string name(lookUp(kNames, bonus));
    // The check keeps a booster without a name from giving a bare "_active.png". An active eHammer
    // gives "hammer_active.png".
    return name.empty() ? "" : name + (active ? "_active.png" : "_passive.png");
}

std::string EnumTranslators::E_BONUS_TYPE_SpriteInMenu(E_BONUS_TYPE bonus)
{
    using enum E_BONUS_TYPE;
    static constexpr LookupRow<E_BONUS_TYPE> kTable[] = {
        {eSpawnPower, "power_tile_glowing.png"},
        {eSpawnSuperPower, "superpower_glowing.png"},
        {eReshuffle, "reshuffle_glowing.png"},
        {eHammer, "hammer_glowing.png"},
    };
    return std::string(lookUp(kTable, bonus));
}

// The same files stand for gold, diamonds and tokens in E_MAGIC_BOX_REWARD_Sprite, so a renamed
// picture has to change in both tables.
std::string EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE currency)
{
    using enum E_CURRENCY_TYPE;
    static constexpr LookupRow<E_CURRENCY_TYPE> kTable[] = {
        {eHard, "diamod.png"},
        {eSoft, "gold_currency.png"},
        {eRare, "token_currency.png"},
    };
    return std::string(lookUp(kTable, currency));
}

int EnumTranslators::E_CURRENCY_TYPE_ToEffect(E_CURRENCY_TYPE currency)
{
    switch (currency) {
    case E_CURRENCY_TYPE::eHard: return toInt(Effect::eDiamond);
    case E_CURRENCY_TYPE::eRare: return toInt(Effect::eToken);
    // Takes in eSoft as well as an unknown currency, so the result is always an effect that
    // exists.
    default: return toInt(Effect::eGold);
    }
}

// A jewel's number has no animation behind it, so a caller has to show the picture from
// E_MAGIC_BOX_REWARD_Sprite instead.
int EnumTranslators::E_MAGIC_BOX_REWARD_ToSpine(E_MAGIC_BOX_REWARD reward)
{
    using enum E_MAGIC_BOX_REWARD;
    static constexpr LookupRow<E_MAGIC_BOX_REWARD, Effect> kTable[] = {
        {eJewel, kJewelEffect},
        {eLives, Effect::eRecharge},
        {eGold, Effect::eGold},
        {eDiamonds, Effect::eDiamond},
        {eTokens, Effect::eToken},
        {eHammer, Effect::eHammer},
        {eSpawnPower, Effect::ePowerTile},
    };
    return toInt(lookUp(kTable, reward));
}

} // namespace game
