// The whole sync with the local backend over seeded random runs: gains, spends and level results of the player, also
// while a call is on its way, gains and spends of a second device on the same account between and during the calls,
// faults of the backend at any call, answers that none can have, and restarts of the game at any moment. After each
// run and a sound run to end it, no balance is below 0, the profile, the second device and the backend all hold the
// start with every gain and spend once, no level result has fallen, and the answers of the sound run, given again,
// change nothing.
//
// WREN_SYNC_SEEDS, WREN_SYNC_FIRST_SEED and WREN_SYNC_STEPS change the figures; ./tryhard sync runs a thousand.

#include "backend/ClientModels.h"
#include "backend/HttpClient.h"
#include "backend/PlayFabBaseModel.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "online/services/ServiceTest.h"
#include "support/OtherDevice.h"
#include "support/ScriptedBackend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

namespace game {
namespace {

using namespace engine;
using server::HttpStatus;
using support::OtherDevice;
using support::ScriptedBackend;
using Fault = ScriptedBackend::Fault;

constexpr float kTickSeconds = 0.5f;
/// A sound run signs in, uploads, reads the balances and pushes what is left within this many ticks.
constexpr int kSoundRunTicks = 400;
constexpr int kFirstPlayer = 50000;
/// One call in five goes wrong.
constexpr double kFaultChance = 0.2;
/// The second device gains or spends during this share of the calls that are answered soundly.
constexpr double kElsewhereDuringACallChance = 0.1;
/// The most that one change of the player or the second device gains.
constexpr int kMostGained = 300;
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

const Holding& findHolding(const std::string& code)
{
    const auto* found = std::ranges::find(kHoldings, code, &Holding::code);
    WREN_ASSERT(found != std::end(kHoldings));
    return *found;
}

/// What the runs did, for the figures at the end.
struct Tally {
    int seeds = 0;
    int steps = 0;
    int gains = 0;
    int spends = 0;
    int levelResults = 0;
    int restarts = 0;
    int changesDuringACall = 0;
    int changesElsewhere = 0;
    int changesElsewhereDuringACall = 0;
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

    /// Half a second of the game's backend traffic. An answer held back outlasts the client's time-out first. A change
    /// of the player's that waits for a call is made while the call is on its way.
    void tick()
    {
        // Only a push's own call may meet a change of the second device while its booking is untold.
        _pushUntold = front().getDiffInQueue()->currencyPush.has_value();
        front().onScheduleCheckAction(kTickSeconds);
        backend::HttpClient& client = *backend::HttpClient::getInstance();
        while (client.isBusy()) {
            if (_changeDuringACall) {
                std::exchange(_changeDuringACall, nullptr)();
                ++tally.changesDuringACall;
            }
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
        std::map<int, S_USER_LEVEL_STATE> best;

        int upTo(int most) { return std::uniform_int_distribution(1, most)(random); }
        bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    };

    void runSeed(unsigned seed, int steps);
    void planFaults(unsigned seed);
    void takeStep(Run& run);
    /// A gain or a spend of the player, which keeps the sum of what both devices did from going below 0.
    void changeHere(const Holding& holding, bool gain, std::mt19937& random);
    /// The same on the second device, once it has signed in, booked at once. Tells whether it changed anything.
    bool changeElsewhere(const Holding& holding, bool gain, std::mt19937& random);
    void endWithASoundRun();
    void expectEveryChangeOnce(const Run& run);

    /// What the account must end with, by code; both devices and the backend's thread change it.
    int expectedOf(const Holding& holding)
    {
        const std::lock_guard lock(_changesMutex);
        return _expected[holding.code];
    }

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
    /// Guards what both devices must end with and the second device, which the backend's thread uses during a call.
    std::mutex _changesMutex;
    std::map<std::string, int> _expected;
    std::optional<OtherDevice> _other;
    std::atomic<bool> _pushUntold = false;
    std::function<void()> _changeDuringACall;
    std::mutex _traceMutex;
    std::vector<std::string> _trace;
};

void SyncPropertyTest::runSeed(unsigned seed, int steps)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A backend of its own, whose accounts file stays small.
    service.emplace(scratchFolder() + "accounts-" + std::to_string(seed) + ".json", /*friendCount=*/0);
    Run run{.random = std::mt19937(seed)};
    {
        const std::lock_guard lock(_changesMutex);
        _other.reset();
        for (const Holding& holding : kHoldings)
            _expected[holding.code] = localOf(holding);
    }
    planFaults(seed);
    run.best = userData().levels[E_LEVEL_WORLD_TYPE::eMap];
    signInAsANewPlayer(kFirstPlayer + static_cast<int>(seed));

