// The signed-in game killed at random moments of its sync with the backend, again and again, each start a process of
// its own with a cheat file that adds gold and diamonds. A trial that scripts/tryhard/cloudkills.sh starts; it skips
// itself in the everyday run.
//
// A run starts the game (the cheat file's gold and diamonds), lets the stored sign-in, the inventory and the pushes
// settle, then gains and spends a few times, each followed by its push. It is killed at a random moment: most often at
// the n-th of its own moments (the profile or the amounts still to push written, a call reaching the backend before
// it is booked, a call booked whose answer is held back), otherwise by SIGKILL from here after a random delay. The
// backend keeps its accounts in a file beside the profile, so it outlives every run. Whenever a run finds the profile
// and the backend alike, it notes their balances, which must then be the start with every credit that surely
// happened once and any of those cut by a kill; after the last kill a sound run ends, and the profile's file and the
// backend's ledger are read here.

#include "core/CommandLineHelper.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "map/MapTest.h"
#include "online/NetworkHandler.h"
#include "server/Accounts.h"
#include "support/ChildGame.h"
#include "support/CloudBalances.h"
#include "support/ScriptedBackend.h"
#include "support/SignedInPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using Fault = ScriptedBackend::Fault;
namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// What the trial is told through the environment.
constexpr const char* kKillsVariable = "WREN_CLOUD_KILLS";
constexpr const char* kSeedVariable = "WREN_CLOUD_KILLS_SEED";

/// A start, the stored sign-in, the inventory and the pushes after it, retries included.
constexpr float kSyncSeconds = 90.0f;
/// Gains and spends that a run makes once the sign-in has settled, each pushed before the next.
constexpr int kCreditsInARun = 4;
/// One kill in so many comes from outside after a delay, not at one of the run's moments.
constexpr int kTimedKillsInEvery = 4;
constexpr auto kPollInterval = std::chrono::milliseconds(2);
/// Before one run in so many the backend's gold and diamonds grow, as by a purchase on another device, so that the
/// game takes a larger balance of the backend over while it settles the inventory.
constexpr int kGrantsOnTheBackendInEvery = 4;

// The notes of a run, in the order written. A credit is noted before it is made and once more when it is made; a
// moment just before the run kills itself there.
constexpr const char* kStartedNote = "started";
constexpr const char* kCreditGoldNote = "creditGold";
constexpr const char* kCreditDiamondsNote = "creditDiamonds";
constexpr const char* kCreditedNote = "credited";
constexpr const char* kSyncGoldNote = "syncGold";
constexpr const char* kSyncDiamondsNote = "syncDiamonds";
constexpr const char* kMomentNote = "moment";
constexpr const char* kMomentsNote = "moments";
constexpr const char* kRunDoneNote = "runDone";

/// Where a run kills itself; the value of a moment note is the kind times kKindScale plus the context.
enum class MomentKind { eCallArrived = 1, eCallBooked, eProfileWritten, ePendingWritten };
enum class MomentContext { eStart, eCredit, eAnswer };
constexpr int kKindScale = 16;
/// Calls by their place here, for the moments' table.
constexpr const char* kCallNames[] = {"LoginWithFacebook",           "GetUserInventory", "AddUserVirtualCurrency",
                                      "SubtractUserVirtualCurrency", "updateDiff",       "other"};
constexpr int kCallScale = 16;

constexpr const char* kProfileFile = "UserState.plist";
constexpr const char* kPendingFile = "NetworkDiffCurrent.plist";

std::optional<long> variable(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    return std::strtol(text, nullptr, 10);
}

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

int callIndex(const std::string& name)
{
    constexpr int kOther = static_cast<int>(std::size(kCallNames)) - 1;
    for (int index = 0; index < kOther; ++index) {
        if (name == kCallNames[index])
            return index;
    }
    return kOther;
}

/// Each run's gold and diamonds of the cheat file, and the seed of its gains and spends.
struct RunPlan {
    int cheatGold = 0;
    int cheatDiamonds = 0;
    std::uint32_t seed = 0;
    /// The moment at which the run kills itself, counted from 1; 0 for none.
    long killAt = 0;
};

/// The folders that every run shares: the profile, the backend's accounts, the cheat file, the plan and the notes.
class CloudKillsFolders {
public:
    explicit CloudKillsFolders(std::string shared) : _shared(std::move(shared)) {}

