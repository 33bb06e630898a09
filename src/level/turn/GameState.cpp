/*
 * Common ground of the turn's states: it fetches the running level's managers once, on
 * construction, and reports the start and the end of a state to the delegate. The helpers convert
 * points between nodes, read a tile layer's scale at rest and detach a state that still listens.
 */
#include "level/turn/GameState.h"

#include "core/CMain.h"
#include "engine/base/Assert.h"
#include "engine/scene/Node.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameTile.h"
#include "level/particles/Manager_Particle.h"
#include "level/turn/IGameStateDelegate.h"

namespace game {

GameState::GameState(E_GAME_STATE_TYPE id, IGameStateDelegate* delegate) : _stateCurrent(id), _delegate(delegate)
{
    Manager_Level* level = CMain::getInstance()->managerLevel.get();
    WREN_ASSERT(level);
    _managerLevel = level;
    _managerEncounter = level->managerEncounter.get();
    _managerGrid = level->managerGrid.get();
    _managerParticle = level->managerParticle.get();
    _managerQuest = level->managerQuest.get();
    _managerMiniTutorials = level->managerMiniTutorials.get();
    _managerJewels = level->managerJewels.get();
}

GameState::~GameState() = default;

void GameState::stateStart()
{
    if (_delegate)
        _delegate->onGameStateStarded(this);
}

void GameState::stateEnd()
{
    // The successor may start inside this call, so an overriding state does its own clearing up
    // before it calls this.
    if (_delegate)
        _delegate->onGameStateEnded(this);
}

engine::Vec2 GameState::convertBetween(const engine::Node* from, engine::Vec2 point, const engine::Node* to)
{
    // Goes by way of world space; a null node on either side stands for world space itself.
    const engine::Vec2 world = from ? from->convertToWorldSpace(point) : point;
    return to ? to->convertToNodeSpace(world) : world;
}

void GameState::stopListening(IEncounterDelegate* encounterDelegate, IParticleManagerDelegate* particleDelegate) const
{
    const Manager_Level* level = CMain::getInstance()->managerLevel.get();
    WREN_ASSERT(level);
    // The stored manager is compared but not used, since the level may have replaced it by now. A
    // delegate that someone else has set since then stays in place.
    if (Manager_Encounter* battle = level->managerEncounter.get();
        battle && battle == _managerEncounter && battle->getDelegate() == encounterDelegate)
        battle->setDelegate(nullptr);
    if (Manager_Particle* particles = level->managerParticle.get();
        particles && particles == _managerParticle && particles->getDelegate() == particleDelegate)
        particles->setDelegate(nullptr);
}

float GameState::normalScaleOf(GameTile* layer)
{
    layer->updateUI();
    return layer->getScale();
}

} // namespace game
