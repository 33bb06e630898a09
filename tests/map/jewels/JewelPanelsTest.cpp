/*
 * Checks the detail, maxed and progress panels of a jewel on a plain stage, with a probe standing
 * in for the jewel screen. The probe is scene and controller at once: panels get it when created,
 * report button presses and forge events to it, and ask it which animation the companion plays
 * next. Tests queue the answers beforehand and read the recorded calls afterwards. A panel is
 * usually created, prepared with onBeforeShow, filled with updateWithJewel and ended by
 * onAfterHide or by removal. The companion comes from a cache shared by all panels, so whatever
 * one leaves on it would reach its next owner.
 */
#include "animations/assets/CacheHelper.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/constants/GameConstants.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/buttons/UB_Value.h"
#include "gui/progress/Powerbar.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/widgets/ReriravJewel.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_JewelDetailFull.h"
#include "map/jewels/S_PU_JewelProgress.h"
#include "map/jewels/S_PU_ReriravJewel.h"
#include "rules/RunningRulesTest.h"
#include "skeleton/Track.h"
#include "support/LooksTest.h"
#include "support/RecordedAudio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using Anim = E_SPINE_ANIM_WREN_RACCOON;

// The jewel screen gives its panels this share of itself and stands them in its bottom right corner.
constexpr Vec2 kPanelShare{0.64f, 0.6f};
// Looked for inside the recorded file name, so folder and ending do not matter.
constexpr char kFurnaceLoop[] = "Duv_Forge_Furnace_Loop";
// A jewel in the companion's hand is expected at the position of this bone.
constexpr char kHandBone[] = "sperk studeny";
/// Longer than any of the companion's animations at the forge.
constexpr float kLongestForgeSeconds = 3.0f;
/// On screens taller than this share of their width the screen draws the detail panel's pictures smaller.
constexpr float kTallScreenRatio = 2.16f;
constexpr float kTallScale = 0.7f;

/// The jewel screen as the panels see it: it records what reaches its controller and answers the companion's
/// questions from a list.
class ProbeScreen : public IReriravScene, public IReriravDelegate {
public:
    // Returns null when hasController is off, which plays the moment when the screen has no
    // controller.
    IReriravDelegate* getCurrentController() override { return hasController ? this : nullptr; }

    void init() override {}
    void onNecklaceSelected(Data_UserStateJewel* /*jewel*/) override {}
    void onNecklaceCellPressed() override {}
    void onButtonPressedUpgrade() override { calls.emplace_back("upgrade"); }
    void onButtonPressedFinishNow() override { calls.emplace_back("finish"); }
    void onReriravAnimationFinished() override { calls.emplace_back("finished"); }
    void onSceneTouch() override {}
    void isTouchEnabled(bool /*enabled*/) override {}
    void onCurrentNodeChanged() override {}
    void onCurrencyButtonPressed() override {}
    // Hands out the queued answers in order, and the idle animation once the queue is empty. After
    // one startForge the first question gets eForgeStart with its tag and the second gets
    // eForgeIdle. Every question is counted, idle answers included.
    void getRacoonAnimation(int& animation, int& tag) override
    {
        ++questions;
        if (pending.empty()) {
            animation = static_cast<int>(Anim::eForgeIdle);
            tag = C_SPINE_AUTO_ANIMATION;
            return;
        }
        // Both values must be copied out before the entry is popped.
        std::tie(animation, tag) = pending.front();
        pending.pop_front();
    }
    // Needs jewel to be set, which setUpStage does. The probe keeps its own reference, so a test
    // can look at the picture after the panel has let go of it.
    ReriravJewel* getNewJewelIcon() override
    {
        calls.emplace_back("icon");
        icon = ReriravJewel::createWithJewel(jewel->getJewelGraphics(), E_JEWEL_PART::eBackAndFront);
        return icon;
    }
    void animateJewelFlyToNecklace(ReriravJewel* picture) override
    {
        // Only records the picture and moves nothing, so any later movement would come from the
        // panel.
        calls.emplace_back("fly");
        flying = picture;
    }
    bool reriravCheckState() override { return false; }

