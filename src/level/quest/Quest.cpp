/*
 * Sets up a level goal, keeps what is still missing of it and words it for the player. The init
 * methods fix the type and the target, most of them through initWithCount; from then on setValue
 * lowers the value while the original target stays. The texts depend on the current value and on
 * the value type, which tells a goal without target from one that has been met, as both may have a
 * value of 0.
 */
#include "level/quest/Quest.h"

#include "core/text/GameText.h"
#include "core/utils/Lookup.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace game {

namespace {

/// The texts of a goal kind for a value of two or more (or no target), and for one.
struct TypeTexts {
    E_QUEST_TYPE key;
    std::string_view many;
    std::string_view one;
};

// The keys stand as the language files have them: the teleport goal's "one" key ends in _MULTI, and the bomb goal's
// singular and plural have changed places.
constexpr TypeTexts kTypeTexts[] = {
    {E_QUEST_TYPE::eMonster, "REPEL_MONSTER_MULTI", "REPEL_MONSTER_SINGLE"},
    {E_QUEST_TYPE::eIce, "BREAK_ICE_MULTI", "BREAK_ICE_SINGLE"},
    {E_QUEST_TYPE::eGoo, "CLEAR_GOO_MULTI", "CLEAR_GOO_SINGLE"},
    {E_QUEST_TYPE::eBlack, "REMOVE_SKULLS_MULTI", "REMOVE_SKULL_SINGLE"},
    {E_QUEST_TYPE::eTeleport, "BREAK_VOIDS_MULTI", "BREAK_VOID_MULTI"},
    {E_QUEST_TYPE::eHiddenObject, "FIND_KEYS_MULTI", "FIND_KEY_SINGLE"},
    {E_QUEST_TYPE::eBomb, "REMOVE_ALARM_MULTI", "REMOVE_ALARMS_SINGLE"},
    {E_QUEST_TYPE::eGears, "COLLECT_GEARS_MULTI", "COLLECT_GEAR_SINGLE"},
    {E_QUEST_TYPE::eFlasks, "COLLECT_FLASKS_MULTI", "COLLECT_FLASK_SINGLE"},
};

// The language keys call pink purple and orange red. A power tile shares the text of its plain
// colour.
constexpr LookupRow<E_GAME_TILE> kTileTexts[] = {
    {E_GAME_TILE::ePink, "COLLECT_PURPLE_TILES"},   {E_GAME_TILE::ePinkPower, "COLLECT_PURPLE_TILES"},
    {E_GAME_TILE::eGreen, "COLLECT_GREEN_TILES"},   {E_GAME_TILE::eGreenPower, "COLLECT_GREEN_TILES"},
    {E_GAME_TILE::eBlue, "COLLECT_BLUE_TILES"},     {E_GAME_TILE::eBluePower, "COLLECT_BLUE_TILES"},
    {E_GAME_TILE::eYellow, "COLLECT_YELLOW_TILES"}, {E_GAME_TILE::eYellowPower, "COLLECT_YELLOW_TILES"},
    {E_GAME_TILE::eOrange, "COLLECT_RED_TILES"},    {E_GAME_TILE::eOrangePower, "COLLECT_RED_TILES"},
};

constexpr std::string_view kGoalTextGroup = "LvlPopups.ID_TXT_QUEST_";
constexpr std::string_view kAllText = "Various.ID_TXT_POP_LVL_QUEST_ALL";

/// From this value on, a goal speaks of many.
constexpr int kMany = 2;

std::string goalText(std::string_view name)
{
    return GameText::getTranslation(std::string(kGoalTextGroup) + std::string(name));
}

} // namespace

void Quest::initWithType(E_QUEST_TYPE type, int count)
{
    _questType = type;
    initWithCount(count);
}

void Quest::initWithTile(E_GAME_TILE tile, int count)
{
    _questType = E_QUEST_TYPE::eTile;
    _questTile = tile;
    initWithCount(count);
}

void Quest::initWithMonsters(unsigned count)
{
    // Does not go through initWithCount, so no count given here can be taken for kNoTarget.
    _questType = E_QUEST_TYPE::eMonster;
    _valueType = E_QUEST_VALUE_TYPE::eCounted;
    _value = static_cast<int>(count);
    _valueOriginal = count;
}

void Quest::initWithScore(unsigned score)
{
    _questType = E_QUEST_TYPE::eScore;
    _valueType = E_QUEST_VALUE_TYPE::eScore;
    _value = static_cast<int>(score);
    _valueOriginal = score;
}

void Quest::initWithCount(int count)
{
    // Has to be caught before the cast below, which would turn -1 into the largest unsigned
    // number. The value of 0 makes isDone() true from the start.
    if (count == kNoTarget) {
        _valueType = E_QUEST_VALUE_TYPE::eNoTarget;
        _value = 0;
        _valueOriginal = 0;
        return;
    }
    _valueType = E_QUEST_VALUE_TYPE::eCounted;
    _value = count;
    _valueOriginal = static_cast<unsigned>(count);
}

void Quest::setValue(int value)
{
    // isDone() tests for exactly 0, so a value that slipped below it would leave the goal open for
    // good.
    _value = std::max(value, 0);
}

std::string Quest::getTranslationType() const
{
    if (_questType == E_QUEST_TYPE::eTile)
        return getTranslationTile();
    const TypeTexts* texts = findRow(kTypeTexts, _questType);
    // Goal kinds without a row, such as the score, have no text.
    if (!texts)
        return {};
    // The value type is asked first because a goal without target usually stands at 0, which would
    // otherwise pick the text for one. A counted goal takes the plural at 3 and the singular at 1,
    // and also at 0.
    const bool many = _valueType == E_QUEST_VALUE_TYPE::eNoTarget || _value >= kMany;
    return goalText(many ? texts->many : texts->one);
}

std::string Quest::getTranslationTile() const
{
    const std::string_view name = lookUp(kTileTexts, _questTile);
    // For a tile without a row the lookup gets an empty key instead of the bare group prefix.
    return GameText::getTranslation(name.empty() ? std::string() : std::string(kGoalTextGroup) + std::string(name));
}

std::string Quest::getTranslationValue(E_GUI_QUEST_TYPE where) const
{
    switch (where) {
    case E_GUI_QUEST_TYPE::eInGame: return engine::format("%d", _value);
    case E_GUI_QUEST_TYPE::eLevelInfo:
        // Before the level there is no number to name for such a goal, so a word takes its place.
        if (_valueType == E_QUEST_VALUE_TYPE::eNoTarget)
            return GameText::getTranslation(std::string(kAllText));
        return engine::format("%d", _value);
    case E_GUI_QUEST_TYPE::eLostScreen:
    case E_GUI_QUEST_TYPE::eNightlyLost:
        // The original target is 0 here, so the subtraction below would give "-5 / 0" for a value
        // of 5; this shows "5 / 5".
        if (_valueType == E_QUEST_VALUE_TYPE::eNoTarget)
            return engine::format("%d / %d", _value, _value);
        // Shows what was reached, not what is missing: a target of 20 with 6 left reads "14 / 20".
        return engine::format("%d / %d", static_cast<int>(_valueOriginal) - _value, static_cast<int>(_valueOriginal));
    default: return {};
    }
}

} // namespace game
