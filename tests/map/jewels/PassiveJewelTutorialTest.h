#pragma once

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/Rewards.h"
#include "data/config/TutorialConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "dialogs/jewels/Dialog_ReriravSystem.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/widgets/CurrencyButton.h"
#include "map/MapTest.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_JewelProgress.h"
#include "map/jewels/Scene_ReriravUpgrade.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/Dialogs.h"

#include <string>

namespace game {

/// The passive-jewel tutorial played with real taps, step by step: the crate that gives its jewel, the map's hand on
/// the jewel button, and the jewel screen's texts, upgrade and free finish, to its end and back to the map.
class PassiveJewelTutorialTest : public support::MapTest {
public:
    using Passive = E_TUTORIAL_JEWEL_PASSIVE_STATE;
    using Upgrade = E_JEWEL_UPGRADE_STATE;

    /// A bubble's shrinking and the next one's growing.
    static constexpr float kBubbleSeconds = 1.5f;
    /// A panel's slide, a flight and the companion at the forge, with room to spare.
    static constexpr float kAnimationSeconds = 20.0f;
    static constexpr float kDialogSeconds = 3.0f;
    /// The crate's opening, flash and reveal.
    static constexpr float kRevealSeconds = 10.0f;

    /// The start of the pictures' names; the journeys that retrace another's steps leave its pictures alone.
    static inline std::string picturePrefix = "journey_jewel_";
    static inline bool takesPictures = true;
    static void shoot(const std::string& step)
    {
        if (takesPictures)
            saveScreenshot(picturePrefix + step);
    }

    // The player's side of the game.
    static Data_UserStateData& data() { return *Data_UserState::getInstance()->getUserData(); }
    static Logic_Tutorials& tutorials() { return *LogicManager::getInstance()->tutorials; }
    static Passive tutorialState() { return tutorials().JewelPaasive_getTutorialState(); }
    static const S_CFG_TUTORIAL_JEWEL_PASSIVE& tutorial()
    {
        return Data_GameConfig::getInstance()->getTutorialJewelPassive();
    }
    /// The jewel that the tutorial's crate gives; null before it is owned.
    static Data_UserStateJewel* tutorialJewel() { return Logic_Rerirav::getJewelByID(tutorial().tutorialJewel); }

    /// The main map's crate that gives the tutorial's jewel.
    static const S_CRATE* tutorialCrate()
    {
        for (const auto& [level, crate] : LogicManager::getInstance()->mapChests->getMapCrates(World::eMap)) {
            if (crate->reward == E_CRATE_REWARD_TYPE::eTutorialPassiveJewel)
                return crate;
        }
        return nullptr;
    }

    // The jewel screen as the player sees it.
    static Scene_ReriravUpgrade* jewelScreen() { return dynamic_cast<Scene_ReriravUpgrade*>(screen()); }

