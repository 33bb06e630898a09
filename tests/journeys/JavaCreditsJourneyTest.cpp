// A signed-in player whose store reports purchases as the game starts and after it has stopped, while another device
// adds diamonds to the same account between the runs. Every run is a process of its own; the profile and the backend
// end with every purchase once.

#include "core/constants/JavaClasses.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "map/MapTest.h"
#include "server/Accounts.h"
#include "support/ChildGame.h"
#include "support/CloudBalances.h"
#include "support/ScriptedBackend.h"
#include "support/SignedInPlayer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;

constexpr const char* kPack = "org.dozywren.diamonds_110";
constexpr int kPackDiamonds = 110;
/// The moments of a run at which the store reports the pack: before the start, in the first two frames and after the
/// stop.
constexpr int kPurchasesInARun = 4;
constexpr int kDiamondsElsewhere = 5;
/// A sign-in and the uploads, the inventory and the pushes after it.
constexpr float kSyncSeconds = 90.0f;

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

void reportPurchase()
{
    jni::callStatic(kJavaClassPayments, "onPurchaseSuccess", "(Ljava/lang/String;)V", std::string(kPack));
}

/// A run goes on the player's profile folder, with the backend's accounts and the notes beside it.
class JavaCreditsJourneyTest : public MapTest {
protected:
    std::string shared() const
    {
        const std::string handed = ChildGame::handedSaveFolder();
        return handed.empty() ? scratchFolder() : handed + "../";
    }
    std::string profileFolder() const { return shared() + "profile/"; }
    std::string notesFile() const { return shared() + "notes.txt"; }
    std::string accountsFile() const { return shared() + "accounts.json"; }
    int noted(const std::string& key) const
    {
        return static_cast<int>(ChildGame::noted(notesFile(), key).value_or(-1));
    }

    void startBackend() { backend = std::make_unique<ScriptedBackend>(accountsFile(), /*friendCount=*/0); }
    bool isInSync() const { return isInStepWithTheBackend(*backend, std::to_string(SignedInPlayer::kId), data()); }

    bool runPhase(const std::string& phase) const
    {
        std::filesystem::create_directories(profileFolder());
        return ChildGame::run("JavaCreditsJourneyPhase." + phase, profileFolder(), notesFile());
    }

    void noteBalances(const std::string& run) const
    {
        ChildGame::note(run + "Diamonds", data().getHardCurrency());
        ChildGame::note(run + "BackendDiamonds",
                        backend->getAccount(std::to_string(SignedInPlayer::kId)).balances.at("DM").asInt());
    }

    /// A purchase on another device while no run is going.
    void gainElsewhere() const
    {
        server::Accounts accounts = server::loadAccounts(accountsFile());
        ValueMap& balances = server::findAccount(accounts, std::to_string(SignedInPlayer::kId))->balances;
        balances["DM"] = balances["DM"].asInt() + kDiamondsElsewhere;
        server::saveAccounts(accountsFile(), accounts);
    }

    std::unique_ptr<ScriptedBackend> backend;
};

class JavaCreditsJourneyPhase : public JavaCreditsJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a run of a journey of purchases at the start and after the stop, which starts it";
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
        if (const auto clock = ChildGame::noted(notesFile(), "clock"))
            setClock(static_cast<std::time_t>(*clock));
    }

    void TearDown() override
    {
        if (!ChildGame::handedSaveFolder().empty())
            ChildGame::note("clock", Clock::now());
    }
};

TEST_F(JavaCreditsJourneyPhase, SignsIn)
{
    ASSERT_NE(startOnMap(SignedInPlayer::progress()), nullptr);
    startBackend();
    SignedInPlayer::giveBalances();
    SignedInPlayer::signIn();
    ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
}

TEST_F(JavaCreditsJourneyPhase, BuysAtEveryMomentOfARun)
{
    reportPurchase();
    app().launch();
    reportPurchase();
    step();
    reportPurchase();
    step();
    finishStartUp();
    startBackend();
    ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
    noteBalances("buying");
    app().terminate();
    reportPurchase();
}

TEST_F(JavaCreditsJourneyPhase, StartsAgain)
{
    startGame();
    startBackend();
    ASSERT_TRUE(advanceUntil([&] { return isInSync(); }, kSyncSeconds));
    noteBalances("again");
}

TEST_F(JavaCreditsJourneyTest, PurchasesAtTheStartAndAfterTheStopReachTheBackendOnce)
{
    ASSERT_TRUE(runPhase("SignsIn"));
    gainElsewhere();
    ASSERT_TRUE(runPhase("BuysAtEveryMomentOfARun"));
    gainElsewhere();
    ASSERT_TRUE(runPhase("StartsAgain"));

    const int whileBuying = SignedInPlayer::kDiamonds + kDiamondsElsewhere + (kPurchasesInARun - 1) * kPackDiamonds;
    EXPECT_EQ(noted("buyingDiamonds"), whileBuying);
    EXPECT_EQ(noted("buyingBackendDiamonds"), whileBuying);
    const int inTheEnd = whileBuying + kDiamondsElsewhere + kPackDiamonds;
    EXPECT_EQ(noted("againDiamonds"), inTheEnd);
    EXPECT_EQ(noted("againBackendDiamonds"), inTheEnd);
}

} // namespace
} // namespace game
