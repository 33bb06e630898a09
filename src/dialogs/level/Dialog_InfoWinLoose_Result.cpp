// The level dialog after a level: the won screens with their score, stars and flying tokens, the lost screen, the way
// back to the map, and the magic box's tutorial on its level's first win.

#include "animations/heroine/Spine_InfoWinLooseGirl.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/actions/CompositeActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/MenuItemLabelIconOpacity.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/progress/WinScreenProgress.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/tutorial/TutorialNode.h"
#include "level/Manager_Level.h"
#include "online/services/ADsHelpers.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

using Girl = E_SPINE_ANIM_INFOWINLOOSE_GIRL;

constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;

// Heights in shares of the inner height from the window's middle.
constexpr float kResultTitleHeight = -0.185f;
// The nightly title stands 0.04 of the inner height lower than the other result titles: at a
// height of 1000, 225 below the middle instead of 185. showForWinNightlyLevel puts no level number
// under it.
constexpr float kNightlyTitleHeight = -0.225f;
// Measured up to the top edge of the progress node. At an inner height of 400 this is 174 above
// the middle, so the node hangs from 26 below the panel's top.
constexpr float kWinProgressHeight = 0.435f;

constexpr float kLevelLabelFontSize = 12.0f;
/// Between the title and the level's number under it, in inner offsets.
constexpr float kLevelLabelGapShare = 0.3f;
constexpr int kContentZOrder = 1;
// Both the price shown on the try-again button and the number of lives onButtonPressedTryAgain
// asks for, so the label and the check can't drift apart.
constexpr int kResultLifeCost = 1;

// The heroine's tags, as in the dialog's build.
constexpr int kTagLost = 2;
constexpr int kTagWon = 3;

// The magic box's tutorial on the won screen.
constexpr float kBubbleDelaySeconds = 2.0f;
// Counted from the same moment as the bubble's delay, not from the bubble's appearance: the hand
// follows the bubble by 4 - 2 = 2 seconds.
constexpr float kHandDelaySeconds = 4.0f;
constexpr float kBubbleWidthShare = 0.8f;
// A share of kEdge, unlike the width share above, which is taken of the panel.
constexpr float kBubbleTopPaddingShare = 0.1f;
constexpr float kHandRightOfPanel = 3 * kIn;
constexpr float kHandHeightShare = -0.25f;

// With no current level this answers false, so callers then take the path of an ordinary map
// level.
bool isGoldMineLevel()
{
    const Data_Level* level = CMain::getInstance()->managerLevel->getCurrentLevel();
    return level && level->getWorldType() == E_LEVEL_WORLD_TYPE::eGoldMine;
}

// Asks the nightly manager and not the level's world type, which is why callers test it separately
// from isGoldMineLevel.
bool isNightlyLevel()
{
    return Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive();
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

} // namespace

// The won fillers.

void Dialog_InfoWinLoose::showForWin(int score, int stars)
{
    // A missing level is treated as map level 0 throughout, so the screen still fills and shows
    // the number 1.
    const Data_Level* level = CMain::getInstance()->managerLevel->getCurrentLevel();
    const int number = level ? level->getLevel() : 0;
    const E_LEVEL_WORLD_TYPE world = level ? level->getWorldType() : E_LEVEL_WORLD_TYPE::eMap;
    LogicManager::getInstance()->rateUsSignInPopup->rateUsCheckForLevel(number);
    // The level is first reported as not won. onButtonPressedExitToMap reports it again with true,
    // but only when the exit button itself was pressed; try again and the back key leave this
    // first answer standing.
    CMain::getInstance()->managerMapMovements->levelEnded(world, /*won=*/false);
    tutorialMagicBox();

    beginWin(score, stars);
    // Levels outside the map world always show the token counter. A map level shows it only if the
    // magic box rules give tokens there, and that check takes the number counted from zero.
    const bool tokens = world != E_LEVEL_WORLD_TYPE::eMap || tutorials().MagicBox_giveTokensInLevel(number);
    _elementMask = tokens ? E_SCENE_ELEMENTS_MASK::eTokens : E_SCENE_ELEMENTS_MASK::eNil;
    // The won screen wants a Facebook login in particular, whereas showForLose accepts any login
    // type but eNil.
    setSocialPartEnabled(CMain::getInstance()->loginType == E_LOGIN_TYPE::eFacebook);
    placeTitle(kResultTitleHeight);
    // Levels are counted from zero and shown from one: a getLevel() of 41 reads as 42.
    addLevelLabel(number + 1);
    adjustLevelStars();
    addResultButtons(/*withExit=*/true, E_CIRCLE_BUTTON_STYLE::eBlueWide);
    addWinProgress();
    ADsHelpers::getInstance()->setMapAdIsReady(true);
    playHeroine(kTagWon, Girl::eWin, E_SPINE_CLEANUP::eSpineCleanupAll);
    reloadFBFriends(/*force=*/true);
    handToStack();
}