    // Only queues the answer; nothing plays until a panel asks, so a test calls this before the
    // panel is shown.
    void startForge() { pending.emplace_back(static_cast<int>(Anim::eForgeStart), kForgeStartTag); }
    void finishForge() { pending.emplace_back(static_cast<int>(Anim::eForgeDone), kForgeDoneTag); }

    bool hasController = true;
    std::vector<std::string> calls;
    std::deque<std::pair<int, int>> pending;
    int questions = 0;
    Data_UserStateJewel* jewel = nullptr;
    RefPtr<ReriravJewel> icon;
    RefPtr<ReriravJewel> flying;
};

/// The three panels of a sample jewel, on a stage of the window's size.
class JewelPanelsTest : public support::RunningRulesTest {
protected:
    void SetUp() override
    {
        startGame();
        setUpStage();
    }

    // Expects the game to be running, because it loads frames, replaces the scene and gains a
    // jewel.
    void setUpStage()
    {
        // As the jewel screen does.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Inventory.plist");
        runScene(Scene::create());
        show(LayerColor::create({40, 36, 90, kOpaque}));
        // The probe draws new icons from this jewel, so it must be the one the panels show.
        _probe.jewel = gainJewel(kPinkJewel);
    }

    // On a window of 1000 by 2000 this gives 640 by 1200, and onScreen puts the panel's centre at
    // (680, 600).
    static Size panelSize() { return {winSize().width * kPanelShare.x, winSize().height * kPanelShare.y}; }
    /// Where the screen stands a shown panel.
    static Vec2 onScreen() { return {winSize().width - panelSize().width / 2, panelSize().height / 2}; }

    // Leaves out onBeforeShow and updateWithJewel, for tests that have something to do before them
    // or between them.
    template <class Panel>
    Panel* panel()
    {
        Panel* made = Panel::create(panelSize(), onScreen(), &_probe);
        EXPECT_NE(made, nullptr);
        return show(made);
    }

    // Goes through the usual order of showing a panel, at full scale and without animation, then
    // lets one step pass.
    template <class Panel>
    Panel* shownPanel(Data_UserStateJewel* jewel)
    {
        Panel* made = panel<Panel>();
        made->onBeforeShow();
        made->updateWithJewel(jewel, 1.0f, /*animated=*/false);
        step();
        return made;
    }

    // Finds direct children only and keeps their order, on which tests rely to tell the current
    // picture from the next one.
    template <class Child>
    static std::vector<Child*> childrenOf(const Node* node)
    {
        std::vector<Child*> found;
        for (Node* child : node->getChildren())
            if (auto* typed = dynamic_cast<Child*>(child))
                found.push_back(typed);
        return found;
    }

    static int maximumLevel() { return Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel; }
    static std::string shownIcon(const S_PU_ReriravJewel* picture)
    {
        // The result is empty when no picture is active or the active node is of another class.
        const auto* active = dynamic_cast<const ReriravJewel*>(picture->getNodeActive());
        return active ? active->getGraphics().iconFront : std::string();
    }
    // The same object for every panel and every call.
    static Spine_WrenRaccoon& duv() { return *CacheHelper::getInstance()->getRaccoon(); }
    static std::string duvAnimation()
    {
        const skeleton::TrackEntry* entry = duv().getCurrent();
        return entry && entry->animation ? entry->animation->name : std::string();
    }
    static std::string animationName(Anim kind) { return duv().getAnimByType(kind).animationName; }

    // Stopped loops stay in the result, so its size tells how often the furnace was started. Tests
    // ask again after each change instead of keeping the pointers.
    std::vector<const support::RecordedAudio::Effect*> furnaceLoops()
    {
        std::vector<const support::RecordedAudio::Effect*> loops;
        for (const auto& effect : audio().effects)
            if (effect.file.find(kFurnaceLoop) != std::string::npos)
                loops.push_back(&effect);
        return loops;
    }

    // Panels are given its address, so it has to outlive them.
    ProbeScreen _probe;
};

// The detail panel.

