/*
 * Checks that prices are loaded and that a purchase is credited exactly once, even when the store
 * repeats it or the game restarts. Purchases go either through the sandbox with buyItem() or
 * straight to storeItemsPurchaseCompleted() with a chosen transaction id. A transaction is
 * remembered in two places, the history file and the profile, and the last tests show that the
 * profile alone is enough. For that, one test runs another in a child process and continues from
 * the save folder it leaves.
 */
#include "online/services/StoreHelper.h"

#include "data/config/Data_GameConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "online/services/ServiceTest.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "support/ChildGame.h"

#include <filesystem>

namespace game {
namespace {

using support::SandboxOutcome;

constexpr const char* kPack = "org.dozywren.diamonds_110";
constexpr int kPackDiamonds = 110;

class StoreHelperTest : public ServiceTest {
protected:
    /// Gives the diamonds that it brought.
    static int buy(const std::string& productId)
    {
        // The difference is measured, so a test need not know the balance it starts from.
        const int before = userData().getHardCurrency();
        StoreHelper::buyItem(productId);
        support::awaitSandbox();
        return userData().getHardCurrency() - before;
    }
};

/// The map asks the store for its prices as it is built, which here fails.
class StorePricesTest : public StoreHelperTest {
protected:
    // The outcome must be set before the base SetUp(), because that starts the game and with it
    // the first request. The base then clears the events, so this first failure is not among those
    // counted later.
    void SetUp() override
    {
        support::setSandboxOutcome("prices", SandboxOutcome::eFail);
        StoreHelperTest::SetUp();
    }
};

TEST_F(StorePricesTest, PricesAreAskedForAgainOnlyAfterAFailure)
{
    const auto askForPrices = [](SandboxOutcome outcome) {
        support::setSandboxOutcome("prices", outcome);
        StoreHelper::init();
        support::awaitSandbox();
        return StoreHelper::getStatus();
    };
    EXPECT_EQ(StoreHelper::getStatus(), EStoreHelperStatus::eNoPrices);
    EXPECT_EQ(askForPrices(SandboxOutcome::eSucceed), EStoreHelperStatus::ePricesLoaded);
    EXPECT_EQ(askForPrices(SandboxOutcome::eFail), EStoreHelperStatus::ePricesLoaded);
    // The start-up failure was cleared away, and the last call, scripted to fail, raised no event:
    // with prices loaded, init() does not ask again.
    EXPECT_EQ(events.count<Notification_onStoreItemsUpdateFailed>(), 0);
    EXPECT_EQ(events.count<Notification_onStoreItemsUpdated>(), 1);
    EXPECT_EQ(LogicManager::getInstance()->diamondShop->getLocalisedPriceForCurrencyPack(kPack), "$4.99");
}

TEST_F(StoreHelperTest, APackCreditsEveryTimeAndABasketOnce)
{
    const std::string basket = Data_GameConfig::getInstance()->getHeroBasket().currencyPack;
    EXPECT_EQ(buy(kPack), kPackDiamonds);
    EXPECT_EQ(buy(kPack), kPackDiamonds);
    EXPECT_EQ(buy(basket), StoreHelper::getArrRewardsForKey(basket).front().amount);
    // The basket's second purchase brings nothing, while the pack above is credited both times.
    EXPECT_EQ(buy(basket), 0);
    EXPECT_EQ(buy("unknown"), 0);
    // All five purchases complete, including the repeated basket and the unknown product that
    // credited nothing.
    EXPECT_EQ(events.count<Notification_onStoreItemsPurchaseCompleted>(), 5);

    support::setSandboxOutcome("purchase", SandboxOutcome::eCancel);
    EXPECT_EQ(buy(kPack), 0);
    // A cancelled purchase is reported through the same event as a failed one.
    EXPECT_EQ(events.count<Notification_onStoreItemsPurchaseFailed>(), 1);
}

TEST_F(StoreHelperTest, ATransactionCreditsOnceAlsoAcrossARestart)
{
    // The history maps transaction ids to true. Writing it by hand stands in for an earlier run,
    // and works as long as StoreHelper reads the file after this point.
    engine::PropertyList::write(StoreHelper::getPath(), engine::ValueMap{{"of an earlier run", true}});
    const int before = userData().getHardCurrency();

    EXPECT_FALSE(StoreHelper::storeItemsPurchaseCompleted(kPack, "of an earlier run"));
    EXPECT_TRUE(StoreHelper::storeItemsPurchaseCompleted(kPack, "new"));
    EXPECT_FALSE(StoreHelper::storeItemsPurchaseCompleted(kPack, "new"));
    // Of the three calls one was credited, so the balance rises by 110.
    EXPECT_EQ(userData().getHardCurrency(), before + kPackDiamonds);
    EXPECT_EQ(engine::PropertyList::readMap(StoreHelper::getPath()),
              (engine::ValueMap{{"new", true}, {"of an earlier run", true}}));
}

TEST_F(StoreHelperTest, APurchaseLandsWithItsTransactionInOneWriteOfTheProfile)
{
    const std::string basket = Data_GameConfig::getInstance()->getHeroBasket().currencyPack;
    // With a single reward, one write would prove little; several rewards must still land
    // together.
    ASSERT_GT(StoreHelper::getArrRewardsForKey(basket).size(), 1u);
    std::vector<std::string> profileWrites;
    // The observer is called for other files too, so the path picks out the profile. It refers to
    // local data and is removed at the end.
    engine::FileUtils::getInstance()->setWriteObserver([&](const std::string& path, std::string_view content) {
        if (path == userData().getPath())
            profileWrites.emplace_back(content);
    });

    for (const auto& [product, transaction] :
         {std::pair{basket, "order-basket"}, std::pair{std::string(kPack), "order-pack"}}) {
        SCOPED_TRACE(product);
        profileWrites.clear();
        ASSERT_TRUE(StoreHelper::storeItemsPurchaseCompleted(product, transaction));
        ASSERT_EQ(profileWrites.size(), 1u);
        EXPECT_EQ(profileWrites.front(), engine::FileUtils::getInstance()->getStringFromFile(userData().getPath()));
        // The id is in the same content as the rewards, so the game cannot stop with one saved and
        // the other not.
        EXPECT_NE(profileWrites.front().find(transaction), std::string::npos);
    }
    engine::FileUtils::getInstance()->setWriteObserver({});
}

/// A purchase credited on a disk that takes the profile but not the history of the transactions, in a process of its
/// own; the test that starts it then starts the game again on what was saved.
class StoreHistoryPhase : public StoreHelperTest {
protected:
    // In an ordinary run no folder is handed over, and the skip returns before the game is
    // started. Otherwise the folder is set first, so that the profile is saved where the parent
    // test will look.
    void SetUp() override
    {
        if (support::ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a test of the store, which starts it";
        engine::FileUtils::getInstance()->setWritablePath(support::ChildGame::handedSaveFolder());
        StoreHelperTest::SetUp();
    }
};

// Not built on ServiceTest, whose SetUp() starts the game: here the child process has to save its
// profile before this one loads it.
class StoreRestartTest : public support::GameTest {
protected:
    static Data_UserStateData& userData() { return *Data_UserState::getInstance()->getUserData(); }
};

// Both processes use this id, which makes the second report a repeat of the first.
constexpr const char* kOrder = "order-1";
constexpr const char* kDiamondsNote = "diamonds";

TEST_F(StoreHistoryPhase, CreditsAPurchaseWhoseRecordCannotBeSaved)
{
    // A folder where the history's file goes makes every write of it fail.
    std::filesystem::create_directories(StoreHelper::getPath());
    // The purchase is credited although its history cannot be written.
    EXPECT_TRUE(StoreHelper::storeItemsPurchaseCompleted(kPack, kOrder));
    support::ChildGame::note(kDiamondsNote, userData().getHardCurrency());
}

TEST_F(StoreRestartTest, APurchaseIsCreditedOnceAlsoWhenItsRecordCouldNotBeSaved)
{
    const std::string notes = scratchFolder() + "notes.txt";
    // The name is plain text that must match the suite and test above; renaming either means
    // changing it here.
    ASSERT_TRUE(
        support::ChildGame::run("StoreHistoryPhase.CreditsAPurchaseWhoseRecordCannotBeSaved", saveFolder(), notes));
    const auto diamonds = support::ChildGame::noted(notes, kDiamondsNote);
    ASSERT_TRUE(diamonds);
    // Clears away the blocking folder. The history is now empty, so the profile is the one place
    // left that can know of the order.
    std::filesystem::remove(StoreHelper::getPath());

    // The store reports the same transaction again at the next start.
    startGame();
    support::awaitSandbox();
    ASSERT_EQ(userData().getHardCurrency(), *diamonds);
    EXPECT_FALSE(StoreHelper::storeItemsPurchaseCompleted(kPack, kOrder));
    EXPECT_EQ(userData().getHardCurrency(), *diamonds);
}

} // namespace
} // namespace game
