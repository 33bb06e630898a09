/*
 * Checks the jewel screen's necklace on its own, on a bare stage and with a recording controller
 * in place of the real one. A test gains jewels, builds the necklace, moves it by touch or by id,
 * and then compares the cells' geometry, the reported selections and the name label. The jewel
 * logic's own ticks are paused, so upgrade states reach the cells only through notifications that
 * the tests post. Jewels have to be owned before the necklace is built, since its first selection
 * is reported during the build.
 */
#include "map/jewels/S_PU_Necklace.h"

#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/base/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/text/AniNodes.h"
#include "gui/widgets/ReriravJewel.h"
#include "gui/widgets/SpriteFadeAnimation.h"
#include "map/jewels/IReriravScene.h"
#include "rules/RunningRulesTest.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using State = E_JEWEL_UPGRADE_STATE;

// The jewel screen's figures: the necklace across the top two fifths, and the curve on the rope's picture.
constexpr float kHeightShare = 0.4f;
constexpr float kCentreHeightShare = 0.8f;
// Places along the curve run from 0 to 1 and map to 0.15 up to 0.85 of the necklace's width, so
// place 0.5 lands exactly in the middle.
constexpr float kCurveLeftShare = 0.15f;
constexpr float kCurveWidthShare = 0.7f;
// Measured from the lower edge of the scaled rope picture, as a share of its height; the curve is
// lowest here, and the depth below is how far its ends rise above that.
constexpr float kCurveBaseShare = 0.085f;
constexpr float kCurveDepthShare = 0.2f;
constexpr float kMiddleScale = 1.5f;
// In degrees, at place 0; the other end tilts by the same amount the other way.
constexpr float kEndTilt = 22.5f;

/// Records what the necklace tells the screen's controller.
class ControllerProbe : public IReriravDelegate {
public:
    // Keeps the order and any repeats, so a selection reported twice shows up as an extra entry.
    // Tests also wait for the list to grow to learn that a scroll has ended.
    std::vector<Data_UserStateJewel*> selected;
    int cellPresses = 0;

    void init() override {}
    void onNecklaceSelected(Data_UserStateJewel* jewel) override { selected.push_back(jewel); }
    void onNecklaceCellPressed() override { ++cellPresses; }
    void onButtonPressedUpgrade() override {}
    void onButtonPressedFinishNow() override {}
    void onReriravAnimationFinished() override {}
    void onSceneTouch() override {}
    void isTouchEnabled(bool) override {}
    void onCurrentNodeChanged() override {}
    void onCurrencyButtonPressed() override {}
    void getRacoonAnimation(int&, int&) override {}
    ReriravJewel* getNewJewelIcon() override { return nullptr; }
    void animateJewelFlyToNecklace(ReriravJewel*) override {}
    bool reriravCheckState() override { return false; }
};

// Gives the necklace one fixed controller, the probe, each time it asks for the current one.
class SceneProbe : public IReriravScene {
public:
    ControllerProbe controller;
    IReriravDelegate* getCurrentController() override { return &controller; }
};

/// The sample jewels on a necklace placed as the jewel screen places it, with the jewel ticks paused.
class NecklaceTest : public support::RunningRulesTest {
protected:
    void SetUp() override
    {
        startGame();
        runScene(Scene::create());
        show(LayerColor::create({40, 36, 90, kOpaque}));
        // Otherwise the ticks could post state changes of their own between the steps, and a test
        // could not tell which event moved a bar.
        Director::getInstance()->getScheduler()->pauseTarget(rules().rerirav.get());
    }

    /// Owns the jewels with these ids, in this order.
    static std::vector<Data_UserStateJewel*> own(std::initializer_list<int> ids)
    {
        std::vector<Data_UserStateJewel*> jewels;
        for (int id : ids)
            jewels.push_back(gainJewel(id));
        return jewels;
    }

