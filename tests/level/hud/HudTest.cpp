/*
 * Checks the top bar of a level: the star and score counter, its progress mask, and the goal
 * indicators with the pictures that fly into them. Counter tests put a fresh counter on the probe
 * screen, while goal tests start a small level with play and report destroyed objects to the quest
 * manager. Most timing checks stop shortly before and shortly after a change, so they fix the
 * order of flight, pulse and check mark. The last test plays a level twice and compares the number
 * of live objects.
 */
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/translators/EnumTranslators.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/hud/BoardBanner.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/hud/GameProgressMask.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/GoalsTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using support::GoalsTest;
using Type = E_QUEST_TYPE;

constexpr const char* kStarSound = "Star_Reached_A_01.ogg";
constexpr const char* kDoneSound = "Quest_Finished_01.ogg";

class HudTest : public GoalsTest {
protected:
    // Returns a counter that starts from zero and hangs on the probe screen, so that its actions
    // run when frames are stepped.
    GameProgressIndicator* counter()
    {
        GameProgressIndicator* shown = GameProgressIndicator::create();
        shown->setPosition({200, 700});
        probe->addChild(shown);
        return shown;
    }
    int litStars(const GameProgressIndicator& shown) const
    {
        int lit = 0;
        for (int i = 0; i < GameProgressIndicator::kStarCount; ++i)
            lit += shown.isStarLit(i);
        return lit;
    }
    // Asks for a picture first, so a sprite without one does not pass merely because the frame
    // lookup found nothing either.
    static bool shows(const Sprite* sprite, const std::string& frame)
    {
        return sprite->hasPicture() &&
               sprite->getSpriteFrame() == SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    long played(const std::string& file) { return std::ranges::count(audio().playedFiles(), file); }
    /// The pictures that fly into the indicators from the board.
    std::vector<Sprite*> collectedPictures() const
    {
        // Flying pictures are direct children of the screen and are told apart from other sprites
        // by their z-order alone. If the level code flies them at another order, this list comes
        // back empty.
        std::vector<Sprite*> pictures;
        for (Node* child : probe->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child);
                sprite && child->getLocalZOrder() == C_GAME_ZORDER_TUTORIAL + 5)
                pictures.push_back(sprite);
        }
        return pictures;
    }
};

TEST_F(HudTest, StarsLightOneAStepAndNeverGoOut)
{
    GameProgressIndicator* shown = counter();
    shown->setPercentage(100.0f, /*animated=*/true);
    int lit = 0;
    // Compares the count after each frame with the one before, so two stars lighting in the same
    // frame would fail even though the final count is right.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        const int now = litStars(*shown);
        EXPECT_LE(now - lit, 1) << "frame " << frame;
        lit = now;
    }
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(shown->getPercentage(), 100.0f);
    // Stars that light within half a second of each other share one chime.
    EXPECT_GE(played(kStarSound), 1);
    // The number of chimes depends on how close together the stars light, so only the bounds are
    // fixed: at least one, at most one per star.
    EXPECT_LE(played(kStarSound), 3);

    // Falling back to 10 percent leaves the stars as they are, so a lit star does not depend on
    // the current percentage.
    shown->setPercentage(10.0f, /*animated=*/false);
    EXPECT_EQ(litStars(*shown), 3);
}

TEST_F(HudTest, EachStarChimesWhenItLights)
{
    GameProgressIndicator* shown = counter();
    for (float percentage : {20.0f, 40.0f, 70.0f, 99.0f, 100.0f}) {
        shown->setPercentage(percentage, /*animated=*/true);
        // Waits well beyond the half second in which chimes merge, so that here three stars must
        // give exactly three sounds.
        advance(1.5f);
    }
    EXPECT_EQ(litStars(*shown), 3);
    EXPECT_EQ(played(kStarSound), 3);
    // Gives the last star time to finish its animation and return to its normal size.
    advance(2.0f);
    for (int i = 0; i < GameProgressIndicator::kStarCount; ++i)
        EXPECT_EQ(shown->getStar(i)->getScale(), 1.0f);
}

