/*
 * Drives whole levels through the game screen, from generated level text to the turn states,
 * dialogs and nodes that result. The fixture writes the text of levelJson to a scratch file and
 * starts the game on it; the tests then advance the game until the turn state they need is
 * reached, and only then judge the board or touch it. The parameterized tests set the window
 * before the level starts and measure the layout afterwards. Where boxes are too coarse to judge a
 * layout, overlapOnScreen compares drawn pixels, with screenBox narrowing the region and
 * drawnAlone rendering one child of the screen at a time.
 */
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/CMain.h"
#include "core/CommandLineHelper.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_QuestRecapitulation.h"
#include "engine/base/Log.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/tutorial/TutorialLabel.h"
#include "gui/tutorial/TutorialLevel.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/BigFlask.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/GameState.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using State = E_GAME_STATE_TYPE;

/// The battle's places leave room for the big flask above a board of this many rows.
constexpr int kFlaskBoardRows = 7;

/// A square board of random tiles, one monster and a few turns; `extra` adds or replaces top-level keys.
std::string levelJson(int size, const std::string& extra = "")
{
    // A comma goes before each entry but the first, in both loops, so no trailing comma is left. A
    // size of 2 gives [{"T":21},{"T":21}],[{"T":21},{"T":21}].
    std::string rows;
    for (int row = 0; row < size; ++row) {
        std::string cells;
        for (int column = 0; column < size; ++column)
            cells += std::string(column ? "," : "") + R"({"T":21})";
        rows += std::string(row ? "," : "") + "[" + cells + "]";
    }
    // The extra text lands right after the opening brace, so it must end with a comma, as "F":6,
    // does; the empty default leaves the object valid. R and C take the same size as the generated
    // rows, which keeps the declared grid in step with its cells.
    return format(R"({%s"L":1,"S1":100,"S2":200,"S3":300,"F":0,"G":{"R":%d,"C":%d,"T":[%s]},)"
                  R"("Q":{"TU":15,"M":1,"T":[]},)"
                  R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
                  R"("E":[{"T":1,"H":1500,"Z":1,"W":[],"S":[]}]})",
                  extra.c_str(), size, size, rows.c_str());
}

class Scene_GameTest : public LevelTest {
protected:
    void startWithLevel(const std::string& json) { startWithLevelFile(writeScratchFile("level1.txt", json)); }

    // Dereferences the level screen, so a level must already be on stage. The same holds for
    // cellPoint and childAt.
    static Manager_PopupDialogs& dialogs() { return *levelScreen()->getPopupManager(); }

    /// The middle of a board cell, counted from 1 at the bottom left.
    static Vec2 cellPoint(int x, int y)
    {
        // The cell's position is in the level screen's own space, whereas the touch helpers are
        // given points in world space.
        return levelScreen()->convertToWorldSpace(levelScreen()->getCellScenePosition(x, y));
    }

    /// Has an empty dialog stand in for the pause dialog: these tests are about when it opens.
    static void standInForThePauseDialog() { replaceWithProbeDialog(E_DIALOG_TYPE::ePauseGame); }

    // Looks at direct children only and returns the first that has both the type and the z-order,
    // or nullptr. The dynamic_cast also accepts classes derived from Wanted, so the z-order is
    // what tells apart two nodes of a common type such as Sprite.
    template <class Wanted>
    static Wanted* childAt(int zOrder)
    {
        for (Node* child : levelScreen()->getChildren()) {
            if (auto* wanted = dynamic_cast<Wanted*>(child); wanted && child->getLocalZOrder() == zOrder)
                return wanted;
        }
        return nullptr;
    }
};

