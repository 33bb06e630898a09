/*
 * Turns a level's configured goals into Quest objects, then keeps score, turns and winnings as
 * destroyed tiles, objects and monsters are reported. A typical report checks the tile's type,
 * adds the configured points and counts down the matching goals, which also refreshes their
 * indicators. Setting up fills _quests, but counting and the test for finished goals walk
 * _indicators, whose entries point into _quests. questGetCurrentState() draws the result from the
 * lost flags, the goals, the turns left and the stage, in that order of weight.
 */
#include "level/quest/Manager_Quest.h"

#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "level/Manager_Level.h"
#include "level/board/GameHiddenObject.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/hud/BoardBanner.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Quest.h"
#include "online/services/Tracking.h"

#include <algorithm>

namespace game {

namespace {

/// A hard currency tile earns this share of the level's currency score, and at least one diamond.
constexpr float kHardCurrencyDivisor = 100.0f;
constexpr int kLeastHardCurrency = 1;
/// A defeated monster earns this share of its hit points as points.
constexpr unsigned kMonsterScoreDivisor = 10;

const S_CFG_SCORE& scores()
{
    return Data_GameConfig::getInstance()->getCFGScore();
}

/// Configured points; the configuration should hold none below 0.
unsigned points(int configured)
{
    // A negative value must not reach the cast: with a 32-bit unsigned, -5 would become 4294967291
    // points.
    return configured > 0 ? static_cast<unsigned>(configured) : 0;
}

// Null while there is no level manager, so callers have to check the result.
Manager_Grid* currentBoard()
{
    const Manager_Level* level = CMain::getInstance()->managerLevel.get();
    return level ? level->managerGrid.get() : nullptr;
}

/// Ice, goo and flowers from their first level, with the configured points of each.
unsigned objectScore(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    const S_CFG_SCORE& s = scores();
    switch (object) {
    case eIce1: return points(s.ScoreIceLevel1);
    case eIce2: return points(s.ScoreIceLevel2);
    case eIce3: return points(s.ScoreIceLevel3);
    case eGoo1: return points(s.ScoreGooLevel1);
    case eGoo2: return points(s.ScoreGooLevel2);
    case eGoo3: return points(s.ScoreGooLevel3);
    case eTeleport1: return points(s.ScoreDestroyableTeleport1);
    case eTeleport2: return points(s.ScoreDestroyableTeleport2);
    case eTeleport3: return points(s.ScoreDestroyableTeleport3);
    case eDeliveryPlace: return points(s.ScoreDeliveryItem);
    default: return 0;
    }
}

/// The goal that a hit on the object counts.
E_QUEST_TYPE goalOfObject(E_GAME_OBJECT_TYPE object)
{
    if (isIce(object))
        return E_QUEST_TYPE::eIce;
    if (isGoo(object))
        return E_QUEST_TYPE::eGoo;
    if (isDestroyableTeleport(object))
        return E_QUEST_TYPE::eTeleport;
    // Nothing reports a delivery during play, so delivery goals do not count down.
    if (object == E_GAME_OBJECT_TYPE::eDeliveryPlace)
        return E_QUEST_TYPE::eDelivery;
    // eNil tells questDestroyedObject() to ignore the object: no points and no countdown.
    return E_QUEST_TYPE::eNil;
}

} // namespace

Manager_Quest::Manager_Quest() = default;

Manager_Quest::~Manager_Quest()
{
    // The indicators go before the quests because their entries hold plain pointers to quests that
    // _quests owns.
    _banner.reset();
    _indicators.clear();
    _quests.clear();
    _destroyedColours.clear();
}

void Manager_Quest::initWithLevelDetail(Data_LevelDetail* detail)
{
    // Kept as a plain pointer and read again by questDestroyedCurrency(), so the detail has to
    // outlive its use there. Null is accepted and leaves the level without goals.
    _levelDetail = detail;
    _score = 0;
    _percentage = 0.0f;
    const Data_Quest* goals = detail ? detail->getQuest() : nullptr;
    if (!goals)
        return;
    _turnCount = goals->getTurns();
    _originalTurnCount = goals->getTurns();

    if (goals->getMonsters() != 0) {
        auto quest = std::make_unique<Quest>();
        quest->initWithMonsters(goals->getMonsters());
        addQuest(std::move(quest));
    }
    if (goals->getScore() != 0) {
        auto quest = std::make_unique<Quest>();
        quest->initWithScore(goals->getScore());
        addQuest(std::move(quest));
    }
    // The order of the rows is the order in which these goals enter _quests, after monsters and
    // score and before the tile goals.
    const struct {
        E_QUEST_TYPE type;
        int count;
    } counted[] = {
        {E_QUEST_TYPE::eIce, goals->getIce()},
        {E_QUEST_TYPE::eGoo, goals->getGoo()},
        {E_QUEST_TYPE::eDelivery, goals->getDelivery()},
        {E_QUEST_TYPE::eBlack, goals->getBlack()},
        {E_QUEST_TYPE::eTeleport, goals->getDestroyableTeleport()},
        {E_QUEST_TYPE::eHiddenObject, static_cast<int>(goals->getTotalHiddenObjectsCount())},
        {E_QUEST_TYPE::eBomb, goals->getBombs()},
        {E_QUEST_TYPE::eGears, goals->getGears()},
        {E_QUEST_TYPE::eFlasks, goals->getFlasks()},
    };
    for (const auto& goal : counted) {
        // Only an amount of exactly 0 means that the level lacks the goal; a negative one still
        // builds a Quest and is passed to it unchanged.
        if (goal.count == 0)
            continue;
        auto quest = std::make_unique<Quest>();
        quest->initWithType(goal.type, goal.count);
        addQuest(std::move(quest));
    }
    for (const auto& tileGoal : goals->tileGoals) {
        if (!tileGoal || tileGoal->getAmount() == 0)
            continue;
        auto quest = std::make_unique<Quest>();
        quest->initWithTile(tileGoal->getTile(), tileGoal->getAmount());
        addQuest(std::move(quest));
    }
}

void Manager_Quest::addQuest(std::unique_ptr<Quest> quest)
{
    // The vector may move its unique_ptrs as it grows, but the quests themselves stay where they
    // are, so plain Quest pointers held elsewhere remain valid.
    _quests.push_back(std::move(quest));
}

QuestIndicator* Manager_Quest::getQuestIndicator(const Quest* quest) const
{
    // Matches by address, not by type or content, so two goals of one type keep separate
    // indicators.
    const auto found = std::ranges::find(_indicators, quest, [](const auto& entry) { return entry.first; });
    return found == _indicators.end() ? nullptr : found->second.get();
}

// Counting.

void Manager_Quest::countDown(Quest* quest, GameObject_Tile* tile)
{
    // A finished goal stays at 0 and its indicator is left alone: a goal at 1 goes to 0 on this
    // hit, and the next hit returns here.
    if (quest->getValue() <= 0)
        return;
    quest->setValue(quest->getValue() - 1);
    refreshIndicator(quest, tile, /*animated=*/true, /*collected=*/true);
}

template <class Wanted>
void Manager_Quest::countDownWhere(GameObject_Tile* tile, Wanted&& wanted)
{
    // Every goal that matches loses 1, so a single tile can serve several goals at once. The tile
    // is only handed on to the indicator and may be null.
    for (auto& [quest, indicator] : _indicators) {
        if (wanted(*quest))
            countDown(quest, tile);
    }
}

void Manager_Quest::refreshIndicator(Quest* quest, GameObject_Tile* tile, bool animated, bool collected)
{
    if (QuestIndicator* indicator = getQuestIndicator(quest))
        indicator->updateWithQuest(tile, _scene, quest, animated, collected);
}

bool Manager_Quest::hasQuestOfType(E_QUEST_TYPE type) const
{
    // Looks at the goals themselves, so it answers before the indicators exist, and it also finds
    // goals that are already met.
    return std::ranges::any_of(_quests, [type](const auto& quest) { return quest->getQuestType() == type; });
}

bool Manager_Quest::allQuestsDone() const
{
    // An empty list gives true, so without indicators the goals read as met. Ask for the state of
    // play only after the display is built.
    return std::ranges::all_of(_indicators, [](const auto& entry) { return entry.first->isDone(); });
}

// What the board, the turn and the battle report.

void Manager_Quest::questDestroyedTile(GameObject_Tile* tile, bool popup)
{
    const E_GAME_TILE type = tile->getTileType();
    // A type that the translator returns unchanged has no power and earns ScoreCreature; a changed
    // one earns ScoreCreaturePower.
    const unsigned earned = EnumTranslators::E_GAME_TILE_NoPower(type) == type ? points(scores().ScoreCreature)
                                                                               : points(scores().ScoreCreaturePower);
    if (popup)
        questAddTileScore(tile, earned);
    else
        questAddScore(earned);

    // A bomb can count in two ways: for a tile goal that names its exact type, and for each bomb
    // goal.
    countDownWhere(tile, [type](const Quest& quest) {
        return (quest.getQuestType() == E_QUEST_TYPE::eTile && quest.getQuestTile() == type) ||
               (isBomb(type) && quest.getQuestType() == E_QUEST_TYPE::eBomb);
    });
    if (isBomb(type)) {
        // Stored best scores were earned with this bonus paid once for every goal, not once for the bomb.
        for (const auto& [quest, indicator] : _indicators) {
            // With three goals, one of them a tile goal for this very bomb type, ScoreBomb is paid
            // twice. Goals already met still pay, since their values are not looked at.
            if (quest->getQuestType() != E_QUEST_TYPE::eTile || quest->getQuestTile() != type)
                questAddTileScore(tile, points(scores().ScoreBomb));
        }
    }
    // Power and bomb are stripped first, so plain, power and bomb tiles of one colour share one
    // entry in both the set and the winnings.
    const E_GAME_TILE colour = EnumTranslators::E_GAME_TILE_NoPowerBomb(type);
    _destroyedColours.insert(colour);
    ++_winItems.destroyedTiles[colour];
}

void Manager_Quest::questDestroyedBlack(GameObject_Tile* tile)
{
    // Tiles of other types are turned away here, so they earn nothing. For a black tile the points
    // are paid even when no goal asks for it.
    if (tile->getTileType() != E_GAME_TILE::eBlack)
        return;
    questAddTileScore(tile, points(scores().ScoreBlack));
    countDownWhere(tile, [](const Quest& quest) { return quest.getQuestType() == E_QUEST_TYPE::eBlack; });
}

void Manager_Quest::questDestroyedGear(GameObject_Tile* tile)
{
    if (tile->getTileType() != E_GAME_TILE::eGear)
        return;
    questAddTileScore(tile, points(scores().ScoreGear));
    countDownWhere(tile, [](const Quest& quest) { return quest.getQuestType() == E_QUEST_TYPE::eGears; });
}

void Manager_Quest::questDestroyedFlask(GameObject_Tile* tile)
{
    if (tile->getTileType() != E_GAME_TILE::eFlask)
        return;
    questAddTileScore(tile, points(scores().ScoreFlask));
    countDownWhere(tile, [](const Quest& quest) { return quest.getQuestType() == E_QUEST_TYPE::eFlasks; });
}

void Manager_Quest::questDestroyedCurrency(GameObject_Tile* tile)
{
    // Two separate rewards follow: configured points for the score, and currency for the winnings.
    // Without a level detail the soft currency gained is 0.
    const int currencyScore = _levelDetail ? _levelDetail->getCurrencyScore() : 0;
    switch (tile->getTileType()) {
    case E_GAME_TILE::eCurrencySoft:
        questAddTileScore(tile, points(scores().ScoreCurrencySoft));
        _winItems.softCurrency += currencyScore;
        break;
    case E_GAME_TILE::eCurrencyRare:
        questAddTileScore(tile, points(scores().ScoreCurrencyRare));
        ++_winItems.rareCurrency;
        break;
    case E_GAME_TILE::eCurrencyHard:
        questAddTileScore(tile, points(scores().ScoreCurrencyHard));
        // The cast drops the fraction and the minimum then applies: a currency score of 250 gives
        // 2, while 40 gives 0 and is raised to 1.
        _winItems.hardCurrency +=
            std::max(kLeastHardCurrency, static_cast<int>(static_cast<float>(currencyScore) / kHardCurrencyDivisor));
        break;
    default: break;
    }
}

void Manager_Quest::questDestroyedObstruction(GameObject_Tile* tile)
{
    using enum E_GAME_OBJECT_TYPE;
    const S_CFG_SCORE& s = scores();
    // Stones only earn points by their level; no goal is counted down for them here.
    switch (tile->getObjectType()) {
    case eStone1: questAddTileScore(tile, points(s.ScoreObstructionLevel1)); break;
    case eStone2: questAddTileScore(tile, points(s.ScoreObstructionLevel2)); break;
    case eStone3: questAddTileScore(tile, points(s.ScoreObstructionLevel3)); break;
    default: break;
    }
}

void Manager_Quest::questDestroyedObject(GameObject_Tile* tile)
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    const E_QUEST_TYPE goal = goalOfObject(object);
    // One goal of any kind is enough for the points below to be paid; the goal for this object
    // need not be among them.
    if (goal == E_QUEST_TYPE::eNil || _indicators.empty())
        return;
    questAddTileScore(tile, objectScore(object));
    countDownWhere(tile, [goal](const Quest& quest) { return quest.getQuestType() == goal; });
}

