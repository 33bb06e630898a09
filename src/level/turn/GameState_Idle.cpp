/*
 * Holds the turn open until the player touches the board. stateStart() first settles whether to
 * stay at all: a tutorial or a board without moves ends the state at once, and otherwise the three
 * timers start from zero. update() drives the hints, the monster's attack and the heroine's
 * fidgeting from those timers, without ending the state itself. A touch on the board, whether it
 * begins there or slides in, stops the hints and passes to the moving state.
 */
#include "level/turn/GameState_Idle.h"

#include "core/constants/GameConstants.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/input/Touch.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"
#include "level/tutorials/Manager_MiniTutorials.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPercent = 100.0f;
/// After a new monster has come in, its first attack waits this many times longer.
constexpr float kNewMonsterAttackFactor = 5.0f;
constexpr float kHintPulseSeconds = 0.35f;
// An even number, so that the last step brings the tile back to its normal size.
constexpr int kHintPulseSteps = 6;
constexpr float kHintSmallScale = 0.4f;
constexpr float kHintReturnSeconds = 0.5f;

} // namespace

GameState_Idle::GameState_Idle(IGameStateDelegate* delegate) : GameState(E_GAME_STATE_TYPE::eIdle, delegate) {}

void GameState_Idle::stateStart()
{
    const bool tutorialTakesOver = _managerMiniTutorials && _managerMiniTutorials->onIdleStageActivated();
    _jewelsEnabled = !_managerMiniTutorials || !_managerMiniTutorials->isTutorialRunning();
    GameState::stateStart();

    // Only for a monster on the stage: once the last one has gone, its emptied bar would stay on for the rest of the
    // level.
    if (_managerQuest->questGetCurrentState() == E_QUEST_STATE::ePlaying)
        _managerEncounter->checkHPBarVisibility();

    if (tutorialTakesOver) {
        setStateNext(E_GAME_STATE_TYPE::eMiniTutorial);
        stateEnd();
        return;
    }

    _managerGrid->updateListOfPossibleCombination();
    if (_managerGrid->getPossibleMoves().empty()) {
        setStateNext(E_GAME_STATE_TYPE::eReshuffle);
        stateEnd();
        return;
    }

    // Remembered for the whole stay: while a tutorial hint is up, highlightPossibleMoves() adds no
    // hint of its own.
    _tutorialHintShown = _managerGrid->getTutorialGridHint().has_value();
    if (_delegate && _tutorialHintShown)
        _delegate->onTutorialShowHint(*_managerGrid->getTutorialGridHint());
    else if (_delegate)
        _delegate->onTutorialHideHint();

    chooseMonsterAttackDelay();
    _boredomDelay = MathUtils::getRandomFloat(C_INGAME_BEHAVIOUR_BORING_TIME_MIN, C_INGAME_BEHAVIOUR_BORING_TIME_MAX);
    _hintTimer = 0.0f;
    _monsterAttackTimer = 0.0f;
    _boredomTimer = 0.0f;
}

void GameState_Idle::chooseMonsterAttackDelay()
{
    const bool newMonster = _managerEncounter->getNewMonsterEntered();
    // Cleared before the roll, so the longer wait applies to this stay alone, even if no attack
    // comes of it.
    _managerEncounter->setNewMonsterEntered(false);
    _monsterAttackDelay = 0.0f;
    // The roll lies between 0 and 100, so the constant acts as a chance in percent; a miss leaves
    // the delay at 0, which update() reads as no attack.
    if (!_managerEncounter->getCurrentEncounter() ||
        MathUtils::getRandomFloat(0.0f, kPercent) > C_INGAME_BEHAVIOUR_MONSTER_ATTACK_CHANGE)
        return;
    // With bounds of 2 and 4 seconds, say, a new monster would wait between 10 and 20.
    const float factor = newMonster ? kNewMonsterAttackFactor : 1.0f;
    _monsterAttackDelay = MathUtils::getRandomFloat(factor * C_INGAME_BEHAVIOUR_MONSTER_ATTACK_TIME_MIN,
                                                    factor * C_INGAME_BEHAVIOUR_MONSTER_ATTACK_TIME_MAX);
}

