/*
 * Steps through a fixed list of skeleton kinds and, within a kind, through its animations, playing
 * the current one in a loop. The buttons change _kindIndex or _animationIndex with wrap-around;
 * setMonster then swaps the skeleton and playCurrentAnimation starts the animation and rewrites
 * the labels. Ground, labels, cross and skeleton hang in _grid, while the buttons go into
 * _topMenu. Kinds without a skeleton or without animations end in showNoAnimation, so stepping
 * goes on past them.
 */
#include "map/debug/Scene_DebugSpine.h"

#include "animations/Spine_Animation.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/ProfilerHelper.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemLabel.h"
#include "engine/nodes/NodeGrid.h"
#include "gui/buttons/UB_Circle.h"

#include <functional>
#include <string>

namespace game {

using namespace engine;

namespace {

using enum E_SPINE_ANIMATION;

// The heroes and the newest monsters come first, then everything else in the order of its number.
constexpr E_SPINE_ANIMATION kKinds[] = {
    eMia,
    eDrUberstain,
    eSirSteamalot,
    eClown,
    eGirlInfoWinLoose,
    eSnake,
    eSpider,
    eWasp,
    eBoogieman,
    eWolf,
    eVulture,
    eTroll,
    eScorpion,
    eMummy,
    eGoatThing,
    eMapDesertPart1,
    eMapDesertPart2,
    eMapDesertPart3,
    eMapMountainsPart1,
    eMapMountainsPart2,
    eMapForestPart1,
    eMapForestPart2,
    eMapForestPart3,
    eMapForestPart4,
    eMagicBox,
    eTutorialBlackTile,
    eTutorialCollectTile,
    eTutorialGoo,
    eTutorialIce,
    eTutorialPowerTile,
    eTutorialRepealMonster,
    eReriravEffects,
    eWrenRacoon,
    eDuvPopup,
    eWinEvenets,
    eStarEffect,
    eTutorialJewelPassive,
    eTutorialJewelActive,
    eChest,
    eMapCreatureGoatThing,
    eMapCreatureScorpion,
    eMapCreatureSmallCreaturesBat,
    eMapCreatureSmallCreaturesEagle,
    eMapCreatureSmallCreaturesScarabeus,
    eMapCreatureSpider,
    eMapCreatureTroll,
    eMapCreatureVulture,
    eMapCreatureWasp,
    eMapCreatureWolf,
    eMapCreatureMummy,
    eMapCreatureYetiHand,
    eLoadingIndicator,
    eShark,
    eJellyfish,
    eMerfolk,
    eMapSea01,
    eMapSea02,
    eMapSea03,
    eMapSea04,
    eMapSea05,
    eGoldenMine,
    eMapForestPart5,
    eMapForestPart6,
    eMapCircus01,
    eMapCircus02,
    eMapCircus03,
    eMapCircus04,
    eMapCircus05,
    eMapCircus06,
    eTutorialClock,
    eMapClockwork01,
    eMapClockwork02,
    eMapClockwork03,
    eMapClockwork04,
    eMapClockwork05,
    eMapScience01,
    eMapScience02,
    eMapScience03,
    eMapScience04,
    eMapScience05,
};

// Signed, to match the indices, which can be -1.
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

// Layout. The buttons stand in a row along the bottom, at these fractions of the screen's width.
constexpr float kButtonRowHeight = 0.05f;
constexpr float kNextAnimX = 0.2f;
constexpr float kPrevAnimX = 0.4f;
constexpr float kNextKindX = 0.6f;
constexpr float kPrevKindX = 0.8f;
constexpr float kMargin = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kLabelFontSize = 10.0f;

// The skeleton stands on this point of the bottom, which a red cross marks.
constexpr float kFootHeight = 50.0f;
// Measured from the middle, so each stroke of the cross is 15 long.
constexpr float kFootMarkArm = 7.5f;
constexpr int kFootMarkZOrder = 1000;
constexpr Color4F kRed{1.0f, 0.0f, 0.0f, 1.0f};

/// The next place in a list of `count`, going round at either end.
int stepRound(int index, bool forward, int count)
{
    // With a count of 3, forward goes 0, 1, 2, 0 and backward goes 2, 1, 0, 2. An index of -1
    // steps forward to 0. A count of 0 gives 0 forward and -1 backward, so the caller must check
    // for an empty list before using the result.
    if (forward)
        return index + 1 < count ? index + 1 : 0;
    return index < 1 ? count - 1 : index - 1;
}

} // namespace

Scene_DebugSpine* Scene_DebugSpine::create()
{
    return make<Scene_DebugSpine>();
}

std::span<const E_SPINE_ANIMATION> Scene_DebugSpine::kinds()
{
    // The array has static storage, so the returned view stays valid.
    return kKinds;
}

void Scene_DebugSpine::initGUI()
{
    Scene_Basic::initGUI();
    const Size screen = getContentSize();
    // The ground is the first child of the grid, so what is added later at the same order is drawn
    // over it.
    _grid = NodeGrid::create();
    addChild(_grid);
    _grid->addChild(LayerColor::create(withAlpha(kBlack, kOpaque), screen.width, screen.height));

    // The order matters: addLabels measures the map button that addButtons makes, and setMonster
    // writes to the labels. _kindIndex starts at -1, so this first step forward lands on kind 0.
    addButtons();
    addLabels();
    addFootMark();
    setMonster(/*next=*/true);

    TouchListener* listener = TouchListener::createFor(this);
    // Touches are left to go on to other listeners, although onTouchBegan accepts them.
    listener->setSwallowTouches(false);
    addEventListener(listener);
}

void Scene_DebugSpine::addButtons()
{
    const Size screen = getContentSize();
    // One row for each text button: its caption, its share of the screen's width and the member
    // function it calls. Binding `this` to that function leaves the sender as the one argument the
    // menu item has to supply.
    const struct {
        const char* text;
        float x;
        void (Scene_DebugSpine::*handler)(Ref*);
    } buttons[] = {
        {"A+", kNextAnimX, &Scene_DebugSpine::onButtonPressedNextAnim},
        {"A-", kPrevAnimX, &Scene_DebugSpine::onButtonPressedPrevAnim},
        {"M+", kNextKindX, &Scene_DebugSpine::onButtonPressedNextMonster},
        {"M-", kPrevKindX, &Scene_DebugSpine::onButtonPressedPrevMonster},
    };
    for (const auto& button : buttons) {
        MenuItemLabel* item =
            MenuItemLabel::create(GameText::getLabelWithFont(button.text, 0.0f), std::bind_front(button.handler, this));
        item->setPosition({screen.width * button.x, screen.height * kButtonRowHeight});
        _topMenu->addChild(item);
    }

    _mapButton = UB_Circle::createBlue(
        E_CIRCLE_ICON_TYPE::eMap, std::bind_front(&Scene_DebugSpine::onButtonPressedMap, this), {kMargin, kMargin});
    // Anchored at its top right corner, the button keeps the margin to both edges whatever its
    // size.
    _mapButton->setAnchorPoint(kAnchorTopRight);
    _mapButton->setPosition({screen.width - kMargin, screen.height - kMargin});
    _topMenu->addChild(_mapButton);
}

void Scene_DebugSpine::addLabels()
{
    // Long names wrap short of the map button.
    const float width = getContentSize().width - _mapButton->getContentSize().width - 3 * kMargin;
    // The loop goes over the addresses of the members, so that it can fill them. The width leaves
    // out three margins: left of the text, between text and button, and right of the button. With
    // a screen 800 wide, a button of 60 and a margin of 10, that is 800 - 60 - 30 = 710. The "A"
    // is replaced by the first setMonster.
    for (RefPtr<Label>* label : {&_monsterLabel, &_animationLabel, &_soundLabel}) {
        *label = GameText::getLabelWithFont("A", kLabelFontSize);
        (*label)->setAnchorPoint(kAnchorTopLeft);
        (*label)->setMaxLineWidth(width);
        _grid->addChild(*label);
    }
    stackLabels();
}

void Scene_DebugSpine::stackLabels()
{
    // Each label hangs from the bottom of the one before: with the first top at 790 and a height
    // of 20, the second starts at 770. Wrapping changes the heights, so this has to run again
    // after a text changes.
    float top = getContentSize().height - kMargin;
    for (Label* label : {_monsterLabel.get(), _animationLabel.get(), _soundLabel.get()}) {
        label->setPosition({kMargin, top});
        top -= label->getContentSize().height;
    }
}

void Scene_DebugSpine::addFootMark()
{
    const float middle = getContentSize().width / 2;
    DrawNode* cross = DrawNode::create();
    cross->drawLine({middle - kFootMarkArm, kFootHeight}, {middle + kFootMarkArm, kFootHeight}, kRed);
    cross->drawLine({middle, kFootHeight - kFootMarkArm}, {middle, kFootHeight + kFootMarkArm}, kRed);
    // The high order keeps the cross in front of the skeleton, which is added later and put at
    // order 0.
    _grid->addChild(cross, kFootMarkZOrder);
}

// The buttons.

void Scene_DebugSpine::onButtonPressedNextAnim(Ref*)
{
    // After the last animation comes the first. Without a skeleton the count is 0 and
    // playCurrentAnimation returns before the index is used.
    _animationIndex = stepRound(_animationIndex, /*forward=*/true, animationCount());
    playCurrentAnimation(/*reset=*/true);
}

void Scene_DebugSpine::onButtonPressedPrevAnim(Ref*)
{
    _animationIndex = stepRound(_animationIndex, /*forward=*/false, animationCount());
    playCurrentAnimation(/*reset=*/true);
}

void Scene_DebugSpine::onButtonPressedNextMonster(Ref*)
{
    setMonster(/*next=*/true);
}

void Scene_DebugSpine::onButtonPressedPrevMonster(Ref*)
{
    setMonster(/*next=*/false);
}

void Scene_DebugSpine::onButtonPressedMap(Ref*)
{
    GlobalMethods::soundButton();
    // Leads to the scene of the world played last, not to the scene this one was opened from.
    const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
}

// What is shown.

void Scene_DebugSpine::setMonster(bool next)
{
    // The old skeleton must leave the grid before the pointer is overwritten, or it would stay on
    // screen beneath the new one. The pointer is null on the first call and after a kind that gave
    // no skeleton.
    if (_currentSkeleton)
        _currentSkeleton->removeFromParent();
    _kindIndex = stepRound(_kindIndex, next, kKindCount);
    _monsterLabel->setString(format("Current monster: %d / %d", _kindIndex + 1, kKindCount));

    _currentSkeleton = Spine_Animation::createAnimationWithType(kKinds[_kindIndex], E_MONSTER_SIZE::eMonsterSizeNormal);
    // The old index belonged to another skeleton's list and could lie beyond the end of this one.
    _animationIndex = 0;
    // A kind that has no skeleton, or one without animations, says so.
    if (!_currentSkeleton) {
        // The monster label is already set, so it still tells which kind is missing its skeleton.
        showNoAnimation();
        return;
    }
    // The bottom centre of the skeleton is put on the point marked by the cross.
    _currentSkeleton->setAnchorPoint(kAnchorBottom);
    _currentSkeleton->setPosition({getContentSize().width / 2, kFootHeight});
    _grid->addChild(_currentSkeleton);
    ProfilerHelper::debugNodeRect(_currentSkeleton, kRed);
    playCurrentAnimation(/*reset=*/true);
}

void Scene_DebugSpine::playCurrentAnimation(bool reset)
{
    if (!_currentSkeleton)
        return;
    // An empty list has no entry to fetch, so it has to be caught before the index is used.
    if (animationCount() == 0) {
        showNoAnimation();
        return;
    }

    // The index is within the list here: setMonster puts it at 0, and the step buttons wrap it at
    // the same count.
    const S_SPINE_ANIM animation = _currentSkeleton->getAnimationDebug(static_cast<unsigned>(_animationIndex));
    _currentSkeleton->playAnimation(C_SPINE_AUTO_ANIMATION, animation, /*loop=*/true,
                                    reset ? E_SPINE_CLEANUP::eSpineCleanupAll : E_SPINE_CLEANUP::eSpineCleanupNone);
    // Set after playing, so that a layer picked by playAnimation does not last and the skeleton
    // stays behind the cross.
    _currentSkeleton->setLocalZOrder(0);
    // Counted from 1 for the reader: index 0 of 5 animations reads "1 / 5".
    _animationLabel->setString(format("Current animation: %d / %zu (%s)", _animationIndex + 1,
                                      static_cast<std::size_t>(animationCount()), animation.animationName.c_str()));
    _soundLabel->setString(format("Current sound: %s", animation.soundName.c_str()));
    stackLabels();
}

void Scene_DebugSpine::showNoAnimation()
{
    // Both lines are overwritten, or they would go on naming the animation of the kind shown
    // before.
    _animationLabel->setString("Current animation: none");
    _soundLabel->setString("Current sound: none");
    stackLabels();
}

int Scene_DebugSpine::animationCount() const
{
    // Counting a missing skeleton as 0 lets the step buttons call this without a check of their
    // own.
    return _currentSkeleton ? static_cast<int>(_currentSkeleton->getAnimationList().size()) : 0;
}

// Touches.

bool Scene_DebugSpine::onTouchBegan(Touch*, Event*)
{
    // Accepting the touch is what brings the later move, end and cancel calls.
    return true;
}

void Scene_DebugSpine::onTouchMoved(Touch*, Event*) {}

void Scene_DebugSpine::onTouchEnded(Touch*, Event*) {}

void Scene_DebugSpine::onTouchCancelled(Touch*, Event*) {}

} // namespace game
