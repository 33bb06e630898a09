// A signed-in player whose cheat file adds gold and diamonds at every start of the game, through a backend that
// misbehaves in one call of one run. Every run is a process of its own; after a sound run the profile and the backend
// hold what was earned, once.

#include "backend/HttpClient.h"
#include "core/CMain.h"
#include "core/CommandLineHelper.h"
#include "core/constants/GameConstants.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "map/MapTest.h"
#include "online/NetworkHandler.h"
#include "online/services/StoreHelper.h"
#include "server/Accounts.h"
#include "support/ChildGame.h"
#include "support/CloudBalances.h"
#include "support/ScriptedBackend.h"
#include "support/SignedInPlayer.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using server::HttpStatus;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = ScriptedBackend::Fault;

constexpr int kCheatGold = 100;
constexpr int kCheatDiamonds = 10;
/// A sign-in and the uploads, the inventory and the pushes after it, retries included.
constexpr float kSyncSeconds = 90.0f;
/// What a run with a fault goes on for after the fault, so that the way the game takes it plays out.
constexpr float kAfterTheFaultSeconds = 30.0f;

constexpr const char* kAdd = "AddUserVirtualCurrency";
constexpr const char* kInventory = "GetUserInventory";
constexpr const char* kUpload = "updateDiff";
constexpr const char* kSound = "sound";
constexpr const char* kKilledInAPush = "killed in a push";
constexpr const char* kInStep = "in step";
constexpr const char* kAheadOfTheBackend = "ahead of the backend";
constexpr const char* kKilledInAPurchase = "killed in a purchase";
constexpr const char* kPurchaseDeliveredAgain = "purchase delivered again";
constexpr const char* kGainCut = "gain cut before its amount is kept";
constexpr const char* kSpendCut = "spend cut before its amount is kept";
constexpr const char* kTakingOverCut = "taking the backend's gold over cut";
constexpr const char* kStartingBalancesCut = "starting balances of a new profile cut";
constexpr const char* kLargestCoupon = "coupon of the largest amount";

/// What a promo code gives that a backend answers with more diamonds than any balance can hold, and what the player
/// earns after it: a basket's gold and hammers.
constexpr int kLargestCouponDiamonds = INT_MAX;
constexpr int kBasketGold = 500;
constexpr int kBasketHammers = 3;

/// What a run gains or spends of gold when a kill cuts it between the profile's write and the amounts'.
constexpr int kCutGold = 126;
/// What another device adds to the account between two runs.
constexpr int kGoldElsewhere = 52;
constexpr int kDiamondsElsewhere = 5;

constexpr const char* kPack = "org.dozywren.diamonds_110";
constexpr int kPackDiamonds = 110;
constexpr const char* kOrder = "order-1";
/// The file of the amounts still to be pushed, which the profile's changes write beside the profile.
constexpr const char* kPendingFile = "NetworkDiffCurrent.plist";
constexpr const char* kProfileFile = "UserState.plist";

/// How one call of a run goes wrong: by a fault of the backend, or by an answer that the backend never gave.
struct Misbehaviour {
    const char* name;
    const char* call;
    std::optional<Fault> fault;
    std::string body;
};

std::string inventoryOf(long long balance)
{
    const std::string each = std::to_string(balance);
    return R"({"VirtualCurrency":{"GD":)" + each + R"(,"DM":)" + each + R"(,"TK":)" + each + R"(,"BH":)" + each +
           R"(,"BP":)" + each + "}}";
}

/// An upload answer whose levels are out of their world and whose states are out of their range.
std::string implausibleLevels()
{
    const std::string levels = R"([{"Level":-5,"Score":100,"State":3},{"Level":100000,"Score":100,"State":3},)"
                               R"({"Level":2147483647,"Score":100,"State":3},{"Level":3,"Score":100,"State":99},)"
                               R"({"Level":4,"Score":-7,"State":-2}])";
    std::string quoted;
    for (const char letter : levels) {
        if (letter == '"')
            quoted += '\\';
        quoted += letter;
    }
    return R"({"FunctionResult":{"DataVersion":1000,"Data":{"LevelsMap":")" + quoted + R"("}}})";
}