void Dialog_InfoWinLoose::showForWinSpecialEvent(int score, int stars)
{
    const Data_Level* level = CMain::getInstance()->managerLevel->getCurrentLevel();
    beginWin(score, stars);
    _elementMask = E_SCENE_ELEMENTS_MASK::eTokens;
    setSocialPartEnabled(false);
    placeTitle(kResultTitleHeight);
    // Gold mine levels have their own count, also from zero, so getLevel() would show the wrong
    // number here.
    addLevelLabel((level ? level->getLevelGoldMine() : 0) + 1);
    adjustLevelStars();
    addResultButtons(/*withExit=*/true, E_CIRCLE_BUTTON_STYLE::eBlueWide);
    // With the event completed only the exit button stays. This has to follow addResultButtons,
    // which creates the pair anew on each call. Clearing the pointer as well makes
    // getTryAgainButton return null.
    if (LogicManager::getInstance()->specialEvents->isEventCompleted(SPECIAL_EVENT_ID::eGoldMine)) {
        _tryAgainButton->removeFromParent();
        _tryAgainButton = nullptr;
    }
    addWinProgress();
    playHeroine(kTagWon, Girl::eWin, E_SPINE_CLEANUP::eSpineCleanupAll);
    handToStack();
}

void Dialog_InfoWinLoose::showForWinNightlyLevel(int score, int stars)
{
    // This filler adds no level number and no result buttons, so leaving rests on the back key and
    // outside taps.
    beginWin(score, stars);
    _elementMask = E_SCENE_ELEMENTS_MASK::eTokens;
    setSocialPartEnabled(false);
    placeTitle(kNightlyTitleHeight);
    addWinProgress();
    playHeroine(kTagWon, Girl::eWin, E_SPINE_CLEANUP::eSpineCleanupAll);
    handToStack();
    templateRewardIcons_SetVisible(true);
}

// The common start of the won fillers. It has to run before their own steps: it sets the title's
// text, against which addLevelLabel later places the number, and stores the score and stars that
// startWinProgress and finishWinProgress read long after the filler has returned.
void Dialog_InfoWinLoose::beginWin(int score, int stars)
{
    _mode = E_WIN_LOOSE_TYPE::eWon;
    _tickleAllowed = true;
    _score = score;
    _stars = stars;
    setRewardRowAndCanWinVisible(false);
    showGoalCount(false);
    fakeTokenCounter();
    _title->setString(CMain::getTranslation("Ingame.ID_TXT_MINPOP_HEAD_LVL_WIN"));
    if (_helpButton)
        _helpButton->setVisible(false);
}

// The tokens are already in the balance when the screen opens, so the counter is set back by the
// last grant and onTokenClaimed counts it up again. With a balance of 57 and 3 tokens given it
// starts at 54, and three claims bring it to 57. The real balance isn't touched.
void Dialog_InfoWinLoose::fakeTokenCounter()
{
    if (!_menuDelegate)
        return;
    const int balance = Data_UserState::getInstance()->getUserData()->getRareCurrency();
    const int given = LogicManager::getInstance()->magicBox->getLastTokensGiven();
    _menuDelegate->fakeElementValue(E_SCENE_ELEMENTS_MASK::eTokens, balance - given);
}

