// The whole sync with the local backend over seeded random runs: gains, spends and level results of the player, faults
// of the backend at any call, answers that none can have, and restarts of the game at any moment. After each run and
// a sound run to end it, no balance is below 0, the profile and the backend both hold the start with every gain and
// spend once, no level result has fallen, and the answers of the sound run, given again, change nothing.
//
// WREN_SYNC_SEEDS, WREN_SYNC_FIRST_SEED and WREN_SYNC_STEPS change the figures; ./tryhard sync runs a thousand.

#include "backend/ClientModels.h"
#include "backend/HttpClient.h"
#include "backend/PlayFabBaseModel.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Log.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "online/services/ServiceTest.h"
#include "support/ScriptedBackend.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

namespace game {
namespace {

using namespace engine;
using server::HttpStatus;
using support::ScriptedBackend;
using Fault = ScriptedBackend::Fault;

constexpr float kTickSeconds = 0.5f;
/// A sound run signs in, uploads, reads the balances and pushes what is left within this many ticks.
constexpr int kSoundRunTicks = 400;
constexpr int kFirstPlayer = 50000;
/// One call in five goes wrong.
constexpr double kFaultChance = 0.2;
constexpr const char* kConsumablesFile = "NetworkDiffCurrent.plist";

constexpr std::array kFaults = {Fault::eError, Fault::eErrorAfterBooking, Fault::eHangUp,
                                Fault::eStall, Fault::eNonsense,          Fault::eRepeat};
constexpr const char* kFaultNames[] = {
    "refused", "refused after booking", "cut off after booking", "answered past the time-out", "broken", "repeated"};

int figure(const char* variable, int fallback)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

using Profile = Data_UserStateData;

/// One of the five balances, as the profile holds it: a currency with its accessors, or a booster.
struct Holding {
    const char* code;
    int (Profile::*get)() const = nullptr;
    void (Profile::*add)(int) = nullptr;
    void (Profile::*drain)(int) = nullptr;
    std::optional<E_BONUS_TYPE> bonus;
};

constexpr Holding kHoldings[] = {
    {"GD", &Profile::getSoftCurrency, &Profile::addSoftCurrency, &Profile::drainSoftCurrency},
    {"DM", &Profile::getHardCurrency, &Profile::addHardCurrency, &Profile::drainHardCurrency},
    {"TK", &Profile::getRareCurrency, &Profile::addRareCurrency, &Profile::drainRareCurrency},
    {.code = "BH", .bonus = E_BONUS_TYPE::eHammer},
    {.code = "BP", .bonus = E_BONUS_TYPE::eSpawnPower},
};

/// What the runs did, for the figures at the end.
struct Tally {
    int seeds = 0;
    int steps = 0;
    int gains = 0;
    int spends = 0;
    int levelResults = 0;
    int restarts = 0;
    int absurdAnswers = 0;
    int calls = 0;
    std::array<int, kFaults.size()> faults{};
};

class SyncPropertyTest : public ServiceTest {
protected:
    static NetworkHandler& front() { return *NetworkHandler::getInstance(); }

    static int localOf(const Holding& holding)
    {
        return holding.bonus ? userData().getBonus(*holding.bonus) : (userData().*holding.get)();
    }

    /// Gains for a positive change and spends for a negative one, as the game does, and saves with the upload.
    static void change(const Holding& holding, int amount)
    {
        Profile& data = userData();
        if (holding.bonus)
            amount > 0 ? data.addBonus(*holding.bonus, amount) : data.drainBonus(*holding.bonus, -amount);
        else
            (data.*(amount > 0 ? holding.add : holding.drain))(std::abs(amount));
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
    }

    int backendOf(const Holding& holding) const
    {
        return service->getAccount(std::to_string(_player)).balances.at(holding.code).asInt();
    }