    template <class Kind>
    static Kind* visibleChildOf(const engine::Node* parent)
    {
        if (!parent)
            return nullptr;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<Kind*>(child); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    /// The panel in the lower right; null while none or two are visible.
    static IReriravNode* shownPanel()
    {
        IReriravNode* shown = nullptr;
        if (!jewelScreen())
            return nullptr;
        for (engine::Node* child : jewelScreen()->getChildren()) {
            if (auto* panel = dynamic_cast<IReriravNode*>(child); panel && panel->isVisible()) {
                if (shown)
                    return nullptr;
                shown = panel;
            }
        }
        return shown;
    }
    /// The shown panel has ended its slide.
    static bool panelAtRest() { return shownPanel() && shownPanel()->getNumberOfRunningActions() == 0; }
    static S_PU_JewelDetail* shownDetail() { return dynamic_cast<S_PU_JewelDetail*>(shownPanel()); }
    static S_PU_JewelProgress* shownProgress() { return dynamic_cast<S_PU_JewelProgress*>(shownPanel()); }
    static UB_Value* actionButton() { return shownPanel() ? shownPanel()->getActionButton() : nullptr; }

    /// The round button back to the map, in the screen's top menu.
    static UB_Circle* mapButton()
    {
        return jewelScreen() ? visibleChildOf<UB_Circle>(jewelScreen()->getTopMenu()) : nullptr;
    }

    static CurrencyButton* counter(E_CURRENCY_TYPE currency)
    {
        if (!screen())
            return nullptr;
        for (engine::Node* child : screen()->getTopMenu()->getChildren()) {
            if (auto* button = dynamic_cast<CurrencyButton*>(child); button && button->getCurrency() == currency)
                return button;
        }
        return nullptr;
    }

    /// The speech bubble that stands fully shown; null while none does.
    static const TutorialBubble* shownBubble()
    {
        if (!jewelScreen())
            return nullptr;
        for (engine::Node* child : jewelScreen()->getChildren()) {
            if (auto* bubble = dynamic_cast<TutorialBubble*>(child); bubble && bubble->isHidingOrShowing())
                return bubble;
        }
        return nullptr;
    }

    /// The tutorial hand of the screen on stage once it has faded in; null while none shows.
    static const Spine_Tutorial_Active_Jewel* shownHand()
    {
        if (!screen())
            return nullptr;
        for (engine::Node* child : screen()->getChildren()) {
            auto* hand = dynamic_cast<Spine_Tutorial_Active_Jewel*>(child);
            if (hand && hand->isVisible() && hand->getOpacity() > 0)
                return hand;
        }
        return nullptr;
    }

    static void expectBubble(const std::string& textKey)
    {
        const TutorialBubble* bubble = shownBubble();
        ASSERT_NE(bubble, nullptr) << "no bubble for " << textKey;
        EXPECT_EQ(bubble->getText(), GameText::getTranslation(textKey));
    }

    /// The hand points at the button from no farther than its width.
    static void expectHandOn(const engine::Node* button)
    {
        ASSERT_NE(button, nullptr);
        const Spine_Tutorial_Active_Jewel* hand = shownHand();
        ASSERT_NE(hand, nullptr) << "no hand";
        const engine::Vec2 at = hand->getParent()->convertToWorldSpace(hand->getPosition());
        EXPECT_LT(at.distance(centerOf(button)), button->getBoundingBox().size.width)
            << "hand at " << at.x << ", " << at.y;
    }

    /// Where a tap meets no button: left of the panels and above the heroine.
    static engine::Vec2 anEmptyPlace()
    {
        constexpr engine::Vec2 kEmptyPlaceShare{0.15f, 0.55f};
        return {winSize().width * kEmptyPlaceShare.x, winSize().height * kEmptyPlaceShare.y};
    }

    /// Waits for the jewel screen and its first panel.
    static Scene_ReriravUpgrade* waitForJewelScreen()
    {
        if (!advanceUntil([] { return jewelScreen() && shownPanel(); }, kSwitchSeconds))
            return nullptr;
        advance(kEntrySeconds);
        return jewelScreen();
    }

    static Scene_Map* waitForMap()
    {
        if (!advanceUntil([] { return map() != nullptr; }, kSwitchSeconds))
            return nullptr;
        advance(kEntrySeconds);
        return map();
    }

    /// The crate opens by itself, the companion hands over the jewel ready for its first upgrade, and a tap on the
    /// map goes on to the map's step of the tutorial.
    static void openTheCrate(const Scene_Map* shown)
    {
        ASSERT_TRUE(advanceUntil(
            [&] { return shown->getRewardAnimation() && shown->getRewardAnimation()->isRevealed(); }, kRevealSeconds));
        const Data_UserStateJewel* jewel = tutorialJewel();
        ASSERT_NE(jewel, nullptr);
        EXPECT_EQ(jewel->getJewelUpgradeState(), Upgrade::eReady);
        EXPECT_EQ(tutorialState(), Passive::eMap);
        shoot("crate_gives_the_jewel");
        // Below the companion's reward, on the map.
        tap(engine::Vec2(winSize().width / 2, winSize().height / 3));
        advance(kEntrySeconds);
    }

    /// The map lets only its jewel button be pressed and points at it.
    static void expectTheMapsHand(const Scene_Map* shown)
    {
        EXPECT_EQ(tutorialState(), Passive::eMap);
        ASSERT_NE(shown->getButtonRerirav(), nullptr);
        EXPECT_TRUE(shown->getButtonRerirav()->isEnabled());
        EXPECT_FALSE(shown->getButtonSettings()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(expectHandOn(shown->getButtonRerirav()));
    }

    /// The map's jewel button leads to the jewel screen.
    static Scene_ReriravUpgrade* pressTheMapsJewelButton(const Scene_Map* shown)
    {
        if (!shown->getButtonRerirav()) {
            ADD_FAILURE() << "no jewel button";
            return nullptr;
        }
        tap(shown->getButtonRerirav());
        return waitForJewelScreen();
    }

    /// No button takes a press while the tutorial speaks, but the way back to the map and the counters wait too.
    static void expectEverythingLocked()
    {
        ASSERT_NE(actionButton(), nullptr);
        EXPECT_FALSE(actionButton()->isEnabled());
        ASSERT_NE(mapButton(), nullptr);
        EXPECT_FALSE(mapButton()->isEnabled());
        ASSERT_NE(counter(E_CURRENCY_TYPE::eSoft), nullptr);
        EXPECT_FALSE(counter(E_CURRENCY_TYPE::eSoft)->isEnabled());
    }

    /// State 2: the first text over a locked screen; any touch goes on.
    static void dismissTheFirstText()
    {
        ASSERT_EQ(tutorialState(), Passive::eIntroduction);
        ASSERT_NO_FATAL_FAILURE(expectBubble(tutorial().jewelScreenFirstText));
        ASSERT_NE(shownDetail(), nullptr);
        EXPECT_EQ(shownHand(), nullptr);
        ASSERT_NO_FATAL_FAILURE(expectEverythingLocked());
        shoot("tutorial_first_text");
        // The back key leads nowhere while the way to the map is shut.
        pressBack();
        advance(kEntrySeconds);
        ASSERT_NE(jewelScreen(), nullptr);
        EXPECT_EQ(tutorialState(), Passive::eIntroduction);
        tap(anEmptyPlace());
        advance(kBubbleSeconds);
        EXPECT_EQ(tutorialState(), Passive::eUpgrade);
    }

    /// State 3: the upgrade text and the hand on the upgrade button, the only button that takes a press. The press
    /// starts the upgrade, the jewel flies into the forge and the hasten text follows.
    static void pressTheUpgradeButton()
    {
        ASSERT_EQ(tutorialState(), Passive::eUpgrade);
        ASSERT_NO_FATAL_FAILURE(expectBubble(tutorial().jewelScreenUpgradeText));
        ASSERT_NE(shownDetail(), nullptr);
        UB_Value* upgrade = actionButton();
        ASSERT_NE(upgrade, nullptr);
        EXPECT_TRUE(upgrade->isEnabled());
        EXPECT_FALSE(mapButton()->isEnabled());
        EXPECT_FALSE(counter(E_CURRENCY_TYPE::eSoft)->isEnabled());
        ASSERT_NO_FATAL_FAILURE(expectHandOn(upgrade));
        shoot("tutorial_upgrade_text");

        const Data_UserStateJewel* jewel = tutorialJewel();
        const std::time_t pressed = engine::Clock::now();
        tap(upgrade);
        EXPECT_EQ(tutorialState(), Passive::eHasten);
        EXPECT_EQ(jewel->getJewelUpgradeState(), Upgrade::eUpgrading);
        EXPECT_EQ(jewel->getJewelUpgradeTimeStart(), pressed);
        EXPECT_EQ(jewel->getJewelUpgradeTimeEnd() - pressed,
                  jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).timeToUpgrade);

        ASSERT_TRUE(advanceUntil(
            [] {
                const TutorialBubble* bubble = shownBubble();
                return shownProgress() && bubble &&
                       bubble->getText() == GameText::getTranslation(tutorial().jewelScreenHastenText);
            },
            kAnimationSeconds))
            << "no hasten text over the forge";
        advance(kBubbleSeconds);
        shoot("tutorial_hasten_text");
    }

    /// State 4: the hand on the finish button, which opens the jewel dialog in its tutorial form; its free button
    /// ends the upgrade at once, the jewel flies back onto the necklace, one level up, and the end text follows.
    static void finishForFree()
    {
        ASSERT_EQ(tutorialState(), Passive::eHasten);
        ASSERT_NO_FATAL_FAILURE(expectBubble(tutorial().jewelScreenHastenText));
        ASSERT_NE(shownProgress(), nullptr);
        UB_Value* finish = actionButton();
        ASSERT_NE(finish, nullptr);
        EXPECT_TRUE(finish->isEnabled());
        ASSERT_NO_FATAL_FAILURE(expectHandOn(finish));

        tap(finish);
        auto* dialog = support::waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, kDialogSeconds);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isInTutorial());
        EXPECT_EQ(dialog->getState(), Upgrade::eUpgrading);
        ASSERT_NE(dialog->getPayButton(), nullptr);
        EXPECT_EQ(dialog->getPayButton()->rightLabel->getString(), GameText::getTranslation("Various.ID_TXT_FREE"));
        advance(kBubbleSeconds);
        ASSERT_NO_FATAL_FAILURE(expectHandOn(dialog->getPayButton()));
        shoot("tutorial_dialog_finishes_for_free");
        // In the tutorial a tap beside the dialog does not close it.
        tap(anEmptyPlace());
        advance(support::kDialogSettleSeconds);
        ASSERT_EQ(support::topDialog<Dialog_ReriravSystem>(), dialog);

