#include "online/services/StoreHelper.h"

#include "data/config/Data_GameConfig.h"
#include "engine/io/PropertyList.h"
#include "online/services/ServiceTest.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"

namespace game {
namespace {

using support::SandboxOutcome;

class StoreHelperTest : public ServiceTest {
protected:
    static constexpr const char* kPack = "org.dozywren.diamonds_110";
    static constexpr int kPackDiamonds = 110;

    /// Gives the diamonds that it brought.
    static int buy(const std::string& productId)
    {
        const int before = userData().getHardCurrency();
        StoreHelper::buyItem(productId);
        support::awaitSandbox();
        return userData().getHardCurrency() - before;
    }
};

/// The map asks the store for its prices as it is built, which here fails.
class StorePricesTest : public StoreHelperTest {
protected:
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
    EXPECT_EQ(buy(basket), 0);
    EXPECT_EQ(buy("unknown"), 0);
    EXPECT_EQ(events.count<Notification_onStoreItemsPurchaseCompleted>(), 5);

    support::setSandboxOutcome("purchase", SandboxOutcome::eCancel);
    EXPECT_EQ(buy(kPack), 0);
    EXPECT_EQ(events.count<Notification_onStoreItemsPurchaseFailed>(), 1);
}

TEST_F(StoreHelperTest, ATransactionCreditsOnceAlsoAcrossARestart)
{
    engine::PropertyList::write(StoreHelper::getPath(), engine::ValueMap{{"of an earlier run", true}});
    const int before = userData().getHardCurrency();

    EXPECT_FALSE(StoreHelper::storeItemsPurchaseCompleted(kPack, "of an earlier run"));
    EXPECT_TRUE(StoreHelper::storeItemsPurchaseCompleted(kPack, "new"));
    EXPECT_FALSE(StoreHelper::storeItemsPurchaseCompleted(kPack, "new"));
    EXPECT_EQ(userData().getHardCurrency(), before + kPackDiamonds);
    EXPECT_EQ(engine::PropertyList::readMap(StoreHelper::getPath()),
              (engine::ValueMap{{"new", true}, {"of an earlier run", true}}));
}

} // namespace
} // namespace game
