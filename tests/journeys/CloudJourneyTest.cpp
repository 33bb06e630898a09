// A signed-in player on two devices, each a profile of its own in a process of its own, through the local backend: the
// first device signs in, wins levels and buys diamonds; the second, new, signs in to the same account and finds all of
// it once; it plays on, and the first, started again, finds that too.

#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/shop/Dialog_Shop.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/shop/UB_Shop.h"
#include "gui/widgets/CurrencyButton.h"
#include "level/Scene_Game.h"
#include "map/MapTest.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "online/NetworkHandler.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "support/ChildGame.h"
#include "support/Dialogs.h"
#include "support/JavaSandbox.h"
#include "support/MapRoad.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using World = E_LEVEL_WORLD_TYPE;
using Dialog = E_DIALOG_TYPE;

/// The levels that the first device has passed before it signs in; it wins the two after them, the second device the
/// next.
constexpr int kPlayedLevels = 12;
constexpr int kFirstDeviceWins = 2;
constexpr int kSecondDeviceLevel = kPlayedLevels + kFirstDeviceWins;
constexpr int kHammersFound = 2;
constexpr int kPowerTilesFound = 3;
/// The player's choices with this seed win the levels of this journey.
constexpr std::uint32_t kWinningSeed = 6;
/// The account that the sandbox signs in unless told otherwise.
constexpr int kPlayer = 1000;
/// A sign-in and the uploads, the inventory and the pushes of the currencies after it, at a tick of half a second.
constexpr float kSyncSeconds = 60.0f;
constexpr float kSignedInNoteSeconds = 3.0f;
constexpr float kLevelSwitchSeconds = MapRoad::kLevelSwitchSeconds;
constexpr float kRewardScreenSeconds = 30.0f;

constexpr const char* kClockNote = "clock";

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

/// What travels with the account, as the profile holds it and as it is noted between phases.
struct Progress {
    int diamonds = 0;
    int gold = 0;
    int tokens = 0;
    int hammers = 0;
    int powerTiles = 0;
    int jewels = 0;

    static Progress ofThisDevice()
    {
        return {data().getHardCurrency(),
                data().getSoftCurrency(),
                data().getRareCurrency(),
                data().getBonus(E_BONUS_TYPE::eHammer),
                data().getBonus(E_BONUS_TYPE::eSpawnPower),
                static_cast<int>(data().jewels.size())};
    }

    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out)
{
    *out << "diamonds " << progress.diamonds << ", gold " << progress.gold << ", tokens " << progress.tokens
         << ", hammers " << progress.hammers << ", power tiles " << progress.powerTiles << ", jewels "
         << progress.jewels;
}

