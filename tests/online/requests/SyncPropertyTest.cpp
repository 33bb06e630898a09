// The whole sync with the local backend over seeded random runs: gains, spends and level results of the player, faults
// of the backend at any call, answers that none can have, and restarts of the game at any moment. After each run and
// a sound run to end it, no balance is below 0, the profile and the backend both hold the start with every gain and
// spend once, no level result has fallen, and the answers of the sound run, given again, change nothing.
//
// WREN_SYNC_SEEDS, WREN_SYNC_FIRST_SEED and WREN_SYNC_STEPS change the figures; ./tryhard sync runs thousands.

#include "backend/ClientModels.h"
#include "backend/HttpClient.h"
#include "backend/PlayFabBaseModel.h"
#include "online/NetworkDiff.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "online/services/ServiceTest.h"
#include "support/ScriptedBackend.h"

#include <array>
#include <cstdlib>
#include <iostream>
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

/// One of the five balances, as the profile holds it.
struct Holding {
    const char* code;
    std::optional<E_CURRENCY_TYPE> currency;
    E_BONUS_TYPE bonus = E_BONUS_TYPE::eHammer;
};

constexpr Holding kHoldings[] = {
    {"GD", E_CURRENCY_TYPE::eSoft},
    {"DM", E_CURRENCY_TYPE::eHard},
    {"TK", E_CURRENCY_TYPE::eRare},
    {"BH", std::nullopt, E_BONUS_TYPE::eHammer},
    {"BP", std::nullopt, E_BONUS_TYPE::eSpawnPower},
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
        if (!holding.currency)
            return userData().getBonus(holding.bonus);
        switch (*holding.currency) {
        case E_CURRENCY_TYPE::eHard: return userData().getHardCurrency();
        case E_CURRENCY_TYPE::eRare: return userData().getRareCurrency();
        default: return userData().getSoftCurrency();
        }
    }

    /// Gains for a positive change and spends for a negative one, as the game does, and saves with the upload.
    static void change(const Holding& holding, int amount)
    {
        Data_UserStateData& data = userData();
        if (!holding.currency)
            amount > 0 ? data.addBonus(holding.bonus, amount) : data.drainBonus(holding.bonus, -amount);
        else if (*holding.currency == E_CURRENCY_TYPE::eHard)
            amount > 0 ? data.addHardCurrency(amount) : data.drainHardCurrency(-amount);
        else if (*holding.currency == E_CURRENCY_TYPE::eRare)
            amount > 0 ? data.addRareCurrency(amount) : data.drainRareCurrency(-amount);
        else
            amount > 0 ? data.addSoftCurrency(amount) : data.drainSoftCurrency(-amount);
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

    void runSeed(unsigned seed, int steps);

    std::optional<ScriptedBackend> service;
    Tally tally;

private:
    int _player = 0;
};

void SyncPropertyTest::runSeed(unsigned seed, int steps)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(random); };

    // The backend's faults are drawn from a stream of their own, since the calls come on its thread.
    auto faults = std::make_shared<std::mt19937>(seed ^ 0x9e3779b9u);
    service->setFaultPlan([this, faults](const ScriptedBackend::Request& request) -> std::optional<Fault> {
        ++tally.calls;
        if (!std::bernoulli_distribution(0.2)(*faults))
            return std::nullopt;
        const std::size_t kind = std::uniform_int_distribution<std::size_t>(0, kFaults.size() - 1)(*faults);
        // A stale inventory cannot be told from another device's change: it is left out.
        if (kFaults[kind] == Fault::eRepeat && request.name == "GetUserInventory")
            return std::nullopt;
        ++tally.faults[kind];
        return kFaults[kind];
    });

    std::map<std::string, int> expected;
    for (const Holding& holding : kHoldings)
        expected[holding.code] = localOf(holding);
    std::map<int, S_USER_LEVEL_STATE> best = userData().levels[E_LEVEL_WORLD_TYPE::eMap];
    signInAsANewPlayer(kFirstPlayer + static_cast<int>(seed));

    for (int i = 0; i < steps; ++i) {
        const Holding& holding = kHoldings[upTo(std::size(kHoldings)) - 1];
        const int kind = upTo(100);
        if (kind <= 30) {
            const int amount = upTo(300);
            change(holding, amount);
            expected[holding.code] += amount;
            ++tally.gains;
        } else if (kind <= 50 && localOf(holding) > 0) {
            const int amount = upTo(localOf(holding));
            change(holding, -amount);
            expected[holding.code] -= amount;
            ++tally.spends;
        } else if (kind <= 60) {
            const int level = upTo(10) - 1;
            const S_USER_LEVEL_STATE result{static_cast<E_MAP_ITEM_STATE>(upTo(3) + 2), upTo(20000)};
            // The game keeps the better of the old and the new result.
            const S_USER_LEVEL_STATE better =
                userData().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level).bestWith(result);
            userData().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, better);
            Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
            best[level] = better;
            ++tally.levelResults;
        } else if (kind <= 70) {
            restart();
            ++tally.restarts;
        } else if (kind <= 75) {
            const std::string balance = chance(0.5) ? "-1000" : "2147483647";
            if (chance(0.5))
                service->answerNext("AddUserVirtualCurrency",
                                    {HttpStatus::eOk, R"({"VirtualCurrency":"GD","Balance":)" + balance + "}"});
            else
                service->answerNext("GetUserInventory",
                                    {HttpStatus::eOk, R"({"VirtualCurrency":{"GD":)" + balance + "}}"});
            ++tally.absurdAnswers;
        }
        for (int ticks = upTo(kind > 75 ? 40 : 4); ticks > 0; --ticks)
            tick();
        for (const Holding& holding : kHoldings)
            ASSERT_GE(localOf(holding), 0) << holding.code << " after step " << i;
        ++tally.steps;
    }

    service->setFaultPlan(nullptr);
    service->forgetScript();
    restart();
    for (int ticks = 0; ticks < kSoundRunTicks && !isInSync(); ++ticks)
        tick();
    ASSERT_TRUE(isInSync()) << snapshot();
    for (const Holding& holding : kHoldings) {
        EXPECT_EQ(localOf(holding), expected[holding.code]) << holding.code;
        EXPECT_EQ(backendOf(holding), expected[holding.code]) << holding.code;
    }
    for (const auto& [level, result] : best)
        EXPECT_EQ(userData().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level), result) << "level " << level;
    EXPECT_EQ(NetworkDiff::createWithFile(kConsumablesFile)->currencyPush, std::nullopt);

    const std::string synced = snapshot();
    replayTheAnswers();
    EXPECT_EQ(snapshot(), synced);
    ++tally.seeds;
}

TEST_F(SyncPropertyTest, EveryGainAndSpendReachesTheBackendOnce)
{
    service.emplace(scratchFolder() + "accounts.json", /*friendCount=*/0);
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