const Misbehaviour kMisbehaviours[] = {
    {"refused", kAdd, Fault::eError},
    {"refused after booking", kAdd, Fault::eErrorAfterBooking},
    {"cut off after booking", kAdd, Fault::eHangUp},
    {"answered past the time-out", kAdd, Fault::eStall},
    {"broken", kAdd, Fault::eNonsense},
    {"negative balance", kAdd, std::nullopt, R"({"VirtualCurrency":"GD","Balance":-1000})"},
    {"largest balance", kAdd, std::nullopt, R"({"VirtualCurrency":"GD","Balance":2147483647})"},
    {"negative inventory", kInventory, std::nullopt, inventoryOf(-1000)},
    {"largest inventory", kInventory, std::nullopt, inventoryOf(INT_MAX)},
    {"levels out of range", kUpload, std::nullopt, implausibleLevels()},
};

const Misbehaviour* findMisbehaviour(const std::string& name)
{
    for (const Misbehaviour& misbehaviour : kMisbehaviours) {
        if (name == misbehaviour.name)
            return &misbehaviour;
    }
    return nullptr;
}

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

/// What one run leaves: the balances on either side.
struct Balances {
    int gold = 0;
    int diamonds = 0;
    int backendGold = 0;
    int backendDiamonds = 0;
    int tokens = 0;
    int backendTokens = 0;
    int hammers = 0;
    int backendHammers = 0;
    int spawnPowers = 0;
    int backendSpawnPowers = 0;
    /// Results of the main map for a level that it does not have, or with a state or score that none can have.
    int strayResults = 0;
};

/// What the account got beside the cheat file's gold and diamonds.
struct Beyond {
    int gold = 0;
    int diamonds = 0;
};

int countStrayResults()
{
    const Data_Worlds* map = CMain::getInstance()->getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap);
    int stray = 0;
    for (const auto& [level, result] : data().levels[E_LEVEL_WORLD_TYPE::eMap]) {
        if (level < 0 || !map->getLevelWithID(level) || result.score < 0 || result.state < E_MAP_ITEM_STATE::eLocked ||
            result.state > E_MAP_ITEM_STATE::eThreeStars)
            ++stray;
    }
    return stray;
}