// Takes the number as it is to be read, so callers add the one themselves. The title must already
// have its text and place, because the label snaps to the title's lower side once and doesn't
// follow later moves.
void Dialog_InfoWinLoose::addLevelLabel(int number)
{
    // The dialog can be filled more than once; without this the earlier number would stay under
    // the new one.
    if (_levelLabel)
        _levelLabel->removeFromParent();
    _levelLabel = AdvancedLabel::create(kLevelLabelFontSize);
    _levelLabel->setString(CMain::getTranslation("LvlPopups.ID_TXT_POP_HEAD_LVL"),
                           {{"num", std::to_string(number), kLevelLabelFontSize}});
    GlobalMethods::positionNodeSnapToNodeCenter(_levelLabel, _title, E_SIDE::eBelow, kLevelLabelGapShare * kIn);
    addChild(_levelLabel, kContentZOrder);
}

// Builds the buttons from scratch, so a style or a pair from an earlier result can't linger.
// Without an exit button, try again keeps the middle of the bottom edge; with one, the two are
// moved apart from that spot.
void Dialog_InfoWinLoose::addResultButtons(bool withExit, E_CIRCLE_BUTTON_STYLE tryAgainStyle)
{
    if (_playButton)
        _playButton->setVisible(false);
    // Both are dropped even when only one is rebuilt; otherwise a lost screen after a won one
    // would keep the exit button.
    for (RefPtr<UB_Circle>* button : {&_tryAgainButton, &_exitButton}) {
        if (*button)
            (*button)->removeFromParent();
        *button = nullptr;
    }
    _tryAgainButton = UniversalButton::create<UB_Circle*>(
        /*labelSize=*/0.0f, std::bind_front(&Dialog_InfoWinLoose::onButtonPressedTryAgain, this));
    _tryAgainButton->setStyle(tryAgainStyle);
    _tryAgainButton->setIcon(E_CIRCLE_ICON_TYPE::eRestart);
    _tryAgainButton->setExtra(UB_Circle::getDefaultNodeEnergy(kResultLifeCost));
    _tryAgainButton->autoSize({kIn, kIn});
    _tryAgainButton->setScale(_scale);
    templatePositionNode(_tryAgainButton, E_CORNER::eMiddleBottom, C_NEW_UI_GLOW_OFFSET);
    _menu->addChild(_tryAgainButton);
    if (!withExit)
        return;

    _exitButton = UniversalButton::create<UB_Circle*>(
        /*labelSize=*/0.0f, std::bind_front(&Dialog_InfoWinLoose::onButtonPressedExitToMap, this));
    _exitButton->setStyle(E_CIRCLE_BUTTON_STYLE::eGreen);
    _exitButton->setIcon(E_CIRCLE_ICON_TYPE::eForward);
    _exitButton->autoSize({kIn, kIn});
    _exitButton->setScale(_scale);
    templatePositionNode(_exitButton, E_CORNER::eMiddleBottom, C_NEW_UI_GLOW_OFFSET);
    _menu->addChild(_exitButton);

    // Both buttons sit on the same middle point until here. Each moves out by half the wider one
    // plus kIn, so they stay even around the middle whatever their widths. With widths 100 and 80,
    // a scale of 0.5 and kIn 10, widest is 50, each moves 35, and their positions end 70 apart.
    const float widest = std::max(widthOf(_tryAgainButton), widthOf(_exitButton)) * _scale;
    _tryAgainButton->setPositionX(_tryAgainButton->getPositionX() - widest / 2 - kIn);
    _exitButton->setPositionX(_exitButton->getPositionX() + widest / 2 + kIn);
}

void Dialog_InfoWinLoose::addWinProgress()
{
    if (_winProgress)
        _winProgress->removeFromParent();
    // A new node for each win, so the stars and score start empty until startWinProgress or
    // finishWinProgress fills them. The dialog passes itself in to receive the token calls.
    _winProgress = WinScreenProgress::create(this);
    _winProgress->setScale(_scale);
    placeAt(_winProgress, kAnchorTop, _touchCenter + Vec2(0.0f, kWinProgressHeight * _touchSize.height));
    addChild(_winProgress, kContentZOrder);
}

