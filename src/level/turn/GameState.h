#pragma once

#include "core/enums/LevelEnums.h"
#include "engine/base/Geometry.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

namespace game {

class GameTile;
class IEncounterDelegate;
class IGameStateDelegate;
class IParticleManagerDelegate;
class Manager_Encounter;
class Manager_Grid;
class Manager_Jewels;
class Manager_Level;
class Manager_MiniTutorials;
class Manager_Particle;
class Manager_Quest;

/// One step of a level's turn. The level screen owns one object per step and starts them one after the other: a state
/// ends itself by naming its successor and calling stateEnd(), and the screen starts the successor within that call,
/// so a chain of states may run through in one frame. A state reads the running level's managers when it is built,
/// so it must be built after Manager_Level::start().
class GameState {
public:
    GameState(E_GAME_STATE_TYPE id, IGameStateDelegate* delegate);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    virtual ~GameState();

    // Running. Without a delegate a state never advances.
    virtual void stateStart();
    virtual void stateEnd();
    virtual void update(float /*dt*/) {}

    // What the level screen passes on.
    /// The outcome of the out-of-moves offer.
    virtual void turnsChanged(E_TURN_END_GAME /*result*/) {}
    virtual void skipTutorial() {}
    virtual void tutorialNextStep() {}
    /// A dialog has just appeared.
    virtual void onAfterShow(engine::Node* /*dialog*/) {}
    /// True takes the touch, and then its moves and its end come here too.
    virtual bool onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return false; }
    virtual void onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    virtual void onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    virtual void onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

    // Identity and successor. The successor is eNil until something names one.
    E_GAME_STATE_TYPE getStateCurrent() const { return _stateCurrent; }
    void setStateCurrent(E_GAME_STATE_TYPE id) { _stateCurrent = id; }
    E_GAME_STATE_TYPE getStateNext() const { return _stateNext; }
    void setStateNext(E_GAME_STATE_TYPE id) { _stateNext = id; }
    /// While such a state runs, the screen lets the player pick a jewel bonus.
    bool getJewelsEnabled() const { return _jewelsEnabled; }

protected:
    /// A point in the space of one node, in the space of another.
    static engine::Vec2 convertBetween(const engine::Node* from, engine::Vec2 point, const engine::Node* to);
    /// The scale that a tile's layer has at rest. The layer takes it at once.
    static float normalScaleOf(GameTile* layer);
    /// For a state that goes while it still listens: the battle and the particles, when they are still the level's,
    /// forget it.
    void stopListening(IEncounterDelegate* encounterDelegate, IParticleManagerDelegate* particleDelegate) const;

    E_GAME_STATE_TYPE _stateCurrent = E_GAME_STATE_TYPE::eNil;
    E_GAME_STATE_TYPE _stateNext = E_GAME_STATE_TYPE::eNil;
    bool _jewelsEnabled = false;
    IGameStateDelegate* _delegate = nullptr;

    // The running level's managers, as they were when the state was built. None is owned.
    Manager_Level* _managerLevel = nullptr;
    Manager_Encounter* _managerEncounter = nullptr;
    Manager_Grid* _managerGrid = nullptr;
    Manager_Particle* _managerParticle = nullptr;
    Manager_Quest* _managerQuest = nullptr;
    Manager_MiniTutorials* _managerMiniTutorials = nullptr;
    Manager_Jewels* _managerJewels = nullptr;
};

} // namespace game