        const int diamonds = data().getHardCurrency();
        const int level = tutorialJewel()->getJewelLevel();
        tap(dialog->getPayButton());
        ASSERT_TRUE(advanceUntil([] { return tutorialState() == Passive::eDone && shownBubble() && panelAtRest(); },
                                 kAnimationSeconds))
            << "the end text did not come";
        // The collect bar empties for the next level.
        advance(kBubbleSeconds);
        EXPECT_EQ(data().getHardCurrency(), diamonds) << "free in the tutorial";
        EXPECT_EQ(tutorialJewel()->getJewelLevel(), level + 1);
    }

    /// State 6: the end text over an unlocked screen; a touch ends the tutorial for good.
    static void expectTheEndText()
    {
        ASSERT_EQ(tutorialState(), Passive::eDone);
        ASSERT_NO_FATAL_FAILURE(expectBubble(tutorial().jewelScreenEndText));
        ASSERT_NE(shownDetail(), nullptr);
        EXPECT_EQ(tutorialJewel()->getJewelUpgradeState(), Upgrade::eCollecting);
        EXPECT_TRUE(mapButton()->isEnabled());
        EXPECT_TRUE(counter(E_CURRENCY_TYPE::eSoft)->isEnabled());
        EXPECT_EQ(shownHand(), nullptr);
    }