TEST_F(Scene_GameTest, OpensOnTheGoalsAndThenHandsTheBoardToThePlayer)
{
    startWithLevel(levelJson(6));
    Scene_Game* level = levelScreen();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(advanceUntil([] { return currentState() == State::eQuestRecap; }, 1.0f));
    EXPECT_TRUE(dialogs().isDialogStacked(E_DIALOG_TYPE::eQuestRecapitulation));
    EXPECT_FALSE(level->getPauseButton()->isEnabled());
    advance(1.0f);
    saveScreenshot("level_goals_recap");

    // Reaching the idle state means the recap has closed by itself; the test sends no input to
    // dismiss it.
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    EXPECT_EQ(dialogs().getDialogCount(), 0u);
    EXPECT_TRUE(level->getPauseButton()->isEnabled());
    // Being idle does not yet count as started. The flag is checked again after the first slide,
    // where it must have turned true.
    EXPECT_FALSE(level->isLevelStarted());
    EXPECT_THAT(LevelPlayer::boardFaults(), IsEmpty());
    // The generated level carries "F":0, and such a level gets no flask.
    EXPECT_EQ(level->getBigFlask(), nullptr);
    saveScreenshot("level_idle");

    // The first move arms the kill penalty.
    const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
    ASSERT_FALSE(slides.empty());
    LevelPlayer::perform(slides.front());
    // Stops at the first state after the move, so the check that follows sees eDestroy itself and
    // not a later state of the same turn.
    ASSERT_TRUE(advanceUntil([] { return currentState() != State::eMoving; }));
    EXPECT_EQ(currentState(), State::eDestroy);
    EXPECT_TRUE(level->isLevelStarted());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(Scene_GameTest, ThePicturesOfTheEffectsAreLoadedWhenTheLevelOpensSoTheyAreDecodedAhead)
{
    startWithLevel(levelJson(6));
    ASSERT_NE(levelScreen(), nullptr);
    // The name is reported by the trace, as a failed lookup alone would not tell which picture is
    // absent from the cache.
    for (const char* name : Scene_Game::getEffectPictures()) {
        SCOPED_TRACE(name);
        EXPECT_NE(TextureCache::getInstance()->getTextureForKey(name), nullptr);
    }
}

TEST_F(Scene_GameTest, OnlyTheFirstFingerAndOnlyATouchThatTheStateTookDriveTheBoard)
{
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eQuestRecap, 1.0f));
    // The recap takes this touch for itself, so the idle state never hears of it.
    touchDown(cellPoint(2, 3));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    // The finger that went down during the recap is still down here. Its move and release reach
    // the idle state without a touch that this state took, so they must not start a slide.
    touchMove(cellPoint(4, 3));
    step();
    touchUp(cellPoint(4, 3));
    step();
    EXPECT_EQ(currentState(), State::eIdle);

    // The same slide on an idle board, but with finger 1 instead of the default finger, must be
    // ignored as well.
    touchDown(cellPoint(2, 3), /*finger=*/1);
    touchMove(cellPoint(4, 3), /*finger=*/1);
    step();
    touchUp(cellPoint(4, 3), /*finger=*/1);
    step();
    EXPECT_EQ(currentState(), State::eIdle);

    // The counterpart of the two cases above: the default finger, put down while the board is
    // idle, starts a move after one cell. Without it, a board that ignores all input would pass
    // this test.
    touchDown(cellPoint(2, 3));
    touchMove(cellPoint(3, 3));
    step();
    EXPECT_EQ(currentState(), State::eMoving);
    touchUp(cellPoint(3, 3));
}

TEST_F(Scene_GameTest, TheBackKeyPausesOnlyOnceTheBoardIsThePlayers)
{
    standInForThePauseDialog();
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eQuestRecap, 1.0f));
    // The wait after the key gives a wrongly opened dialog time to show up in the stack.
    pressBack();
    advance(0.5f);
    EXPECT_FALSE(dialogs().isDialogStacked(E_DIALOG_TYPE::ePauseGame));

    ASSERT_TRUE(advanceUntilState(State::eIdle));
    pressBack();
    advance(1.0f);
    ASSERT_TRUE(dialogs().isDialogStacked(E_DIALOG_TYPE::ePauseGame));
    // Under a dialog the board is out of reach.
    drag(cellPoint(2, 3), cellPoint(4, 3));
    step();
    EXPECT_EQ(currentState(), State::eIdle);

    // Once the dialog is closed, a similar slide is accepted, which shows that it was the dialog
    // that kept the board out of reach.
    dialogs().getCurrentDialog()->closeDialog();
    advance(1.0f);
    touchDown(cellPoint(2, 3));
    touchMove(cellPoint(3, 3));
    step();
    EXPECT_EQ(currentState(), State::eMoving);
    touchUp(cellPoint(3, 3));
}

