#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LevelEnums.h"

#include <string>

namespace game {

/// How a goal is counted.
enum class E_QUEST_VALUE_TYPE : int {
    eNil = 0,
    eScore = 1,    ///< Points still missing.
    eCounted = 2,  ///< Items still missing.
    eNoTarget = 3, ///< No fixed number: met from the start, except a skull goal, which counts the skulls on the board.
};

/// One goal of a level and what is still missing of it.
class Quest {
public:
    /// The count that a level gives for a goal without a fixed number.
    static constexpr int kNoTarget = -1;

    Quest() = default;
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;
    virtual ~Quest() = default;

    // Creation. A count of kNoTarget gives a goal without target.
    void initWithType(E_QUEST_TYPE type, int count);
    void initWithTile(E_GAME_TILE tile, int count);
    void initWithMonsters(unsigned count);
    void initWithScore(unsigned score);

    // What it is and what is missing.
    virtual E_QUEST_TYPE getQuestType() const { return _questType; }
    /// Only a tile goal has one.
    virtual E_GAME_TILE getQuestTile() const { return _questTile; }
    virtual E_QUEST_VALUE_TYPE getValueType() const { return _valueType; }
    virtual int getValue() const { return _value; }
    /// A value below 1 is stored as 0.
    virtual void setValue(int value);
    /// The target as created; 0 without target.
    virtual unsigned getValueOriginal() const { return _valueOriginal; }
    bool isDone() const { return _value == 0; }

    // Texts.
    /// What the goal asks, for the goal's current value; empty for score and delivery goals.
    std::string getTranslationType() const;
    /// What a tile goal asks, by its colour.
    std::string getTranslationTile() const;
    /// The counter, as the place shows it.
    std::string getTranslationValue(E_GUI_QUEST_TYPE where) const;

private:
    void initWithCount(int count);

    E_QUEST_TYPE _questType = E_QUEST_TYPE::eNil;
    E_GAME_TILE _questTile = E_GAME_TILE::eNil;
    E_QUEST_VALUE_TYPE _valueType = E_QUEST_VALUE_TYPE::eNil;
    int _value = 0;
    unsigned _valueOriginal = 0;
};

} // namespace game