void Manager_Quest::questCheckUnobstructedHiddenObject(GameObject_Tile* tile)
{
    Manager_Grid* board = currentBoard();
    // A cell that still holds a stone cannot uncover anything yet.
    if (!board || isStone(tile->getObjectType()))
        return;
    GameHiddenObject* hidden = board->getUnobstructedHiddenObject(tile->getX(), tile->getY());
    if (!hidden)
        return;
    // Takes only the first hidden object goal still open, unlike countDownWhere(), so one object
    // counts once even if there are several such goals.
    const auto goal = std::ranges::find_if(_indicators, [](const auto& entry) {
        return entry.first->getQuestType() == E_QUEST_TYPE::eHiddenObject && entry.first->getValue() > 0;
    });
    if (goal != _indicators.end()) {
        countDown(goal->first, tile);
        questAddTileScore(tile, points(scores().ScoreKey));
    }
    // Done even when no open goal was found, in which case the object leaves without points.
    board->removeHiddenObject(hidden);
}

void Manager_Quest::questSpawnedTile(GameObject_Tile* tile, bool animated)
{
    if (tile->getTileType() != E_GAME_TILE::eBlack)
        return;
    for (auto& [quest, indicator] : _indicators) {
        // Only a black goal without a target follows the board. Three spawned tiles bring it from
        // 0 to 3, each one destroyed takes 1 off, and a goal back at 0 climbs again with the next
        // spawn.
        if (quest->getQuestType() != E_QUEST_TYPE::eBlack || quest->getValueType() != E_QUEST_VALUE_TYPE::eNoTarget)
            continue;
        quest->setValue(quest->getValue() + 1);
        indicator->updateWithQuest(tile, _scene, quest, animated, /*collected=*/false);
    }
}