TEST_F(Scene_GameTest, AParallelWorldHasItsParticlesAndAFlaskLevelItsBigFlask)
{
    // Differs from the plain level in two ways: the file lies in a ParallelForest folder, and
    // "F":6 is added. The particles are looked for because of the first, the flask because of the
    // second.
    startWithLevelFile(writeScratchFile("ParallelForest/level1.txt", levelJson(6, R"("F":6,)")));
    EXPECT_NE(childAt<ParticleSystem>(5), nullptr);
    BigFlask* flask = levelScreen()->getBigFlask();
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->getParent(), levelScreen());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(Scene_GameTest, TheMainMapHasNoParallelWorldParticles)
{
    startWithLevel(levelJson(6));
    // Uses the same type and z-order as the parallel world's test, so a change of that z-order has
    // to be made in both places or this check passes without meaning anything.
    EXPECT_EQ(childAt<ParticleSystem>(5), nullptr);
}

TEST_F(Scene_GameTest, ALevelWhoseGridDoesNotFitItsCellsGivesWayToTheMapAtNoCost)
{
    std::string json = levelJson(6);
    // Replaces the five characters "R":6 so that the grid claims nine rows while its list still
    // holds six. The search cannot hit the later "R" key, since a bracket follows that one.
    json.replace(json.find(R"("R":6)"), 5, R"("R":9)");
    // The path goes in by the command line, which must be set before startGame.
    CommandLineHelper::getInstance()->setCommandLineParams("/d" + writeScratchFile("level1.txt", json));
    startGame();
    const int lives = Data_UserState::getInstance()->getUserData()->getLives();
    // The screen is tested for null first, as the condition is evaluated repeatedly while the game
    // moves from one screen to the next.
    ASSERT_TRUE(advanceUntil([] { return screen() && screen()->isWorldMap(); }));
    EXPECT_EQ(Data_UserState::getInstance()->getUserData()->getLives(), lives);
}

TEST_F(Scene_GameTest, PlaysItsWorldsMusicAndShakesTheBackgroundWithTheBattle)
{
    startWithLevel(levelJson(6));
    EXPECT_THAT(audio().startedTracks, Contains(HasSubstr("Music_Level_1")));

    ASSERT_TRUE(advanceUntilState(State::eIdle));
    Sprite* background = childAt<Sprite>(C_GAME_ZORDER_BACKGROUND);
    ASSERT_NE(background, nullptr);
    // The resting place is noted before the shake, both to detect movement and to check the
    // return.
    const Vec2 still = background->getPosition();
    levelScreen()->onGameSceneShake();
    bool moved = false;
    // One displaced frame among ten is enough, so the test does not depend on the shape of the
    // shake or on which frame it begins.
    for (int frame = 0; frame < 10; ++frame) {
        step();
        moved = moved || background->getPosition() != still;
    }
    EXPECT_TRUE(moved);
    advance(0.5f);
    // The comparison is exact: the background must be put back on its starting point, not merely
    // near it.
    EXPECT_EQ(background->getPosition(), still);
}

// The journeys rely on this check of the board.
TEST_F(Scene_GameTest, TheBoardCheckSeesATileThatIsOutOfPlaceOrHidden)
{
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    advance(1.0f);
    ASSERT_THAT(LevelPlayer::boardFaults(), IsEmpty());

    // One fault of each kind is made on different cells. The matcher wants exactly these two
    // messages in either order, so a third, false report would fail the test too.
    GameTile* moved = board().getTile(2, 2)->getTileLayer();
    moved->setPosition(moved->getPosition() + Vec2(0.0f, 10.0f));
    board().getTile(4, 5)->getTileLayer()->setVisible(false);
    EXPECT_THAT(LevelPlayer::boardFaults(),
                testing::UnorderedElementsAre("(2, 2) shows its tile away from the cell", "(4, 5) hides its tile"));
}

// The map learns which level was played last, without a save.
TEST_F(Scene_GameTest, RemembersTheLevelThatWasPlayedLast)
{
    startGame();
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 4);
    EXPECT_EQ(Data_UserState::getInstance()->getUserData()->highestLoadedLevel[E_LEVEL_WORLD_TYPE::eMap], 4);
}

