/*
 * Plays a booster's tutorial on the running level screen and fails the current test at the first
 * step that does not come. follow() goes through the lesson in order, waiting for a state, a
 * message or the shop before it taps, because a tap that comes too early would not reach its
 * target. The helpers look up the label and the shop anew on each call, so they can serve as
 * conditions while frames pass.
 */
#include "support/BoosterLesson.h"

#include "core/CMain.h"
#include "data/config/TutorialConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/shop/Dialog_BonusShop.h"
#include "gui/buttons/shop/UB_ShopBonus.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/tutorial/TutorialLabel.h"
#include "level/Manager_Level.h"
#include "level/jewels/ReriravGameButton.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace support {

using namespace engine;
using namespace game;

namespace {

using State = E_GAME_STATE_TYPE;

/// Where on the window, from the bottom, a tap meets neither the board nor a button.
constexpr float kBesideTheBoardHeight = 0.9f;

Manager_MiniTutorials& miniTutorials()
{
    return *CMain::getInstance()->managerLevel->managerMiniTutorials;
}

Data_UserStateData& profile()
{
    return *Data_UserState::getInstance()->getUserData();
}

// The level screen's first direct child of this kind, or null while there is none.
const TutorialLabel* messageLabel()
{
    for (const RefPtr<Node>& child : LevelTest::levelScreen()->getChildren()) {
        if (const auto* label = dynamic_cast<const TutorialLabel*>(child.get()))
            return label;
    }
    return nullptr;
}

// A label may be there without being shown, so both are checked.
bool messageShown()
{
    const TutorialLabel* label = messageLabel();
    return label && label->isShown();
}

Vec2 cellPoint(const S_GRID_POS& cell)
{
    const Scene_Game* level = LevelTest::levelScreen();
    return level->convertToWorldSpace(level->getCellScenePosition(cell.x, cell.y));
}

// The cast gives null for a dialog of another kind and passes a null on, so a result means that
// the bonus shop is the current dialog.
Dialog_BonusShop* shownShop()
{
    return dynamic_cast<Dialog_BonusShop*>(LevelTest::levelScreen()->getPopupManager()->getCurrentDialog());
}

} // namespace

ReriravGameButton* BoosterLesson::button() const
{
    for (ReriravGameButton* button : LevelTest::levelScreen()->getBoosterButtons()) {
        if (button->getType() == _lesson.bonusType)
            return button;
    }
    return nullptr;
}

void BoosterLesson::expectMessage(const std::string& key, const std::string& picture) const
{
    // A failed ASSERT leaves just this function, which is why follow() wraps its calls in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(EngineTest::advanceUntil(
        [] { return LevelTest::currentState() == State::eMiniTutorial && messageShown(); }, kTurnSeconds))
        << "no message for " << key;
    EngineTest::advance(kSettleSeconds);
    EXPECT_EQ(messageLabel()->getText(), CMain::getTranslation(key));
    EngineTest::saveScreenshot(_pictures + picture);
}

void BoosterLesson::follow() const
{
    ASSERT_EQ(miniTutorials().getRunningType(), E_MINI_TUTORIAL_TYPE::eJewelMessage);

    // The message points at the booster, which the player has been given, and taps elsewhere do nothing.
    ASSERT_NO_FATAL_FAILURE(expectMessage(_lesson.inGameText, "-0"));
    // The pointer serves again for the tap after the closing message, so the button must outlast
    // the whole lesson.
    ReriravGameButton* booster = button();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(profile().getBonus(_lesson.bonusType), 1);
    EngineTest::tap(Vec2(EngineTest::winSize().width / 2, EngineTest::winSize().height * kBesideTheBoardHeight));
    // One step lets the game react to the tap before its state is read.
    EngineTest::step();
    EXPECT_EQ(LevelTest::currentState(), State::eMiniTutorial);
    EngineTest::tap(booster);

    // The hand moves to the tile that the booster is tried on.
    ASSERT_TRUE(LevelTest::advanceUntilState(State::eReriravJewel, kTurnSeconds));
    EngineTest::advance(kSettleSeconds);
    EngineTest::saveScreenshot(_pictures + "-1");
    EngineTest::tap(cellPoint(_lesson.inGameTile));
    // The trial spends the one booster that was given, 1 - 1 = 0; the shop brings the count back
    // to 1 at the end.
    EXPECT_EQ(profile().getBonus(_lesson.bonusType), 0);

    // A new power tile waits for the player's next move; the hammer's blow is one already.
    if (_lesson.bonusType == E_BONUS_TYPE::eSpawnPower) {
        ASSERT_TRUE(LevelTest::advanceUntilState(State::eIdle, kTurnSeconds));
        EXPECT_EQ(miniTutorials().getRunningType(), E_MINI_TUTORIAL_TYPE::eJewelPowerTileCreated);
        // Any slide will do as the next move, so the first one found is performed.
        const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
        ASSERT_FALSE(slides.empty());
        LevelPlayer::perform(slides.front());
    }

    // The closing message sends the player to the booster again, now that none is left: the shop gives one.
    ASSERT_NO_FATAL_FAILURE(expectMessage("Tutorial.ID_TXT_TUT_JWL_07", "-2"));
    EngineTest::tap(booster);
    ASSERT_TRUE(EngineTest::advanceUntil([] { return shownShop() != nullptr; }, kTurnSeconds));
    EngineTest::advance(kSettleSeconds);
    EngineTest::saveScreenshot(_pictures + "-3");
    const auto& offers = shownShop()->getItemButtons();
    // The first button that can be pressed is taken as the free offer, which relies on the others
    // being disabled during the lesson.
    const auto free = std::ranges::find_if(offers, [](const auto& offer) { return offer->isEnabled(); });
    ASSERT_NE(free, offers.end());
    EngineTest::tap(free->get());

    // The state alone is not enough, since eIdle also occurs while a mini tutorial is running, as
    // with the power tile above.
    ASSERT_TRUE(EngineTest::advanceUntil(
        [] { return LevelTest::currentState() == State::eIdle && !miniTutorials().isTutorialRunning(); },
        kTurnSeconds));
    EXPECT_EQ(profile().getBonus(_lesson.bonusType), 1);
    EXPECT_EQ(shownShop(), nullptr);
}

} // namespace support