void Manager_Quest::questDestroyedMonster(E_GAME_ENCOUNTER monster, unsigned maxHitPoints, engine::Vec2 position,
                                          unsigned gold)
{
    // Whole division: 95 hit points earn 9 points, and fewer than 10 earn none.
    const unsigned earned = maxHitPoints / kMonsterScoreDivisor;
    questAddScore(earned);
    questShowScore(position, engine::kWhite, earned);
    // No tile stands behind a monster, so the indicators are updated with a null tile.
    countDownWhere(nullptr, [](const Quest& quest) { return quest.getQuestType() == E_QUEST_TYPE::eMonster; });
    _winItems.softCurrency += static_cast<int>(gold);
    // Once destroyLastMonster() has run, a later report still brings points and gold but adds no
    // further defeat to the winnings.
    if (!_lastMonsterCounted)
        ++_winItems.defeatedMonsters[monster];
}

void Manager_Quest::destroyLastMonster(E_GAME_ENCOUNTER monster)
{
    if (_lastMonsterCounted)
        return;
    ++_winItems.defeatedMonsters[monster];
    _lastMonsterCounted = true;
}

// Turns.

void Manager_Quest::questRemoveTurn()
{
    --_turnCount;
    // The count changes with or without a display; the indicator is null until it has been built.
    if (_progressIndicator)
        _progressIndicator->setTurns(_turnCount);
}