TEST_F(JewelPanelsTest, DetailPicturesChangeOnlyWithTheLevelAndShowTheNextUpToTheHighest)
{
    auto* detail = panel<S_PU_JewelDetail>();
    detail->onBeforeShow();
    const auto pictures = childrenOf<S_PU_ReriravJewel>(detail);
    ASSERT_EQ(pictures.size(), 2u);
    // The first picture shows the jewel's level and the second the level after it.
    S_PU_ReriravJewel* current = pictures[0];
    S_PU_ReriravJewel* next = pictures[1];
    Data_UserStateJewel* jewel = _probe.jewel;

    detail->updateWithJewel(jewel, 1.0f, /*animated=*/true);
    advance(1.0f);
    EXPECT_EQ(shownIcon(current), jewel->getJewelGraphics(1).iconFront);
    EXPECT_EQ(shownIcon(next), jewel->getJewelGraphics(2).iconFront);
    // The nodes are remembered because an equal icon could also come from a picture that was
    // needlessly rebuilt.
    const Node* currentShown = current->getNodeActive();
    const Node* nextShown = next->getNodeActive();

    detail->updateWithJewel(jewel, 1.0f, /*animated=*/true);
    EXPECT_EQ(current->getNodeActive(), currentShown) << "the same level changes no picture";
    EXPECT_EQ(next->getNodeActive(), nextShown);

    jewel->setJewelLevel(2);
    detail->updateWithJewel(jewel, 1.0f, /*animated=*/true);
    // A single step stops in the middle of the cross-fade, which a longer wait would miss.
    step();
    for (const S_PU_ReriravJewel* picture : {current, next}) {
        EXPECT_NE(picture->getNodeActive(), picture == current ? currentShown : nextShown);
        // Both the old and the new picture are on while they cross-fade.
        EXPECT_EQ(std::ranges::count_if(picture->getChildren(), [](const Node* n) { return n->isVisible(); }), 2);
    }
    advance(1.0f);
    EXPECT_EQ(shownIcon(current), jewel->getJewelGraphics(2).iconFront);

    // The last level that still has a next one, so the second picture shows the highest.
    jewel->setJewelLevel(maximumLevel() - 1);
    detail->updateWithJewel(jewel, 1.0f, /*animated=*/false);
    advance(1.0f);
    EXPECT_EQ(shownIcon(current), jewel->getJewelGraphics(maximumLevel() - 1).iconFront);
    EXPECT_EQ(shownIcon(next), jewel->getJewelGraphics(maximumLevel()).iconFront);
    // If both levels had the same icon, the two checks above could not tell the pictures apart.
    EXPECT_NE(shownIcon(next), shownIcon(current));
}

TEST_F(JewelPanelsTest, DetailPicturesAndArrowTakeTheScaleOfTallScreens)
{
    auto* detail = panel<S_PU_JewelDetail>();
    detail->updateWithJewel(_probe.jewel, kTallScale, /*animated=*/false);
    const auto pictures = childrenOf<S_PU_ReriravJewel>(detail);
    // Another sprite placed directly on the panel would break this count, as the arrow is found by
    // class alone.
    const auto arrows = childrenOf<Sprite>(detail);
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_EQ(arrows.size(), 1u);
    for (const Node* drawn : {static_cast<const Node*>(pictures[0]), static_cast<const Node*>(pictures[1]),
                              static_cast<const Node*>(arrows[0])})
        EXPECT_FLOAT_EQ(drawn->getScale(), kTallScale);
}

TEST_F(JewelPanelsTest, ButtonsReachTheControllerOfTheMoment)
{
    auto* detail = shownPanel<S_PU_JewelDetail>(_probe.jewel);
    tap(detail->getActionButton());
    step();
    // Both panels stand in the same corner, so the first has to go before the second is tapped.
    detail->removeFromParent();

    auto* progress = shownPanel<S_PU_JewelProgress>(_probe.jewel);
    tap(progress->getActionButton());
    step();
    EXPECT_THAT(_probe.calls, ElementsAre("upgrade", "finish"));

    _probe.calls.clear();
    // The first tap meets a panel with touch switched off, the second an enabled panel without a
    // controller; neither may be recorded.
    progress->isTouchEnabled(false);
    tap(progress->getActionButton());
    progress->isTouchEnabled(true);
    // Switched off after the panel was made, so a panel that had kept its controller from creation
    // would still report the tap.
    _probe.hasController = false;
    tap(progress->getActionButton());
    step();
    EXPECT_THAT(_probe.calls, ElementsAre()) << "a disabled panel, or a screen between controllers";
}

