/*
 * Builds small levels from JSON text, opens the dialogs that accompany a level and checks their
 * layout, sound and reaction to input. The usual path is to start the game, load a level with
 * known goals into the level manager, take a dialog from the dialog stack and let it settle before
 * measuring. Loading comes before opening, because the tests compare what a dialog shows with the
 * goals the quest manager holds at that moment. Tests that loop over cases close the dialog and
 * settle again, so that the next round starts without it.
 */
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "dialogs/level/Dialog_DreamIsSaved.h"
#include "dialogs/level/Dialog_NightlyLevel_Lost.h"
#include "dialogs/level/Dialog_QuestRecapitulation.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Circle.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LevelFlowDialogsTest : public ScreenTest {
protected:
    /// Chooses a level of a 5 x 5 board with these goals, given as the members of its "Q".
    void chooseLevelWithGoals(const std::string& goals)
    {
        // The goals are spliced in right behind "TU":9, so a non-empty text has to begin with a
        // comma: `,"M":1` gives "Q":{"TU":9,"M":1}.
        std::string rows;
        // The comma stands before every row but the first, which keeps the array valid JSON
        // without a trailing comma.
        for (int row = 0; row < 5; ++row)
            rows += std::string(row ? "," : "") + R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}])";
        const std::string json = format(R"({"S1":10,"S2":20,"S3":30,"G":{"R":5,"C":5,"T":[%s]},"Q":{"TU":9%s},)"
                                        R"("E":[{"T":1,"H":100,"Z":1}]})",
                                        rows.c_str(), goals.c_str());
        _level = makeRef<Data_Level>();
        _level->setLevelDetail(Data_LevelDetail::createWithFile(writeScratchFile("level.json", json), 0,
                                                                /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap));
        cmain().managerLevel->loadDataForLevel(_level);
    }

    // Gives null when the stack has no dialog of the type or one of another class, and shows
    // nothing then. It does not wait, so callers settle before they measure.
    template <class Dialog>
    Dialog* openLevelDialog(E_DIALOG_TYPE type)
    {
        auto* dialog = dynamic_cast<Dialog*>(stack().getDialog(type));
        if (dialog)
            stack().showDialog(dialog);
        return dialog;
    }

    /// Shows the lost challenge's dialog of the level chosen last; null when the stack holds none.
    Dialog_NightlyLevel_Lost* showLostChallenge() const
    {
        auto* lost = dynamic_cast<Dialog_NightlyLevel_Lost*>(stack().getDialog(E_DIALOG_TYPE::eNightlyLevelLost));
        if (lost) {
            lost->show();
            settle();
        }
        return lost;
    }

    // Counts what the quest manager made of the JSON, so a goal that was not read shows up as a
    // wrong count.
    static std::size_t goalCount() { return cmain().managerLevel->managerQuest->getQuests().size(); }

    RefPtr<Data_Level> _level;
};

TEST_F(LevelFlowDialogsTest, TheRecapHasARowForEachGoalAndItsIconsFlyFromThere)
{
    // The second text makes three goals, one each from M, S and the single entry of T, and so
    // needs the plural title.
    const struct {
        const char* goals;
        const char* title;
    } cases[] = {
        {R"(,"M":1)", "Your goal"},
        {R"(,"M":1,"S":500,"T":[{"T":1,"A":6}])", "Your goals"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goals);
        chooseLevelWithGoals(c.goals);
        auto* recap = openLevelDialog<Dialog_QuestRecapitulation>(E_DIALOG_TYPE::eQuestRecapitulation);
        ASSERT_NE(recap, nullptr);
        settle();

        std::vector<std::string> texts;
        for (Node* child : recap->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child))
                texts.push_back(label->getString());
        }
        EXPECT_THAT(texts, Contains(c.title));

        std::map<Quest*, Vec2> icons;
        recap->getQuestIconsAnimationData(icons);
        // Equal sizes together with the lookup of every goal below prove that goals and icons
        // match one to one.
        ASSERT_EQ(icons.size(), goalCount());
        std::vector<float> heights;
        for (const auto& goal : cmain().managerLevel->managerQuest->getQuests()) {
            ASSERT_TRUE(icons.contains(goal.get()));
            const Vec2 at = icons[goal.get()];
            // The icon positions are not in the dialog's own space and have to be converted before
            // they can be compared with its touch rectangle.
            EXPECT_TRUE(recap->getTouchRect().contains(recap->convertToNodeSpace(at)));
            heights.push_back(at.y);
        }
        // The y axis points up, so heights that fall in goal order mean rows running from top to
        // bottom.
        EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>()));
        saveScreenshot(format("goals_recap_%zu", goalCount()));
        recap->closeDialog();
        settle();
    }
}

TEST_F(LevelFlowDialogsTest, TheRecapCanBeBuiltBeforeAnyLevelIsChosen)
{
    start();
    ASSERT_EQ(cmain().managerLevel->getCurrentLevel(), nullptr);
    auto* recap = openLevelDialog<Dialog_QuestRecapitulation>(E_DIALOG_TYPE::eQuestRecapitulation);
    ASSERT_NE(recap, nullptr);
    std::map<Quest*, Vec2> icons;
    // Without a level there are no goals to place, and the map has to stay empty.
    recap->getQuestIconsAnimationData(icons);
    EXPECT_TRUE(icons.empty());
}