/// A run goes on the player's one profile folder, with the backend's accounts, the cheat file, the run's misbehaviour
/// and the notes beside it.
class CloudFaultJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    void TearDown() override { EXPECT_THAT(missingAssets(), IsEmpty()); }

    std::string shared() const
    {
        const std::string handed = ChildGame::handedSaveFolder();
        return handed.empty() ? scratchFolder() : handed + "../";
    }
    std::string profileFolder() const { return shared() + "profile/"; }
    std::string notesFile() const { return shared() + "notes.txt"; }
    std::string runFile() const { return shared() + "run.txt"; }
    std::string cheatFile() const { return shared() + "cheats.json"; }

    void startBackend() { backend = std::make_unique<ScriptedBackend>(shared() + "accounts.json", /*friendCount=*/0); }

    bool runPhase(const std::string& phase) const
    {
        std::filesystem::create_directories(profileFolder());
        return ChildGame::run("CloudFaultPhase." + phase, profileFolder(), notesFile());
    }

    /// Starts the game once more on the profile, with the cheat file, and `how` the backend is to misbehave.
    bool runOnce(const std::string& how) const
    {
        std::ofstream(runFile()) << how;
        std::ofstream(cheatFile()) << R"({"softMoney":)" << kCheatGold << R"(,"hardMoney":)" << kCheatDiamonds << "}";
        return runPhase("StartsOnceMore");
    }

    std::string plannedRun() const
    {
        std::string how;
        std::getline(std::ifstream(runFile()), how);
        return how;
    }

    int noted(const char* key) const { return static_cast<int>(ChildGame::noted(notesFile(), key).value_or(-1)); }

    Balances notedBalances() const
    {
        return {.gold = noted("gold"),
                .diamonds = noted("diamonds"),
                .backendGold = noted("backendGold"),
                .backendDiamonds = noted("backendDiamonds"),
                .tokens = noted("tokens"),
                .backendTokens = noted("backendTokens"),
                .hammers = noted("hammers"),
                .backendHammers = noted("backendHammers"),
                .spawnPowers = noted("spawnPowers"),
                .backendSpawnPowers = noted("backendSpawnPowers"),
                .strayResults = noted("strayResults")};
    }

    void expectEarnedOnce(int runs, Beyond beyond = {}) const
    {
        const Balances balances = notedBalances();
        const int gold = SignedInPlayer::kGold + runs * kCheatGold + beyond.gold;
        const int diamonds = SignedInPlayer::kDiamonds + runs * kCheatDiamonds + beyond.diamonds;
        EXPECT_EQ(balances.gold, gold);
        EXPECT_EQ(balances.backendGold, gold);
        EXPECT_EQ(balances.diamonds, diamonds);
        EXPECT_EQ(balances.backendDiamonds, diamonds);
        EXPECT_EQ(balances.strayResults, 0);
    }

    bool isInSync() const { return isInStepWithTheBackend(*backend, std::to_string(SignedInPlayer::kId), data()); }

    /// A purchase on another device: gold and diamonds added in the backend's file while no run is going.
    void gainElsewhere() const
    {
        const std::string file = shared() + "accounts.json";
        server::Accounts accounts = server::loadAccounts(file);
        engine::ValueMap& balances = server::findAccount(accounts, std::to_string(SignedInPlayer::kId))->balances;
        balances["GD"] = balances["GD"].asInt() + kGoldElsewhere;
        balances["DM"] = balances["DM"].asInt() + kDiamondsElsewhere;
        server::saveAccounts(file, accounts);
    }

    /// A profile that no longer parses, which the next start renames aside and replaces with a new one.
    void damageTheProfile() const { std::ofstream(profileFolder() + kProfileFile) << "<plist><dict><key>"; }

    /// A profile whose lives are out of their range, which the next start repairs, while its balances read as saved.
    void damageTheLives() const { damageTheValue("LivesAmount", "-3"); }

    /// A profile whose whole number under `key` reads as `value`.
    void damageTheValue(const std::string& key, const std::string& value) const
    {
        const std::string path = profileFolder() + kProfileFile;
        std::string text = FileUtils::getInstance()->getStringFromFile(path);
        const std::regex number("(<key>" + key + "</key>\\s*<integer>)-?[0-9]+(</integer>)");
        ASSERT_TRUE(std::regex_search(text, number)) << text;
        // Two digits, as the value may begin with one.
        text = std::regex_replace(text, number, "$01" + value + "$02");
        std::ofstream(path) << text;
    }

    /// Ends the run as soon as a write of the profile meets `when`.
    static void killAtTheProfilesWrite(std::function<bool()> when = [] { return true; })
    {
        FileUtils::getInstance()->setWriteObserver(
            [profile = data().getPath(), when = std::move(when)](const std::string& path, std::string_view) {
                if (path == profile && when())
                    ChildGame::kill();
            });
    }

    void noteBalances() const
    {
        const server::Account account = backend->getAccount(std::to_string(SignedInPlayer::kId));
        ChildGame::note("gold", data().getSoftCurrency());
        ChildGame::note("diamonds", data().getHardCurrency());
        ChildGame::note("backendGold", account.balances.at("GD").asInt());
        ChildGame::note("backendDiamonds", account.balances.at("DM").asInt());
        ChildGame::note("tokens", data().getRareCurrency());
        ChildGame::note("backendTokens", account.balances.at("TK").asInt());
        ChildGame::note("hammers", data().getBonus(E_BONUS_TYPE::eHammer));
        ChildGame::note("backendHammers", account.balances.at("BH").asInt());
        ChildGame::note("spawnPowers", data().getBonus(E_BONUS_TYPE::eSpawnPower));
        ChildGame::note("backendSpawnPowers", account.balances.at("BP").asInt());
        ChildGame::note("strayResults", countStrayResults());
    }

    /// Every failed call has its line, which names the call, and no line holds the session's ticket.
    void expectTheFaultLogged(const Misbehaviour& misbehaviour) const
    {
        const std::vector<std::string> lines = logLines();
        // The log names the request machine's state, which names an upload by what it sends.
        const std::string named = misbehaviour.call == std::string(kUpload) ? "CloudScript_Upload" : misbehaviour.call;
        EXPECT_THAT(lines, Contains(HasSubstr(named))) << misbehaviour.name;
        const std::regex ticket("[0-9a-f]{32}");
        for (const std::string& line : lines)
            EXPECT_FALSE(std::regex_search(line, ticket)) << line;
    }

    /// Signs in on a profile that holds the player's balances, on the backend too, or one that holds them while the
    /// backend holds less and nothing is pending.
    bool signIn(const std::string& start) const
    {
        std::ofstream(runFile()) << start;
        return runPhase("SignsIn");
    }

    void misbehaveOnce(const Misbehaviour& misbehaviour) const
    {
        if (misbehaviour.fault)
            backend->failNext(misbehaviour.call, *misbehaviour.fault);
        else
            backend->answerNext(misbehaviour.call, {HttpStatus::eOk, misbehaviour.body});
    }

    /// Lets the call go wrong and the game deal with it as it will, outlasting the client's time-out for an answer
    /// that is held back.
    void outlastTheMisbehaviour() const
    {
        ASSERT_TRUE(advanceUntil([&] { return !backend->isScriptWaiting(); }, kSyncSeconds));
        if (backend->isStalling()) {
            advance(backend::HttpClient::kTimeOutSeconds + 1.0f);
            backend->release();
        }
        advance(kAfterTheFaultSeconds);
    }

    std::unique_ptr<ScriptedBackend> backend;
};

