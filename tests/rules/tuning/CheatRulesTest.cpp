/*
 * Checks that a JSON file named on the command line gives the player gold and jewels, at once and
 * again after a reset, and that an unusable file has no effect.
 */
#include "core/CommandLineHelper.h"
#include "rules/RunningRulesTest.h"
#include "rules/tuning/Logic_Cheats.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using CheatRulesTest = RunningRulesTest;

TEST_F(CheatRulesTest, TheCommandLinesFileIsAppliedAtOnceAndAfterEveryReset)
{
    // Both softMoney entries count, the second cut down to a whole number: 500 + 1 = 501. A bonus
    // of 50 becomes a factor of 1 + 50 / 100 = 1.5 and one of 0 becomes 1.0, while bonusWasp
    // yields no jewel, which leaves two.
    const std::string path = writeScratchFile(
        "cheats.json",
        R"({"softMoney": 500, "softMoney": 1.9, "bonusRed": 50, "bonusSpider": 0, "bonusWasp": 9, "refillLives": 1})");
    CommandLineHelper::getInstance()->setCommandLineParams("/c" + path);
    const std::function<void()> occasions[] = {
        [] { CommandLineHelper::getInstance()->loadAndApplyCheats(); },
        [] { cmain().resetEverything(); },
        [] { cmain().resetForFacebookLogout(); },
    };
    for (const auto& occasion : occasions) {
        occasion();
        // The gifts do not add up over the occasions, since a reset takes the earlier ones away
        // first.
        EXPECT_EQ(userData().getSoftCurrency(), gameConfig().getCFGExchangeAndCurrency().InitialSoftCurrency + 501);
        ASSERT_EQ(userData().jewels.size(), 2u);
        EXPECT_EQ(Logic_Rerirav::getJewelByID(kOrangeJewel)->getExtraDamage(), 1.5f);
        EXPECT_EQ(Logic_Rerirav::getJewelByID(kSpiderJewel)->getExtraDamage(), 1.0f);
    }
}

TEST_F(CheatRulesTest, AnUnusableFileChangesNothing)
{
    const int gold = userData().getSoftCurrency();
    rules().cheats->applyCheats(scratchFolder() + "missing.json");
    // In turn a text cut short, a list in place of an object, and values of the wrong type.
    for (const char* text : {R"({"softMoney": 5,)", R"([{"softMoney": 5}])", R"({"softMoney": "5", "bonusRed": []})"})
        rules().cheats->applyCheats(writeScratchFile("cheats.json", text));
    EXPECT_EQ(userData().getSoftCurrency(), gold);
    EXPECT_THAT(userData().jewels, IsEmpty());
}

} // namespace
} // namespace game