    // Can be called again after the old necklace was removed, which is how a later visit to the
    // screen is played. The single frame at the end lets the table lay out its cells before a test
    // asks for them.
    S_PU_Necklace* build()
    {
        const Size screen = winSize();
        necklace = S_PU_Necklace::create({screen.width, kHeightShare * screen.height},
                                         {screen.width / 2, kCentreHeightShare * screen.height}, &scene);
        show(necklace.get());
        step();
        return necklace;
    }

    /// The cell at the middle of the necklace, where the table lets it rest.
    S_PU_NecklaceCell* middleCell() const
    {
        // Virtual positions run along the curve with 0.5 in the middle. A cell at 0.495 counts as
        // resting there, one at 0.48 does not, so during a scroll the answer is usually null and
        // callers poll for it.
        constexpr float kRestingSlack = 0.01f;
        for (DT_Cell* cell : necklace->getTable()->getVisibleCells()) {
            if (std::abs(cell->getVirtualPosition() - 0.5f) < kRestingSlack)
                return static_cast<S_PU_NecklaceCell*>(cell);
        }
        return nullptr;
    }

    // Reads the label's active node, which during a cross-fade is the incoming name. Without an
    // active node the result is empty.
    std::string shownName() const
    {
        const auto* label = static_cast<const Label*>(necklace->getNameLabel()->getNodeActive());
        return label ? label->getString() : "";
    }
    static std::string nameOf(const Data_UserStateJewel* jewel)
    {
        return GameText::getTranslation(jewel->getJewelName());
    }

    /// Upgrading or done: the bar is shown and the front picture's flame burns.
    static bool showsProgress(const S_PU_NecklaceCell* cell)
    {
        // More than a query: each call also expects the bar, the flame and the cell's own flag to
        // agree. A bar that is visible but wholly transparent counts as not shown, so the first
        // frame of a fade is better asked about directly.
        const S_PU_Progressbar* bar = cell->getUpgradeBar();
        const bool barShown = bar->isVisible() && bar->getOpacity() > kTransparent;
        EXPECT_EQ(barShown, flareBurns(cell->getFrontPart()));
        EXPECT_EQ(barShown, cell->isBarShown());
        return barShown;
    }
    static bool flareBurns(const ReriravJewel* front)
    {
        // A jewel without a flame is reported as a failure, so that it cannot pass for one whose
        // flame is merely out.
        for (const auto& child : front->getChildren()) {
            if (const auto* flare = dynamic_cast<const SpriteFadeAnimation*>(child.get()))
                return flare->isVisible() && flare->getOpacity() > kTransparent;
        }
        ADD_FAILURE() << "the jewel has no flame";
        return false;
    }

    // Posts only the event and runs one frame; the jewel's data stays untouched. A caller has to
    // change the jewel first if the cell is to find the new state there.
    static void stateChange(const Data_UserStateJewel* jewel, State from, State to)
    {
        NotificationHelper::getInstance()->onJewelStateChanged(jewel->getJewelCFG().id, from, to);
        step();
    }

    /// The necklace's point, in the stage's space.
    Vec2 onStage(Vec2 local) const { return necklace->convertToWorldSpace(local); }

    // Declared before the necklace, which is given its address: members are destroyed in reverse
    // order, so the fixture lets go of the necklace first.
    SceneProbe scene;
    RefPtr<S_PU_Necklace> necklace;
};

