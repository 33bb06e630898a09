/*
 * Shows the reward effect on its own, without the companion, and checks which picture, amount and
 * hand it brings. An effect is added to the running scene, given one reward and stepped by a
 * frame; later rewards are ignored. In the passive jewel tutorial a hand follows after five
 * seconds, and tryHideHandWithCallback then holds its callback back until that hand has faded.
 */
#include "map/rewards/MagicBoxEffect.h"

#include "animations/effects/EffectSkeletons.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Scene.h"
#include "gui/widgets/ReriravJewel.h"
#include "rules/RunningRulesTest.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {
namespace {

using namespace engine;
using namespace support;
using Reward = E_MAGIC_BOX_REWARD;

constexpr float kHandDelaySeconds = 5.0f;
constexpr float kFadeSeconds = 0.5f;
// The margin around timed events: the hand must be absent at 5 - 0.1 = 4.9 seconds and fully there
// at 5 + 0.5 + 0.1 = 5.6.
constexpr float kMoment = 0.1f;
/// Where the hand points, in shares of the effect's size.
constexpr Vec2 kHandTarget{0.9f, 0.35f};

class MagicBoxEffectTest : public RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        runScene(Scene::create());
    }

    void TearDown() override { EXPECT_EQ(missingAssets(), std::vector<std::string>()); }

    // The effect joins the scene and is placed before it gets its reward, and the one step lets
    // its animations start.
    static MagicBoxEffect* showEffect(const S_MAGIC_BOX_REWARD& reward)
    {
        MagicBoxEffect* effect = show(MagicBoxEffect::create());
        effect->setPosition(winSize().center());
        effect->showForDuvAnimation(reward);
        step();
        return effect;
    }

    static std::string playing(const Spine_Animation* node)
    {
        return node->getCurrent() ? node->getCurrent()->animation->name : "";
    }

    static const S_CFG_JEWEL& configured(int id) { return Data_GameConfig::getInstance()->getJewelCFGByID(id); }

    // Has to run before the effect is shown, since the tests without this state get no hand.
    static void startPassiveTutorial()
    {
        rules().tutorials->JewelPaasive_setTutorialState(E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap);
    }
};

