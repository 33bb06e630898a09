/*
 * Drives the game from one screen to the next and checks what is on the stage in between. A switch
 * fades the old screen under a cover, puts a Scene_Transition on the stage and lets it give way to
 * the requested screen once the data and pictures are there. The tests run the frames themselves,
 * then look at the current screen, the shared CacheHelper, the profile and the drawn pixels. The
 * helpers of the fixture do the waiting and give up after a bounded time.
 */
#include "animations/assets/CacheHelper.h"
#include "core/constants/ZOrders.h"
#include "core/events/NotificationKinds.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "gui/ScreenTest.h"
#include "gui/scenes/Scene_Transition.h"
#include "level/Manager_Level.h"
#include "support/EventRecorder.h"
#include "support/HeldWorkers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneSwitchingTest : public ScreenTest {
protected:
    // The cast of a null screen gives null as well, so having no screen at all counts as not
    // loading.
    static bool isLoadingScene() { return dynamic_cast<Scene_Transition*>(screen()) != nullptr; }

    // Goes right through the loading scene: the fast fade must bring it up within 0.35 seconds,
    // and one more frame must end it. A failed ASSERT leaves only this helper, so the calling test
    // would run on from there.
    static void switchTo(E_GAME_SCENE scene)
    {
        screen()->showScene(scene, /*fast=*/true);
        ASSERT_TRUE(advanceUntil(isLoadingScene, 0.35f));
        step();
        ASSERT_FALSE(isLoadingScene());
    }

    /// Frames until the loading scene has given way, while the workers take their time whatever the frames do.
    [[nodiscard]] static bool waitForTheNextScreen()
    {
        // The limit is in real time, because worker threads don't follow the frames of the test.
        // Without it, a picture that never arrives would hang the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (isLoadingScene() && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::yield();
        }
        return !isLoadingScene();
    }
};