    std::string profileFolder() const { return _shared + "profile/"; }
    std::string accountsFile() const { return _shared + "accounts.json"; }
    std::string cheatFile() const { return _shared + "cheats.json"; }
    std::string planFile() const { return _shared + "plan.txt"; }
    std::string notesFile() const { return _shared + "notes.txt"; }
    std::string clockFile() const { return _shared + "clock.txt"; }

    void writePlan(const RunPlan& plan) const
    {
        std::ofstream(planFile()) << plan.cheatGold << ' ' << plan.cheatDiamonds << ' ' << plan.seed << ' '
                                  << plan.killAt;
        std::ofstream(cheatFile()) << R"({"softMoney":)" << plan.cheatGold << R"(,"hardMoney":)" << plan.cheatDiamonds
                                   << "}";
    }

    RunPlan readPlan() const
    {
        RunPlan plan;
        std::ifstream(planFile()) >> plan.cheatGold >> plan.cheatDiamonds >> plan.seed >> plan.killAt;
        return plan;
    }

private:
    std::string _shared;
};

/// A run of the game: its start, the sign-in's settling and its credits, killed at a moment of its own when the plan
/// says so.
class CloudKillsPhase : public MapTest {
protected:
    CloudKillsPhase() : folders(ChildGame::handedSaveFolder() + "../") {}

    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a run of a trial that kills the game in its sync, which starts it";
        setWindowForHeight(kDesktopWindowHeight);
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
        std::time_t clock = 0;
        if (std::ifstream(folders.clockFile()) >> clock)
            setClock(clock);
    }

    void TearDown() override
    {
        if (ChildGame::handedSaveFolder().empty())
            return;
        FileUtils::getInstance()->setWriteObserver({});
        saveClock();
    }

    void saveClock() const { std::ofstream(folders.clockFile()) << Clock::now(); }

    void startBackend()
    {
        backend = std::make_unique<ScriptedBackend>(folders.accountsFile(), /*friendCount=*/0);
        backend->setFaultPlan([this](const ScriptedBackend::Request& request) -> std::optional<Fault> {
            _lastCall = callIndex(request.name);
            _context = MomentContext::eAnswer;
            passMoment(MomentKind::eCallArrived);
            if (isMomentToKill())
                return Fault::eStall;
            return std::nullopt;
        });
    }

    /// Counts the writes of the profile and of the amounts still to push as moments. Other saves are the kill trial's,
    /// and the timed kills fall among them too.
    void watchWrites()
    {
        const std::string folder = ChildGame::handedSaveFolder();
        FileUtils::getInstance()->setWriteObserver([this, folder](const std::string& path, std::string_view) {
            if (!path.starts_with(folder))
                return;
            if (path.ends_with(kProfileFile))
                passMoment(MomentKind::eProfileWritten);
            else if (path.ends_with(kPendingFile))
                passMoment(MomentKind::ePendingWritten);
        });
    }

    /// Kills the run at its planned moment. A booked call held back counts as the moment after its arrival.
    void passMoment(MomentKind kind)
    {
        ++_moments;
        if (_moments == _plan.killAt)
            killHere(kind);
    }

    bool isMomentToKill()
    {
        ++_moments;
        return _moments == _plan.killAt;
    }

    void killHere(MomentKind kind) const
    {
        const int context = _context == MomentContext::eAnswer ? static_cast<int>(MomentContext::eAnswer) + _lastCall
                                                               : static_cast<int>(_context);
        ChildGame::note(kMomentNote, static_cast<int>(kind) * kKindScale * kCallScale + context);
        saveClock();
        ChildGame::kill();
    }

    /// The game and the backend alike, with nothing in flight: a booked call held back is killed in here.
    bool isInSync() const
    {
        if (backend->isStalling())
            killHere(MomentKind::eCallBooked);
        return isInStepWithTheBackend(*backend, std::to_string(SignedInPlayer::kId), data());
    }

    void awaitSync()
    {
        ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
        EXPECT_GE(data().getSoftCurrency(), 0);
        EXPECT_GE(data().getHardCurrency(), 0);
        ChildGame::note(kSyncGoldNote, data().getSoftCurrency());
        ChildGame::note(kSyncDiamondsNote, data().getHardCurrency());
    }

    /// A gain or a spend of gold or diamonds, as the seed says; a spend takes no more than there is.
    void credit(std::mt19937& random)
    {
        const int choice = std::uniform_int_distribution<int>(0, 3)(random);
        const bool gold = choice % 2 == 0;
        const bool spend = choice >= 2;
        const int most = gold ? 999 : 99;
        const int balance = gold ? data().getSoftCurrency() : data().getHardCurrency();
        const int amount = std::min(std::uniform_int_distribution<int>(1, most)(random), spend ? balance : most);
        const int change = spend ? -amount : amount;
        ChildGame::note(kCreditGoldNote, gold ? change : 0);
        ChildGame::note(kCreditDiamondsNote, gold ? 0 : change);
        _context = MomentContext::eCredit;
        if (gold && spend)
            data().drainSoftCurrency(amount);
        else if (gold)
            data().addSoftCurrency(amount);
        else if (spend)
            data().drainHardCurrency(amount);
        else
            data().addHardCurrency(amount);
        ChildGame::note(kCreditedNote, 1);
        _context = MomentContext::eAnswer;
    }

    void run()
    {
        _plan = folders.readPlan();
        watchWrites();
        CommandLineHelper::getInstance()->setCommandLineParams("/c" + folders.cheatFile());
        startGame();
        ChildGame::note(kStartedNote, 1);
        startBackend();
        ASSERT_NO_FATAL_FAILURE(awaitSync());
        std::mt19937 random(_plan.seed);
        for (int step = 0; step < kCreditsInARun; ++step) {
            credit(random);
            ASSERT_NO_FATAL_FAILURE(awaitSync());
        }
        ChildGame::note(kMomentsNote, _moments);
    }

    void noteBothSides() const
    {
        const server::Account account = backend->getAccount(std::to_string(SignedInPlayer::kId));
        for (const auto& [code, balance] : account.balances)
            ChildGame::note("backend" + code, balance.asInt());
        ChildGame::note("localGD", data().getSoftCurrency());
        ChildGame::note("localDM", data().getHardCurrency());
        ChildGame::note("localTK", data().getRareCurrency());
        ChildGame::note("localBH", data().getBonus(E_BONUS_TYPE::eHammer));
        ChildGame::note("localBP", data().getBonus(E_BONUS_TYPE::eSpawnPower));
        ChildGame::note("pushLeft", NetworkHandler::getInstance()->getDiffInQueue()->currencyPush ? 1 : 0);
    }

    CloudKillsFolders folders;
    std::unique_ptr<ScriptedBackend> backend;