/// Notes whether the level's board was still there when it left the stage.
class LeaveProbe : public Node {
public:
    void onExit() override
    {
        // Tests whether the optional is filled, not the bool inside it. The first exit therefore
        // decides, and a recorded false is not overwritten by a later exit.
        if (!boardWasThere)
            boardWasThere = CMain::getInstance()->managerLevel->managerGrid != nullptr;
        Node::onExit();
    }

    // Stays empty until the node leaves the stage, which lets the test tell "never left" from
    // "left too late".
    std::optional<bool> boardWasThere;
};

// Nothing on stage may act on a level that is being taken down.
TEST_F(Scene_GameTest, WhatIsOnStageLeavesBeforeTheLevelIsTakenDown)
{
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    // The test keeps its own reference, so the probe can still be read after the screen that held
    // it is gone.
    const RefPtr<LeaveProbe> probe = makeRef<LeaveProbe>();
    levelScreen()->addChild(probe);
    leaveLevel();
    // Must come before the dereference below, since reading an empty optional is undefined.
    ASSERT_TRUE(probe->boardWasThere.has_value());
    EXPECT_TRUE(*probe->boardWasThere);
}

class Scene_GameBackgroundTest : public Scene_GameTest, public testing::WithParamInterface<Size> {};

// Tall screens fit the background to their height, wider ones to their width.
TEST_P(Scene_GameBackgroundTest, FitsTheBackgroundToTheScreen)
{
    const Size window = GetParam();
    // The window gets its size before the level is built, so the screen is laid out for that size
    // from the start.
    setWindowSize(window.width, window.height);
    startWithLevel(levelJson(6));
    const Size screen = winSize();
    const Sprite* background = childAt<Sprite>(C_GAME_ZORDER_BACKGROUND);
    ASSERT_NE(background, nullptr);
    // The drawn size is the picture's own size times the screen's background scale; getContentSize
    // alone leaves scaling out.
    const Size shown = background->getContentSize() * levelScreen()->getBackScale();
    // The limit is height over width. A screen shaped 540 by 1200 has 2.22 and is compared by
    // height; one shaped 768 by 1024 has 1.33 and is compared by width.
    if (screen.height / screen.width >= 1.8f)
        EXPECT_NEAR(shown.height, screen.height, 0.5f);
    else
        EXPECT_NEAR(shown.width, screen.width, 0.5f);
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    advance(1.0f);
    saveScreenshot(format("level_screen_%dx%d", static_cast<int>(window.width), static_cast<int>(window.height)));
}

/// The box around the node and whatever it shows of its children, on the screen.
Rect screenBox(const Node* node)
{
    // A bounding box is given in the parent's space, so the parent's transform takes it to the
    // screen; a node without a parent is used as it is.
    const Node* parent = node->getParent();
    Rect box = parent ? parent->getNodeToWorldTransform().apply(node->getBoundingBox()) : node->getBoundingBox();
    for (const Node* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        // Descends recursively and ignores empty boxes. If the node itself has no width, as a
        // plain container may, the first child box replaces its box, so that the container's
        // origin does not stretch the result.
        if (const Rect inner = screenBox(child); inner.size.width > 0.0f && inner.size.height > 0.0f)
            box = box.size.width > 0.0f ? box.united(inner) : inner;
    }
    return box;
}

/// The level screen drawn with nothing but that child of it, on black.
Image drawnAlone(Node* shown)
{
    // Remembers each child's visibility and restores it after the picture is taken, so the level
    // goes on unchanged. The node must be a direct child of the level screen: if it sits deeper,
    // its parent is hidden and the picture holds nothing of it.
    std::vector<std::pair<Node*, bool>> hidden;
    for (Node* child : LevelTest::levelScreen()->getChildren()) {
        hidden.emplace_back(child, child->isVisible());
        child->setVisible(child == shown);
    }
    Image picture = EngineTest::screenshot();
    for (const auto& [child, visible] : hidden)
        child->setVisible(visible);
    return picture;
}

bool isDrawn(const Image& picture, Vec2 point)
{
    // Any colour above zero counts as drawn, which works because the picture has a black ground. A
    // point drawn in pure black thus counts as empty.
    const Color4B pixel = EngineTest::pixelAt(picture, point);
    return pixel.r > 0 || pixel.g > 0 || pixel.b > 0;
}