TEST_F(HudTest, AStepPastTheThirdStarStillLightsTheStarsInTurn)
{
    GameProgressIndicator* shown = counter();
    // Even a jump straight to 100 without animation lights just one star. Each of the two tween
    // steps below then lights one more, which gives three.
    shown->setPercentage(100.0f, /*animated=*/false);
    EXPECT_TRUE(shown->isStarLit(0));
    EXPECT_FALSE(shown->isStarLit(1));
    shown->updateTweenAction(100.0f, "percentage");
    shown->updateTweenAction(100.0f, "percentage");
    EXPECT_EQ(litStars(*shown), 3);
}

TEST_F(HudTest, TheScoreCountsUpAndLandsExactly)
{
    GameProgressIndicator* shown = counter();
    shown->setScore(1234, /*animated=*/false);
    EXPECT_EQ(shown->getScoreLabel()->getString(), "1234");
    shown->setScore(5000, /*animated=*/true);
    // About halfway through the count the score has to be strictly between the old and the new
    // value. After 1.1 seconds in all, the label shows exactly 5000, with no rounding left over
    // from the tween.
    advance(0.5f);
    EXPECT_GT(shown->getScore(), 1234u);
    EXPECT_LT(shown->getScore(), 5000u);
    advance(0.6f);
    EXPECT_EQ(shown->getScoreLabel()->getString(), "5000");
}

TEST_F(HudTest, TheTurnsPulseAndGlowOnlyWhenTheyChange)
{
    GameProgressIndicator* shown = counter();
    shown->setTurns(12);
    EXPECT_TRUE(shown->isTurnsPulseRunning());
    EXPECT_TRUE(shown->getGlow()->isVisible());
    // The pulse and glow start at once, while the label keeps the old number until later in the
    // animation.
    EXPECT_EQ(shown->getTurnsLabel()->getString(), "0") << "the number changes halfway";
    advance(1.1f);
    EXPECT_EQ(shown->getTurnsLabel()->getString(), "12");
    EXPECT_FALSE(shown->isTurnsPulseRunning());
    EXPECT_FALSE(shown->getGlow()->isVisible());

    // The same number again is no change, so neither pulse nor glow may start.
    shown->setTurns(12);
    EXPECT_FALSE(shown->isTurnsPulseRunning());
    EXPECT_FALSE(shown->getGlow()->isVisible());
}

