// The game killed at random moments while it saves, and saving onto a full disk. Both are trials that
// scripts/tryhard/kills.sh starts; they skip themselves in the everyday run.

#include "app/SaveRetries.h"
#include "core/device/GlobalSettings.h"
#include "core/sound/Manager_Sound.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_ABTestDDifficulty.h"
#include "data/profile/Data_ABTests.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "online/services/StoreHelper.h"
#include "rules/RuleAccess.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/prompts/PromptFile.h"
#include "support/ChildGame.h"
#include "support/GameTest.h"
#include "support/JavaSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the trial is told through the environment.
constexpr const char* kKillsVariable = "WREN_KILLS";
constexpr const char* kSeedVariable = "WREN_KILLS_SEED";
constexpr const char* kStepsVariable = "WREN_KILLS_STEPS";
constexpr const char* kManifestsVariable = "WREN_KILLS_MANIFESTS";
constexpr const char* kFullDiskVariable = "WREN_FULL_DISK";
// Set for a stream that is to be killed: it waits for its kill after its last step, so that no kill finds it gone.
constexpr const char* kAwaitKillVariable = "WREN_KILLS_AWAIT";
// Where the contents of a damaged file are kept, beside its old and its new content; so are the first few files that
// hold a version from between the two.
constexpr const char* kEvidenceVariable = "WREN_KILLS_EVIDENCE";
constexpr long kDefaultSteps = 120;

// The phases note these: the step that begins and ends (step 0 is the start of the game), and how long they took.
constexpr const char* kBeginNote = "begin";
constexpr const char* kEndNote = "end";
constexpr const char* kStartMicrosNote = "startMicros";
constexpr const char* kStreamMicrosNote = "streamMicros";

// A share of the kills falls into the start of the game, which installs the level packs and writes the first saves.
constexpr int kStartKillsInEvery = 4;
constexpr int kBetweenEvidence = 20;
constexpr auto kPollInterval = std::chrono::microseconds(200);

constexpr const char* kLevelPacksFolder = "LevelPacks/";
constexpr const char* kPackMarker = "ConfirmFile.dat";

std::optional<long> variable(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    return std::strtol(text, nullptr, 10);
}

std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// A picture that the host had not finished downloading.
bool isPartialDownload(const std::string& name)
{
    return name.ends_with(".part");
}

/// A draft of FileUtils::writeFile that was not renamed: the file's name, six more characters and the drafts' mark.
bool isDraft(const std::string& name)
{
    return name.ends_with(".wren-save-draft");
}

/// Every file below a folder by its relative path, with its content; drafts and partial downloads apart. The states of
/// a run share the contents that stay alike.
struct FolderState {
    using Content = std::shared_ptr<const std::string>;
    std::map<std::string, Content> files;
    std::vector<std::string> drafts;
    std::vector<std::string> partialDownloads;
    /// Of a reference's step: every whole version that the step wrote of each file, in order, the last one included.
    std::map<std::string, std::vector<Content>> written;

    static FolderState of(const std::string& folder)
    {
        FolderState state;
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (!entry->is_regular_file())
                continue;
            const std::string relative = fs::relative(entry->path(), folder).string();
            const std::string name = entry->path().filename().string();
            if (isDraft(name))
                state.drafts.push_back(relative);
            else if (isPartialDownload(name))
                state.partialDownloads.push_back(relative);
            else
                state.files[relative] = std::make_shared<const std::string>(readBytes(entry->path()));
        }
        return state;
    }

    const std::string* find(const std::string& path) const
    {
        const auto found = files.find(path);
        return found == files.end() ? nullptr : found->second.get();
    }

    /// The level pack's folder that holds the path, "LevelPacks/<kind>/<pack>/"; empty when it lies in none.
    static std::string packOf(const std::string& path)
    {
        constexpr int kPackDepth = 3;
        if (!path.starts_with(kLevelPacksFolder))
            return {};
        std::size_t end = 0;
        for (int depth = 0; depth < kPackDepth; ++depth) {
            end = path.find('/', end) + 1;
            if (end == 0)
                return {};
        }
        return path.substr(0, end);
    }

    bool holdsPack(const std::string& pack) const { return files.contains(pack + kPackMarker); }

    /// Whether the step that led here wrote this content to the file at some moment.
    bool wrote(const std::string& path, const std::string& content) const
    {
        const auto versions = written.find(path);
        return versions != written.end() &&
               std::ranges::any_of(versions->second, [&](const Content& version) { return *version == content; });
    }
};