TEST_F(JewelPanelsTest, TheCurrentPictureHidesWhereItStandsOnTheScreen)
{
    auto* detail = shownPanel<S_PU_JewelDetail>(_probe.jewel);
    S_PU_ReriravJewel* current = childrenOf<S_PU_ReriravJewel>(detail).front();
    // Just past the right edge: on a window 1000 wide with a panel 640 wide, the centre is at 1320
    // and the left edge at 1000.
    const Vec2 offScreen{winSize().width + detail->getContentSize().width / 2, onScreen().y};
    detail->setPosition(offScreen);
    step();
    // Taken while the panel really stands at that place, as the measure for the position it
    // reports below.
    const Vec2 seen = detail->convertToWorldSpace(current->getPosition());

    const Vec2 told = detail->getJewelIconPositionAndHide(offScreen);
    EXPECT_NEAR(told.x, seen.x, 0.01f);
    EXPECT_NEAR(told.y, seen.y, 0.01f);
    EXPECT_FALSE(current->isVisible());
    // The hiding lasts until the panel is next prepared for showing.
    detail->onBeforeShow();
    EXPECT_TRUE(current->isVisible());
}

TEST_F(JewelPanelsTest, TheMaxedPanelLinesItsBarUpWithTheDetailPanels)
{
    auto* detail = shownPanel<S_PU_JewelDetail>(_probe.jewel);
    auto* full = panel<S_PU_JewelDetailFull>();
    EXPECT_EQ(full->getActionButton(), nullptr);
    // The height comes from the other panel and is handed over before this one is prepared and
    // filled.
    full->setPowerBarPosY(detail->getPowerBarPosY());
    _probe.jewel->setJewelLevel(maximumLevel());
    full->onBeforeShow();
    full->updateWithJewel(_probe.jewel, 1.0f, /*animated=*/true);
    advance(1.0f);

    const auto bars = childrenOf<Powerbar>(full);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FLOAT_EQ(bars[0]->getPositionY(), detail->getPowerBarPosY());
    EXPECT_FLOAT_EQ(bars[0]->getPositionX(), full->getContentSize().width / 2);
    const S_PU_ReriravJewel* picture = childrenOf<S_PU_ReriravJewel>(full).front();
    EXPECT_GT(picture->getPositionY(), bars[0]->getPositionY());
    EXPECT_EQ(shownIcon(picture), _probe.jewel->getJewelGraphics(maximumLevel()).iconFront);
}

// The progress panel and its companion.

TEST_F(JewelPanelsTest, TheCompanionPlaysWhatTheControllerAsksAndStopsAfterTheDone)
{
    // Queued first, because the panel asks for an animation while it is being shown.
    _probe.startForge();
    auto* progress = shownPanel<S_PU_JewelProgress>(_probe.jewel);
    EXPECT_EQ(duv().getParent(), progress);
    EXPECT_TRUE(duv().isVisible());
    EXPECT_EQ(duvAnimation(), animationName(Anim::eForgeStart));
    EXPECT_EQ(duv().getAnimationTag(), kForgeStartTag);

    // When the start animation ends the panel asks again, and the empty queue answers with idle.
    ASSERT_TRUE(advanceUntil([] { return duvAnimation() == animationName(Anim::eForgeIdle); }, kLongestForgeSeconds));
    advance(kLongestForgeSeconds);
    EXPECT_EQ(duvAnimation(), animationName(Anim::eForgeIdle)) << "one idle after the other";

    _probe.finishForge();
    progress->animateJewelFinished(/*progressShown=*/true);
    // Checked without any step in between: the done animation must replace the idle at once.
    EXPECT_EQ(duvAnimation(), animationName(Anim::eForgeDone));
    EXPECT_EQ(duv().getAnimationTag(), kForgeDoneTag);
    advance(kLongestForgeSeconds);
    // Counted after the done animation has had time to end; an unchanged count after a second wait
    // shows that the panel no longer asks.
    const int asked = _probe.questions;
    advance(kLongestForgeSeconds);
    EXPECT_EQ(duv().getAnimationTag(), kForgeDoneTag) << "nothing follows the done animation";
    EXPECT_EQ(_probe.questions, asked);

    progress->onAfterHide();
    progress->onBeforeShow();
    EXPECT_EQ(duvAnimation(), animationName(Anim::eForgeIdle)) << "until the panel is shown again";
}