TEST_F(HudTest, TheMaskSweepsItsWedges)
{
    GameProgressMask* mask = GameProgressMask::createMask();
    const struct {
        float percentage;
        // The length of the list matters too: one wedge is shown at 0 and 20 percent, two at 50
        // and three at 100.
        std::vector<float> rotations; ///< Of the shown wedges.
    } cases[] = {
        {0.0f, {45.0f}},
        {20.0f, {0.0f}},
        {50.0f, {-25.0f, -67.5f}},
        {100.0f, {-25.0f, -105.0f, -180.0f}},
        {150.0f, {-25.0f, -105.0f, -180.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        // One mask serves all the cases, so each call must also set the visibility of the wedges
        // left by the previous one.
        mask->setPercentage(c.percentage);
        std::vector<float> shown;
        for (Sprite* wedge : mask->getWedges()) {
            if (wedge->isVisible())
                shown.push_back(wedge->getRotation());
        }
        EXPECT_EQ(shown, c.rotations);
    }
    mask->setBlendFunc(kBlendAdditive);
    EXPECT_EQ(mask->getBlendFunc(), kBlendAdditive);
}

TEST_F(HudTest, GoalsMetInOneMoveFlyInPulseAndCheckOnce)
{
    play({"i~*", "gbg", "pgp"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setIce(1);
        q.setGoo(1);
        q.setDestroyableTeleport(1);
    });
    // The first string is the top row, so row 3 holds the three goal objects, one in each column.
    // Each goal has a target of 1 and is met by a single report.
    quests().questDestroyedObject(at(1, 3));
    quests().questDestroyedObject(at(2, 3));
    quests().questDestroyedObject(at(3, 3));
    EXPECT_EQ(collectedPictures().size(), 3u);
    EXPECT_TRUE(quests().getQuestAnimationActive());

    // Just before the pictures arrive there is neither a pulse nor a check mark, although the
    // goals were already met when the objects were reported.
    advance(2.3f);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(indicator(i).isPulseRunning());
        EXPECT_FALSE(indicator(i).getCheckMark()->isVisible());
    }
    // A tenth of a second later, 2.4 seconds after the reports, the first pulse is running.
    advance(0.1f);
    EXPECT_TRUE(indicator(0).isPulseRunning());
    advance(1.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(indicator(i).getCheckMark()->isVisible());
        // The check mark takes the place of the counter, so the two are not shown together.
        EXPECT_FALSE(indicator(i).getCounter()->isVisible());
    }
    // The activity flag stays set until the pictures have landed and the indicators are done, and
    // the flown pictures are gone from the screen by then.
    EXPECT_FALSE(quests().getQuestAnimationActive());
    EXPECT_TRUE(collectedPictures().empty());
    // The three check marks appear together, and the sound manager merges their chimes.
    EXPECT_EQ(played(kDoneSound), 1);
    advance(1.0f);
    // Refreshing an indicator that already has its check mark must not sound again, so the count
    // stays at 1.
    indicator(0).updateUI();
    EXPECT_EQ(played(kDoneSound), 1) << "only a check mark that appears chimes";
}

TEST_F(HudTest, ACollectedTileFliesAsItselfAndASpawnedSkullStays)
{
    play({"pgp", "g.g", "pgb"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        // A goal without a target still gets an indicator, but a new skull on the board is not
        // something collected.
        q.setBlack(Quest::kNoTarget);
        addTileGoal(q, E_GAME_TILE::ePink, 3);
    });
    // The spawned skull stays in its cell: it does not start to fall, and no picture leaves for
    // the indicator.
    quests().questSpawnedTile(at(2, 2), /*animated=*/true);
    EXPECT_FALSE(at(2, 2)->isFallingDown());
    EXPECT_TRUE(collectedPictures().empty());

    quests().questDestroyedTile(at(1, 1), /*popup=*/false);
    EXPECT_TRUE(at(1, 1)->isFallingDown());
    ASSERT_EQ(collectedPictures().size(), 1u);
    // The flying picture must be the tile's own passive frame, not the icon of the goal.
    EXPECT_TRUE(shows(collectedPictures().front(),
                      EnumTranslators::E_GAME_TILE_Sprite(E_GAME_TILE::ePink, E_GAME_TILE_STATE::ePassive)));
}

TEST_F(HudTest, TheIntroIconsFlyInAndDropUnderTheDimmingWhilePaused)
{
    play({"pgp", "gbg", "pgp"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setMonsters(1);
        q.setScore(900);
    });
    std::map<Quest*, Vec2> starts;
    for (const auto& quest : quests().getQuests())
        starts[quest.get()] = {270, 480};
    quests().animateQuestIndicatorIcons(starts, probe);
    // The second call is deliberate. It must not start another flight, which would leave four
    // flying nodes instead of the two checked below.
    quests().animateQuestIndicatorIcons(starts, probe);
    EXPECT_FALSE(quests().isAllQuestIndicatorsAnimated());
    EXPECT_FALSE(indicator(0).getIcon()->isVisible());
    ASSERT_EQ(indicator(0).getFlyingNodes().size(), 2u) << "the icon and its trail";

    // Pausing lowers the flying icon to just below the dimming layer, so that it does not shine
    // through over a dialog. Resuming puts it back above the popups.
    indicator(0).pause();
    EXPECT_EQ(indicator(0).getFlyingNodes().front()->getLocalZOrder(), C_GAME_ZORDER_FADE - 1);
    indicator(0).resume();
    EXPECT_EQ(indicator(0).getFlyingNodes().front()->getLocalZOrder(), C_GAME_ZORDER_POPUP_ABOVE1);

    EXPECT_TRUE(advanceUntil([] { return quests().isAllQuestIndicatorsAnimated(); }, 3.0f));
    EXPECT_TRUE(indicator(0).getIcon()->isVisible());
    // The counter appears once the icon has landed, and the flying nodes are dropped.
    EXPECT_TRUE(indicator(1).getCounter()->isVisible());
    EXPECT_TRUE(indicator(0).getFlyingNodes().empty());
}

TEST_F(HudTest, ASimulatedCollectionFliesTheGoalIconWithoutCounting)
{
    play({"pgp", "gbg", "pgp"}, [](Data_Quest& q, Data_LevelDetail&) {
        q.setTurns(5);
        q.setBlack(3);
    });
    quests().questSimulateCollecting({100, 100}, Type::eBlack, E_GAME_OBJECT_TYPE::eNoCell, 0.5f);
    // The goal still needs 3, because the simulated flight is for show and does not count.
    EXPECT_EQ(goal(0).getValue(), 3);
    ASSERT_EQ(collectedPictures().size(), 1u);
    Sprite* picture = collectedPictures().front();
    EXPECT_EQ(picture->getScale(), 1.0f);
    // The picture swells from 1 to twice its size by frame 36 and is back to 1 by frame 48. The
    // tolerance allows for the frame not falling exactly on the peak.
    step(36);
    EXPECT_NEAR(picture->getScale(), 2.0f, 0.05f);
    step(12);
    EXPECT_NEAR(picture->getScale(), 1.0f, 0.05f);
}

TEST_F(HudTest, DialogsSetIconAndCounterSideBySide)
{
    Quest quest;
    quest.initWithTile(E_GAME_TILE::eYellow, 12);
    QuestIndicator* info = QuestIndicator::createWithQuest(&quest, E_GUI_QUEST_TYPE::eLevelInfo);
    EXPECT_TRUE(info->getIcon()->hasPicture());
    const Size icon = info->getIcon()->getContentSize();
    const Size counter = info->getCounter()->getContentSize();
    // The indicator is as wide as its two parts and the gap between them, so a dialog can centre
    // it by its content size.
    EXPECT_EQ(info->getContentSize().width, icon.width + C_GUI_DEFAULT_IN_OFFSET + counter.width);
    EXPECT_EQ(info->getCounter()->getPositionX(), icon.width + C_GUI_DEFAULT_IN_OFFSET);
    // In a dialog a goal at 0 shows the number 0 and no check mark, unlike the indicators in a
    // level, where the check mark replaces the counter.
    quest.setValue(0);
    info->updateWithQuest(nullptr, nullptr, &quest, /*animated=*/false, /*collected=*/false);
    EXPECT_FALSE(info->getCheckMark()->isVisible());
    EXPECT_EQ(info->getCounter()->getString(), "0");
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(HudTest, ADisplayLeftInMidFlightLeavesNothingBehind)
{
    // Builds its own screen and level, leaves while icons, popups and a message are still moving,
    // and returns how many engine objects remain alive.
    const auto playAndLeave = [this] {
        probe = makeAutoreleased<support::ProbeScreen>();
        probe->init();
        Scene* scene = Scene::create();
        scene->addChild(probe);
        runScene(scene);
        play({"i~*", ".bg", "pgp"}, [](Data_Quest& q, Data_LevelDetail&) {
            q.setTurns(5);
            q.setIce(2);
            q.setBlack(2);
        });
        std::map<Quest*, Vec2> starts{{&goal(0), {270, 480}}};
        quests().animateQuestIndicatorIcons(starts, probe);
        quests().questDestroyedObject(at(1, 3));
        quests().questDestroyedBlack(at(1, 2));
        quests().questDestroyedTile(at(2, 2), /*popup=*/true);
        quests().showScoreTiles(nullptr);
        quests().showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS::eSuperb, /*force=*/false);
        // Half a second is too short for the flights to end, so the level is closed with actions
        // and callbacks still pending.
        advance(0.5f);
        // The level ends while its screen still exists. Then the fixture's own references are
        // dropped and an empty scene replaces the old one, since a reference still held would keep
        // nodes alive and spoil the count.
        cmain().managerLevel->end();
        probe.reset();
        view.reset();
        runScene(Scene::create());
        step();
        return liveObjects();
    };
    // The first run may fill caches that stay for good, so its count is the baseline. A second run
    // that ends higher has left something behind.
    const std::size_t first = playAndLeave();
    EXPECT_EQ(playAndLeave(), first);
}

} // namespace
} // namespace game