private:
    RunPlan _plan;
    long _moments = 0;
    MomentContext _context = MomentContext::eStart;
    int _lastCall = 0;
};

TEST_F(CloudKillsPhase, SignsIn)
{
    ASSERT_NE(startOnMap(SignedInPlayer::progress()), nullptr);
    startBackend();
    SignedInPlayer::giveBalances();
    SignedInPlayer::signIn();
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    noteBothSides();
}

TEST_F(CloudKillsPhase, Runs)
{
    run();
    ChildGame::note(kRunDoneNote, 1);
}

TEST_F(CloudKillsPhase, RunsSoundly)
{
    ASSERT_NO_FATAL_FAILURE(run());
    noteBothSides();
    ChildGame::note(kRunDoneNote, 1);
}

/// The notes of one run, in order.
std::vector<std::pair<std::string, long>> readNotes(const std::string& file)
{
    std::vector<std::pair<std::string, long>> notes;
    std::ifstream in(file);
    std::string key;
    long value = 0;
    while (in >> key >> value)
        notes.emplace_back(key, value);
    return notes;
}

std::optional<long> lastNote(const std::vector<std::pair<std::string, long>>& notes, const std::string& key)
{
    std::optional<long> found;
    for (const auto& [name, value] : notes) {
        if (name == key)
            found = value;
    }
    return found;
}

/// Gold and diamonds.
struct Amounts {
    long gold = 0;
    long diamonds = 0;

    Amounts& operator+=(const Amounts& other)
    {
        gold += other.gold;
        diamonds += other.diamonds;
        return *this;
    }
    bool operator==(const Amounts&) const = default;
};

/// What the profile and the backend must hold between them: the credits that surely happened, and those that a kill
/// cut, which may have happened or not until the next time both sides agree.
class CreditLedger {
public:
    explicit CreditLedger(Amounts start) : _expected(start) {}

    void addSure(Amounts credit) { _expected += credit; }
    void addCut(Amounts credit) { _cut.push_back(credit); }

