/*
 * Runs the guided spins of the magic box with a pointing hand, a text bubble and a menu cut down
 * to the one button in use. tutorialCheckState does nothing unless the rules report the tutorial
 * active on this screen; otherwise it creates the missing nodes, sets the screen up for the
 * current state and then moves that state on. The hand and the bubble are kept in members, so
 * later calls can reuse them and tutorialHide can take them off the screen.
 */
#include "map/magicbox/Scene_MagicBox.h"

#include "animations/Spine_Animation.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/MenuItem.h"
#include "gui/NodeAnimator.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/widgets/CurrencyButton.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

// The hand at spin one's left edge and the bubble below the buttons.
constexpr float kHandInsideButton = 1.4f * C_GUI_DEFAULT_IN_OFFSET;
constexpr float kHandDelaySeconds = 0.25f;
constexpr float kHandFadeInSeconds = 1.0f;
constexpr Vec2 kBubblePlace{0.5f, 0.3f};

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

} // namespace

// The box's steps of the magic-box tutorial.

bool Scene_MagicBox::isBubbleShown() const
{
    return _tutorialBubbleBox && _tutorialBubbleBox->isHidingOrShowing();
}

void Scene_MagicBox::tutorialCheckState()
{
    Logic_Tutorials& tutorial = tutorials();
    if (!tutorial.MagicBox_isActive() || !tutorial.MagicBox_getIsTutorialActiveMagicBoxScreen())
        return;

    if (!_tutorialHandBox) {
        _tutorialHandBox = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
        if (_tutorialHandBox)
            addChild(_tutorialHandBox, C_GAME_ZORDER_MENU + 1);
    }
    if (!_tutorialBubbleBox) {
        _tutorialBubbleBox = TutorialBubble::create();
        if (_tutorialBubbleBox)
            addChild(_tutorialBubbleBox, C_GAME_ZORDER_MENU);
    }

    const E_TUTORIAL_MAGICBOX_STATE state = tutorial.MagicBox_getTutorialState();
    // The second spin goes without a hand; clearing the member as well makes tutorialHide skip it.
    if (state == E_TUTORIAL_MAGICBOX_STATE::eSecondSpin && _tutorialHandBox) {
        _tutorialHandBox->removeFromParent();
        _tutorialHandBox = nullptr;
    }
    if (state == E_TUTORIAL_MAGICBOX_STATE::eFirstSpin) {
        tutorialEnableMenu(false, {_buttonSpinn.get()});
        for (Node* item :
             {static_cast<Node*>(_buttonSpinn3), static_cast<Node*>(_buttonVideo), static_cast<Node*>(_tokenButton)}) {
            // The cast gives null for a missing button or one that is not a menu item, and those
            // are skipped.
            if (auto* button = dynamic_cast<MenuItem*>(item)) {
                button->setEnabled(false);
                // Opacity is set after disabling so that the locked buttons still show at full
                // strength.
                button->setOpacity(kOpaque);
            }
        }
        Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
        // The guided spin must not start on an empty balance: 0 becomes 1, while 3 stays 3.
        if (data.getRareCurrency() == 0)
            data.addRareCurrency(1);
        if (_tutorialHandBox) {
            // The button's anchor sits on its right edge since it was placed, so its left edge is read off its box.
            const Vec2 at{_buttonSpinn->getBoundingBox().minX() + kHandInsideButton, _buttonSpinn->getPositionY()};
            // With an inner offset of 10 and a left edge at x 100, the hand points at x 114, which
            // is 1.4 offsets inside the button.
            _tutorialHandBox->tutorialHandPointAt(at, E_TUTORIAL_HAND_TYPE::eRight, /*moveToPosition=*/true,
                                                  /*loop=*/true, /*animate=*/true);
            // Hidden only once it is placed, the hand waits 0.25 s and then fades in over 1 s.
            _tutorialHandBox->setVisible(false);
            _tutorialHandBox->setOpacity(0);
            Spine_Tutorial_Active_Jewel* hand = _tutorialHandBox;
            _tutorialHandBox->runAction(Sequence::create(DelayTime::create(kHandDelaySeconds), CallFunc::create([hand] {
                                                             NodeAnimator::nodeFadeIn(hand, nullptr, /*animated=*/true,
                                                                                      kHandFadeInSeconds);
                                                         })));
        }
    }

    if (_tutorialBubbleBox) {
        const Size screen = getContentSize();
        _tutorialBubbleBox->show(E_TUTORIAL_BUBBLE::eTop, screen.width - 2 * C_GUI_DEFAULT_EDGE_OFFSET,
                                 tutorial.MagicBox_getTutorialMagicBoxScreenText(), nullptr, C_GUI_DEFAULT_IN_OFFSET);
        // Shares of the screen become points here: on a 400 by 800 screen the bubble stands at
        // (200, 240).
        _tutorialBubbleBox->setPosition({kBubblePlace.x * screen.width, kBubblePlace.y * screen.height});
    }
    // Advancing comes last because the state and the bubble's text above are read for the step on
    // show. Each call that gets here moves on one step, so calling again is not a mere refresh.
    tutorial.MagicBox_setNextTutorialState();
}

void Scene_MagicBox::tutorialHide()
{
    if (_tutorialBubbleBox)
        _tutorialBubbleBox->hide({});
    if (_tutorialHandBox) {
        _tutorialHandBox->cleanup(E_SPINE_CLEANUP::eSpineCleanupClearTracks);
        NodeAnimator::nodeFadeOut(_tutorialHandBox, nullptr, /*animated=*/true);
    }
}

} // namespace game