TEST_F(NecklaceTest, JewelsHangOnTheRopesCurveLargestAndUprightInTheMiddle)
{
    own({1, 2, 3, 4, 5});
    build();
    const Size size = necklace->getContentSize();
    Sprite* rope = Sprite::create("necklace_rope.png");
    const float ropeScale = size.width / rope->getContentSize().width;
    const float ropeHeight = rope->getContentSize().height * ropeScale;
    // The rope is scaled to the necklace's width and centred in its height. With a necklace 400
    // high and a rope of 300, the base is 50 + 0.085 * 300 = 75.5 and the depth 60.
    const float base = (size.height - ropeHeight) / 2 + kCurveBaseShare * ropeHeight;
    const float depth = kCurveDepthShare * ropeHeight;

    S_PU_NecklaceCell* middle = middleCell();
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->getJewel(), Logic_Rerirav::getJewelByID(1));
    const Vec2 centre = necklace->getJewelCenterPosition();
    EXPECT_NEAR(centre.x, winSize().width / 2, 0.01f);
    EXPECT_NEAR(onStage(middle->getPosition()).distance(centre), 0.0f, 0.01f);

    // Tilt and height follow the distance from the middle as a share of the half: place 0.425
    // gives 0.075 / 0.5 = 0.15, thus a tilt of 3.375 degrees. The height grows with the power 2.2
    // of that share. The scale falls from 1.5 in the middle to 1 at place 0.35 and stays there, so
    // 0.425, halfway, has 1.25.
    const struct {
        float place;
        float scale;
        float rotation;
        float heightOverBase;
    } cases[] = {
        {0.5f, kMiddleScale, 0.0f, 0.0f},
        {0.425f, 1.25f, 0.15f * kEndTilt, std::pow(0.15f, 2.2f) * depth},
        {0.35f, 1.0f, 0.3f * kEndTilt, std::pow(0.3f, 2.2f) * depth},
        {0.65f, 1.0f, -0.3f * kEndTilt, std::pow(0.3f, 2.2f) * depth},
        {0.0f, 1.0f, kEndTilt, depth},
        {1.0f, 1.0f, -kEndTilt, depth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // Puts the cell at the place directly, so the figures do not depend on scrolling or on how
        // the table comes to rest.
        necklace->getTable()->setVirtualPosition(middle, c.place);
        EXPECT_NEAR(middle->getPositionX(), (kCurveLeftShare + c.place * kCurveWidthShare) * size.width, 0.01f);
        EXPECT_NEAR(middle->getPositionY() - base, c.heightOverBase, 0.01f);
        EXPECT_NEAR(middle->getScale(), c.scale, 1e-4f);
        EXPECT_NEAR(middle->getRotation(), c.rotation, 1e-3f);
        // The pictures are the table's, and follow the cell there, on either side of the rope.
        for (const ReriravJewel* part : {middle->getFrontPart(), middle->getBackPart()}) {
            // Being the table's children, the pictures do not inherit the cell's transform;
            // position, scale and rotation have to be copied to them on every move. Their scale
            // also takes in the rope's.
            EXPECT_EQ(part->getParent(), necklace->getTable());
            EXPECT_EQ(part->getPosition(), middle->getPosition());
            EXPECT_NEAR(part->getScale(), c.scale * ropeScale, 1e-4f);
            EXPECT_EQ(part->getRotation(), middle->getRotation());
        }
    }
    EXPECT_GT(middle->getFrontPart()->getLocalZOrder(), rope->getLocalZOrder());
    EXPECT_EQ(middle->getFrontPart()->getAnchorPoint().y, middle->getJewel()->getJewelGraphics().anchorNecklaceY);
}

TEST_F(NecklaceTest, AJewelAloneHangsInTheMiddleAndIsSelectedWithoutAFade)
{
    Data_UserStateJewel* jewel = own({3})[0];
    build();
    ASSERT_EQ(necklace->getTable()->getVisibleCells().size(), 1u);
    const S_PU_NecklaceCell* cell = middleCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getScale(), kMiddleScale);
    EXPECT_EQ(cell->getRotation(), 0.0f);
    // Exactly one report, though nobody touched the necklace: the jewel that starts in the middle
    // is selected too.
    EXPECT_THAT(scene.controller.selected, testing::ElementsAre(jewel));
    EXPECT_EQ(shownName(), nameOf(jewel));
    EXPECT_EQ(necklace->getNameLabel()->getNodeActive()->getOpacity(), kOpaque);
}