/// What the player owns, as a kill may leave it: the balances, the lives, the boosters and the purchases credited, in
/// the profile or in the store's history. A purchase is whole when it changes all of it in one go or none.
std::string walletOf(const FolderState& state)
{
    const std::string* profile = state.find("UserState.plist");
    const std::string* history = state.find("StoreTransactionsHistory.plist");
    const ValueMap data = profile ? PropertyList::parse(*profile).value_or(Value()).asValueMap() : ValueMap();
    std::set<std::string> credited;
    for (const Value& transaction : valueAt(data, "StoreTransactions").asValueVector())
        credited.insert(transaction.asString());
    const Value historyFile = history ? PropertyList::parse(*history).value_or(Value()) : Value();
    for (const auto& [transaction, done] : historyFile.asValueMap()) {
        if (done.asBool())
            credited.insert(transaction);
    }
    std::string wallet = format("gold %d, diamonds %d, tokens %d, lives %d, boosters",
                                valueAt(data, "SoftCurrency").asInt(), valueAt(data, "HardCurrency").asInt(),
                                valueAt(data, "RareCurrency").asInt(), valueAt(data, "LivesAmount").asInt());
    for (const auto& [booster, entry] : valueAt(data, "Bonuses").asValueMap())
        wallet += format(" %s:%d", booster.c_str(), valueAt(entry.asValueMap(), "BonusesAmount").asInt());
    wallet += ", credited";
    for (const std::string& transaction : credited)
        wallet += " " + transaction;
    return wallet;
}

std::string toHex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

std::string fromHex(const std::string& text)
{
    const auto nibble = [](char digit) { return digit <= '9' ? digit - '0' : digit - 'a' + 10; };
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(nibble(text[2 * at]) << 4 | nibble(text[2 * at + 1]));
    return bytes;
}

// A manifest tells the parent what a reference run's save folder held after a step: one property list of the files
// that changed since the step before, in hexadecimal since some are pictures, of those that went away, and of every
// version of a file that the step wrote.
constexpr const char* kChangedKey = "changed";
constexpr const char* kRemovedKey = "removed";
constexpr const char* kWrittenKey = "written";

void writeManifest(const std::string& path, const FolderState& state, const FolderState& previous)
{
    ValueMap written;
    for (const auto& [file, versions] : state.written) {
        ValueVector& list = written[file].editValueVector();
        for (const FolderState::Content& version : versions)
            list.emplace_back(toHex(*version));
    }
    ValueMap changed;
    ValueVector removed;
    for (const auto& [file, content] : state.files) {
        const std::string* before = previous.find(file);
        if (!before || *before != *content)
            changed[file] = toHex(*content);
    }
    for (const auto& entry : previous.files) {
        if (!state.files.contains(entry.first))
            removed.emplace_back(entry.first);
    }
    ASSERT_TRUE(
        PropertyList::write(path, ValueMap{{kChangedKey, changed}, {kRemovedKey, removed}, {kWrittenKey, written}}));
}

FolderState readManifest(const std::string& path, const FolderState& previous)
{
    FolderState state = previous;
    state.written.clear();
    const ValueMap manifest = PropertyList::readMap(path);
    for (const auto& [file, versions] : valueAt(manifest, kWrittenKey).asValueMap()) {
        for (const Value& version : versions.asValueVector())
            state.written[file].push_back(std::make_shared<const std::string>(fromHex(version.asString())));
    }
    for (const auto& [file, content] : valueAt(manifest, kChangedKey).asValueMap())
        state.files[file] = std::make_shared<const std::string>(fromHex(content.asString()));
    for (const Value& file : valueAt(manifest, kRemovedKey).asValueVector())
        state.files.erase(file.asString());
    return state;
}

std::string manifestPath(const std::string& folder, int step)
{
    return format("%s/%d.plist", folder.c_str(), step);
}

/// The player changing his profile without pause: each step is one change, chosen and sized by the seed and the
/// step alone, and saved the way the game saves it.
class SaveStream {
public:
    explicit SaveStream(std::uint32_t seed) : _seed(seed) {}

    void play(int step)
    {
        std::seed_seq sequence{_seed, static_cast<std::uint32_t>(step)};
        std::mt19937 random(sequence);
        const auto& actions = table();
        actions[std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(random)](random);
    }

private:
    using Action = std::function<void(std::mt19937&)>;