// The lost filler.

void Dialog_InfoWinLoose::showForLose()
{
    // One filler serves map, gold mine and nightly levels, where winning has one for each; the two
    // flags below make the differences.
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eWrenLose);
    const Data_Level* level = CMain::getInstance()->managerLevel->getCurrentLevel();
    const bool goldMine = isGoldMineLevel();
    const bool nightly = isNightlyLevel();
    // The lives counter is shown because try again costs a life.
    _elementMask = E_SCENE_ELEMENTS_MASK::eLives;
    _mode = E_WIN_LOOSE_TYPE::eLost;
    _tickleAllowed = true;
    setSocialPartEnabled(!goldMine && !nightly && CMain::getInstance()->loginType != E_LOGIN_TYPE::eNil);
    setRewardRowAndCanWinVisible(false);
    showGoalCount(false);

    _title->setString(CMain::getTranslation("Ingame.ID_TXT_MINPOP_HEAD_LVL_LOST"));
    placeTitle(kResultTitleHeight);
    // The gold mine's own count is used on its levels, as on the won screen.
    const int number = level ? (goldMine ? level->getLevelGoldMine() : level->getLevel()) : 0;
    addLevelLabel(number + 1);
    setTitleStarsVisible(false);
    if (_helpButton)
        _helpButton->setVisible(true);
    // No exit button here: the way out is the back key or a tap outside, which reach
    // onButtonPressedExitToMap with a null sender.
    addResultButtons(/*withExit=*/false, E_CIRCLE_BUTTON_STYLE::eGreenWide);
    showQuests(E_GUI_QUEST_TYPE::eLostScreen);
    playHeroine(kTagLost, Girl::eLose, E_SPINE_CLEANUP::eSpineCleanupAll);
    if (!goldMine && !nightly)
        reloadFBFriends(/*force=*/true);
    handToStack();
}

// Score, stars and tokens.

void Dialog_InfoWinLoose::startWinProgress()
{
    // Does nothing on the lost screen or before addWinProgress has built the node.
    if (_mode != E_WIN_LOOSE_TYPE::eWon || !_winProgress)
        return;
    _winProgress->setStars(_stars, /*animated=*/true);
    _winProgress->setScore(_score, /*animated=*/true);
}

// Jumps to the same end values that startWinProgress animates towards, so cutting the animation
// short can't change the result shown.
void Dialog_InfoWinLoose::finishWinProgress()
{
    if (!_winProgress)
        return;
    _winProgress->setStars(_stars, /*animated=*/false);
    _winProgress->setScore(_score, /*animated=*/false);
}

void Dialog_InfoWinLoose::onTokenClaimed(WinGameStarAnimation* star)
{
    if (!_menuDelegate || !_winProgress)
        return;
    // The star's position is read in the progress node's space and turned into world space, since
    // the counter it flies to belongs to the menu delegate and not to this dialog.
    const Vec2 from = _winProgress->convertToWorldSpace(star->getPosition());
    _menuDelegate->animateElementValue(from, E_SCENE_ELEMENTS_MASK::eTokens, 1);
}

// Leaving.

void Dialog_InfoWinLoose::onButtonPressedTryAgain(Ref*)
{
    GlobalMethods::soundButton();
    // Touches go off before the delegate is called, so a second tap can't start the level twice.
    touchDisabled();
    if (!_menuDelegate)
        return;
    // Only checks the lives and takes none: with 1 life the level starts, with 0 the delegate
    // handles the shortage.
    if (Data_UserState::getInstance()->getUserData()->getLives() >= kResultLifeCost)
        _menuDelegate->onPlayLevel(/*fast=*/true);
    else
        _menuDelegate->onOutOfLifes();
}