TEST_F(NecklaceTest, TheSnapReportsTheCentredJewelAndCrossFadesItsName)
{
    const auto jewels = own({1, 2, 3, 4, 5});
    build();
    ASSERT_THAT(scene.controller.selected, testing::ElementsAre(jewels[0]));

    const Vec2 middle = necklace->getJewelCenterPosition();
    // The null table is enough here, as the necklace's cell size is asked for without a particular
    // table.
    const float cellWidth = necklace->dynamicTableCellSizeForTable(nullptr).width;
    // Held still before the release, so that the table does not fling past the next jewel.
    const Vec2 next = middle - Vec2(cellWidth, 0.0f);
    touchDown(middle);
    // Drags to the left by one cell in ten equal moves, a frame each, which brings the second
    // jewel to the middle.
    for (int move = 1; move <= 10; ++move) {
        touchMove(middle.lerp(next, move / 10.0f));
        step();
    }
    touchMove(next);
    step();
    touchUp(next);
    ASSERT_TRUE(advanceUntil([&] { return scene.controller.selected.size() > 1; }));
    EXPECT_THAT(scene.controller.selected, testing::ElementsAre(jewels[0], jewels[1]));
    EXPECT_EQ(shownName(), nameOf(jewels[1]));
    // The selection is reported while the new name is still fading in, so its opacity must be
    // below full now and reach full after the wait.
    EXPECT_LT(necklace->getNameLabel()->getNodeActive()->getOpacity(), kOpaque);
    ASSERT_TRUE(advanceUntil([&] { return middleCell() && middleCell()->getJewel() == jewels[1]; }));
    advance(1.0f);
    EXPECT_EQ(necklace->getNameLabel()->getNodeActive()->getOpacity(), kOpaque);

    // Touching the jewel that is already centred is a press and not a new selection, so the list
    // keeps its two entries.
    tap(middle);
    EXPECT_EQ(scene.controller.cellPresses, 1);
    EXPECT_EQ(scene.controller.selected.size(), 2u);
}

TEST_F(NecklaceTest, ScrollingToAJewelByItsIdAndTheIndexKeptForTheNextVisit)
{
    const auto jewels = own({1, 2, 3, 4, 5});
    build();
    // An id that is not on the necklace must leave it where it is: still one selection, and the
    // first jewel in the middle.
    necklace->scrollToJewelID(kUnknownJewel);
    advance(1.0f);
    EXPECT_EQ(scene.controller.selected.size(), 1u);
    EXPECT_EQ(middleCell()->getJewel(), jewels[0]);

    necklace->scrollToJewelID(4);
    ASSERT_TRUE(advanceUntil([&] { return scene.controller.selected.size() > 1; }));
    // The scroll passes the second and third jewels without reporting them; only the one it stops
    // at is selected.
    EXPECT_THAT(scene.controller.selected, testing::ElementsAre(jewels[0], jewels[3]));
    EXPECT_EQ(middleCell()->getJewel(), jewels[3]);

    // The stage and the fixture each hold a reference, and both are given up to end the visit. The
    // kept value is an index and not an id: jewel 4 is the fourth owned, hence 3.
    necklace->removeFromParent();
    necklace = nullptr;
    EXPECT_EQ(store().getIntegerForKey("Logic_Rerirav_LastJewelSelected", 0), 3);
    EXPECT_EQ(rules().rerirav->getJewelIndexToShow(), 3u);
    build();
    EXPECT_EQ(middleCell()->getJewel(), jewels[3]);
}