void Manager_Quest::addTurns(unsigned turns)
{
    _turnCount += static_cast<int>(turns);
    if (_progressIndicator)
        _progressIndicator->setTurns(_turnCount);
}

// Losing and winning.

void Manager_Quest::looseNoPossibleMoves()
{
    showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS::eNoPossibleMoves, /*force=*/true);
    // questGetCurrentState() tests this flag before goals and turns, so it outweighs both.
    _lostNoPossibleMoves = true;
}

void Manager_Quest::looseBombExploded()
{
    showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS::eOops, /*force=*/true);
    _lostBombExploded = true;
}

E_QUEST_STATE Manager_Quest::questGetCurrentState()
{
    const bool allDone = allQuestsDone();
    // An exploded bomb loses the level even when the same move met every goal.
    if (_lostNoPossibleMoves || _lostBombExploded)
        return E_QUEST_STATE::eLost;
    if (!allDone)
        return _turnCount != 0 ? E_QUEST_STATE::ePlaying : E_QUEST_STATE::eOutOfMoves;

    // Every goal is met from here on. The state may be asked for many times, so the flag lets only
    // the first such call record the turns and score; points from the bonus phase come too late
    // for it.
    if (!_endRecordedForTracking) {
        Tracking::getInstance()->setGoalCompletion(_turnCount, static_cast<int>(_score));
        _endRecordedForTracking = true;
    }
    switch (_questStateStage) {
    case E_QUEST_STATE_STAGE::eFinal: return E_QUEST_STATE::eWon;
    case E_QUEST_STATE_STAGE::eBonusPhase: {
        // Turns left keep the bonus phase going first, then matches still on the board. With 2
        // turns left it goes on, with 0 turns and a match it also goes on, and with neither, or
        // without a board, the level is won.
        if (_turnCount != 0)
            return E_QUEST_STATE::eWonBonusPhase;
        const Manager_Grid* board = currentBoard();
        const bool matchesLeft = board && !board->getHighlightedTiles().matched.empty();
        return matchesLeft ? E_QUEST_STATE::eWonBonusPhase : E_QUEST_STATE::eWon;
    }
    // This method does not move the stage itself, so it keeps answering eGoalsDone until
    // setQuestStateStage() is called.
    case E_QUEST_STATE_STAGE::eGoalsRunning: return E_QUEST_STATE::eGoalsDone;
    default: return E_QUEST_STATE::ePlaying;
    }
}