    /// Half a second of the game's backend traffic. An answer held back outlasts the client's time-out first.
    void tick()
    {
        front().onScheduleCheckAction(kTickSeconds);
        backend::HttpClient& client = *backend::HttpClient::getInstance();
        while (client.isBusy()) {
            if (service->isStalling()) {
                client.poll(backend::HttpClient::kTimeOutSeconds);
                service->release();
                continue;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            client.poll(/*elapsedSeconds=*/0.0f);
        }
    }

    /// As a start of the game: what was in flight is gone, the profile is read again, and the stored sign-in returns.
    void restart()
    {
        front().init();
        Data_UserState::getInstance()->deserializeFromFile();
        front().takeUnrecordedChanges();
        front().loginWithFacebook();
    }

    void signInAsANewPlayer(int player)
    {
        _player = player;
        front().reset();
        const std::string id = std::to_string(player);
        FacebookKit::getInstance()->onLoggedIn({.id = id, .accessToken = "sandbox:" + id});
        step();
    }

    bool isInSync() const
    {
        if (!front().isLoggedIn() || front().getNetworkStatus() != E_NETWORK_STATUS::eGreen)
            return false;
        return std::ranges::all_of(kHoldings,
                                   [&](const Holding& holding) { return localOf(holding) == backendOf(holding); });
    }

    /// Everything the profile and the consumables file hold of the balances and the results.
    static std::string snapshot()
    {
        std::string text = front().getDiffInQueue()->getJSON_Consumables();
        for (const Holding& holding : kHoldings)
            text += " " + std::to_string(localOf(holding));
        for (const auto& [level, result] : userData().levels[E_LEVEL_WORLD_TYPE::eMap])
            text += " " + std::to_string(level) + ":" + std::to_string(static_cast<int>(result.state)) + "/" +
                    std::to_string(result.score);
        return text;
    }

    /// The pending amounts and push, then each balance here and on the backend.
    std::string describeBalances() const
    {
        std::string text = front().getDiffInQueue()->getJSON_Consumables();
        // The account comes with the first sign-in.
        const bool known = service->hasAccount(std::to_string(_player));
        for (const Holding& holding : kHoldings)
            text += format(" %s %d/%d", holding.code, localOf(holding), known ? backendOf(holding) : 0);
        return text;
    }

    /// The sound run's answers once more: the balances, a push's answer for each, and the last upload's answer.
    void replayTheAnswers() const
    {
        std::map<std::string, int> balances;
        for (const Holding& holding : kHoldings)
            balances[holding.code] = backendOf(holding);
        front().takeInventory(balances);
        for (const auto& [code, balance] : balances)
            front().handleCurrencyServerStateAfterDiff(code, balance);
        if (const std::optional<server::Reply> upload = service->getLastReply("updateDiff")) {
            const Value answer = backend::PlayFabBaseModel::fromJSONString(upload->body);
            front().onCloudScriptSolveDiff(
                backend::ClientModels::ExecuteCloudScriptResult{valueAt(answer.asValueMap(), "FunctionResult")});
        }
    }

    /// One seed's draws and what the player must end with.
    struct Run {
        std::mt19937 random;
        std::map<std::string, int> expected;
        std::map<int, S_USER_LEVEL_STATE> best;

        int upTo(int most) { return std::uniform_int_distribution(1, most)(random); }
        bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    };

    void runSeed(unsigned seed, int steps);
    void planFaults(unsigned seed);
    void takeStep(Run& run);
    void endWithASoundRun();
    void expectEveryChangeOnce(Run& run);

    /// What a seed did, in order, told when it fails. The backend's faults come on its thread.
    void trace(const std::string& line)
    {
        const std::lock_guard lock(_traceMutex);
        _trace.push_back(line);
    }
    void printTraceOnFailure()
    {
        const std::lock_guard lock(_traceMutex);
        if (HasFailure()) {
            for (const std::string& line : _trace)
                std::cout << "trace: " << line << "\n";
        }
        _trace.clear();
    }

    std::optional<ScriptedBackend> service;
    Tally tally;

private:
    int _player = 0;
    std::mutex _traceMutex;
    std::vector<std::string> _trace;
};

void SyncPropertyTest::runSeed(unsigned seed, int steps)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A backend of its own, whose accounts file stays small.
    service.emplace(scratchFolder() + "accounts-" + std::to_string(seed) + ".json", /*friendCount=*/0);
    Run run{.random = std::mt19937(seed)};
    planFaults(seed);
    for (const Holding& holding : kHoldings)
        run.expected[holding.code] = localOf(holding);
    run.best = userData().levels[E_LEVEL_WORLD_TYPE::eMap];
    signInAsANewPlayer(kFirstPlayer + static_cast<int>(seed));