class CloudFaultPhase : public CloudFaultJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a run of a journey through a misbehaving backend, which starts it";
        CloudFaultJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
        if (const auto clock = ChildGame::noted(notesFile(), "clock"))
            setClock(static_cast<std::time_t>(*clock));
    }

    void TearDown() override
    {
        if (ChildGame::handedSaveFolder().empty())
            return;
        CloudFaultJourneyTest::TearDown();
        ChildGame::note("clock", Clock::now());
    }
};

TEST_F(CloudFaultPhase, SignsIn)
{
    ASSERT_NE(startOnMap(SignedInPlayer::progress()), nullptr);
    startBackend();
    const bool ahead = plannedRun() == kAheadOfTheBackend;
    if (!ahead)
        SignedInPlayer::giveBalances();

    SignedInPlayer::signIn();
    ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
    // The profile got its balances by a way that left nothing to push, as an edit of its file would.
    if (ahead)
        SignedInPlayer::giveBalances();
    noteBalances();
    const S_CFG_EXCHANGE_AND_CURRENCY& economy = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
    ChildGame::note("newPlayersGold", economy.InitialSoftCurrency);
    ChildGame::note("newPlayersDiamonds", economy.InitialHardCurrency);
    ChildGame::note("newPlayersTokens", economy.InitialRareCurrency);
}

TEST_F(CloudFaultPhase, StartsOnceMore)
{
    const std::string how = plannedRun();
    const Misbehaviour* misbehaviour = findMisbehaviour(how);
    ASSERT_TRUE(misbehaviour || how == kSound || how == kKilledInAPush || how == kKilledInAPurchase ||
                how == kPurchaseDeliveredAgain || how == kGainCut || how == kSpendCut || how == kTakingOverCut ||
                how == kStartingBalancesCut || how == kLargestCoupon)
        << how;
    CommandLineHelper::getInstance()->setCommandLineParams("/c" + cheatFile());
    if (how == kStartingBalancesCut) {
        // The new profile reads with no gold; the game is gone at the first write of either file that holds its
        // starting balances.
        FileUtils::getInstance()->setWriteObserver([](const std::string& path, std::string_view) {
            const Data_UserStateData* profile = Data_UserState::getInstance()->getUserData();
            if (profile && profile->getSoftCurrency() > 0 &&
                (path == profile->getPath() || path.ends_with(kPendingFile)))
                ChildGame::kill();
        });
        startGame();
        FAIL() << "the start wrote no starting balances";
    }
    startGame();
    // The store reports a purchase that the game never finished as soon as it starts, before any sign-in.
    if (how == kPurchaseDeliveredAgain)
        StoreHelper::storeItemsPurchaseCompleted(kPack, kOrder);
    startBackend();

    if (how == kKilledInAPurchase) {
        // The purchase lands in the profile and in the amounts still to be pushed; the game is gone as soon as the
        // first of the two is written.
        ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
        const std::string profile = data().getPath();
        FileUtils::getInstance()->setWriteObserver([&](const std::string& path, std::string_view) {
            if (path == profile || path.ends_with(kPendingFile))
                ChildGame::kill();
        });
        StoreHelper::storeItemsPurchaseCompleted(kPack, kOrder);
        FAIL() << "the purchase wrote neither the profile nor the amounts to push";
    }

    if (how == kGainCut || how == kSpendCut) {
        ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
        killAtTheProfilesWrite();
        if (how == kGainCut)
            data().addSoftCurrency(kCutGold);
        else
            data().drainSoftCurrency(kCutGold);
        FAIL() << "the change of gold did not write the profile";
    }

    if (how == kTakingOverCut) {
        // The backend shows more gold than the profile with what it has to push: the profile takes that over.
        const int gold = data().getSoftCurrency();
        killAtTheProfilesWrite([gold] { return data().getSoftCurrency() != gold; });
        ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
        FAIL() << "the profile did not take the backend's gold over";
    }

    if (how == kLargestCoupon) {
        ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
        const std::string items =
            R"([{"ItemClass":"Diamonds","RemainingUses":)" + std::to_string(kLargestCouponDiamonds) + "}]";
        backend->answerNext("redeemCoupon", {HttpStatus::eOk, R"({"FunctionResult":{"GrantedItems":)" + items + "}}"});
        NetworkHandler::getInstance()->redeemCoupon("WREN");
        ASSERT_TRUE(advanceUntil([&] { return !backend->isScriptWaiting() && isInSync(); }, kSyncSeconds));
        data().addSoftCurrency(kBasketGold);
        data().addBonus(E_BONUS_TYPE::eHammer, kBasketHammers);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
    }
    if (how == kKilledInAPush) {
        // The backend books the push and saves its accounts, and the game is gone before the answer comes.
        backend->failNext(kAdd, Fault::eStall);
        ASSERT_TRUE(advanceUntil([&] { return backend->isStalling(); }, kSyncSeconds));
        ChildGame::kill();
    }
    if (misbehaviour) {
        misbehaveOnce(*misbehaviour);
        ASSERT_NO_FATAL_FAILURE(outlastTheMisbehaviour());
        expectTheFaultLogged(*misbehaviour);
    } else {
        ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
    }
    noteBalances();
}

