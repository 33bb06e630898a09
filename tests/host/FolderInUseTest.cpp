// Two games on one save folder: the second says so and ends without writing, and nothing that the first saved is lost.

#include "native/FolderInUse.h"

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ChildGame.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include <sys/wait.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
namespace fs = std::filesystem;

constexpr const char* kHolderPhase = "FolderHolderPhase.BuysDiamondsAndRunsOn";
constexpr const char* kDiamondsNote = "diamonds";
constexpr int kBoughtDiamonds = 1'400;
/// A save of the first game that was under way when the second started; the second must not clear it away.
constexpr const char* kDraftInFlight = "UserState.plist.a1b2c3.wren-save-draft";
/// How often one process looks at what the other has done.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

/// Every file of the folder with its content.
std::map<std::string, std::string> contentsOf(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents[fs::relative(entry.path(), folder)] = {std::istreambuf_iterator<char>(file), {}};
    }
    return contents;
}

void collectTexts(const Node& node, std::vector<std::string>& texts)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        texts.push_back(label->getString());
    for (const auto& child : node.getChildren())
        collectTexts(*child, texts);
}

std::vector<std::string> textsOnStage()
{
    std::vector<std::string> texts;
    if (const Scene* scene = Director::getInstance()->getRunningScene())
        collectTexts(*scene, texts);
    return texts;
}

/// Beside the save folder: once it is there, the first game ends as a player ends it.
std::string stopFileOf(const std::string& saveFolder)
{
    return saveFolder + "../first-game.stop";
}

/// The first game: it holds the folder as the host does, buys and saves, and runs on until it is killed or asked to
/// end.
class FolderHolderPhase : public GameTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a two-games test, which starts it";
        GameTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

TEST_F(FolderHolderPhase, BuysDiamondsAndRunsOn)
{
    constexpr auto kLongerThanTheTest = std::chrono::seconds(120);
    const std::string folder = ChildGame::handedSaveFolder();
    ASSERT_TRUE(host::holdSaveFolder(folder));
    startGame();
    userData().addHardCurrency(kBoughtDiamonds);
    ChildGame::note(kDiamondsNote, userData().getHardCurrency());
    const auto limit = std::chrono::steady_clock::now() + kLongerThanTheTest;
    while (std::chrono::steady_clock::now() < limit && !fs::exists(stopFileOf(folder)))
        std::this_thread::sleep_for(kPollInterval);
}

class FolderInUseTest : public GameTest {
protected:
    ~FolderInUseTest() override
    {
        if (_holder > 0) {
            ::kill(_holder, SIGKILL);
            waitpid(_holder, nullptr, 0);
        }
    }

    /// Starts the first game and waits until it has bought and saved; gives the diamonds it holds.
    std::optional<std::int64_t> startTheFirstGame()
    {
        constexpr auto kStartUpLimit = std::chrono::seconds(90);
        _holder = ChildGame::start(kHolderPhase, saveFolder(), notes());
        const auto limit = std::chrono::steady_clock::now() + kStartUpLimit;
        while (std::chrono::steady_clock::now() < limit) {
            if (auto diamonds = ChildGame::noted(notes(), kDiamondsNote))
                return diamonds;
            if (waitpid(_holder, nullptr, WNOHANG) == _holder) {
                _holder = -1;
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return std::nullopt;
    }

    void killTheFirstGame()
    {
        ASSERT_EQ(::kill(_holder, SIGKILL), 0);
        const pid_t killed = std::exchange(_holder, -1);
        ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    }

    void endTheFirstGame()
    {
        std::ofstream(stopFileOf(saveFolder())) << "";
        const pid_t ended = std::exchange(_holder, -1);
        int status = 0;
        ASSERT_EQ(waitpid(ended, &status, 0), ended);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the first game failed";
    }

    std::string notes() const { return scratchFolder() + "holder.notes"; }

    pid_t _holder = -1;
};

TEST_F(FolderInUseTest, ASecondGameSaysSoAndWritesNothingAndAfterAKillANewStartHoldsTheFirstGamesSaves)
{
    const std::optional<std::int64_t> diamonds = startTheFirstGame();
    ASSERT_TRUE(diamonds.has_value()) << "the first game did not start";
    std::ofstream(saveFolder() + kDraftInFlight) << "half a save";
    const auto before = contentsOf(saveFolder());

    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(host::holdSaveFolder(saveFolder()));
    setLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("Another game is running on the save folder")));

    host::FolderInUse second(/*headless=*/true);
    ASSERT_TRUE(second.launch());
    step(2);
    saveScreenshot("second_game_on_a_held_save_folder");
    EXPECT_THAT(textsOnStage(), testing::Contains(host::FolderInUse::getText()));
    tap(winSize().center());
    EXPECT_TRUE(second.hasEnded()) << "a tap ends the second game";
    EXPECT_EQ(contentsOf(saveFolder()), before) << "the second game wrote or removed something";
    EXPECT_THAT(missingAssets(), testing::IsEmpty());

    killTheFirstGame();
    ASSERT_TRUE(host::holdSaveFolder(saveFolder())) << "the killed game let go of the folder";
    startGame();
    EXPECT_EQ(userData().getHardCurrency(), *diamonds);
}

TEST_F(FolderInUseTest, AfterTheFirstGameEndsANewStartHoldsItsSaves)
{
    const std::optional<std::int64_t> diamonds = startTheFirstGame();
    ASSERT_TRUE(diamonds.has_value()) << "the first game did not start";
    EXPECT_FALSE(host::holdSaveFolder(saveFolder()));

    endTheFirstGame();
    ASSERT_TRUE(host::holdSaveFolder(saveFolder())) << "the game that ended let go of the folder";
    startGame();
    EXPECT_EQ(userData().getHardCurrency(), *diamonds);
}

} // namespace
} // namespace game