void Dialog_InfoWinLoose::onButtonPressedExitToMap(Ref* sender)
{
    GlobalMethods::soundButton();
    touchDisabled();
    // Only a won map level reports to the map movements. The sender tells the ways out apart: the
    // exit button passes itself and counts as won, the back key or an outside tap passes null and
    // repeats the false from showForWin.
    if (!isGoldMineLevel() && _mode == E_WIN_LOOSE_TYPE::eWon && !isNightlyLevel()) {
        const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
        CMain::getInstance()->managerMapMovements->levelEnded(world, /*won=*/sender != nullptr);
    }
    // The delegate learns which mode is ending before closeDialog begins to take the dialog down.
    if (_menuDelegate)
        _menuDelegate->onWinLoseScreenClosed(_mode);
    closeDialog();
}

// The magic box's tutorial.

void Dialog_InfoWinLoose::tutorialMagicBox()
{
    if (!tutorials().MagicBox_getIsTutorialActiveWinScreen(/*atTutorialLevel=*/true))
        return;
    // The state moves on as soon as the screen is prepared, before the bubble or the hand has
    // appeared.
    tutorials().MagicBox_setTutorialState(E_TUTORIAL_MAGICBOX_STATE::eWinScreen);

    if (_carousel) {
        _carousel->setVisible(false);
        _carousel->setEnabled(false);
    }
    // Buttons added to the menu later stay hidden with it.
    for (Node* node : std::initializer_list<Node*>{_title, _facebookButton, _menu, _strip, _leftArrow, _rightArrow}) {
        // Several of these parts are optional in a build, hence the null check.
        if (node)
            node->setVisible(false);
    }
    setTitleStarsVisible(false);
    // The menu is hidden, so a tap outside is the way on. It stays blocked until showMagicBoxHand
    // allows it again, which keeps the player here for the 4 seconds in which the bubble appears.
    _isClosingOutside = false;

    runAction(callAfter(kBubbleDelaySeconds, [this] { showMagicBoxBubble(); }));
    runAction(callAfter(kHandDelaySeconds, [this] { showMagicBoxHand(); }));
}

void Dialog_InfoWinLoose::showMagicBoxBubble()
{
    _tutorialBubble = TutorialBubble::create();
    TutorialNode* demonstration = TutorialNode::createWithType(E_SPINE_ANIMATION::eStarEffect);
    const std::string text = CMain::getTranslation(Data_GameConfig::getInstance()->getTutorialMagicbox().winScreenText);
    _tutorialBubble->show(E_TUTORIAL_BUBBLE::eTop, kBubbleWidthShare * _touchSize.width, text, demonstration, kEdge,
                          kBubbleTopPaddingShare * kEdge);
    if (demonstration)
        demonstration->playAnimation();
    // The bubble is placed by its middle, and its height is known only after show(). With the
    // panel's middle at 300, a height of 400, a bubble 120 high and kIn 10, the panel's bottom is
    // 100 and the bubble's middle lands at 100 + 60 + 10 = 170.
    const float bottom = _touchCenter.y - _touchSize.height / 2;
    _tutorialBubble->setPosition(_touchCenter.x, bottom + heightOf(_tutorialBubble) / 2 + kIn);
    addChild(_tutorialBubble, kContentZOrder);
}

void Dialog_InfoWinLoose::showMagicBoxHand()
{
    _isClosingOutside = true;
    _tutorialHand = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
    addChild(_tutorialHand, kContentZOrder);
    // The point lies outside the panel, to the right of its edge, where a tap closes the dialog.
    // With the middle at (200, 300), a size of 320 by 400 and kIn 10, it is x = 200 + 160 + 30 =
    // 390 and y = 300 - 100 + 10 = 210.
    const Vec2 at{_touchCenter.x + _touchSize.width / 2 + kHandRightOfPanel,
                  _touchCenter.y + kHandHeightShare * _touchSize.height + kIn};
    _tutorialHand->tutorialHandPointAt(at, E_TUTORIAL_HAND_TYPE::eUpright, /*moveToPosition=*/true, /*loop=*/true,
                                       /*animate=*/true);
}

} // namespace game
