#pragma once

#include "data/levels/Data_Respawn.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/input/Touch.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "level/battle/Manager_Encounter.h"
#include "level/effects/BigFlask.h"
#include "level/quest/GoalsTest.h"
#include "level/turn/GameState_Destroy.h"
#include "level/turn/GameState_Encounter.h"
#include "level/turn/GameState_EncounterRespawn.h"
#include "level/turn/GameState_EndGame.h"
#include "level/turn/GameState_EndOfTurn.h"
#include "level/turn/GameState_GridCheck.h"
#include "level/turn/GameState_Idle.h"
#include "level/turn/GameState_Intro.h"
#include "level/turn/GameState_MiniTutorial.h"
#include "level/turn/GameState_Moving.h"
#include "level/turn/GameState_QuestRecap.h"
#include "level/turn/GameState_ReriravJewel.h"
#include "level/turn/GameState_Reshuffle.h"
#include "level/turn/GameState_Respawn.h"
#include "level/turn/IGameStateDelegate.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace support {

/// Plays the level screen's part for the turn states: it owns one state of each kind, starts the successor of a state
/// that ends within the call, and remembers what the states asked of it.
class TurnDriver : public game::IGameStateDelegate, public game::IControllerSceneObjects {
public:
    using Id = game::E_GAME_STATE_TYPE;

    void build(engine::Node* runner)
    {
        _runner = runner;
        using namespace game;
        add(std::make_unique<GameState_Encounter>(this));
        add(std::make_unique<GameState_Idle>(this));
        add(std::make_unique<GameState_Moving>(this));
        add(std::make_unique<GameState_Destroy>(this));
        add(std::make_unique<GameState_Respawn>(this, this));
        add(std::make_unique<GameState_GridCheck>(this));
        add(std::make_unique<GameState_Reshuffle>(this));
        add(std::make_unique<GameState_EncounterRespawn>(this, this));
        add(std::make_unique<GameState_EndGame>(this));
        add(std::make_unique<GameState_MiniTutorial>(this));
        add(std::make_unique<GameState_ReriravJewel>(this));
        add(std::make_unique<GameState_QuestRecap>(this));
        add(std::make_unique<GameState_Intro>(this, this));
        add(std::make_unique<GameState_EndOfTurn>(this));
    }

    void start(Id id)
    {
        started.clear();
        states.at(id)->stateStart();
    }

    game::GameState* state(Id id) const { return states.at(id).get(); }
    Id currentId() const { return current ? current->getStateCurrent() : Id::eNil; }

    // The level screen's part.
    void onGameStateStarded(game::GameState* state) override
    {
        current = state;
        started.push_back(state->getStateCurrent());
    }
    void onGameStateEnded(game::GameState* state) override
    {
        const auto next = states.find(state->getStateNext());
        if (next != states.end())
            next->second->stateStart();
    }
    void onGameFinished(game::E_QUEST_STATE state) override { finished = state; }
    void onRunActionAfterDelay(float seconds, std::function<void()> action) override
    {
        _runner->runAction(
            engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(action))));
    }
    void onGSAction_QuestRecapDialog(bool show) override { recapShown = show; }
    void onGSAction_DreamIsSavedDialog(bool show) override { bannerShown = show; }
    game::BigFlask* getBigFlask() override { return flask.get(); }
    bool getRefilledThisTurn() const override { return refilled; }
    void setRefilledThisTurn(bool value) override { refilled = value; }

    void registerObjectForPause(engine::Node* node) override { registered.insert(node); }
    void unregisterObjectForPause(engine::Node* node) override { registered.erase(node); }
    void pauseObjects() override {}
    void resumeObjects() override {}
    void removeObjects() override { registered.clear(); }

    std::map<Id, std::unique_ptr<game::GameState>> states;
    game::GameState* current = nullptr;
    std::vector<Id> started;
    std::optional<game::E_QUEST_STATE> finished;
    bool recapShown = false;
    bool bannerShown = false;
    bool refilled = false;
    engine::RefPtr<game::BigFlask> flask;
    std::set<engine::Node*> registered;

private:
    void add(std::unique_ptr<game::GameState> state)
    {
        const Id id = state->getStateCurrent();
        states[id] = std::move(state);
    }

    engine::Node* _runner = nullptr;
};

/// A board from a picture with its goals on a probe screen, a battle without monsters, every turn state in a `Driver`,
/// and time that passes as on the level screen: the current state and then the battle are ticked every frame.
template <class Driver>
class TurnStatesTest : public GoalsTest {
protected:
    using Id = game::E_GAME_STATE_TYPE;

    static constexpr int kTurns = 10;
    /// Never reached, so that the level keeps being played.
    static constexpr unsigned kScoreGoal = 1000000;

    void TearDown() override
    {
        driver.states.clear();
        cmain().managerLevel->end();
    }

    /// The level keeps its turns and an unreachable score goal unless `goals` says otherwise, draws its new tiles from
    /// the five colours, and stages its battle on the probe screen. The driver's states are built after this.
    void playOnProbe(const Picture& picture, const Goals& goals)
    {
        play(picture, [&](game::Data_Quest& quest, game::Data_LevelDetail& detail) {
            quest.setTurns(kTurns);
            quest.setScore(kScoreGoal);
            for (const Tile colour : {Tile::ePink, Tile::eGreen, Tile::eBlue, Tile::eYellow, Tile::eOrange})
                detail.respawns.emplace_back(game::Data_Respawn::create(colour, 0.2f));
            if (goals)
                goals(quest, detail);
        });
        view->setPosition(0.0f, 0.0f);
        probe->addChild(view, game::C_GAME_ZORDER_GRID);
        game::Manager_Encounter& battle = *cmain().managerLevel->managerEncounter;
        const engine::Size window = winSize();
        battle.setStage(
            probe, &driver, [window](engine::Vec2 f) { return engine::Vec2(f.x * window.width, f.y * window.height); },
            1.0f);
    }

    void runFor(float seconds)
    {
        for (float passed = 0.0f; passed < seconds; passed += kFrameSeconds) {
            tick();
            step();
        }
    }

    void tick()
    {
        if (driver.current)
            driver.current->update(kFrameSeconds);
        if (auto& battle = cmain().managerLevel->managerEncounter)
            battle->update(kFrameSeconds);
    }

    Driver driver;
};

/// The turn states on a board of their own, reporting to a TurnDriver.
class TurnTest : public TurnStatesTest<TurnDriver> {
protected:
    using Object = game::E_GAME_OBJECT_TYPE;

    void playTurns(const Picture& picture, const Goals& goals = {})
    {
        playOnProbe(picture, goals);
        driver.build(probe);
    }

    /// Frames pass until the condition holds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float maxSeconds = 15.0f)
    {
        return advanceUntil(
            [&] {
                tick();
                return condition();
            },
            maxSeconds);
    }

    /// A finger that goes down and moves, delivered to the current state as the level screen passes it on.
    void dragOnBoard(engine::Vec2 from, engine::Vec2 to, int moves = 12)
    {
        engine::Touch touch(0, from);
        driver.current->onTouchBegan(&touch, nullptr);
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            touch.moveTo(from + (to - from) * t);
            driver.current->onTouchMoved(&touch, nullptr);
            tick();
            step();
        }
        driver.current->onTouchEnded(&touch, nullptr);
    }

    static game::Manager_Quest& goals() { return *cmain().managerLevel->managerQuest; }
};

} // namespace support