TEST_F(NecklaceTest, AnUpgradeGivesItsCellABarFromZeroAndAFlameUntilItIsCollected)
{
    const auto jewels = own({1, 2, 3});
    build();
    S_PU_NecklaceCell* cell = middleCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(showsProgress(cell));

    jewels[0]->setJewelCollectedStuff(1000);
    rules().rerirav->upgradeJewelStart(jewels[0], /*buyMissing=*/true);
    // The first jewel's data says upgrading by now, yet its cell must not react to an event that
    // carries another jewel's id.
    stateChange(jewels[2], State::eReady, State::eUpgrading);
    EXPECT_FALSE(showsProgress(cell)) << "another jewel's event";
    stateChange(jewels[0], State::eReady, State::eUpgrading);
    EXPECT_TRUE(cell->getUpgradeBar()->isVisible());
    // The bar starts from zero instead of jumping to the jewel's progress. It is asked directly
    // because its fade has only just begun.
    EXPECT_EQ(cell->getUpgradeBar()->getShownValue(), 0.0f);
    advance(1.0f);
    EXPECT_TRUE(showsProgress(cell));
    EXPECT_EQ(cell->getUpgradeBar()->getOpacity(), kOpaque);

    advanceClock(1h);
    stateChange(jewels[0], State::eUpgrading, State::eDone);
    advance(1.0f);
    // A finished upgrade that is not yet collected keeps both the bar and the flame; only
    // collecting it puts them out.
    EXPECT_TRUE(showsProgress(cell));

    rules().rerirav->upgradeJewelFinished(jewels[0]);
    stateChange(jewels[0], State::eDone, State::eCollecting);
    advance(1.0f);
    EXPECT_FALSE(showsProgress(cell));
}

TEST_F(NecklaceTest, ARecycledCellKeepsNeitherTheBarNorTheFlameOfItsJewel)
{
    const auto jewels = own({1, 2, 3, 4, 5});
    rules().rerirav->upgradeJewelStart(jewels[0], /*buyMissing=*/true);
    build();
    // The counted reference keeps this very cell at hand after the table has taken it out of use,
    // so it can be examined once recycled.
    const RefPtr<S_PU_NecklaceCell> upgrading = necklace->getCellOf(jewels[0]);
    ASSERT_NE(upgrading, nullptr);
    EXPECT_TRUE(showsProgress(upgrading));

    necklace->scrollToJewelID(5);
    ASSERT_TRUE(advanceUntil([&] { return middleCell() && middleCell()->getJewel() == jewels[4]; }));
    EXPECT_EQ(necklace->getCellOf(jewels[0]), nullptr);
    // The cell now either waits without a jewel or hangs with another one; in both cases nothing
    // of the upgrade may remain on it.
    EXPECT_NE(upgrading->getJewel(), jewels[0]);
    EXPECT_FALSE(showsProgress(upgrading));
    for (DT_Cell* cell : necklace->getTable()->getVisibleCells())
        EXPECT_FALSE(showsProgress(static_cast<S_PU_NecklaceCell*>(cell)));
    // A waiting cell's pictures stay in the table, so they must not show there.
    if (!upgrading->getJewel()) {
        EXPECT_FALSE(upgrading->getFrontPart()->isVisible());
    }
}

/// The necklace at each window height.
class NecklaceLooksTest : public support::LooksTest<NecklaceTest> {};

TEST_P(NecklaceLooksTest, FiveJewelsOneOfThemUpgrading)
{
    // In the middle, the longest name of the sample jewels.
    constexpr int kSkyFeatherJewel = 9;
    constexpr int kPolishedLevel = 2;
    // The order sets the picture: the long name stands third of five, with the upgrading jewel
    // right beside it.
    const auto jewels = own({1, 2, kSkyFeatherJewel, 10, 11});
    jewels[2]->setJewelLevel(kPolishedLevel);
    rules().rerirav->upgradeJewelStart(jewels[3], /*buyMissing=*/true);
    // Set after the upgrade has started, because starting one forces its own jewel into view and
    // would replace this choice.
    rules().rerirav->setJewelToBeForcedScroll(kSkyFeatherJewel);
    build();
    advanceClock(4min);
    // With the ticks paused nobody announces the four minutes that have passed, so the event is
    // posted by hand for the bar to move.
    NotificationHelper::getInstance()->onJewelProgressTimeChanged(jewels[3]->getJewelCFG().id);
    advance(2.0f);
    EXPECT_EQ(middleCell()->getJewel(), jewels[2]);
    EXPECT_EQ(shownName(), nameOf(jewels[2]));
    photographNow("necklace");
}

INSTANTIATE_TEST_SUITE_P(Screens, NecklaceLooksTest, support::everyWindowHeight());

} // namespace
} // namespace game