    /// Both sides agree on `seen`: it must be the sure credits with some of the cut ones, which are settled then.
    bool settle(Amounts seen)
    {
        ++_checks;
        const std::optional<Amounts> taken =
            cutCreditsMaking({seen.gold - _expected.gold, seen.diamonds - _expected.diamonds});
        _cutSettled += static_cast<int>(_cut.size());
        _cut.clear();
        // A fault is told once: what both sides hold is the start of the next check.
        if (!taken) {
            _expected = seen;
            return false;
        }
        _expected += *taken;
        return true;
    }

    Amounts expected() const { return _expected; }
    const std::vector<Amounts>& cut() const { return _cut; }
    int checks() const { return _checks; }
    int cutSettled() const { return _cutSettled; }

private:
    /// The sum of some of the cut credits that makes `gap`, tried over every subset; there are few at a time.
    std::optional<Amounts> cutCreditsMaking(Amounts gap) const
    {
        const std::size_t count = std::min<std::size_t>(_cut.size(), 20);
        for (unsigned long subset = 0; subset < (1ul << count); ++subset) {
            Amounts sum;
            for (std::size_t index = 0; index < count; ++index) {
                if (subset & (1ul << index))
                    sum += _cut[index];
            }
            if (sum == gap)
                return sum;
        }
        return std::nullopt;
    }

    Amounts _expected;
    std::vector<Amounts> _cut;
    int _checks = 0;
    int _cutSettled = 0;
};

/// The trial's side: plans each run, kills it or lets it kill itself, and holds its notes against the credits.
class CloudKillsTrial : public EngineTest {
protected:
    struct Tally {
        int runs = 0;
        int kills = 0;
        int timedKills = 0;
        int unkilledRuns = 0;
        int failedRuns = 0;
        int backendGrants = 0;
        int faults = 0;
        std::map<int, int> moments;
    };

    /// A grant beside a push whose answer was lost would hide whether the push was booked, as a purchase on another
    /// device would; the game cannot tell the two apart, so the trial leaves that case out.
    static bool isPushRecorded(const CloudKillsFolders& folders)
    {
        const std::string pending = FileUtils::getInstance()->getStringFromFile(folders.profileFolder() + kPendingFile);
        return pending.find("PushCode") != std::string::npos;
    }

    static void grantOnTheBackend(const CloudKillsFolders& folders, Amounts grant)
    {
        server::Accounts accounts = server::loadAccounts(folders.accountsFile());
        server::Account& player = *server::findAccount(accounts, std::to_string(SignedInPlayer::kId));
        player.balances["GD"] = static_cast<int>(player.balances.at("GD").asInt() + grant.gold);
        player.balances["DM"] = static_cast<int>(player.balances.at("DM").asInt() + grant.diamonds);
        server::saveAccounts(folders.accountsFile(), accounts);
    }

    /// Starts a run and ends it, by its own kill, from here after `delay`, or by itself.
    /// Gives whether it ended by a signal, and whether it passed otherwise.
    static std::pair<bool, bool> runOnce(const CloudKillsFolders& folders, std::optional<SteadyClock::duration> delay)
    {
        const int child = ChildGame::start("CloudKillsPhase.Runs", folders.profileFolder(), folders.notesFile());
        if (child <= 0)
            return {false, false};
        int status = 0;
        if (delay) {
            const auto deadline = SteadyClock::now() + *delay;
            while (SteadyClock::now() < deadline && waitpid(child, &status, WNOHANG) == 0)
                std::this_thread::sleep_for(kPollInterval);
            if (waitpid(child, &status, WNOHANG) == 0)
                ::kill(child, SIGKILL);
            else
                return {false, WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS};
        }
        waitpid(child, &status, 0);
        return {WIFSIGNALED(status), WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS};
    }