    for (int i = 0; i < steps; ++i) {
        trace("step " + std::to_string(i) + ": " + describeBalances());
        // The second device signs in once the account holds what this one started with: before that, the larger of
        // its balances and this device's would win.
        if (!_other && isInSync()) {
            const std::lock_guard lock(_changesMutex);
            _other.emplace(*service, std::to_string(_player));
        }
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
        const bool push = request.name == "AddUserVirtualCurrency" || request.name == "SubtractUserVirtualCurrency";
        if (!std::bernoulli_distribution(kFaultChance)(*faults)) {
            // Before the call is answered: a push's answer then shows what the second device did besides. During a
            // push, only its own balance changes: another one may be pushed next against the balance read before.
            if (std::bernoulli_distribution(kElsewhereDuringACallChance)(*faults) && (push || !_pushUntold)) {
                const Holding& holding =
                    push ? findHolding(valueAt(request.fields, "VirtualCurrency").asString())
                         : kHoldings[std::uniform_int_distribution<std::size_t>(0, std::size(kHoldings) - 1)(*faults)];
                if (changeElsewhere(holding, std::bernoulli_distribution(0.5)(*faults), *faults))
                    ++tally.changesElsewhereDuringACall;
            }
            return std::nullopt;
        }
        const std::size_t kind = std::uniform_int_distribution<std::size_t>(0, kFaults.size() - 1)(*faults);
        // A stale inventory or push answer cannot be told from another device's change, nor a login answer repeated
        // from another account from one for this: all are left out.
        if (kFaults[kind] == Fault::eRepeat &&
            (push || request.name == "GetUserInventory" || request.name == "LoginWithFacebook"))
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
    if (kind <= 40) {
        changeHere(holding, /*gain=*/kind <= 25, run.random);
    } else if (kind <= 48) {
        const int level = run.upTo(10) - 1;
        const S_USER_LEVEL_STATE result{static_cast<E_MAP_ITEM_STATE>(run.upTo(3) + 2), run.upTo(20000)};
        // The game keeps the better of the old and the new result.
        const S_USER_LEVEL_STATE better = userData().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level).bestWith(result);
        userData().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, better);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
        run.best[level] = better;
        ++tally.levelResults;
    } else if (kind <= 56) {
        restart();
        trace("restart");
        ++tally.restarts;
    } else if (kind <= 60) {
        const std::string balance = run.chance(0.5) ? "-1000" : "2147483647";
        if (run.chance(0.5))
            service->answerNext("AddUserVirtualCurrency",
                                {HttpStatus::eOk, R"({"VirtualCurrency":"GD","Balance":)" + balance + "}"});
        else
            service->answerNext("GetUserInventory", {HttpStatus::eOk, R"({"VirtualCurrency":{"GD":)" + balance + "}}"});
        trace("absurd answer " + balance);
        ++tally.absurdAnswers;
    } else if (kind <= 68) {
        // While a push's booking is untold, only the balance that it was pushed against can tell it.
        if (!front().getDiffInQueue()->currencyPush && changeElsewhere(holding, run.chance(0.5), run.random))
            ++tally.changesElsewhere;
    } else if (kind <= 76) {
        const bool gain = run.chance(0.5);
        std::mt19937 random(run.random());
        _changeDuringACall = [this, &holding, gain, random]() mutable { changeHere(holding, gain, random); };
        // The calls that it meets.
        front().uploadCurrentDiff();
    }
    // The rest of the steps are waits, some long enough for a retry.
    for (int ticks = run.upTo(kind > 76 ? 40 : 4); ticks > 0; --ticks)
        tick();
    if (_changeDuringACall)
        std::exchange(_changeDuringACall, nullptr)();
}

void SyncPropertyTest::changeHere(const Holding& holding, bool gain, std::mt19937& random)
{
    int amount = 0;
    {
        const std::lock_guard lock(_changesMutex);
        const int most = gain ? kMostGained : std::min(localOf(holding), _expected[holding.code]);
        if (most <= 0)
            return;
        amount = std::uniform_int_distribution(1, most)(random) * (gain ? 1 : -1);
        _expected[holding.code] += amount;
    }
    change(holding, amount);
    trace(std::string(gain ? "gain " : "spend ") + std::to_string(std::abs(amount)) + " " + holding.code);
    ++(gain ? tally.gains : tally.spends);
}

bool SyncPropertyTest::changeElsewhere(const Holding& holding, bool gain, std::mt19937& random)
{
    const std::lock_guard lock(_changesMutex);
    if (!_other)
        return false;
    _other->readBalances();
    const int most = gain ? kMostGained : std::min(_other->balanceOf(holding.code), _expected[holding.code]);
    if (most <= 0)
        return false;
    const int amount = std::uniform_int_distribution(1, most)(random) * (gain ? 1 : -1);
    _expected[holding.code] += amount;
    _other->change(holding.code, amount);
    trace(std::string(gain ? "gain elsewhere " : "spend elsewhere ") + std::to_string(std::abs(amount)) + " " +
          holding.code);
    return true;
}

void SyncPropertyTest::endWithASoundRun()
{
    service->setFaultPlan(nullptr);
    service->forgetScript();
    restart();
    for (int ticks = 0; ticks < kSoundRunTicks && !isInSync(); ++ticks)
        tick();
}

void SyncPropertyTest::expectEveryChangeOnce(const Run& run)
{
    ASSERT_TRUE(isInSync()) << snapshot();
    if (_other)
        _other->readBalances();
    for (const Holding& holding : kHoldings) {
        const int expected = expectedOf(holding);
        EXPECT_EQ(localOf(holding), expected) << holding.code;
        EXPECT_EQ(backendOf(holding), expected) << holding.code;
        if (_other) {
            EXPECT_EQ(_other->balanceOf(holding.code), expected) << holding.code << " on the second device";
        }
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
    std::cout << "changes while a call was on its way " << tally.changesDuringACall
              << ", on the second device between calls " << tally.changesElsewhere
              << ", on the second device during calls " << tally.changesElsewhereDuringACall << "\n";
    for (std::size_t kind = 0; kind < kFaults.size(); ++kind)
        std::cout << "  " << kFaultNames[kind] << ": " << tally.faults[kind] << "\n";
}

} // namespace
} // namespace game
