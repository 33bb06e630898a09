/*
 * Steps the tutorials of the magic box, the passive jewel and the boosters through their states
 * and checks what they report on the way. The state sits in the tutorial logic, which the tests
 * reach through the rules. A restart of the rules often stands between a change and its check, so
 * the value read is one that outlived the restart. A tutorial moves on by its next step, or by a
 * state set outright to skip earlier steps.
 */
#include "rules/RunningRulesTest.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using Box = E_TUTORIAL_MAGICBOX_STATE;
using Passive = E_TUTORIAL_JEWEL_PASSIVE_STATE;
using Booster = E_TUTORIAL_JEWEL_ACTIVE_STATE;
using Kind = E_CRATE_REWARD_TYPE;

class TutorialRulesTest : public RunningRulesTest {
protected:
    static Logic_Tutorials& tutorials() { return *rules().tutorials; }
};

TEST_F(TutorialRulesTest, TheMagicBoxTutorialStartsAtItsLevelAndStopsWhenDone)
{
    S_CFG_TUTORIAL_MAGICBOX& config = tune(gameConfig().getTutorialMagicbox());
    config.magicBoxScreenTextSecond = "[num] of [num]";
    // This step comes before the introduction level is reached, so the win screen must still
    // report no tutorial.
    tutorials().MagicBox_setNextTutorialState();
    EXPECT_FALSE(tutorials().MagicBox_getIsTutorialActiveWinScreen(true));
    reachLevel(config.introduceLevel);
    tutorials().fixBackwardCompatibility();
    EXPECT_TRUE(tutorials().MagicBox_getIsTutorialActiveWinScreen(true));
    EXPECT_FALSE(tutorials().MagicBox_getIsTutorialActiveWinScreen(false));

    tutorials().MagicBox_setTutorialState(Box::eSecondSpin);
    // Brings the balance to exactly 7 from any start: with 3 it adds 4. Both [num] marks must then
    // be filled.
    userData().addRareCurrency(7 - userData().getRareCurrency());
    EXPECT_EQ(tutorials().MagicBox_getTutorialMagicBoxScreenText(), "7 of 7");

    tutorials().MagicBox_setNextTutorialState();
    tutorials().MagicBox_setNextTutorialState();
    restartRules();
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), Box::eDone);
}

TEST_F(TutorialRulesTest, APlayerPastTheMagicBoxLevelGetsItsJewelInsteadOfTheTutorial)
{
    reachLevel(gameConfig().getTutorialMagicbox().introduceLevel + 1);
    tutorials().fixBackwardCompatibility();
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), Box::eDone);
    EXPECT_NE(Logic_Rerirav::getJewelByID(gameConfig().getTutorialMagicbox().secondDropValue), nullptr);
}

TEST_F(TutorialRulesTest, ThePassiveJewelTutorialAdvancesFromItsStartToItsEnd)
{
    // The second eDone asks for a step past the end, which must leave the tutorial done and not
    // wrap round to its start.
    for (const Passive expected : {Passive::eMap, Passive::eIntroduction, Passive::eUpgrade, Passive::eHasten,
                                   Passive::eEnding, Passive::eDone, Passive::eDone}) {
        tutorials().JewelPaasive_setNextTutorialState();
        restartRules();
        EXPECT_EQ(tutorials().JewelPaasive_getTutorialState(), expected);
        EXPECT_EQ(tutorials().JewelPaasive_isActive(), expected != Passive::eDone);
    }
}

TEST_F(TutorialRulesTest, EachBoosterTutorialRunsOnItsOwnAndIsResumedAfterARestart)
{
    tutorials().JewelActive_activate(Kind::eGold);
    EXPECT_EQ(tutorials().JewelActive_getTutorialState(), Booster::eDone);

    for (const auto& [kind, bonus] : {std::pair(Kind::eTutorialSpawnPower, E_BONUS_TYPE::eSpawnPower),
                                      std::pair(Kind::eTutorialHammer, E_BONUS_TYPE::eHammer)}) {
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(kind), Booster::eNotStarted);
        tutorials().JewelActive_activate(kind);
        tutorials().JewelActive_setNextTutorialState();
        // This eDone does not last: after the restart the tutorial is back at eLevelInfo, the step
        // taken just above.
        tutorials().setCurrentActiveTutorialState(Booster::eDone);

        restartRules();
        EXPECT_TRUE(cmain().initFirstScene_tutorialJewelActive());
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(), Booster::eLevelInfo);
        EXPECT_EQ(tutorials().getActiveTutorialRelatedBonus(), bonus);

        // One step from eBonusShop ends the tutorial and clears the current one, so the last check
        // has to ask by kind.
        tutorials().JewelActive_setTutorialState(Booster::eBonusShop);
        tutorials().JewelActive_setNextTutorialState();
        EXPECT_EQ(tutorials().getCurrentTutorial(), nullptr);
        EXPECT_EQ(tutorials().getActiveTutorialRelatedBonus(), E_BONUS_TYPE::eNil);
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(kind), Booster::eDone);
    }
}

} // namespace
} // namespace game