/// A phase runs on a device's profile folder, beside the other device's, with the backend's accounts and the notes one
/// folder up.
class CloudJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    void TearDown() override
    {
        EXPECT_THAT(failSafeLines(), IsEmpty());
        EXPECT_THAT(missingAssets(), IsEmpty());
    }

    std::string shared() const
    {
        const std::string handed = ChildGame::handedSaveFolder();
        return handed.empty() ? scratchFolder() : handed + "../";
    }
    std::string deviceFolder(const std::string& device) const { return shared() + device + "/"; }
    std::string notesFile() const { return shared() + "notes.txt"; }
    std::optional<std::int64_t> noted(const std::string& key) const { return ChildGame::noted(notesFile(), key); }

    void startBackend()
    {
        backend =
            std::make_unique<ScriptedBackend>(shared() + "accounts.json", server::LocalBackend::kUsualFriendCount);
    }

    /// The clock goes on from where the phase before left it.
    void continueTheClock() const
    {
        if (const auto clock = noted(kClockNote))
            setClock(static_cast<std::time_t>(*clock));
    }

    bool runPhase(const std::string& phase, const std::string& device) const
    {
        std::filesystem::create_directories(deviceFolder(device));
        return ChildGame::run("CloudJourneyPhase." + phase, deviceFolder(device), notesFile());
    }

    /// Through the settings' sign-in button, on the map.
    static void signInFromTheSettings()
    {
        setSandboxPlayer(kPlayer);
        setSandboxOutcome("login", SandboxOutcome::eSucceed);
        ASSERT_NE(map(), nullptr);
        tap(map()->getButtonSettings());
        auto* settings = waitForDialog<Dialog_Settings>(Dialog::eSettings, kLevelSwitchSeconds);
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->getLoginButton(), nullptr);
        tap(settings->getLoginButton());
        awaitSandbox();
        ASSERT_TRUE(advanceUntil([] { return NetworkHandler::getInstance()->isLoggedIn(); }, kSyncSeconds));
        // The note of the sign-in goes by itself.
        advance(kSignedInNoteSeconds);
        ASSERT_TRUE(awaitTheMapAtRest());
    }

    /// Waits until what this device holds is what the backend holds: every upload answered and every currency pushed.
    void awaitSync() const
    {
        const auto synced = [this] {
            const NetworkHandler& network = *NetworkHandler::getInstance();
            if (!network.isLoggedIn() || !network.hasAccountInfo() ||
                network.getNetworkStatus() != E_NETWORK_STATUS::eGreen)
                return false;
            const server::Account account = backend->getAccount(std::to_string(kPlayer));
            const Progress here = Progress::ofThisDevice();
            return account.balances.at("DM").asInt() == here.diamonds &&
                   account.balances.at("GD").asInt() == here.gold && account.balances.at("TK").asInt() == here.tokens &&
                   account.balances.at("BH").asInt() == here.hammers &&
                   account.balances.at("BP").asInt() == here.powerTiles;
        };
        ASSERT_TRUE(advanceUntil(synced, kSyncSeconds));
    }

    /// Waits until the map has come and its buttons take touches, the walk to the next level and what opens after it
    /// over, and closes whatever opened.
    static bool awaitTheMapAtRest()
    {
        return advanceUntil(
            [] {
                if (!map())
                    return false;
                if (topDialog()) {
                    if (topDialog()->getIsActive())
                        pressBack();
                    return false;
                }
                // A crate's reward, once presented, goes at a tap anywhere.
                if (const DuvJewelAnimation* reward = map()->getRewardAnimation(); reward && reward->isRevealed()) {
                    tap(winSize().center());
                    return false;
                }
                return map()->getTopMenu()->isEnabled();
            },
            kLevelSwitchSeconds);
    }

    /// Wins the level on screen and taps through to the map at rest.
    static void winTheLevelOnScreen()
    {
        ASSERT_NO_FATAL_FAILURE(MapRoad::winLevel(kWinningSeed));
        ASSERT_NE(MapRoad::leaveWonLevel(), nullptr);
        ASSERT_TRUE(awaitTheMapAtRest());
    }

    /// Taps the level's button and Play on its start screen, and wins it.
    static void winOnTheMap(int level)
    {
        SCOPED_TRACE(level);
        ASSERT_TRUE(MapRoad::playFromTheMap(level));
        ASSERT_NO_FATAL_FAILURE(winTheLevelOnScreen());
    }

    /// Taps the diamond counter, the shop's first pack and the reward screen away; gives the diamonds of the pack.
    static int buyTheFirstDiamondPack()
    {
        CurrencyButton* counter = nullptr;
        for (Node* child : map()->getTopMenu()->getChildren()) {
            if (auto* button = dynamic_cast<CurrencyButton*>(child);
                button && button->getCurrency() == E_CURRENCY_TYPE::eHard)
                counter = button;
        }
        if (!counter) {
            ADD_FAILURE() << "no diamond counter";
            return 0;
        }
        tap(counter);
        auto* shop = waitForDialog<Dialog_Shop>(Dialog::eShop, kLevelSwitchSeconds);
        if (!shop) {
            ADD_FAILURE() << "no shop";
            return 0;
        }
        const auto& buttons = shop->getButtons();
        const auto pack = std::ranges::find(buttons, E_SHOP_ITEM_TYPE::eDiamondPack,
                                            [](const RefPtr<UB_Shop>& button) { return button->buttonType; });
        if (pack == buttons.end()) {
            ADD_FAILURE() << "no diamond pack in the shop";
            return 0;
        }
        const int diamonds = (*pack)->shopItem.count;
        setSandboxOutcome("purchase", SandboxOutcome::eSucceed);
        tap(pack->get());
        awaitSandbox();
        EXPECT_NE(waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen, kRewardScreenSeconds), nullptr);
        EXPECT_TRUE(awaitTheMapAtRest());
        return diamonds;
    }

    // Notes between the phases.
    static void noteProgress(const std::string& prefix)
    {
        const Progress progress = Progress::ofThisDevice();
        ChildGame::note(prefix + "diamonds", progress.diamonds);
        ChildGame::note(prefix + "gold", progress.gold);
        ChildGame::note(prefix + "tokens", progress.tokens);
        ChildGame::note(prefix + "hammers", progress.hammers);
        ChildGame::note(prefix + "powerTiles", progress.powerTiles);
        ChildGame::note(prefix + "jewels", progress.jewels);
    }
    Progress notedProgress(const std::string& prefix) const
    {
        const auto value = [&](const char* key) { return static_cast<int>(noted(prefix + key).value_or(-1)); };
        return {value("diamonds"), value("gold"),       value("tokens"),
                value("hammers"),  value("powerTiles"), value("jewels")};
    }
    static void noteLevel(int level)
    {
        const S_USER_LEVEL_STATE result = data().getStateForLevel(World::eMap, level);
        ChildGame::note("state" + std::to_string(level), static_cast<int>(result.state));
        ChildGame::note("score" + std::to_string(level), result.score);
    }
    /// The stars and the score that a phase noted for the level.
    void expectLevelAsNoted(int level) const
    {
        SCOPED_TRACE(level);
        const S_USER_LEVEL_STATE result = data().getStateForLevel(World::eMap, level);
        EXPECT_EQ(static_cast<int>(result.state), noted("state" + std::to_string(level)).value_or(-1));
        EXPECT_EQ(result.score, noted("score" + std::to_string(level)).value_or(-1));
    }
    void expectLevelsAsNoted(int lastLevel) const
    {
        for (int level = 0; level < kPlayedLevels; ++level)
            EXPECT_GE(data().getStateForLevel(World::eMap, level).state, E_MAP_ITEM_STATE::eOneStar) << level;
        for (int level = kPlayedLevels; level <= lastLevel; ++level)
            expectLevelAsNoted(level);
        EXPECT_EQ(data().getStateForLevel(World::eMap, lastLevel + 1).state, E_MAP_ITEM_STATE::eOpen);
    }

    std::unique_ptr<ScriptedBackend> backend;
};