    static void dismissTheEndText()
    {
        ASSERT_NO_FATAL_FAILURE(expectTheEndText());
        shoot("tutorial_end_text");
        tap(anEmptyPlace());
        advance(kBubbleSeconds);
        EXPECT_EQ(shownBubble(), nullptr);
    }

    /// After the tutorial: nothing speaks or points, everything takes presses, and the map button leads home.
    static void expectTheNormalScreenAndLeave()
    {
        EXPECT_EQ(shownBubble(), nullptr);
        EXPECT_EQ(shownHand(), nullptr);
        ASSERT_NE(actionButton(), nullptr);
        EXPECT_TRUE(actionButton()->isEnabled());
        ASSERT_NE(mapButton(), nullptr);
        EXPECT_TRUE(mapButton()->isEnabled());
        shoot("after_the_tutorial");
        tap(mapButton());
        const Scene_Map* back = waitForMap();
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->getButtonSettings()->isEnabled()) << "the map's tutorial is over";
    }

    /// From the map or the jewel screen on stage, whatever step the tutorial has reached, to its end.
    static void playTheTutorialOn()
    {
        if (const Scene_Map* shown = map()) {
            if (tutorialState() == Passive::eMap) {
                ASSERT_NO_FATAL_FAILURE(expectTheMapsHand(shown));
            }
            ASSERT_NE(pressTheMapsJewelButton(shown), nullptr);
        }
        ASSERT_NE(jewelScreen(), nullptr);
        if (tutorialState() == Passive::eIntroduction) {
            ASSERT_NO_FATAL_FAILURE(dismissTheFirstText());
        }
        if (tutorialState() == Passive::eUpgrade) {
            ASSERT_NO_FATAL_FAILURE(pressTheUpgradeButton());
        }
        if (tutorialState() == Passive::eHasten && tutorialJewel()->getJewelUpgradeState() == Upgrade::eUpgrading) {
            ASSERT_NO_FATAL_FAILURE(finishForFree());
        }
        // A finish bought before the kill completes by itself.
        if (tutorialState() != Passive::eDone) {
            ASSERT_TRUE(advanceUntil([] { return tutorialState() == Passive::eDone && shownBubble() && panelAtRest(); },
                                     kAnimationSeconds));
        }
        if (shownBubble()) {
            ASSERT_NO_FATAL_FAILURE(dismissTheEndText());
        }
        ASSERT_NO_FATAL_FAILURE(expectTheNormalScreenAndLeave());
    }
};

} // namespace game