    static int draw(std::mt19937& random, int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random);
    }

    static const std::vector<Action>& table()
    {
        static const std::vector<Action> actions = {
            [](std::mt19937& r) { userData().addSoftCurrency(draw(r, 1, 500)); },
            [](std::mt19937& r) { userData().addHardCurrency(draw(r, 1, 20)); },
            [](std::mt19937& r) {
                if (draw(r, 0, 1) == 0)
                    userData().drainLives(1);
                else
                    userData().addLives(1);
            },
            [](std::mt19937& r) { userData().addBonus(E_BONUS_TYPE::eHammer, draw(r, 1, 3)); },
            [](std::mt19937& r) {
                constexpr int kLevels = 30;
                const int level = draw(r, 0, kLevels);
                const auto stars = static_cast<E_MAP_ITEM_STATE>(draw(r, static_cast<int>(E_MAP_ITEM_STATE::eOneStar),
                                                                      static_cast<int>(E_MAP_ITEM_STATE::eThreeStars)));
                userData().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {stars, draw(r, 100, 90000)});
                userData().unlockNextLevel(E_LEVEL_WORLD_TYPE::eMap, level);
                saveUserData(/*upload=*/true);
            },
            [](std::mt19937& r) {
                constexpr int kSampleJewels = 6;
                Logic_Rerirav::gainJewel(draw(r, 1, kSampleJewels));
                saveUserData(/*upload=*/false);
            },
            [](std::mt19937& r) {
                userTutorial().setTutorialStateMagicBox(static_cast<E_TUTORIAL_MAGICBOX_STATE>(
                    draw(r, static_cast<int>(E_TUTORIAL_MAGICBOX_STATE::eNotStarted),
                         static_cast<int>(E_TUTORIAL_MAGICBOX_STATE::eDone))));
                saveUserTutorial(/*upload=*/false);
            },
            [](std::mt19937& r) {
                Data_UserState::getInstance()->getUserInbox()->addMessageToSend(
                    {.recipientId = format("%d", draw(r, 1000, 1099)), .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
                Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eInbox, /*upload=*/false);
            },
            [](std::mt19937& r) {
                const int friendNumber = draw(r, 1, 40);
                Data_UserState::getInstance()->getUserFriends()->updateOrAddFriendSocial(
                    format("Friend %d", friendNumber), format("friend-%d", friendNumber),
                    format("http://pictures/%d", draw(r, 1, 9)));
                Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eFriends, /*upload=*/false);
            },
            [](std::mt19937& r) { Manager_Sound::getInstance()->setSoundEnabled(draw(r, 0, 1) == 1, /*save=*/true); },
            [](std::mt19937& r) {
                GlobalSettings::getInstance()->stoneTiles = draw(r, 0, 1) == 1;
                GlobalSettings::getInstance()->serialize();
            },
            [](std::mt19937& r) {
                writePromptFile("NewWorldShownMap.plist", json::parse(format("{\"shown\":%d}", draw(r, 0, 9))));
            },
            [](std::mt19937& r) {
                const auto& products = Data_GameConfig::getInstance()->getShopItemIds();
                if (products.empty())
                    return;
                auto product = products.begin();
                std::advance(product, draw(r, 0, static_cast<int>(products.size()) - 1));
                StoreHelper::storeItemsPurchaseCompleted(*product, format("order-%d", draw(r, 0, 1 << 20)));
            },
            [](std::mt19937& r) {
                Data_ABTestDDifficulty* record = Data_ABTests::getInstance()->getABTestDDifficulty();
                record->values["TurnsBonus"] = format("%d", draw(r, 0, 5));
                record->segment = format("segment-%d", draw(r, 0, 3));
                Data_ABTests::getInstance()->serializeToDisk();
            },
        };
        return actions;
    }

    std::uint32_t _seed = 0;
};

std::uint32_t trialSeed()
{
    return static_cast<std::uint32_t>(variable(kSeedVariable).value_or(1));
}

int trialSteps()
{
    return static_cast<int>(variable(kStepsVariable).value_or(kDefaultSteps));
}

long microsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