class CloudJourneyPhase : public CloudJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of the journey on two devices, which starts it";
        CloudJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
        continueTheClock();
    }

    void TearDown() override
    {
        if (ChildGame::handedSaveFolder().empty())
            return;
        CloudJourneyTest::TearDown();
        ChildGame::note(kClockNote, Clock::now());
    }
};

TEST_F(CloudJourneyPhase, TheFirstDeviceSignsInWinsAndBuysDiamonds)
{
    setSandboxOutcome("prices", SandboxOutcome::eSucceed);
    // The map's tutorials of the first levels are behind him, and so are those that would take his next levels over.
    ASSERT_NE(startOnMap({.passed = {{World::eMap, kPlayedLevels}},
                          .magicBox = E_TUTORIAL_MAGICBOX_STATE::eDone,
                          .passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone,
                          .hammer = E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone,
                          .spawnPower = E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone,
                          .offers = true}),
              nullptr);
    awaitSandbox();
    startBackend();
    ASSERT_TRUE(awaitTheMapAtRest());
    // A jewel and boosters found before, which the first upload takes along; the progress is saved as the game would
    // have saved it.
    Logic_Rerirav::gainJewel(Data_GameConfig::getInstance()->getCFGJJewelSystem().jewels.front().id);
    data().addBonus(E_BONUS_TYPE::eHammer, kHammersFound);
    data().addBonus(E_BONUS_TYPE::eSpawnPower, kPowerTilesFound);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);

    ASSERT_NO_FATAL_FAILURE(signInFromTheSettings());
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    for (int level = kPlayedLevels; level < kSecondDeviceLevel; ++level)
        ASSERT_NO_FATAL_FAILURE(winOnTheMap(level));
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    const int diamonds = data().getHardCurrency();
    backend->takeRequests();
    const int pack = buyTheFirstDiamondPack();
    ASSERT_GT(pack, 0);
    EXPECT_EQ(data().getHardCurrency(), diamonds + pack);
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    // The pack's diamonds went to the account once.
    std::vector<ScriptedBackend::Request> pushes = backend->takeRequests();
    std::erase_if(pushes, [](const ScriptedBackend::Request& request) {
        return request.name != "AddUserVirtualCurrency" && request.name != "SubtractUserVirtualCurrency";
    });
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes.front().name, "AddUserVirtualCurrency");
    EXPECT_EQ(valueAt(pushes.front().fields, "VirtualCurrency").asString(), "DM");
    EXPECT_EQ(valueAt(pushes.front().fields, "Amount").asInt(), pack);

    noteProgress("one.");
    for (int level = kPlayedLevels; level < kSecondDeviceLevel; ++level)
        noteLevel(level);
}