    /// Holds a run's notes against the ledger: its cheat and each credit are sure once noted as made, and cut when the
    /// run ended between. False, with the reason, when a sync found what no choice of the cut credits explains.
    static bool account(const std::vector<std::pair<std::string, long>>& notes, const RunPlan& plan,
                        CreditLedger& ledger, std::string& why)
    {
        const Amounts cheat{plan.cheatGold, plan.cheatDiamonds};
        bool started = false;
        std::optional<Amounts> open;
        Amounts seen;
        bool sound = true;
        for (const auto& [key, value] : notes) {
            if (key == kStartedNote) {
                started = true;
                ledger.addSure(cheat);
            } else if (key == kCreditGoldNote) {
                open = Amounts{value, 0};
            } else if (key == kCreditDiamondsNote && open) {
                open->diamonds = value;
            } else if (key == kCreditedNote) {
                ledger.addSure(*std::exchange(open, std::nullopt));
            } else if (key == kSyncGoldNote) {
                seen.gold = value;
            } else if (key == kSyncDiamondsNote) {
                seen.diamonds = value;
                std::string due = format("gold %ld, diamonds %ld", ledger.expected().gold, ledger.expected().diamonds);
                for (const Amounts& cut : ledger.cut())
                    due += format(", or %+ld/%+ld more", cut.gold, cut.diamonds);
                if (!ledger.settle(seen)) {
                    why = format("both sides hold gold %ld, diamonds %ld, where %s was due", seen.gold, seen.diamonds,
                                 due.c_str());
                    sound = false;
                }
            }
        }
        // The cheat file's gold and diamonds are credited one after the other.
        if (!started) {
            ledger.addCut({cheat.gold, 0});
            ledger.addCut({0, cheat.diamonds});
        }
        if (open)
            ledger.addCut(*open);
        return sound;
    }

    static std::string describeMoment(int value)
    {
        static constexpr const char* kKinds[] = {"",
                                                 "reaching the backend",
                                                 "booked, its answer held back",
                                                 "the profile written",
                                                 "the pending amounts written",
                                                 "another file written"};
        const int kind = value / (kKindScale * kCallScale);
        const int context = value % (kKindScale * kCallScale);
        const char* call = context >= static_cast<int>(MomentContext::eAnswer)
                               ? kCallNames[context - static_cast<int>(MomentContext::eAnswer)]
                               : "";
        if (kind <= static_cast<int>(MomentKind::eCallBooked))
            return format("%s %s", call, kKinds[kind]);
        if (context == static_cast<int>(MomentContext::eStart))
            return format("%s, in the start", kKinds[kind]);
        if (context == static_cast<int>(MomentContext::eCredit))
            return format("%s, in a gain or spend", kKinds[kind]);
        return format("%s, after %s", kKinds[kind], call);
    }
};