/// The phases: the game on the folder that the trial hands over.
class SaveKillsPhase : public GameTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of the save trial, which starts it";
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }

    /// Starts the game as step 0 and plays the stream's steps, noting each; with a manifest folder, writes what the
    /// save folder holds after every step. The times noted leave out the manifests.
    void playStream(int steps, const std::function<void(int step)>& afterStep = {})
    {
        const auto note = [this](const char* key, long value) {
            if (_noting)
                ChildGame::note(key, value);
        };
        const std::string manifests = std::getenv(kManifestsVariable) ? std::getenv(kManifestsVariable) : "";
        if (!manifests.empty())
            _writes.watch(FileUtils::getInstance()->getWritablePath());
        const auto started = Clock::now();
        note(kBeginNote, 0);
        startGame();
        note(kEndNote, 0);
        note(kStartMicrosNote, microsSince(started));
        FolderState previous;
        const auto recordStep = [&](int step) {
            if (manifests.empty())
                return;
            FolderState state = FolderState::of(ChildGame::handedSaveFolder());
            state.written = _writes.take();
            writeManifest(manifestPath(manifests, step), state, previous);
            previous = std::move(state);
        };
        recordStep(0);

        SaveStream stream(trialSeed());
        long streamMicros = 0;
        for (int step = 1; step <= steps; ++step) {
            const auto begun = Clock::now();
            note(kBeginNote, step);
            stream.play(step);
            // The host's stand-ins download pictures on a thread of their own; waiting for them keeps every run of
            // the stream alike.
            awaitSandbox();
            note(kEndNote, step);
            streamMicros += microsSince(begun);
            recordStep(step);
            if (afterStep)
                afterStep(step);
        }
        note(kStreamMicrosNote, streamMicros);
        FileUtils::getInstance()->setWriteObserver({});
    }

    /// Every version of a save that the game writes, by the file's path below the save folder, until taken.
    class Writes {
    public:
        void watch(const std::string& folder)
        {
            FileUtils::getInstance()->setWriteObserver(
                [this, folder](const std::string& path, std::string_view content) {
                    if (!path.starts_with(folder))
                        return;
                    const std::lock_guard lock(_mutex);
                    _written[path.substr(folder.size())].push_back(std::make_shared<const std::string>(content));
                });
        }

        std::map<std::string, std::vector<FolderState::Content>> take()
        {
            const std::lock_guard lock(_mutex);
            return std::exchange(_written, {});
        }

    private:
        std::mutex _mutex;
        std::map<std::string, std::vector<FolderState::Content>> _written;
    };

    /// On a full disk the notes could not be written whole either.
    bool _noting = true;
    Writes _writes;
};

TEST_F(SaveKillsPhase, Stream)
{
    constexpr auto kLongerThanAnyKill = std::chrono::seconds(60);
    playStream(trialSteps());
    if (std::getenv(kAwaitKillVariable))
        std::this_thread::sleep_for(kLongerThanAnyKill);
}

/// Starts the game on what a kill left, as the player would.
TEST_F(SaveKillsPhase, Restart)
{
    startGame();
    advance(1.0f);
}