TEST_F(JewelPanelsTest, TheFurnaceLoopsOnceWhileThePanelIsShown)
{
    auto* progress = shownPanel<S_PU_JewelProgress>(_probe.jewel);
    // With the call inside shownPanel this makes three preparations, which may start one loop
    // only.
    progress->onBeforeShow();
    progress->onBeforeShow();
    ASSERT_EQ(furnaceLoops().size(), 1u);
    EXPECT_TRUE(furnaceLoops()[0]->settings.loop);

    progress->onAfterHide();
    advance(1.0f);
    EXPECT_EQ(furnaceLoops()[0]->state, support::RecordedAudio::State::eStopped);
    progress->onBeforeShow();
    EXPECT_EQ(furnaceLoops().size(), 2u) << "shown again, the furnace starts again";
}

TEST_F(JewelPanelsTest, TheSkeletonsEventsHandTheJewelInAndOut)
{
    _probe.startForge();
    // Not shownPanel, because the jewel has to be in the companion's hand before onBeforeShow.
    auto* progress = panel<S_PU_JewelProgress>();
    // The flight of the start animation ends in the companion's hand, while the panel already comes in.
    RefPtr<ReriravJewel> flown =
        ReriravJewel::createWithJewel(_probe.jewel->getJewelGraphics(), E_JEWEL_PART::eBackAndFront);
    show(flown.get());
    progress->giveJewelToDuv(flown);
    progress->onBeforeShow();
    // Giving the jewel away moves it from the stage to the panel.
    EXPECT_EQ(flown->getParent(), progress);
    step(2);
    const Vec2 hand = duv().boneGetPosition(kHandBone);
    EXPECT_NEAR(flown->getPositionX(), hand.x, 0.5f);
    EXPECT_NEAR(flown->getPositionY(), hand.y, 0.5f);

    ASSERT_TRUE(advanceUntil([&] { return !_probe.calls.empty(); }, kLongestForgeSeconds));
    EXPECT_THAT(_probe.calls, ElementsAre("finished")) << "at the start event";
    EXPECT_EQ(flown->getParent(), nullptr);

    // Emptied so that the waits below react only to the calls of the done animation.
    _probe.calls.clear();
    _probe.finishForge();
    progress->animateJewelFinished(/*progressShown=*/true);
    ASSERT_TRUE(advanceUntil([&] { return !_probe.calls.empty(); }, kLongestForgeSeconds));
    ASSERT_THAT(_probe.calls, ElementsAre("icon"));
    EXPECT_EQ(_probe.icon->getParent(), progress);
    // The new icon comes into the hand at a tenth of its size.
    EXPECT_FLOAT_EQ(_probe.icon->getScale(), 0.1f);

    ASSERT_TRUE(advanceUntil([&] { return _probe.calls.size() > 1; }, kLongestForgeSeconds));
    EXPECT_THAT(_probe.calls, ElementsAre("icon", "fly"));
    EXPECT_EQ(_probe.flying, _probe.icon);
    // The companion goes on moving after the throw, so an icon still tied to the hand would leave
    // this place.
    const Vec2 thrownAt = _probe.icon->getPosition();
    advance(1.0f);
    EXPECT_EQ(_probe.icon->getPosition(), thrownAt) << "a thrown jewel no longer follows the hand";
}