TEST_F(CloudJourneyPhase, TheSecondDeviceSignsInFindsItAllOnceAndPlaysOn)
{
    // A new player is sent into the first level at once.
    startGame();
    startBackend();
    ASSERT_TRUE(advanceUntil([] { return dynamic_cast<Scene_Game*>(screen()) != nullptr; }, kLevelSwitchSeconds));
    ASSERT_NO_FATAL_FAILURE(winTheLevelOnScreen());
    const Progress own = Progress::ofThisDevice();
    const Progress first = notedProgress("one.");
    ASSERT_GT(first.diamonds, own.diamonds);

    backend->takeCalls();
    ASSERT_NO_FATAL_FAILURE(signInFromTheSettings());
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    // The account's balances were larger everywhere, so they were taken over and nothing of this device was pushed.
    const std::vector<std::string> calls = backend->takeCalls();
    EXPECT_THAT(calls, IsSupersetOf({"LoginWithFacebook", "GetAccountInfo", "updateDiff", "GetUserInventory"}));
    EXPECT_THAT(calls, Not(Contains(AnyOf("AddUserVirtualCurrency", "SubtractUserVirtualCurrency"))));
    EXPECT_EQ(Progress::ofThisDevice(), first);
    expectLevelsAsNoted(kSecondDeviceLevel - 1);

    // The map shows the levels that came, once it is entered again.
    ASSERT_NE(enterMap(World::eMap), nullptr);
    ASSERT_TRUE(awaitTheMapAtRest());
    ASSERT_NO_FATAL_FAILURE(winOnTheMap(kSecondDeviceLevel));
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    noteProgress("two.");
    noteLevel(kSecondDeviceLevel);
}

TEST_F(CloudJourneyTest, ProgressMadeOnEitherDeviceReachesTheOther)
{
    ASSERT_TRUE(runPhase("TheFirstDeviceSignsInWinsAndBuysDiamonds", "one"));
    ASSERT_TRUE(runPhase("TheSecondDeviceSignsInFindsItAllOnceAndPlaysOn", "two"));

    // The first device started again; the stored sign-in comes back by itself.
    FileUtils::getInstance()->setWritablePath(deviceFolder("one"));
    continueTheClock();
    startGame();
    startBackend();
    ASSERT_NE(map(), nullptr);
    ASSERT_TRUE(advanceUntil(
        [] { return data().getStateForLevel(World::eMap, kSecondDeviceLevel).state >= E_MAP_ITEM_STATE::eOneStar; },
        kSyncSeconds));
    ASSERT_NO_FATAL_FAILURE(awaitSync());
    expectLevelsAsNoted(kSecondDeviceLevel);
    EXPECT_EQ(Progress::ofThisDevice(), notedProgress("two."));
}

} // namespace
} // namespace game