void GameState_Idle::update(float dt)
{
    _hintTimer += dt;
    _monsterAttackTimer += dt;
    _boredomTimer += dt;

    if (_hintTimer >= C_GAME_CONFIG_IDLE_TIME_TO_HIGHLIGHT) {
        _hintTimer = 0.0f;
        highlightPossibleMoves();
    }

    if (_monsterAttackDelay != 0.0f && _monsterAttackTimer >= _monsterAttackDelay) {
        _monsterAttackTimer = 0.0f;
        // Back to 0, so the monster attacks at most once per stay; the fidget below draws a new
        // delay and repeats.
        _monsterAttackDelay = 0.0f;
        const bool power = MathUtils::getRandomFloat(0.0f, kPercent) <= C_INGAME_BEHAVIOUR_MONSTER_POWER_ATTACK_CHANGE;
        _managerEncounter->showFear(power);
        _managerEncounter->addAttackEnemyToQueue(power);
        return;
    }

    if (_boredomDelay != 0.0f && _boredomTimer >= _boredomDelay) {
        _boredomTimer = 0.0f;
        _boredomDelay =
            MathUtils::getRandomFloat(C_INGAME_BEHAVIOUR_BORING_TIME_MIN, C_INGAME_BEHAVIOUR_BORING_TIME_MAX);
        _managerEncounter->addBoringAnimationPlayerToQueue();
    }
}

void GameState_Idle::highlightPossibleMoves()
{
    const std::vector<Manager_Grid::Cells>& moves = _managerGrid->getPossibleMoves();
    // The check for an empty list also guards the subtraction below, which would wrap round to a
    // huge index.
    if (_tutorialHintShown || moves.empty())
        return;
    const auto last = static_cast<unsigned>(moves.size() - 1);
    for (GameObject_Tile* cell : moves[MathUtils::getRandomUint(0, last)]) {
        GameTile* layer = cell->getTileLayer();
        if (!layer)
            continue;
        const float normal = normalScaleOf(layer);
        std::vector<Action*> pulses;
        for (int step = 0; step < kHintPulseSteps; ++step) {
            const bool small = step % 2 == 0;
            // Shrinks on steps 0, 2 and 4 and returns on 1, 3 and 5: six steps of 0.35 seconds,
            // 2.1 in all.
            pulses.push_back(ScaleTo::create(kHintPulseSeconds, normal * (small ? kHintSmallScale : 1.0f)));
        }
        layer->stopAllActionsByTag(C_ANIM_TAG_GAME_TILE_HINT);
        layer->runAction(tagged(C_ANIM_TAG_GAME_TILE_HINT, Ease::inOut(Curve::eSine, Sequence::create(pulses))));
    }
}

void GameState_Idle::stopHighlightingMoves()
{
    for (const Manager_Grid::Cells& column : _managerGrid->getColumns()) {
        for (GameObject_Tile* cell : column) {
            GameTile* layer = cell->getTileLayer();
            if (!layer || !layer->getActionByTag(C_ANIM_TAG_GAME_TILE_HINT))
                continue;
            layer->stopAllActionsByTag(C_ANIM_TAG_GAME_TILE_HINT);
            // The scale is saved and set again around normalScaleOf(), so that the return starts
            // from the size the pulse had reached.
            const float current = layer->getScale();
            const float normal = normalScaleOf(layer);
            layer->setScale(current);
            // Carries the hint's tag too, so a new hint replaces it instead of both scaling the
            // tile at once.
            layer->runAction(tagged(C_ANIM_TAG_GAME_TILE_HINT,
                                    Ease::out(Curve::eExponential, ScaleTo::create(kHintReturnSeconds, normal))));
        }
    }
}

bool GameState_Idle::onTouchBegan(Touch* touch, Event*)
{
    processGameTouch(touch->getLocation());
    // Accepted even off the board, so that a finger sliding onto it can start the move through
    // onTouchMoved().
    return true;
}

void GameState_Idle::onTouchMoved(Touch* touch, Event*)
{
    processGameTouch(touch->getLocation());
}

void GameState_Idle::processGameTouch(Vec2 location)
{
    const GameGrid* view = _managerGrid->getGameGrid();
    if (!view || !_managerGrid->getGridRect(/*forTutorial=*/true).contains(view->convertToNodeSpace(location)))
        return;
    stopHighlightingMoves();
    if (_delegate && _tutorialHintShown)
        _delegate->onTutorialHideHint();
    setStateNext(E_GAME_STATE_TYPE::eMoving);
    stateEnd();
}

} // namespace game