/// Whether the two children of the level screen share a drawn point; the first is looked at in several poses.
bool overlapOnScreen(Node* moving, Node* still)
{
    // Eight poses, 0.25 seconds apart, cover two seconds of animation.
    constexpr float kPoseSeconds = 0.25f;
    constexpr int kPoses = 8;
    constexpr float kStep = 0.5f;
    // The second node is boxed and drawn just once, before time advances, so it has to be one that
    // keeps its place and look.
    const Rect stillBox = screenBox(still);
    const Image stillPicture = drawnAlone(still);
    for (int pose = 0; pose < kPoses; ++pose) {
        EngineTest::advance(kPoseSeconds);
        const Rect shared = screenBox(moving).intersection(stillBox);
        // Boxes that do not meet cannot share a pixel, so the two costly steps, drawing and
        // scanning, are skipped for this pose.
        if (shared.size.width <= 0.0f || shared.size.height <= 0.0f)
            continue;
        const Image movingPicture = drawnAlone(moving);
        // Scans the shared box in half-unit steps, edges included: a box of 10 by 4 takes up to 21
        // times 9, or 189 points. A single point drawn in both pictures settles the answer.
        for (float y = shared.minY(); y <= shared.maxY(); y += kStep) {
            for (float x = shared.minX(); x <= shared.maxX(); x += kStep) {
                if (isDrawn(movingPicture, {x, y}) && isDrawn(stillPicture, {x, y}))
                    return true;
            }
        }
    }
    return false;
}

// The heroine stands on the background between the turns counter above her and the board below, with the big flask
// hanging from her place above the board.
TEST_P(Scene_GameBackgroundTest, TheBattleStandsBetweenTheCounterAndTheBoard)
{
    const Size window = GetParam();
    setWindowSize(window.width, window.height);
    std::string json = levelJson(kFlaskBoardRows, R"("F":6,)");
    // Takes out the six characters "F":0, that levelJson writes itself, so that the key stands in
    // the text once, with the value 6.
    json.replace(json.find(R"("F":0,)"), 6, "");
    startWithLevelFile(writeScratchFile("ParallelForest/level1.txt", json));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    const Manager_Level& level = *cmain().managerLevel;
    Node* heroine = level.managerEncounter->getPlayerSkeleton();
    ASSERT_NE(heroine, nullptr);
    // The heroine is the moving node and the counter the still one; the order of the arguments
    // matters, as only the first is redrawn for each pose.
    EXPECT_FALSE(overlapOnScreen(heroine, level.managerQuest->getProgressIndicator()));

    BigFlask* flask = levelScreen()->getBigFlask();
    ASSERT_NE(flask, nullptr);
    EXPECT_FALSE(overlapOnScreen(flask, levelScreen()->getGameGrid()));
    saveScreenshot(format("level_flask_%dx%d", static_cast<int>(window.width), static_cast<int>(window.height)));
}

// The shapes run from 1.33 to 2.22 in height over width. 500 by 900 lies right at the 1.8 limit of
// the background test and 540 by 960, at 1.78, just under it.
INSTANTIATE_TEST_SUITE_P(Screens, Scene_GameBackgroundTest,
                         testing::Values(Size(540.0f, 1200.0f), Size(768.0f, 1024.0f), Size(500.0f, 900.0f),
                                         Size(537.0f, 716.0f), Size(540.0f, 960.0f)));