    for (int i = 0; i < steps; ++i) {
        trace("step " + std::to_string(i) + ": " + describeBalances());
        takeStep(run);
        if (std::ranges::any_of(kHoldings, [](const Holding& holding) { return localOf(holding) < 0; })) {
            ADD_FAILURE() << "a balance below 0 after step " << i << ": " << snapshot();
            printTraceOnFailure();
            return;
        }
        ++tally.steps;
    }
    endWithASoundRun();
    expectEveryChangeOnce(run);
    printTraceOnFailure();
    ++tally.seeds;
}

// The backend's faults are drawn from a stream of their own, since the calls come on its thread.
void SyncPropertyTest::planFaults(unsigned seed)
{
    auto faults = std::make_shared<std::mt19937>(seed ^ 0x9e3779b9u);
    service->setFaultPlan([this, faults](const ScriptedBackend::Request& request) -> std::optional<Fault> {
        ++tally.calls;
        if (!std::bernoulli_distribution(kFaultChance)(*faults))
            return std::nullopt;
        const std::size_t kind = std::uniform_int_distribution<std::size_t>(0, kFaults.size() - 1)(*faults);
        // A stale inventory cannot be told from another device's change, nor a login answer repeated from another
        // account from one for this: both are left out.
        if (kFaults[kind] == Fault::eRepeat &&
            (request.name == "GetUserInventory" || request.name == "LoginWithFacebook"))
            return std::nullopt;
        ++tally.faults[kind];
        trace(std::string(kFaultNames[kind]) + ": " + request.name);
        return kFaults[kind];
    });
}

void SyncPropertyTest::takeStep(Run& run)
{
    const Holding& holding = kHoldings[run.upTo(std::size(kHoldings)) - 1];
    const int kind = run.upTo(100);
    if (kind <= 30) {
        const int amount = run.upTo(300);
        change(holding, amount);
        run.expected[holding.code] += amount;
        trace("gain " + std::to_string(amount) + " " + holding.code);
        ++tally.gains;
    } else if (kind <= 50 && localOf(holding) > 0) {
        const int amount = run.upTo(localOf(holding));
        change(holding, -amount);
        run.expected[holding.code] -= amount;
        trace("spend " + std::to_string(amount) + " " + holding.code);
        ++tally.spends;
    } else if (kind <= 60) {
        const int level = run.upTo(10) - 1;
        const S_USER_LEVEL_STATE result{static_cast<E_MAP_ITEM_STATE>(run.upTo(3) + 2), run.upTo(20000)};
        // The game keeps the better of the old and the new result.
        const S_USER_LEVEL_STATE better = userData().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level).bestWith(result);
        userData().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, better);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
        run.best[level] = better;
        ++tally.levelResults;
    } else if (kind <= 70) {
        restart();
        trace("restart");
        ++tally.restarts;
    } else if (kind <= 75) {
        const std::string balance = run.chance(0.5) ? "-1000" : "2147483647";
        if (run.chance(0.5))
            service->answerNext("AddUserVirtualCurrency",
                                {HttpStatus::eOk, R"({"VirtualCurrency":"GD","Balance":)" + balance + "}"});
        else
            service->answerNext("GetUserInventory", {HttpStatus::eOk, R"({"VirtualCurrency":{"GD":)" + balance + "}}"});
        trace("absurd answer " + balance);
        ++tally.absurdAnswers;
    }
    // The rest of the steps are waits, some long enough for a retry.
    for (int ticks = run.upTo(kind > 75 ? 40 : 4); ticks > 0; --ticks)
        tick();
}

void SyncPropertyTest::endWithASoundRun()
{
    service->setFaultPlan(nullptr);
    service->forgetScript();
    restart();
    for (int ticks = 0; ticks < kSoundRunTicks && !isInSync(); ++ticks)
        tick();
}

void SyncPropertyTest::expectEveryChangeOnce(Run& run)
{
    ASSERT_TRUE(isInSync()) << snapshot();
    for (const Holding& holding : kHoldings) {
        EXPECT_EQ(localOf(holding), run.expected[holding.code]) << holding.code;
        EXPECT_EQ(backendOf(holding), run.expected[holding.code]) << holding.code;
    }
    for (const auto& [level, result] : run.best)
        EXPECT_EQ(userData().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level), result) << "level " << level;
    EXPECT_EQ(NetworkDiff::createWithFile(kConsumablesFile)->currencyPush, std::nullopt);

    const std::string synced = snapshot();
    replayTheAnswers();
    EXPECT_EQ(snapshot(), synced);
}

TEST_F(SyncPropertyTest, EveryGainAndSpendReachesTheBackendOnce)
{
    const int first = figure("WREN_SYNC_FIRST_SEED", 1);
    const int seeds = figure("WREN_SYNC_SEEDS", 20);
    const int steps = figure("WREN_SYNC_STEPS", 30);
    for (int seed = first; seed < first + seeds && !HasFailure(); ++seed)
        runSeed(static_cast<unsigned>(seed), steps);

    std::cout << "seeds " << tally.seeds << ", steps " << tally.steps << ", gains " << tally.gains << ", spends "
              << tally.spends << ", level results " << tally.levelResults << ", restarts " << tally.restarts
              << ", answers that none can have " << tally.absurdAnswers << ", calls " << tally.calls << "\n";
    for (std::size_t kind = 0; kind < kFaults.size(); ++kind)
        std::cout << "  " << kFaultNames[kind] << ": " << tally.faults[kind] << "\n";
}

} // namespace
} // namespace game