TEST_F(SceneSwitchingTest, TheWholePreloadingRunsWithinTheFrameThatStartsTheGame)
{
    launch();
    // The recorder must exist before advanceUntil runs its frames, or it would miss the events
    // counted below.
    EventRecorder events;
    ASSERT_TRUE(advanceUntil([&] { return events.count<Notification_onInitMain>() > 0; }));
    EXPECT_GT(events.count<Notification_onCacheHelper_Update>(), 10);
    EXPECT_EQ(events.count<Notification_onCacheHelper_End>(), 1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->isWorldMap());
    EXPECT_NE(CacheHelper::getInstance()->getDuvPopup(), nullptr);

    settle();
    saveScreenshot("first-scene");
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(SceneSwitchingTest, TheLoadingSceneWaitsForAPreloadingThatIsUnderWay)
{
    startGame();
    CacheHelper::getInstance()->purgeCache();
    Scene* scene = Scene_Transition::createScene(E_GAME_SCENE::eMap);
    // The pointer owns nothing, so it is good only while its scene lives. After the step that ends
    // the loading, the test asks screen() instead.
    auto* loading = dynamic_cast<Scene_Transition*>(scene->getChildren().at(0).get());
    // Off the bus, it hears only what the test hands it.
    NotificationHelper::getInstance()->unregisterNotification(loading);
    runScene(scene);

    loading->onCacheHelper_Start(nullptr);
    loading->onCacheHelper_Update(makeRef<Notification_onCacheHelper_Update>(0.629f));
    settle();
    ASSERT_EQ(screen(), loading);
    saveScreenshot("loading");

    loading->onCacheHelper_End(nullptr);
    step();
    EXPECT_TRUE(screen()->isWorldMap());
}

TEST_F(SceneSwitchingTest, GoingToTheFirstLevelLoadsItsFiguresAndLeavingItDropsThem)
{
    startGame();
    const Data_UserStateData& profile = *Data_UserState::getInstance()->getUserData();
    ASSERT_EQ(cmain().managerLevel->getCurrentLevel(), nullptr);

    switchTo(E_GAME_SCENE::eGame);
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel()->getLevel(), 0);
    EXPECT_TRUE(profile.getReplayTutorial());
    // Holding a reference keeps the figure alive, so an equal address after the second switch
    // means the same object and not a new one in reused memory.
    const RefPtr<Spine_Animation> monster = CacheHelper::getInstance()->getEncounter(0);
    ASSERT_NE(monster, nullptr);

    switchTo(E_GAME_SCENE::eGame);
    EXPECT_EQ(CacheHelper::getInstance()->getEncounter(0), monster);

    // A number without a screen of its own leads to the world map, so this switch also leaves the
    // level: the figure is dropped and the replay flag cleared.
    constexpr E_GAME_SCENE kNoSuchScene{7};
    switchTo(kNoSuchScene);
    EXPECT_TRUE(screen()->isWorldMap());
    EXPECT_EQ(CacheHelper::getInstance()->getEncounter(0), nullptr);
    EXPECT_FALSE(profile.getReplayTutorial());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(SceneSwitchingTest, TheLoadingSceneStaysCoveredWhileTheNextScreensPicturesDecode)
{
    /// Longer than the fast fade of a cover.
    constexpr int kWaitingFrames = 30;
    startGame();
    screen()->showScene(E_GAME_SCENE::eGame, /*fast=*/true);
    ASSERT_TRUE(advanceUntil(isLoadingScene, 0.35f));
    const Color4B covered = pixelAt(winSize().center());

    // Both must be in place before the next frame, which could otherwise finish the pictures and
    // end the loading scene, as it does in switchTo.
    Texture::setDecodingInBackground(true);
    HeldWorkers workers;
    for (int frame = 0; frame < kWaitingFrames; ++frame) {
        SCOPED_TRACE(frame);
        step();
        ASSERT_TRUE(isLoadingScene()) << "the level screen's pictures wait for the workers";
        ASSERT_EQ(pixelAt(winSize().center()), covered);
    }

    workers.release();
    ASSERT_TRUE(waitForTheNextScreen());
    EXPECT_TRUE(screen()->isLevelScreen());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(SceneSwitchingTest, TheLaunchPictureCoversTheWholeWindowBetweenTheLevelAndTheMap)
{
    // The desktop window is wider than the launch picture that its size picks.
    setWindowForHeight(kDesktopWindowHeight);
    startGame();
    switchTo(E_GAME_SCENE::eGame);
    screen()->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
    ASSERT_TRUE(advanceUntil(isLoadingScene, 0.35f));

    // Both edges are read from one picture, one unit inside the window at half its height. Plain
    // black there would mean a strip left uncovered.
    const Image shown = screenshot();
    constexpr Color4B kNothingDrawn{0, 0, 0, 255};
    constexpr float kEdge = 1.0f;
    const float middle = winSize().height / 2.0f;
    EXPECT_NE(pixelAt(shown, {kEdge, middle}), kNothingDrawn);
    EXPECT_NE(pixelAt(shown, {winSize().width - kEdge, middle}), kNothingDrawn);
    saveScreenshot("back-to-the-map");
}

TEST_F(SceneSwitchingTest, TheLevelScreenKeepsItsCoverUnderTheDialogsUntilItSaysSo)
{
    startGame();
    cmain().loadFirstLevel();
    enterProbe(/*playsLevel=*/true);
    // The reference keeps the cover alive after the screen has removed it, so that its parent can
    // still be asked for at the end.
    const RefPtr<Node> cover = probe->_transitionLayer;
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), C_GAME_ZORDER_POPUP - 1);
    EXPECT_NEAR(cover->getBoundingBox().size.width, winSize().width, 0.01f);

    probe->hideTransitionLayer(/*fast=*/false);
    // The second call comes while the slow fade runs, and neither shortens nor repeats it: there
    // is no note after 1.9 seconds and exactly one after 2.1.
    probe->hideTransitionLayer(/*fast=*/true);
    advance(1.9f);
    EXPECT_THAT(probe->notes, IsEmpty());
    advance(0.2f);
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_THAT(probe->notes, ElementsAre("uncovered"));
}

} // namespace
} // namespace game
