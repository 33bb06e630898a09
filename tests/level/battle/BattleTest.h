#pragma once

#include "animations/Spine_Animation.h"
#include "animations/assets/CacheHelper.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Encounter.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/base/Log.h"
#include "level/Manager_Level.h"
#include "level/battle/CharacterFSM.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/battle/Manager_Encounter.h"
#include "level/quest/Manager_Quest.h"
#include "support/GameTest.h"

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

namespace support {

/// What the battle told the turn.
struct EncounterReports : game::IEncounterDelegate {
    void onEncounterDidStarted() override { ++started; }
    void onEncounterDidFinished() override { ++finished; }
    void onEncounterDidSpawnMonser(game::Data_Encounter* encounter) override { spawned.push_back(encounter); }
    void onEncounterDidFinishEndGameAnimation() override { ++endAnimations; }
    void onEncounterThrowStarted(game::Spine_Animation* skeleton, const std::string& bone) override
    {
        throwers.push_back(skeleton);
        throwBones.push_back(bone);
    }
    void onBeamEffectFinished() override { ++beamsLanded; }

    int started = 0;
    int finished = 0;
    std::vector<game::Data_Encounter*> spawned;
    int endAnimations = 0;
    std::vector<game::Spine_Animation*> throwers;
    std::vector<std::string> throwBones;
    int beamsLanded = 0;
};

/// The battle of a level of the test's own monsters, on an empty stage of the started game, with the level's
/// figures loaded. The goals are left out, so that the monsters keep coming.
class BattleTest : public GameTest {
public:
    static constexpr float kTileDamage = 100.0f;

    void SetUp() override
    {
        startGame();
        runScene(engine::Scene::create());
        setTileDamage(kTileDamage);
    }

    void TearDown() override
    {
        EXPECT_EQ(missingAssets(), std::vector<std::string>());
        cmain().managerLevel->end();
        game::CacheHelper::getInstance()->unload_InGameSpine();
    }

    /// `encounters` is the JSON array of the level's monsters.
    game::Data_LevelDetail& defineLevel(const std::string& encounters, bool infinite = false, bool withGoals = false)
    {
        const std::string json =
            R"({"Q":{},"I":)" + std::string(infinite ? "true" : "false") + R"(,"E":)" + encounters + "}";
        const auto level = engine::makeRef<game::Data_Level>();
        level->setLevelDetail(game::Data_LevelDetail::createWithFile(
            writeScratchFile("level.json", json), 0, /*pathIsFull=*/true, game::E_LEVEL_WORLD_TYPE::eMap));
        cmain().managerLevel->loadDataForLevel(level);
        if (!withGoals)
            cmain().managerLevel->managerQuest.reset();
        game::CacheHelper::getInstance()->load_InGameSpine();
        return *level->getLevelDetail();
    }

    using Placement = std::function<engine::Vec2(engine::Vec2)>;

    /// The battle of the defined level, as the level screen sets it up; by default the background is the window.
    game::Manager_Encounter& startBattle(Placement placement = {}, float backScale = 1.0f)
    {
        auto& level = *cmain().managerLevel;
        level.managerEncounter = std::make_unique<game::Manager_Encounter>();
        game::Manager_Encounter& battle = *level.managerEncounter;
        battle.initWithLevelDetail(level.getCurrentLevelDetail());
        const engine::Size window = winSize();
        if (!placement)
            placement = [window](engine::Vec2 f) { return engine::Vec2(f.x * window.width, f.y * window.height); };
        battle.setStage(stage(), nullptr, std::move(placement), backScale);
        battle.preloadAssets();
        battle.setDelegate(&reports);
        return battle;
    }

    static game::Manager_Encounter& battle() { return *cmain().managerLevel->managerEncounter; }

    static void setTileDamage(float damage)
    {
        rapidjson::Document document;
        document.Parse(engine::format(R"({"Others":{"TileDmg":%f}})", damage).c_str());
        game::Data_GameConfig::getInstance()->deserialize(document);
    }

    /// Frames pass, and the battle is ticked as the level screen does, until the condition holds.
    [[nodiscard]] static bool waitFor(const std::function<bool()>& condition, float maxSeconds = 10.0f)
    {
        return advanceUntil(
            [&] {
                battle().update(kFrameSeconds);
                return condition();
            },
            maxSeconds);
    }

    /// Brings the heroine in and her companion out, until she rests.
    static void spawnHeroine()
    {
        battle().spawnPlayer_WalkOnScreen();
        battle().spawnPlayer_SpawnDuv();
        ASSERT_TRUE(waitFor([] { return battle().isPlayerSpawned(); }));
    }

    /// Brings the next monster onto the scene, until it has arrived.
    static void bringMonster(bool withThrow = false)
    {
        battle().spawnNextEnemy(withThrow);
        ASSERT_TRUE(waitFor([] { return battle().isEnemyPrepared(); }));
    }

    static game::CharacterStateID heroineState()
    {
        const auto* state = battle().getPlayerMachine()->getCurrentState();
        return state ? state->id : game::CharacterStateID::eNil;
    }

    static game::EnemyStateID monsterState()
    {
        const game::EnemyFSM* machine = battle().getEnemyMachine();
        const auto* state = machine ? machine->getCurrentState() : nullptr;
        return state ? state->id : game::EnemyStateID::eNil;
    }

    static std::string playing(const game::Spine_Animation* figure)
    {
        return figure && figure->getCurrent() ? figure->getCurrent()->animation->name : "";
    }

    /// One monster of 300 hit points, weak against green and strong against blue, that throws a skull every other
    /// matching move.
    static constexpr const char* kBoogieman =
        R"({"T":0,"H":300,"W":[{"T":5,"M":1.5},{"T":9,"M":0.5},{"T":13,"M":1.0}],)"
        R"("S":[{"P":0,"T":23,"A":1,"TR":{"F":2,"T":2}}]})";
    static constexpr const char* kWolf = R"({"T":2,"H":500})";

    EncounterReports reports;
};

} // namespace support