TEST_F(CloudKillsTrial, Kills)
{
    const std::optional<long> kills = variable(kKillsVariable);
    if (!kills)
        GTEST_SKIP() << "a trial, which scripts/tryhard/cloudkills.sh starts";
    const auto began = SteadyClock::now();
    const CloudKillsFolders folders(scratchFolder());
    fs::create_directories(folders.profileFolder());
    std::mt19937 random(static_cast<std::uint32_t>(variable(kSeedVariable).value_or(1)));
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto nextPlan = [&](long killAt) {
        return RunPlan{draw(1, 999), draw(1, 99), static_cast<std::uint32_t>(random()), killAt};
    };

    ASSERT_TRUE(ChildGame::run("CloudKillsPhase.SignsIn", folders.profileFolder(), folders.notesFile()));
    const auto signIn = readNotes(folders.notesFile());
    CreditLedger ledger({*lastNote(signIn, "localGD"), *lastNote(signIn, "localDM")});
    std::map<std::string, long> untouched;
    for (const char* code : {"TK", "BH", "BP"})
        untouched[code] = *lastNote(signIn, std::string("local") + code);

    // A sound run first, to learn how many moments a run has and how long it takes.
    Tally tally;
    const auto referenceBegan = SteadyClock::now();
    RunPlan plan = nextPlan(0);
    folders.writePlan(plan);
    fs::remove(folders.notesFile());
    ASSERT_TRUE(ChildGame::run("CloudKillsPhase.Runs", folders.profileFolder(), folders.notesFile()));
    const auto referenceLength = SteadyClock::now() - referenceBegan;
    const auto reference = readNotes(folders.notesFile());
    const long moments = lastNote(reference, kMomentsNote).value_or(0);
    ASSERT_GT(moments, 0);
    std::string why;
    ASSERT_TRUE(account(reference, plan, ledger, why)) << "the reference run: " << why;
    std::string lastEnding = "the reference, not killed";
    std::printf("cloud kills reference: %ld moments, %lld ms\n", moments,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(referenceLength).count()));

    while (tally.kills < *kills) {
        if (draw(1, kGrantsOnTheBackendInEvery) == 1 && !isPushRecorded(folders)) {
            const Amounts grant{draw(1, 999), draw(1, 99)};
            grantOnTheBackend(folders, grant);
            ledger.addSure(grant);
            ++tally.backendGrants;
        }
        const bool timed = draw(1, kTimedKillsInEvery) == 1;
        std::optional<SteadyClock::duration> delay;
        if (timed)
            delay = std::chrono::duration_cast<SteadyClock::duration>(
                referenceLength * std::uniform_real_distribution<double>(0, 1)(random));
        plan = nextPlan(timed ? 0 : draw(1, static_cast<int>(moments)));
        folders.writePlan(plan);
        fs::remove(folders.notesFile());
        const auto [signalled, passed] = runOnce(folders, delay);
        const auto notes = readNotes(folders.notesFile());
        ++tally.runs;
        const std::optional<long> moment = lastNote(notes, kMomentNote);
        const bool done = lastNote(notes, kRunDoneNote).has_value();
        if (signalled || moment) {
            ++tally.kills;
            tally.timedKills += signalled ? 1 : 0;
            ++tally.moments[moment ? static_cast<int>(*moment) : -1];
        } else if (done) {
            ++tally.unkilledRuns;
        }
        if (!signalled && !passed) {
            ++tally.failedRuns;
            ADD_FAILURE() << "run " << tally.runs << " failed; its log is above";
        }
        const std::string ending = moment      ? "killed at " + describeMoment(static_cast<int>(*moment))
                                   : signalled ? "killed after a delay"
                                               : "not killed";
        if (!account(notes, plan, ledger, why)) {
            ++tally.faults;
            ADD_FAILURE() << "run " << tally.runs << " (seed " << plan.seed << ", " << ending << "), after run "
                          << tally.runs - 1 << " (" << lastEnding << "): " << why;
        }
        lastEnding = ending;
    }

    // A sound run settles what the last kill left.
    plan = nextPlan(0);
    folders.writePlan(plan);
    fs::remove(folders.notesFile());
    ASSERT_TRUE(ChildGame::run("CloudKillsPhase.RunsSoundly", folders.profileFolder(), folders.notesFile()));
    const auto last = readNotes(folders.notesFile());
    if (!account(last, plan, ledger, why)) {
        ++tally.faults;
        ADD_FAILURE() << "the sound run, after the last (" << lastEnding << "): " << why;
    }
    EXPECT_TRUE(ledger.cut().empty());
    EXPECT_EQ(lastNote(last, "pushLeft").value_or(-1), 0);

    // Both sides read from their own files.
    const Value profile =
        PropertyList::parse(FileUtils::getInstance()->getStringFromFile(folders.profileFolder() + kProfileFile))
            .value_or(Value());
    const ValueMap& stored = profile.asValueMap();
    server::Accounts accounts = server::loadAccounts(folders.accountsFile());
    const server::Account* account = server::findAccount(accounts, std::to_string(SignedInPlayer::kId));
    ASSERT_NE(account, nullptr);
    const Amounts profileSide{valueAt(stored, "SoftCurrency").asInt(), valueAt(stored, "HardCurrency").asInt()};
    const Amounts backendSide{account->balances.at("GD").asInt(), account->balances.at("DM").asInt()};
    for (const Amounts& side : {profileSide, backendSide}) {
        EXPECT_EQ(side.gold, ledger.expected().gold);
        EXPECT_EQ(side.diamonds, ledger.expected().diamonds);
    }
    for (const auto& [code, balance] : account->balances) {
        EXPECT_GE(balance.asInt(), 0) << code;
        EXPECT_EQ(lastNote(last, "local" + code).value_or(-1), balance.asInt()) << code;
        if (untouched.contains(code)) {
            EXPECT_EQ(balance.asInt(), untouched[code]) << code;
        }
    }

    const long seconds = std::chrono::duration_cast<std::chrono::seconds>(SteadyClock::now() - began).count();
    for (const auto& [value, count] : tally.moments)
        std::printf("cloud kills moment: %4d  %s\n", count,
                    value < 0 ? "a delay from outside" : describeMoment(value).c_str());
    std::printf("cloud kills table: %d %d %d %d %d %d %d %d %d %ld %ld %ld %ld %ld\n", tally.kills, tally.runs + 2,
                tally.timedKills, tally.unkilledRuns, tally.failedRuns, tally.backendGrants, tally.faults,
                ledger.checks(), ledger.cutSettled(), profileSide.gold, profileSide.diamonds, backendSide.gold,
                backendSide.diamonds, seconds);
}

} // namespace
} // namespace game