class CloudMisbehaviourTest : public CloudFaultJourneyTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(EachWay, CloudMisbehaviourTest, testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const Misbehaviour& misbehaviour : kMisbehaviours)
                                 names.push_back(misbehaviour.name);
                             return names;
                         }()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                             return name;
                         });

TEST_P(CloudMisbehaviourTest, WhatWasEarnedReachesBothSidesOnce)
{
    ASSERT_TRUE(signIn(kAheadOfTheBackend));
    ASSERT_TRUE(runOnce(GetParam()));
    ASSERT_TRUE(runOnce(kSound));
    expectEarnedOnce(/*runs=*/2);
}

TEST_F(CloudFaultJourneyTest, APushBookedBetweenTwoSoundRunsIsCreditedOnce)
{
    ASSERT_TRUE(signIn(kInStep));
    ASSERT_TRUE(runOnce(kSound));
    ASSERT_TRUE(runOnce("cut off after booking"));
    ASSERT_TRUE(runOnce(kSound));
    expectEarnedOnce(/*runs=*/3);
}

TEST_F(CloudFaultJourneyTest, AKillBetweenAPurchasesWritesCreditsItOnce)
{
    ASSERT_TRUE(signIn(kInStep));
    ASSERT_TRUE(runOnce(kKilledInAPurchase));
    ASSERT_TRUE(runOnce(kPurchaseDeliveredAgain));
    expectEarnedOnce(/*runs=*/2, {.diamonds = kPackDiamonds});
}

// A kill between the profile's write and that of the amounts still to push, with a purchase on another device before
// and after the run that it cuts. Each side then has a gap, and neither may be lost, also where the next start repairs
// another value of the profile.
TEST_F(CloudFaultJourneyTest, AChangeCutBeforeItsAmountIsKeptStandsBesideGainsElsewhere)
{
    const struct {
        const char* cut = nullptr;
        const char* next = nullptr;
        Beyond change;
    } cases[] = {
        {kGainCut, kSound, {.gold = kCutGold}},
        {kSpendCut, kSound, {.gold = -kCutGold}},
        {kKilledInAPurchase, kPurchaseDeliveredAgain, {.diamonds = kPackDiamonds}},
        {kTakingOverCut, kSound, {}},
    };
    for (const auto& c : cases) {
        for (const bool livesDamaged : {false, true}) {
            SCOPED_TRACE(std::string(c.cut) + (livesDamaged ? ", then the lives damaged" : ""));
            std::filesystem::remove_all(shared());
            std::filesystem::create_directories(shared());
            ASSERT_TRUE(signIn(kInStep));
            gainElsewhere();
            ASSERT_TRUE(runOnce(c.cut));
            if (livesDamaged) {
                ASSERT_NO_FATAL_FAILURE(damageTheLives());
            }
            gainElsewhere();
            ASSERT_TRUE(runOnce(c.next));
            expectEarnedOnce(/*runs=*/2, {.gold = c.change.gold + 2 * kGoldElsewhere,
                                          .diamonds = c.change.diamonds + 2 * kDiamondsElsewhere});
        }
    }
}