// Both stay until the level's turn takes them away, and the level runs on behind them.
TEST_F(LevelFlowDialogsTest, TheRecapAndTheCheerIgnoreTapsAndTheBackKey)
{
    start();
    chooseLevelWithGoals(R"(,"M":1)");
    for (const E_DIALOG_TYPE type : {E_DIALOG_TYPE::eQuestRecapitulation, E_DIALOG_TYPE::eDreamIsSaved}) {
        SCOPED_TRACE(toInt(type));
        auto* dialog = openLevelDialog<Dialog_BasicPopupDuv>(type);
        ASSERT_NE(dialog, nullptr);
        settle();
        // A dialog that paused the main scene would stop the level behind it.
        EXPECT_FALSE(dialog->getPauseMainScene());
        tap(Vec2(5.0f, 5.0f));
        tap(centerOf(dialog));
        pressBack();
        settle();
        EXPECT_EQ(stack().getCurrentDialog(), dialog);

        const float shownX = dialog->getPositionX();
        dialog->closeDialog();
        // A tenth of a second catches the dialog on its way out to the right, before settling
        // takes it off the stack.
        advance(0.1f);
        EXPECT_GT(dialog->getPositionX(), shownX);
        settle();
        EXPECT_FALSE(stack().isDialogStacked(type));
    }
}

TEST_F(LevelFlowDialogsTest, TheCheerSoundsOnceItHasSlidIn)
{
    start();
    auto* cheer = openLevelDialog<Dialog_DreamIsSaved>(E_DIALOG_TYPE::eDreamIsSaved);
    ASSERT_NE(cheer, nullptr);
    // After a single step the dialog is still sliding in, which is why the sound must be missing
    // here and present after settling.
    step();
    EXPECT_THAT(audio().playedFiles(), Not(Contains(HasSubstr("Dream_Saved_01"))));
    settle();
    EXPECT_THAT(audio().playedFiles(), Contains(HasSubstr("Dream_Saved_01")));
    saveScreenshot("dream_is_saved");
}

TEST_F(LevelFlowDialogsTest, TheLostChallengeShowsItsGoalsSideBySide)
{
    // A share is an indicator's distance from the middle of the dialog, as a fraction of the inner
    // width. Two goals stand 0.35 apart, hence -0.175 and 0.175; three stand 0.275 apart with one
    // in the middle.
    const struct {
        const char* goals;
        std::vector<float> shares;
    } cases[] = {
        {R"(,"M":1)", {0.0f}},
        {R"(,"M":1,"S":500)", {-0.175f, 0.175f}},
        {R"(,"M":1,"S":500,"T":[{"T":1,"A":6}])", {-0.275f, 0.0f, 0.275f}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goals);
        chooseLevelWithGoals(c.goals);
        ASSERT_EQ(goalCount(), c.shares.size());
        Dialog_NightlyLevel_Lost* lost = showLostChallenge();
        ASSERT_NE(lost, nullptr);
        ASSERT_EQ(lost->getIndicators().size(), c.shares.size());
        const Rect inner = lost->getTouchRect();
        for (std::size_t index = 0; index < c.shares.size(); ++index) {
            // With an inner width of 400, an indicator 70 to the right of the middle has the share
            // 70 / 400 = 0.175.
            const float share =
                (lost->getIndicators()[index]->getPositionX() - (inner.origin.x + inner.size.width / 2)) /
                inner.size.width;
            EXPECT_NEAR(share, c.shares[index], 1e-3f);
        }
        if (c.shares.size() == 2)
            saveScreenshot("nightly_level_lost");
        lost->closeDialog();
        settle();
    }
}

TEST_F(LevelFlowDialogsTest, TheLostChallengeStandsItsCaptionTextAndGoalsOneBelowAnother)
{
    start();
    chooseLevelWithGoals(R"(,"M":1)");
    Dialog_NightlyLevel_Lost* lost = showLostChallenge();
    ASSERT_NE(lost, nullptr);

    std::vector<Rect> texts;
    for (Node* child : lost->getChildren()) {
        if (dynamic_cast<Label*>(child))
            texts.push_back(child->getBoundingBox());
    }
    ASSERT_EQ(texts.size(), 2u);
    // Sorting by the top edge, highest first, makes the caption texts[0] whatever order the
    // children were added in.
    std::ranges::sort(texts, std::greater<>(), &Rect::maxY);
    const Rect& caption = texts[0];
    const Rect& body = texts[1];
    EXPECT_GT(caption.minY(), body.maxY());
    ASSERT_EQ(lost->getIndicators().size(), 1u);
    EXPECT_LT(lost->getIndicators()[0]->getPositionY(), body.minY());
}

TEST_F(LevelFlowDialogsTest, BackFromTheLostChallengeGoesToTheMapAndRestartPlaysItAgain)
{
    start();
    chooseLevelWithGoals(R"(,"M":1)");
    Dialog_NightlyLevel_Lost* lost = showLostChallenge();
    ASSERT_NE(lost, nullptr);
    pressBack();
    // The screen can be null during the change of scene, so it is tested before it is asked for
    // its kind.
    ASSERT_TRUE(advanceUntil([] { return screen() && screen()->isWorldMap(); }));

    enterProbe();
    chooseLevelWithGoals(R"(,"M":1)");
    lost = showLostChallenge();
    ASSERT_NE(lost, nullptr);
    tap(lost->getRestartButton());
    EXPECT_TRUE(advanceUntil([] { return dynamic_cast<Scene_Game*>(screen()) != nullptr; }));
}

} // namespace