TEST_F(MagicBoxEffectTest, EachRewardShowsItsPictureAndOnlyCountedRewardsTheirAmount)
{
    const struct {
        Reward type;
        const char* animation;
        const char* amount; ///< Null where no amount shows.
    } cases[] = {
        {Reward::eNil, "", nullptr},
        {Reward::eLives, "recharge effect", "2"},
        {Reward::eGold, "gold effect", "500"},
        {Reward::eDiamonds, "diamond effect", "15"},
        {Reward::eTokens, "token effect", "3"},
        {Reward::eHammer, "hammer effect", nullptr},
        {Reward::eSpawnPower, "power tile effect rotate", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The amount is parsed from the expected text, so "15" goes in as 15 and must come back as
        // the same text. Rewards without a visible amount get 1.
        const int amount = c.amount ? std::stoi(c.amount) : 1;
        MagicBoxEffect* effect = showEffect({.type = c.type, .amount = amount});
        EXPECT_TRUE(effect->isVisible());
        EXPECT_TRUE(effect->getDisplayed());
        EXPECT_EQ(playing(effect->getRewardSkeleton()), c.animation);
        // Holds for eNil too: the node stays visible but plays nothing.
        EXPECT_TRUE(effect->getRewardSkeleton()->isVisible());
        EXPECT_FALSE(effect->getJewel()->isVisible());
        EXPECT_EQ(playing(effect->getGlow()), "jewel effect");
        EXPECT_EQ(effect->getAmountLabel()->isVisible(), c.amount != nullptr);
        if (c.amount) {
            EXPECT_EQ(effect->getAmountLabel()->getString(), c.amount);
        }
        EXPECT_FALSE(effect->getHand()->isVisible());
        // Takes the effect away so that the next case stands alone in the scene.
        effect->removeFromParent();
    }
}

TEST_F(MagicBoxEffectTest, AJewelShowsItsCurrentLevelWhenOwnedItsFirstOtherwiseAndNothingWhenUnknown)
{
    const std::vector<S_JEWEL_LEVEL>& levels = configured(kBlueJewel).levels;
    // The second entry is read below, so a jewel with a single level has to stop the test here.
    ASSERT_GE(levels.size(), 2u);

    MagicBoxEffect* notOwned = showEffect({.type = Reward::eJewel, .itemId = kBlueJewel});
    EXPECT_TRUE(notOwned->getJewel()->isVisible());
    EXPECT_FALSE(notOwned->getRewardSkeleton()->isVisible());
    EXPECT_FALSE(notOwned->getAmountLabel()->isVisible());
    EXPECT_EQ(notOwned->getJewel()->getGraphics().iconFull, levels.front().graphics.iconFull);

    // Levels count from one and the list from zero, so level 2 is levels[1].
    gainJewel(kBlueJewel)->setJewelLevel(2);
    MagicBoxEffect* owned = showEffect({.type = Reward::eJewel, .itemId = kBlueJewel});
    EXPECT_EQ(owned->getJewel()->getGraphics().iconFull, levels[1].graphics.iconFull);
    // If both levels shared a picture, the check above could not tell them apart.
    EXPECT_NE(levels[1].graphics.iconFull, levels.front().graphics.iconFull);

    MagicBoxEffect* unknown = showEffect({.type = Reward::eJewel, .itemId = kUnknownJewel});
    EXPECT_FALSE(unknown->getJewel()->isVisible());
    // An unknown id still counts as displayed; there is just no jewel to see.
    EXPECT_TRUE(unknown->getDisplayed());
}

TEST_F(MagicBoxEffectTest, PopsInOnceAndIgnoresALaterReward)
{
    MagicBoxEffect* effect = showEffect({.type = Reward::eGold, .amount = 500});
    // After one frame the container is still growing. Half a second later it has full size.
    EXPECT_LT(effect->getContainer()->getScale(), 1.0f);
    advance(kFadeSeconds);
    EXPECT_FLOAT_EQ(effect->getContainer()->getScale(), 1.0f);

    effect->showForDuvAnimation({.type = Reward::eHammer});
    step();
    EXPECT_EQ(playing(effect->getRewardSkeleton()), "gold effect");
    EXPECT_EQ(effect->getAmountLabel()->getString(), "500");
    // A pop-in started again by the second reward would have made the container smaller than 1
    // here.
    EXPECT_FLOAT_EQ(effect->getContainer()->getScale(), 1.0f);
    saveScreenshot("magic_box_effect_gold");
}

// Hides the hand in three situations that share one counter: without the tutorial, just before the
// hand appears, and with the hand fully shown. Only the last one delays the callback.
TEST_F(MagicBoxEffectTest, TheTutorialHandComesAfterFiveSecondsAndFadesBeforeTheCallbackRuns)
{
    int runs = 0;
    const auto callback = [&] { return CallFunc::create([&] { ++runs; }); };

    MagicBoxEffect* withoutTutorial = showEffect({.type = Reward::eGold, .amount = 1});
    withoutTutorial->tryHideHandWithCallback(callback());
    EXPECT_EQ(runs, 1);

    startPassiveTutorial();
    MagicBoxEffect* early = showEffect({.type = Reward::eJewel, .itemId = kPinkJewel});
    advance(kHandDelaySeconds - kMoment);
    // At 4.9 seconds the hand is still fully transparent, so there is nothing to fade and the
    // callback runs straight away.
    EXPECT_EQ(early->getHand()->getOpacity(), kTransparent);
    early->tryHideHandWithCallback(callback());
    EXPECT_EQ(runs, 2);

    MagicBoxEffect* late = showEffect({.type = Reward::eJewel, .itemId = kPinkJewel});
    advance(kHandDelaySeconds + kFadeSeconds + kMoment);
    Spine_Tutorial_Active_Jewel* hand = late->getHand();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getOpacity(), kOpaque);
    // The hand's position is in its parent's space and the target in the effect's, so both are
    // converted before they are compared. For a window of 1000 x 2000 the target is (900, 700)
    // from the effect's origin.
    const Vec2 pointedAt = hand->getParent()->convertToWorldSpace(hand->getPosition());
    const Vec2 expected =
        late->convertToWorldSpace({kHandTarget.x * winSize().width, kHandTarget.y * winSize().height});
    EXPECT_NEAR(pointedAt.x, expected.x, 1.0f);
    EXPECT_NEAR(pointedAt.y, expected.y, 1.0f);
    saveScreenshot("magic_box_effect_hand");

    late->tryHideHandWithCallback(callback());
    EXPECT_EQ(runs, 2);
    // At 0.4 seconds into the fade the count is still 2. At 0.6 the hand is gone and the callback
    // has run.
    advance(kFadeSeconds - kMoment);
    EXPECT_EQ(runs, 2);
    advance(2 * kMoment);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(hand->getOpacity(), kTransparent);
}

} // namespace
} // namespace game
