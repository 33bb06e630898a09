/*
 * Runs the result counter, its stars and the power bar for set lengths of time and checks what is
 * visible afterwards. The fixture is itself the star delegate: it passes itself to
 * WinScreenProgress, and the tilt of a star whose token is claimed lands in tokenTilts.
 */
#include "core/CMain.h"
#include "data/profile/ProfileRecords.h"
#include "data/worlds/Data_Worlds.h"
#include "gui/WidgetStageTest.h"
#include "gui/progress/Powerbar.h"
#include "gui/progress/WinGameStarAnimation.h"
#include "gui/progress/WinScreenProgress.h"
#include "level/Manager_Level.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

class ProgressWidgetsTest : public WidgetStageTest, public IWinGameStarAnimationDelegate {
protected:
    WinScreenProgress* showResultOf(int level)
    {
        cmain().managerLevel->loadDataForLevel(
            cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(level));
        return showAt(WinScreenProgress::create(this), {150, 300});
    }

    static long visibleChildren(const Node* node)
    {
        return std::ranges::count_if(node->getChildren(), [](const Node* child) { return child->isVisible(); });
    }

    void onTokenClaimed(WinGameStarAnimation* star) override { tokenTilts.push_back(star->getRotation()); }

    std::vector<float> tokenTilts;
};

TEST_F(ProgressWidgetsTest, ScoreAndStarsCountUpToExactlyTheResult)
{
    WinScreenProgress* result = showResultOf(0);
    // The children visible before a star lands; from there on the number goes up by one for each
    // star.
    const long label = visibleChildren(result);
    result->setScore(1234, /*animated=*/true);
    result->setStars(2, /*animated=*/true);

    advance(1.5f);
    // The count picks up speed: about a quarter, 308, after 1.5 seconds, and the whole 1234 by
    // 3.1.
    EXPECT_NEAR(result->getScore(), 1234 / 4, 10);
    EXPECT_EQ(visibleChildren(result), label + 1);
    advance(1.6f);
    EXPECT_EQ(result->getScore(), 1234);
    EXPECT_EQ(visibleChildren(result), label + 2);
    EXPECT_THAT(audio().playedFiles(), testing::Contains(testing::HasSubstr("Counter_End_01")).Times(1));
}

TEST_F(ProgressWidgetsTest, OnlyTheLastStarMakesTheOneTokenAndOnlyWhereTokensAreGiven)
{
    constexpr int kLateLevel = 30;
    Logic_MagicBox& magicBox = *LogicManager::getInstance()->magicBox;
    // This claim sets the last number of tokens given to one before either result is shown, so the
    // level has to make the difference.
    magicBox.claimToken({}, E_MAP_ITEM_STATE::eThreeStars, kLateLevel, E_LEVEL_WORLD_TYPE::eMap);
    ASSERT_EQ(magicBox.getLastTokensGiven(), 1);

    WinScreenProgress* early = showResultOf(0);
    early->setStars(3, /*animated=*/false);
    advance(8.0f);
    early->removeFromParent();
    WinScreenProgress* late = showResultOf(kLateLevel);
    late->setScore(48200, /*animated=*/false);
    late->setStars(3, /*animated=*/false);
    advance(8.0f);
    // One entry for six stars: none from level 0 and, at level 30, just the one tilted by 20.
    EXPECT_THAT(tokenTilts, ElementsAre(20.0f));
    saveScreenshot("won-stars");
}

TEST_F(ProgressWidgetsTest, APowerBarFillsAndEmptiesItsCells)
{
    constexpr int kCells = 4;
    Powerbar* bar = show(Powerbar::create("power_up_empty_%02d.png", "power_up_filled_%02d.png", kCells, {-8, 0}));
    // Empty cells stay visible and filled ones add to them: 3 gives 7 visible children, 9 is cut
    // to 4 cells and gives 8, 1 gives 5.
    for (const auto& [value, filled] : {std::pair{3, 3}, {9, kCells}, {1, 1}}) {
        bar->setPowerbarValue(value, /*animated=*/true);
        advance(1.1f);
        EXPECT_EQ(visibleChildren(bar), kCells + filled);
    }
}

} // namespace
} // namespace game