/// Runs the second half of the stream on a disk that takes no more than so many bytes to a file, as a full disk
/// would, and checks after each step and a retry of the saves that failed that every save either said it failed and
/// left the old file whole, or wrote the whole new file. Then the disk has room again, and the next save and the next
/// retry must go through.
TEST_F(SaveKillsPhase, FullDisk)
{
    const long limit = variable(kFullDiskVariable).value_or(0);
    const std::string folder = ChildGame::handedSaveFolder();
    std::vector<std::string> reported;
    FolderState before;
    int failedSaves = 0, keptWhole = 0, changedByFailed = 0, written = 0, damaged = 0, drafts = 0;
    int partialDownloads = 0;
    int takenForSuccess = 0;

    const auto failedFor = [&](const std::string& path) {
        return std::ranges::any_of(reported, [&](const std::string& line) {
            return line.find("\"" + folder + path + "\"") != std::string::npos;
        });
    };
    // Past the limit the kernel ends the process with a signal, unless it is ignored; then the write fails.
    const auto setLimit = [](rlim_t bytes) {
        const rlimit files{bytes, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &files), 0);
    };
    const auto fillTheDisk = [&] {
        struct sigaction action {};
        sigaction(SIGXFSZ, nullptr, &action);
        if (action.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        setLimit(static_cast<rlim_t>(limit));
        setLogSink([&](const std::string& line) {
            if (line.starts_with("Cannot write"))
                reported.push_back(line);
        });
        before = FolderState::of(folder);
    };
    const auto checkStep = [&](int step) {
        const FolderState after = FolderState::of(folder);
        drafts += static_cast<int>(after.drafts.size());
        partialDownloads = static_cast<int>(after.partialDownloads.size());
        failedSaves += static_cast<int>(reported.size());
        for (const auto& [path, content] : after.files) {
            const std::string* old = before.find(path);
            const bool failed = failedFor(path);
            if (old && *old == *content) {
                keptWhole += failed ? 1 : 0;
                continue;
            }
            if (failed) {
                ++changedByFailed;
                ADD_FAILURE() << path << " changed in step " << step << " although its save failed";
            } else {
                ++written;
            }
            if (path.ends_with(".plist") && !PropertyList::parse(*content)) {
                ++damaged;
                ADD_FAILURE() << path << " is damaged after step " << step;
            }
        }
        for (const auto& entry : before.files) {
            if (!after.files.contains(entry.first)) {
                ++damaged;
                ADD_FAILURE() << entry.first << " went missing in step " << step;
            }
        }
        reported.clear();
        before = after;
    };

    const int fullFrom = trialSteps() / 2;
    _noting = false;
    playStream(trialSteps(), [&](int step) {
        if (step == fullFrom) {
            fillTheDisk();
        } else if (step > fullFrom) {
            // The game's retries of the saves that failed are held to the same rule.
            SaveRetries::retryNow();
            checkStep(step);
        }
    });

    // A writer asked directly must say that the file was not written, and leave it as it was.
    const std::string profile = folder + "UserState.plist";
    const std::string old = readBytes(profile);
    const std::string larger = old + std::string(static_cast<std::size_t>(limit) + 1, ' ');
    if (FileUtils::getInstance()->writeFile(profile, larger))
        ++takenForSuccess;
    if (PropertyList::write(profile, ValueMap{{"padding", larger}}))
        ++takenForSuccess;
    EXPECT_EQ(readBytes(profile), old);

    // With room again, a save goes through, and the next retry writes every save that is still kept.
    setLimit(RLIM_INFINITY);
    setLogSink({});
    userData().addSoftCurrency(1);
    SaveRetries::retryNow();
    const bool savedAgain = readBytes(profile) != old && PropertyList::parse(readBytes(profile)).has_value() &&
                            FileUtils::getInstance()->countFailedSaves() == 0;

    ChildGame::note("failedSaves", failedSaves);
    ChildGame::note("keptWhole", keptWhole);
    ChildGame::note("changedByFailed", changedByFailed);
    ChildGame::note("written", written);
    ChildGame::note("damaged", damaged);
    ChildGame::note("takenForSuccess", takenForSuccess);
    ChildGame::note("drafts", drafts);
    ChildGame::note("partialDownloads", partialDownloads);
    ChildGame::note("savedAgain", savedAgain ? 1 : 0);
    EXPECT_EQ(takenForSuccess, 0);
    EXPECT_EQ(drafts, 0);
    EXPECT_TRUE(savedAgain);
}

/// The trial's side: runs the phases, kills them, and reads what they left.
class SaveKillsTrial : public GameTest {
protected:
    struct Tally {
        int kills = 0;
        int filesChecked = 0;
        int oldState = 0;
        int newState = 0;
        /// A whole version of the file that the step which was cut wrote before its last: a step may save a file more
        /// than once.
        int between = 0;
        int damaged = 0;
        /// Restarts that found the player's belongings neither as before the step that was cut nor as after it.
        int losses = 0;
        int inStart = 0;
        /// Kills that cut a step of the stream, and those that came after its last step.
        int inAStreamStep = 0;
        int afterTheStream = 0;
        int draftsLeft = 0;
        int partialDownloads = 0;
        int restarts = 0;
        int restartsFailed = 0;
        int contentChanges = 0;
    };