// A signed-in device whose profile no longer reads starts a new one, whose starting balances the account gets on top of
// its own and of what another device added meanwhile, once, also when a kill cuts the start where they are added.
TEST_F(CloudFaultJourneyTest, TheStartingBalancesOfANewProfileReachTheAccountOnce)
{
    // The kills come before the cheat file is read, so only the sound run at the end adds its gold and diamonds.
    const std::vector<const char*> cases[] = {
        {kSound},
        {kStartingBalancesCut, kSound},
        {kStartingBalancesCut, kStartingBalancesCut, kSound},
    };
    for (const auto& runs : cases) {
        SCOPED_TRACE(runs.size());
        std::filesystem::remove_all(shared());
        std::filesystem::create_directories(shared());
        ASSERT_TRUE(signIn(kInStep));
        const Balances signedIn = notedBalances();
        const Beyond starting{.gold = noted("newPlayersGold"), .diamonds = noted("newPlayersDiamonds")};
        const int startingTokens = noted("newPlayersTokens");
        damageTheProfile();
        gainElsewhere();
        for (const char* run : runs)
            ASSERT_TRUE(runOnce(run));
        expectEarnedOnce(/*runs=*/1,
                         {.gold = starting.gold + kGoldElsewhere, .diamonds = starting.diamonds + kDiamondsElsewhere});
        const Balances balances = notedBalances();
        EXPECT_EQ(balances.tokens, signedIn.tokens + startingTokens);
        EXPECT_EQ(balances.backendTokens, signedIn.tokens + startingTokens);
        EXPECT_EQ(balances.hammers, signedIn.hammers);
        EXPECT_EQ(balances.backendHammers, signedIn.hammers);
        EXPECT_EQ(balances.spawnPowers, signedIn.spawnPowers);
        EXPECT_EQ(balances.backendSpawnPowers, signedIn.spawnPowers);
    }
}

// A promo code that the backend answers with more diamonds than any balance holds gives as many as one can; the next
// start reads the profile as saved, and what the player earns afterwards reaches the backend too.
TEST_F(CloudFaultJourneyTest, ACouponBeyondTheCapFillsTheBalanceAndKeepsTheSyncGoing)
{
    ASSERT_TRUE(signIn(kInStep));
    const Balances signedIn = notedBalances();
    ASSERT_TRUE(runOnce(kLargestCoupon));
    ASSERT_TRUE(runOnce(kSound));

    const Balances balances = notedBalances();
    const int gold = SignedInPlayer::kGold + 2 * kCheatGold + kBasketGold;
    EXPECT_EQ(balances.gold, gold);
    EXPECT_EQ(balances.backendGold, gold);
    EXPECT_EQ(balances.diamonds, C_CURRENCY_BALANCE_MAX);
    EXPECT_EQ(balances.backendDiamonds, C_CURRENCY_BALANCE_MAX);
    EXPECT_EQ(balances.hammers, signedIn.hammers + kBasketHammers);
    EXPECT_EQ(balances.backendHammers, signedIn.hammers + kBasketHammers);
    for (const auto& entry : std::filesystem::directory_iterator(profileFolder()))
        EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << entry.path();
}

// A balance beyond what any can hold reads as the most that one can: the backend's balance, not that, is the player's.
TEST_F(CloudFaultJourneyTest, ABalanceRepairedOnReadingTakesTheBackendsOver)
{
    ASSERT_TRUE(signIn(kInStep));
    const Balances signedIn = notedBalances();
    ASSERT_NO_FATAL_FAILURE(damageTheValue("RareCurrency", "2147483647"));
    ASSERT_TRUE(runOnce(kSound));

    expectEarnedOnce(/*runs=*/1);
    const Balances balances = notedBalances();
    EXPECT_EQ(balances.tokens, signedIn.tokens);
    EXPECT_EQ(balances.backendTokens, signedIn.tokens);
}

TEST_F(CloudFaultJourneyTest, AKillWhileAPushIsInFlightCreditsItOnce)
{
    ASSERT_TRUE(signIn(kInStep));
    ASSERT_TRUE(runOnce(kKilledInAPush));
    ASSERT_TRUE(runOnce(kSound));
    expectEarnedOnce(/*runs=*/2);
}

} // namespace
} // namespace game