// The intro throw.

bool Manager_Quest::isQuestTileForThrow(const GameObject_Tile* tile) const
{
    switch (tile->getTileType()) {
    case E_GAME_TILE::eGear: return hasQuestOfType(E_QUEST_TYPE::eGears);
    case E_GAME_TILE::eBlack: return hasQuestOfType(E_QUEST_TYPE::eBlack);
    default: return false;
    }
}

bool Manager_Quest::isQuestTilePropertyForThrow(const GameObject_Tile* tile) const
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    // Each object needs a goal of its own kind: ice on a level with only a goo goal does not
    // qualify.
    return (isDestroyableTeleport(object) && hasQuestOfType(E_QUEST_TYPE::eTeleport)) ||
           (isGoo(object) && hasQuestOfType(E_QUEST_TYPE::eGoo)) ||
           (isIce(object) && hasQuestOfType(E_QUEST_TYPE::eIce));
}

void Manager_Quest::getQuestTilesForThrow(std::vector<GameObject_Tile*>& out,
                                          const std::vector<std::vector<GameObject_Tile*>>& columns) const
{
    for (const auto& column : columns) {
        for (GameObject_Tile* tile : column) {
            // Empty cells are null and skipped. A tile that qualifies both by its type and by its
            // object is still added once.
            if (tile && (isQuestTileForThrow(tile) || isQuestTilePropertyForThrow(tile)))
                out.push_back(tile);
        }
    }
}

} // namespace game
