// The monkey's watch over the game: a screen that stops answering is reported once for as long as it lasts.

#include "support/Monkey.h"

#include "map/MapTest.h"
#include "support/Dialogs.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::HasSubstr;
using World = E_LEVEL_WORLD_TYPE;

/// Enough for the map's top bar to have its buttons.
constexpr int kPassedLevels = 45;
/// Every prompt of a map's entry has come after this.
constexpr float kEntryPromptsSeconds = 8.0f;
constexpr int kMostDialogs = 8;
/// Beyond the time in which a game must answer.
constexpr float kFrozenSeconds = Monkey::kAnswerSeconds + 20.0f;

int framesOf(float seconds)
{
    return static_cast<int>(seconds / EngineTest::kFrameSeconds);
}

/// Holds or frees every node on stage: its actions, timers and listeners.
void hold(Node* node, bool held)
{
    if (held)
        node->pause();
    else
        node->resume();
    for (const RefPtr<Node>& child : node->getChildren())
        hold(child, held);
}

class MonkeyTest : public MapTest {};

TEST_F(MonkeyTest, AScreenThatTakesNoInputIsReportedOnceUntilItAnswersAgain)
{
    ASSERT_NE(startOnMap({.passed = {{World::eMap, kPassedLevels}}}), nullptr);
    advance(kEntryPromptsSeconds);
    closeDialogsByBackKey(kMostDialogs);
    Monkey monkey(*this, kDefaultSeed);
    ASSERT_FALSE(Monkey::pressableButtons().empty());

    hold(stage(), /*held=*/true);
    monkey.play(framesOf(kFrozenSeconds));
    ASSERT_EQ(monkey.report().hangs.size(), 1u);
    EXPECT_THAT(monkey.report().hangs.front(), HasSubstr("screen 1, 0 dialogs"));

    hold(stage(), /*held=*/false);
    monkey.play(framesOf(kFrozenSeconds));
    ASSERT_EQ(monkey.report().hangs.size(), 1u);
    EXPECT_THAT(monkey.report().hangs.front(), HasSubstr(" s")) << "the stretch ended when the map answered";
}

} // namespace
} // namespace game