TEST_F(Scene_GameTest, AMessageUnderTheHeroineStandsJustBelowHer)
{
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    Scene_Game* level = levelScreen();
    // The tutorial's elements are loaded before a message is shown, here and in the one-line test.
    level->tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eInLevel);
    level->onTutorialShowMessage({.text = "Hello", .placement = E_TUTORIAL_PLACEMENT::eUnderHeroine});

    const Node* label = nullptr;
    for (const RefPtr<Node>& child : level->getChildren()) {
        if (dynamic_cast<TutorialLabel*>(child.get()))
            label = child.get();
    }
    ASSERT_NE(label, nullptr);
    const float heroineY = CMain::getInstance()->managerLevel->managerEncounter->getWorldPosPlayer().y;
    const GameGrid* view = CMain::getInstance()->managerLevel->managerGrid->getGameGrid();
    // Goes from the grid's space through world space into the level's, the space of the label's
    // position, so that the two heights can be compared.
    const float boardTop = level->convertToNodeSpace(view->convertToWorldSpace({0.0f, view->getBoardRect().maxY()})).y;
    // Below her, and raised where needed so that its text, inside the padding, leaves the board's top row free.
    EXPECT_LE(label->getPositionY() + heightOf(label) / 2, heroineY);
    // The position is taken as the label's middle, so half the height leads to its lower edge, and
    // the padding from there up to the text. The 0.01 absorbs rounding in the conversions.
    EXPECT_GE(label->getPositionY() - heightOf(label) / 2 + C_GUI_DEFAULT_EDGE_OFFSET, boardTop - 0.01f);
}

TEST_F(Scene_GameTest, TheTutorialsFindTheHeroineWhereTheBattleStandsHer)
{
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    const std::optional<Vec2> heroine = tutorialLevel().getHeroinePosition();
    // The position is optional, so it is checked for a value before it is read.
    ASSERT_TRUE(heroine.has_value());
    EXPECT_EQ(*heroine, CMain::getInstance()->managerLevel->managerEncounter->getWorldPosPlayer());
}

// The lessons' messages that stand between the heroine and the board while the player slides or taps a booster: a
// second line would grow up over the monster's health bar and down onto the board. Phones give them the least room.
class Scene_GameMessageTest : public Scene_GameTest, public testing::WithParamInterface<int> {};

constexpr int kPhoneWindowHeight = 1920;
constexpr int kTallPhoneWindowHeight = 2400;
/// A shown message grows to its size with a spring.
constexpr float kLabelGrowthSeconds = 1.5f;

TEST_P(Scene_GameMessageTest, TheMessagesBesideTheBoardKeepToOneLine)
{
    setWindowForHeight(GetParam());
    startWithLevel(levelJson(6));
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    Scene_Game* level = levelScreen();
    level->tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eInLevel);
    // Shows a text and returns the height of the first label found, or 0 without one. That 0
    // cannot pass unnoticed: the reference height must be above zero, and the others must equal
    // it.
    const auto shownHeight = [level](const std::string& text) {
        level->onTutorialShowMessage({.text = text, .placement = E_TUTORIAL_PLACEMENT::eUnderHeroine});
        for (const RefPtr<Node>& child : level->getChildren()) {
            if (dynamic_cast<TutorialLabel*>(child.get()))
                return heightOf(child.get());
        }
        return 0.0f;
    };
    // The reference is measured in the same window as the lessons, so no fixed pixel height has to
    // be kept up to date.
    const float oneLine = shownHeight("Hello");
    ASSERT_GT(oneLine, 0.0f);
    for (const char* key :
         {"Tutorial.ID_TXT_TUT_04", "Tutorial.ID_TXT_TUT_POWER_4", "Tutorial.ID_TXT_TUT_POWER_4_02",
          "Tutorial.ID_TXT_TUT_GOO", "Tutorial.ID_TXT_TUT_GOO_02", "Tutorial.ID_TXT_TUT_KEY",
          "Tutorial.ID_TXT_TUT_BOMB_02", "Tutorial.ID_TXT_TUT_BOMB_03", "Tutorial.ID_TXT_TUT_GEAR_01",
          "Tutorial.ID_TXT_TUT_FLASK_01", "Tutorial.ID_TXT_TUT_FLASK_02", "Tutorial.ID_TXT_HAMMER_LEVEL",
          "Tutorial.ID_TXT_WAND_LEVEL", "Tutorial.ID_TXT_TUT_JWL_07"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(shownHeight(CMain::getTranslation(key)), oneLine);
    }
    // The loop leaves its last text on screen, so the lesson for the picture is shown again and
    // given time to finish growing.
    shownHeight(CMain::getTranslation("Tutorial.ID_TXT_TUT_04"));
    advance(kLabelGrowthSeconds);
    saveScreenshot(format("level_lesson_message_%d", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, Scene_GameMessageTest,
                         testing::Values(EngineTest::kDesktopWindowHeight, kPhoneWindowHeight, kTallPhoneWindowHeight));

} // namespace