TEST_F(JewelPanelsTest, TheCompanionIsLeftCleanWhenThePanelGoes)
{
    _probe.startForge();
    // A reference of the test's own, so the jewel can be examined after the panel is gone.
    RefPtr<ReriravJewel> inHand =
        ReriravJewel::createWithJewel(_probe.jewel->getJewelGraphics(), E_JEWEL_PART::eBackAndFront);
    {
        auto* progress = shownPanel<S_PU_JewelProgress>(_probe.jewel);
        progress->giveJewelToDuv(inHand);
        // Short enough that the start event has not come yet: the panel goes while the jewel is
        // still in the hand.
        advance(0.3f);
        progress->removeFromParent();
    }
    step();
    EXPECT_EQ(inHand->getParent(), nullptr);
    EXPECT_EQ(duv().getParent(), nullptr);
    EXPECT_EQ(duv().getNumberOfRunningActions(), 0u);
    EXPECT_EQ(duv().getCurrent(), nullptr);
    ASSERT_TRUE(furnaceLoops().size() == 1u);
    advance(1.0f);
    EXPECT_EQ(furnaceLoops()[0]->state, support::RecordedAudio::State::eStopped);

    // The next owner plays the companion through its events; no listener of the gone panel may answer.
    show(&duv());
    // Plays the same animation whose event made a living panel report "finished", so a leftover
    // listener would show up in the calls.
    duv().playAnimation(kForgeStartTag, duv().getAnimByType(Anim::eForgeStart), /*loop=*/false,
                        E_SPINE_CLEANUP::eSpineCleanupAll);
    advance(kLongestForgeSeconds);
    EXPECT_THAT(_probe.calls, ElementsAre());
    // The one question is from the showing of the panel; the replay must add none.
    EXPECT_EQ(_probe.questions, 1);
}

// How the panels look on the desktop's window and on two phones.

/// The jewel screen's panels at each window height.
class JewelPanelsLooksTest : public support::LooksTest<JewelPanelsTest> {
protected:
    // For the detail panel at a parameter of 1280 this gives "jewel_detail_1280".
    std::string name(const std::string& panelName) const
    {
        return "jewel_" + panelName + "_" + std::to_string(GetParam());
    }
};

TEST_P(JewelPanelsLooksTest, ThreePanels)
{
    // A ratio of 2.2 gives the scale 0.7, a ratio of 2.0 keeps 1.
    const float scale = winSize().height / winSize().width > kTallScreenRatio ? kTallScale : 1.0f;
    _probe.jewel->setJewelCollectedStuff(3);
    auto* detail = panel<S_PU_JewelDetail>();
    detail->onBeforeShow();
    detail->updateWithJewel(_probe.jewel, scale, /*animated=*/false);
    advance(1.0f);
    saveScreenshot(name("detail"));
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
    // Read before the panel is removed, since the maxed panel needs it to line up its bar.
    const float barY = detail->getPowerBarPosY();
    detail->removeFromParent();

    _probe.jewel->setJewelLevel(maximumLevel());
    auto* full = panel<S_PU_JewelDetailFull>();
    full->setPowerBarPosY(barY);
    full->onBeforeShow();
    full->updateWithJewel(_probe.jewel, scale, /*animated=*/false);
    advance(1.0f);
    saveScreenshot(name("maxed"));
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
    full->removeFromParent();

    // Back from the highest level, where no upgrade is left to start.
    _probe.jewel->setJewelLevel(1);
    rules().rerirav->upgradeJewelStart(_probe.jewel, /*buyMissing=*/true);
    // The rules do not feed the probe, so the companion's animation has to be queued by hand.
    _probe.startForge();
    auto* progress = shownPanel<S_PU_JewelProgress>(_probe.jewel);
    advance(1.5f);
    saveScreenshot(name("progress"));
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
    // Ends the showing as the screen would, which also stops the furnace loop.
    progress->onAfterHide();
}

INSTANTIATE_TEST_SUITE_P(Screens, JewelPanelsLooksTest, support::everyWindowHeight());

} // namespace
} // namespace game