    /// Tells whether any file of the sample content changed: the names, sizes and times of them all.
    static std::size_t contentStamp()
    {
        std::size_t stamp = 0;
        std::error_code error;
        for (fs::recursive_directory_iterator entry(WREN_CONTENT_DIR, error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code ignored;
            const auto time = entry->last_write_time(ignored).time_since_epoch().count();
            const auto size = entry->is_regular_file(ignored) ? entry->file_size(ignored) : 0;
            stamp = stamp * 31 +
                    std::hash<std::string>()(entry->path().string() + format(" %lld %llu", static_cast<long long>(time),
                                                                             static_cast<unsigned long long>(size)));
        }
        return stamp;
    }

    /// Compares what a kill left with the states before and after the step that it cut.
    static void checkCut(const FolderState& cut, const FolderState& old, const FolderState& next, Tally& tally,
                         const std::string& where)
    {
        std::set<std::string> paths;
        for (const FolderState* state : {&cut, &old, &next})
            for (const auto& entry : state->files)
                paths.insert(entry.first);

        for (const std::string& path : paths) {
            const std::string* left = cut.find(path);
            const std::string* before = old.find(path);
            const std::string* after = next.find(path);
            const std::string pack = FolderState::packOf(path);
            // A level pack counts only once its marker is written; until then the game unpacks it again.
            if (!pack.empty() && !cut.holdsPack(pack) && !old.holdsPack(pack)) {
                ++tally.filesChecked;
                ++tally.oldState;
                continue;
            }
            ++tally.filesChecked;
            const auto same = [](const std::string* a, const std::string* b) {
                return (!a && !b) || (a && b && *a == *b);
            };
            const bool isPropertyList = path.ends_with(".plist");
            const bool parses = !left || !isPropertyList || PropertyList::parse(*left).has_value();
            if (parses && same(left, before)) {
                ++tally.oldState;
            } else if (parses && same(left, after)) {
                ++tally.newState;
            } else if (left && next.wrote(path, *left)) {
                if (++tally.between <= kBetweenEvidence)
                    keepEvidence("between, " + where, path, {left, before, after});
            } else {
                ++tally.damaged;
                keepEvidence("damaged, " + where, path, {left, before, after});
                ADD_FAILURE() << where << ": " << path
                              << " holds neither its old nor its new content, nor one that the step wrote on the way"
                              << (parses ? "" : ", and does not parse") << " ("
                              << (left ? format("%zu bytes", left->size()) : std::string("missing")) << ", old "
                              << (before ? before->size() : 0) << ", new " << (after ? after->size() : 0) << ")";
            }
        }
    }

    /// What the kill left, for a kill that lost something.
    static void keepFolder(const std::string& folder, const std::string& notes, long kill)
    {
        const char* evidence = std::getenv(kEvidenceVariable);
        if (!evidence)
            return;
        std::error_code ignored;
        fs::copy(folder, fs::path(evidence) / format("kill %ld folder", kill), fs::copy_options::recursive, ignored);
        fs::copy(notes, fs::path(evidence) / format("kill %ld notes", kill), ignored);
    }

    static void keepEvidence(const std::string& where, const std::string& path,
                             std::initializer_list<const std::string*> contents)
    {
        const char* folder = std::getenv(kEvidenceVariable);
        if (!folder)
            return;
        const char* kinds[] = {"left", "old", "new"};
        const char** kind = kinds;
        std::string name = where + " " + path;
        std::ranges::replace(name, '/', '_');
        fs::create_directories(folder);
        for (const std::string* content : contents) {
            std::ofstream(fs::path(folder) / (name + "." + *kind++), std::ios::binary) << (content ? *content : "");
        }
    }

    /// Waits for the step `target` of the stream to begin and gives how far into it the kill falls: up to as long as
    /// a step of this run lasts, reckoned from the steps that the run has made so far, so that the kills spread over
    /// the stream's steps however the machine's load changes. None when the phase ended first.
    static std::optional<std::chrono::microseconds> awaitStreamStep(int child, const std::string& notes, int target,
                                                                    long fallbackStepMicros, std::mt19937& random)
    {
        if (!waitForNote(child, notes, kEndNote, 0))
            return std::nullopt;
        const auto streamBegun = Clock::now();
        if (!waitForNote(child, notes, kBeginNote, target))
            return std::nullopt;
        const long stepsMade = ChildGame::noted(notes, kBeginNote).value_or(target) - 1;
        const long stepMicros = stepsMade > 0 ? std::max(1L, microsSince(streamBegun) / stepsMade) : fallbackStepMicros;
        return std::chrono::microseconds(static_cast<long>(std::uniform_real_distribution<double>(0.0, 1.0)(random) *
                                                           static_cast<double>(stepMicros)));
    }

    /// Waits until the phase notes the key, or ends; false when it ended first.
    static bool waitForNote(int child, const std::string& notes, const char* key, long value)
    {
        for (;;) {
            if (ChildGame::noted(notes, key).value_or(-1) >= value)
                return true;
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return false;
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    static void setVariable(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
};

TEST_F(SaveKillsTrial, Kills)
{
    const std::optional<long> kills = variable(kKillsVariable);
    if (!kills)
        GTEST_SKIP() << "a trial, which scripts/tryhard/kills.sh starts";
    const int steps = trialSteps();

    // The reference: the stream played to its end, with the save folder's content after every step. It is recorded
    // again whenever the sample content changes, since the saves hold what the content gives.
    std::vector<FolderState> states;
    long startMicros = 0, streamMicros = 0;
    std::size_t recordedContent = 0;
    int references = 0;
    const auto recordReference = [&] {
        const std::string manifests = scratchFolder() + format("manifests-%d", ++references);
        const std::string referenceFolder = scratchFolder() + format("reference-%d/", references);
        fs::create_directories(manifests);
        recordedContent = contentStamp();
        setVariable(kManifestsVariable, manifests);
        const bool recorded = ChildGame::run("SaveKillsPhase.Stream", referenceFolder, manifests + "/notes");
        ::unsetenv(kManifestsVariable);
        ASSERT_TRUE(recorded);
        // The kills are timed on a run like theirs, since writing the manifests slows the reference down.
        const std::string timingNotes = scratchFolder() + format("timing-%d.notes", references);
        ASSERT_TRUE(ChildGame::run("SaveKillsPhase.Stream", scratchFolder() + "timing/", timingNotes));
        startMicros = ChildGame::noted(timingNotes, kStartMicrosNote).value_or(0);
        streamMicros = ChildGame::noted(timingNotes, kStreamMicrosNote).value_or(0);
        ASSERT_GT(startMicros, 0);
        ASSERT_GT(streamMicros, 0);
        states.clear();
        const FolderState empty;
        for (int step = 0; step <= steps; ++step)
            states.push_back(readManifest(manifestPath(manifests, step), step == 0 ? empty : states.back()));
        fs::remove_all(manifests);
        fs::remove_all(referenceFolder);
        std::printf("kills reference: %d steps, start %ld ms, stream %ld ms, %zu files at the end\n", steps,
                    startMicros / 1000, streamMicros / 1000, states.back().files.size());
    };
    ASSERT_NO_FATAL_FAILURE(recordReference());
    const FolderState empty;

    std::mt19937 random(trialSeed());
    Tally tally;
    const std::string folder = scratchFolder() + "killed/";
    for (long kill = 1; kill <= *kills; ++kill) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string notes = scratchFolder() + format("kill-%ld.notes", kill);
        fs::remove(notes);
        const bool inStart = std::uniform_int_distribution<int>(1, kStartKillsInEvery)(random) == 1;
        const int targetStep = std::uniform_int_distribution<int>(1, steps)(random);

        setVariable(kAwaitKillVariable, "1");
        const int child = ChildGame::start("SaveKillsPhase.Stream", folder, notes);
        ::unsetenv(kAwaitKillVariable);
        ASSERT_GT(child, 0);
        std::optional<std::chrono::microseconds> delay;
        if (inStart && waitForNote(child, notes, kBeginNote, 0)) {
            delay = std::chrono::microseconds(static_cast<long>(
                std::uniform_real_distribution<double>(0.0, 1.0)(random) * static_cast<double>(startMicros)));
        } else if (!inStart) {
            delay = awaitStreamStep(child, notes, targetStep, streamMicros / steps, random);
        }
        ASSERT_TRUE(delay) << "kill " << kill << ": the phase ended before it could be killed";
        std::this_thread::sleep_for(*delay);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the phase ended by itself";

        // The step that the kill cut is the last that began; when it had ended, the next one had not begun.
        const int begun = static_cast<int>(ChildGame::noted(notes, kBeginNote).value_or(-1));
        const int ended = static_cast<int>(ChildGame::noted(notes, kEndNote).value_or(-1));
        const int cut = std::min(begun == ended ? begun + 1 : begun, steps);
        const FolderState& old = cut <= 0 ? empty : states[cut - 1];
        const FolderState& next = cut < 0 ? empty : states[cut];
        const FolderState left = FolderState::of(folder);
        // The sample content is generated into the build tree, and may be generated anew while the trial runs; then
        // the kill does not count, and the reference is recorded again.
        if (contentStamp() != recordedContent) {
            std::printf("kills: the sample content changed; kill %ld is made again on a new reference\n", kill);
            ++tally.contentChanges;
            --kill;
            ASSERT_NO_FATAL_FAILURE(recordReference());
            continue;
        }
        tally.kills += 1;
        std::printf("kills cut: %ld %s delay %ld us, begun %d ended %d\n", kill,
                    inStart ? "start" : format("stream step %d", targetStep).c_str(), static_cast<long>(delay->count()),
                    begun, ended);
        tally.inStart += cut <= 0 ? 1 : 0;
        tally.inAStreamStep += cut > 0 && begun != ended ? 1 : 0;
        tally.afterTheStream += begun == steps && ended == steps ? 1 : 0;
        tally.draftsLeft += static_cast<int>(left.drafts.size());
        tally.partialDownloads += static_cast<int>(left.partialDownloads.size());
        const int damagedBefore = tally.damaged;
        checkCut(left, old, next, tally, format("kill %ld in step %d", kill, cut));
        if (tally.damaged > damagedBefore)
            keepFolder(folder, notes, kill);

        // The game must start on what the kill left, and afterwards hold its level packs whole and what the player owns
        // as before the step that was cut or as after it; a start that was cut short must give what a whole start
        // gives.
        ++tally.restarts;
        const bool restarted = ChildGame::run("SaveKillsPhase.Restart", folder, notes);
        const FolderState after = FolderState::of(folder);
        bool packsWhole = true;
        for (const auto& [path, content] : states[0].files) {
            if (FolderState::packOf(path).empty())
                continue;
            const std::string* now = after.find(path);
            packsWhole = packsWhole && now && *now == *content;
        }
        const bool asideNone = std::ranges::none_of(
            after.files, [](const auto& entry) { return entry.first.find(".damaged") != std::string::npos; });
        const std::string wallet = walletOf(after);
        const bool walletWhole =
            cut <= 0 ? wallet == walletOf(states[0]) : wallet == walletOf(old) || wallet == walletOf(next);
        if (contentStamp() != recordedContent) {
            // The next kill sees the change, and records the reference again.
            --tally.restarts;
        } else if (!restarted || !packsWhole || !asideNone) {
            ++tally.restartsFailed;
            ADD_FAILURE() << "kill " << kill << " in step " << cut << ": the restart "
                          << (!restarted    ? "failed"
                              : !packsWhole ? "left a level pack incomplete"
                                            : "found a damaged save");
        } else if (!walletWhole) {
            ++tally.losses;
            keepFolder(folder, notes, kill);
            ADD_FAILURE() << "kill " << kill << " in step " << cut
                          << " lost or half-credited the player's belongings:\n"
                          << "  restarted: " << wallet << "\n  before:    " << walletOf(cut <= 0 ? empty : old)
                          << "\n  after:     " << walletOf(cut <= 0 ? states[0] : next);
        }
        fs::remove(notes);
    }

    if (tally.contentChanges > 0)
        std::printf("kills: the sample content changed %d times; the reference was recorded again each time\n",
                    tally.contentChanges);
    std::printf("kills table: %d %d %d %d %d %d %d %d %d %d %d %d\n", tally.kills, tally.filesChecked, tally.oldState,
                tally.newState, tally.between, tally.damaged, tally.losses, tally.inStart, tally.draftsLeft,
                tally.partialDownloads, tally.restarts, tally.restartsFailed);
    std::printf("kills: %d in the start, %d in a step of the stream, %d between two of its steps, %d after its last\n",
                tally.inStart, tally.inAStreamStep,
                tally.kills - tally.inStart - tally.inAStreamStep - tally.afterTheStream, tally.afterTheStream);
    EXPECT_EQ(tally.damaged, 0);
    EXPECT_EQ(tally.losses, 0);
    EXPECT_EQ(tally.restartsFailed, 0);
}

TEST_F(SaveKillsTrial, FullDisk)
{
    const std::optional<long> limit = variable(kFullDiskVariable);
    if (!limit)
        GTEST_SKIP() << "a trial, which scripts/tryhard/kills.sh starts";
    const std::string folder = scratchFolder() + "full/";
    fs::create_directories(folder);
    const std::string notes = scratchFolder() + "full.notes";
    EXPECT_TRUE(ChildGame::run("SaveKillsPhase.FullDisk", folder, notes));
    const auto noted = [&](const char* key) { return ChildGame::noted(notes, key).value_or(-1); };
    std::printf("full disk table: %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld\n", *limit, noted("failedSaves"),
                noted("keptWhole"), noted("changedByFailed"), noted("written"), noted("damaged"),
                noted("takenForSuccess"), noted("drafts"), noted("partialDownloads"), noted("savedAgain"));
    EXPECT_GT(noted("failedSaves"), 0) << "no save failed, so the disk was not full";
}

} // namespace
} // namespace game
