// The level dialog's build, which all its modes share, the level-info fillers with Play, the friends strip and the
// heroine. The result modes are in Dialog_InfoWinLoose_Result.cpp.

#include "dialogs/level/Dialog_InfoWinLoose.h"

#include "animations/assets/CacheHelper.h"
#include "animations/heroine/Spine_InfoWinLooseGirl.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "engine/actions/CompositeActions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/MenuItemLabelIconOpacity.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/progress/WinScreenProgress.h"
#include "gui/social/PlayerIcon.h"
#include "gui/text/AdvancedLabel.h"
#include "level/Manager_Level.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "online/services/CRMHelper.h"
#include "online/services/FacebookKit.h"
#include "rules/LogicManager.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/progress/Logic_Tutorials.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

using Girl = E_SPINE_ANIM_INFOWINLOOSE_GIRL;

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;

// The panel as it was drawn: the heroine's bed and what stands on it.
constexpr float kDesignWidth = 293.0f;
constexpr float kDesignHeight = 430.75f;
constexpr float kWidthShareOfWindow = 0.75f;
constexpr float kHeroineDesignOffsetX = -6.0f;

// Heights in shares of the inner height from the window's middle.
constexpr float kInfoTitleHeight = 0.375f;
// A negative share lies below the middle: at an inner height of 440 the goal count stands 66 under
// it, and the title, at 0.375, stands 165 above it.
constexpr float kGoalCountHeight = -0.15f;
// Shared by the friends carousel, the Facebook button, the strip behind them and the reward row.
// They cover the same place, so the fillers below never show the friends and the rewards together.
constexpr float kSocialHeight = -0.309f;
constexpr float kCarouselHeightShare = 0.15f;
constexpr float kCanWinHeight = -0.19f;
constexpr float kInfoGoalsHeight = -0.215f;
constexpr float kLostGoalsHeight = 0.425f;

constexpr float kTitleFontSize = 23.0f;
constexpr float kTitleNumberFontSize = 25.0f;
constexpr float kGoalCountFontSize = 11.0f;
constexpr float kFacebookFontSize = 16.0f;
constexpr float kCanWinFontSize = 25.0f;
constexpr float kArrowScale = 0.5f;
constexpr float kFacebookButtonValue = 0.5f;

// The heroine and the strip both use this order, so the order in which they are added decides
// which is drawn on top.
constexpr int kBackZOrder = 0;
constexpr int kContentZOrder = 1;
constexpr int kArrowZOrder = 5;

// The heroine's tags; an idle uses C_SPINE_AUTO_ANIMATION.
constexpr int kTagGoToSleep = 1;
constexpr int kTagLost = 2;
constexpr int kTagWon = 3;
constexpr int kTagTickle = 4;

// The tickle's rectangle around (x, y + share × h).
constexpr float kTickleHeight = 0.075f;
constexpr Size kTickleShare{0.5f, 0.475f};

// The Play button's place and the hand that points at it in the active jewel's tutorial.
constexpr float kPlayButtonOffset = 1.0f;
constexpr float kPlayHandHeightShare = 0.35f;
// The number shown on the Play button. It is display only; the press handler tests the lives but
// takes none itself.
constexpr int kPlayLifeCost = 1;

constexpr float kHandFadeSeconds = 0.5f;

/// The friends strip shows this many at once; more bring the arrows.
constexpr long kFriendsInSight = 3;

/// Shares of the inner width between the goals of a row, by count; any other count shares one place.
struct GoalSpacing {
    std::size_t count;
    float infoShare;
    float lostShare;
    /// Where the first stands, in steps left of the middle.
    float firstSteps;
};
// At an inner width of 300, three goals in the info row are 54 apart and stand at -54, 0 and 54
// from the middle. Two goals in the lost row are 105 apart and stand at -52.5 and 52.5.
constexpr GoalSpacing kGoalSpacings[] = {
    // count  info   lost    first
    {2, 0.2f, 0.35f, 0.5f},
    {3, 0.18f, 0.275f, 1.0f},
};

/// The four small stars around the title, by the title's left edge L, width W, bottom ty and height H.
struct TitleStarPlace {
    float widthShare;
    float heightShare;
    /// 0 keeps the dialog's scale.
    float scale;
    /// Only the first stands off by half its own width.
    bool besideTitle;
};
// adjustLevelStars() uses one index for this table and for _titleStars, so there must be an entry
// for each star. For a title 200 wide and 40 high, the third star stands 130 right of L and 42
// above ty.
constexpr TitleStarPlace kTitleStarPlaces[] = {
    // W     H      scale  beside
    {1.0f, 1.0f, 0.0f, true},
    {1.0f, -0.1f, 0.6f, false},
    {0.65f, 1.05f, 0.5f, false},
    {0.0f, 0.0f, 0.7f, false},
};

/// What the tickle plays in each mode.
Girl tickleAnimation(E_WIN_LOOSE_TYPE mode)
{
    // The cheer is chosen by the mode the heroine is in, so that it carries on from her pose
    // there. The info mode is covered by the default.
    switch (mode) {
    case E_WIN_LOOSE_TYPE::eLost: return Girl::eCheeringFromLose;
    case E_WIN_LOOSE_TYPE::eWon: return Girl::eCheeringFromWin;
    default: return Girl::eCheeringFromIdle;
    }
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

Manager_Level& levels()
{
    return *CMain::getInstance()->managerLevel;
}

bool isSignedIn()
{
    // Any login type but eNil counts as signed in, not only Facebook.
    return CMain::getInstance()->loginType != E_LOGIN_TYPE::eNil;
}

bool isJewelTutorialAtLevelInfo()
{
    // The state is asked for anew at each call. Pressing Play moves the tutorial on, so a caller
    // that needs the answer after that has to keep it.
    return tutorials().JewelActive_getTutorialState() == E_TUTORIAL_JEWEL_ACTIVE_STATE::eLevelInfo;
}

} // namespace

// The new dialog holds no level yet. A filler such as showForInfo() has to run next: it loads the
// level, sets up the nodes and hands the dialog to the popup stack.
Dialog_InfoWinLoose* Dialog_InfoWinLoose::create(IMenuNodeDelegate* menuDelegate,
                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_InfoWinLoose>(menuDelegate, transitionDelegate);
}

Dialog_InfoWinLoose::Dialog_InfoWinLoose() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eInfoWinLoose) {}

// The heroine can come from a cache and outlive this dialog, while her complete listener holds a
// raw pointer to it. She must therefore be detached here, unless she already has another parent,
// whose listener must not be cleared.
Dialog_InfoWinLoose::~Dialog_InfoWinLoose()
{
    // Another dialog of this kind may have taken the heroine over already.
    if (_heroine && _heroine->getParent() == this)
        resetHeroine();
}

bool Dialog_InfoWinLoose::initNode(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    // A failure of the base class is passed on before any of the settings below are made.
    if (!Dialog_BasicPopupDuv::initNode(menuDelegate, transitionDelegate))
        return false;
    _backAction = E_BACK_ACTION::eClose;
    _nodeAnimation = E_NODE_ANIMATION::eMove;
    _isPopUpNode = true;
    return true;
}

// Builds the nodes of all modes once; the fillers later only switch, fill and move them. Nodes
// that depend on a feature flag stay null when it is off, which is why the other methods test them
// before use.
void Dialog_InfoWinLoose::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eNil, /*scroll=*/false);
    // This has to come first, because the builders below size and place their nodes by _touchSize,
    // _touchCenter and _scale.
    fitInnerSize();
    if (GlobalSettings::getInstance()->facebookFeature)
        _strip = CMain::getScale9Sprite("player_ladder_strip.png", /*fromSpriteFrame=*/true);
    // The heroine goes in before addFriendsStrip(), which adds the strip at the same z-order and
    // needs to be drawn over her. The strip itself was created above, because addFriendsStrip()
    // only places it if it exists.
    addHeroine();
    addTitle();
    addFriendsStrip();
    addTitleStars();
    addHelpButton();
    addRewardRow();
    addCanWinLabel();
}

// Fits the drawn panel into the window with its proportions kept. The width leads: a window 800
// wide gives a panel 600 wide, a scale of about 2.05 and a height of about 882.
void Dialog_InfoWinLoose::fitInnerSize()
{
    const Size window = Director::getInstance()->getWinSize();
    const float width = kWidthShareOfWindow * window.width;
    _designScale = width / kDesignWidth;
    _touchSize = {width, kDesignHeight * _designScale};
    _scale = _designScale;
    // If that height and an edge offset above and below do not fit, the height leads instead: the
    // panel takes the window's height less four edge offsets, and its width follows from the new
    // scale. _designScale keeps the value taken from the width.
    if (window.height < _touchSize.height + 2 * kEdge) {
        const float height = window.height - 4 * kEdge;
        _scale = height / kDesignHeight;
        _touchSize = {kDesignWidth * _scale, height};
    }
    _touchCenter = window.center();
}

// Brings the heroine to a neutral state so that another dialog can take her over. It needs a valid
// _heroine and leaves the pointer set.
void Dialog_InfoWinLoose::resetHeroine()
{
    // The listener goes first, so that nothing below can call back into a dialog that is letting
    // go of her.
    _heroine->setCompleteListener(nullptr);
    // She is removed without cleanup because she will be used again. Her actions would survive
    // that, so they are stopped by hand, and resume() undoes a pause she may have kept from
    // leaving the scene.
    _heroine->removeFromParent(/*cleanup=*/false);
    _heroine->stopAllActions();
    _heroine->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
    _heroine->resume();
}

void Dialog_InfoWinLoose::addHeroine()
{
    _heroine = CacheHelper::getInstance()->getInfoWinLoose();
    if (!_heroine)
        _heroine = Spine_Animation::create<Spine_InfoWinLooseGirl>();
    // The cached heroine may still hang in an earlier dialog. A node can have only one parent, so
    // she is taken out of there before addChild() below.
    resetHeroine();
    _heroine->setScale(_scale);
    _heroine->setPosition(_touchCenter + Vec2(kHeroineDesignOffsetX * _designScale, -0.5f * _touchSize.height));
    // The tag is read when an animation ends, not when the listener is set, so one listener serves
    // all animations.
    _heroine->setCompleteListener([this](const auto&) { onAnimationCompleted(_heroine->getAnimationTag()); });
    addChild(_heroine, kBackZOrder);
}

void Dialog_InfoWinLoose::addTitle()
{
    _title = AdvancedLabel::create(kTitleFontSize);
    // Only a first place; placeTitle() sets the real one. The bottom anchor matters, since
    // adjustLevelStars() takes the title's position as the middle of its lower edge.
    placeAt(_title, kAnchorBottom, _touchCenter - Vec2(0.0f, 2 * kEdge));
    _title->setScale(_scale);
    addChild(_title, kContentZOrder);

    // The text is a filler that showGoalCount() replaces before it makes the label visible.
    _goalCountLabel = CMain::getLabelWithFont("X", kGoalCountFontSize);
    placeAt(_goalCountLabel, kAnchorTop, _touchCenter + Vec2(0.0f, kGoalCountHeight * _touchSize.height));
    _goalCountLabel->setVisible(false);
    addChild(_goalCountLabel, kContentZOrder);
}

// Builds the carousel and the Facebook button at the same place, both hidden.
// setSocialPartEnabled() later shows one of them, depending on the sign-in. Without the feature
// the pointers stay null.
void Dialog_InfoWinLoose::addFriendsStrip()
{
    if (!GlobalSettings::getInstance()->facebookFeature)
        return;
    const Vec2 place = _touchCenter + Vec2(0.0f, kSocialHeight * _touchSize.height);

    _carousel = Carousel::create(this, this, E_CAROUSEL_TYPE::eList, E_SCROLL_DIRECTION::eHorizontal);
    // The width is divided by the scale because the node is scaled again below. Rounding down
    // keeps it inside the edges: 571 on screen at a scale of 2 becomes 285, which is drawn 570
    // wide.
    _carousel->setContentSize(
        {std::floor((_touchSize.width - 2 * kEdge) / _scale), kCarouselHeightShare * _touchSize.height});
    placeAt(_carousel, kAnchorCenter, place);
    _carousel->setEnabled(false);
    _carousel->setVisible(false);
    // Clips the cells that are scrolled out, which would otherwise be drawn beyond the carousel's
    // frame.
    _carousel->setIsScissorsEnabled(true);
    _carousel->setScale(_scale);
    addChild(_carousel, kContentZOrder);

    const float carouselWidth = _scale * widthOf(_carousel);
    // Half of the free margin on one side, so each arrow is centred between the carousel and the
    // panel's border. With a panel of 300 and a carousel of 280 the margin is 10 and the gap 5.
    const float gap = (_touchSize.width - carouselWidth) / 4;
    _leftArrow = Sprite::createWithSpriteFrameName("gui_arrow.png");
    _rightArrow = Sprite::createWithSpriteFrameName("gui_arrow.png");
    _leftArrow->setFlippedX(true);
    _leftArrow->setPosition(place.x - carouselWidth / 2 - gap, place.y);
    _rightArrow->setPosition(place.x + carouselWidth / 2 + gap, place.y);
    for (Sprite* arrow : {_leftArrow.get(), _rightArrow.get()}) {
        arrow->setScale(kArrowScale * _scale);
        arrow->setOpacity(kTransparent);
        arrow->setVisible(false);
        addChild(arrow, kArrowZOrder);
    }

    Label* label = CMain::getLabelWithFontTranslated("LvlPopups.ID_TXT_FACEBOOK_BUTTON", kFacebookFontSize);
    _facebookButton = MenuItemLabelIconOpacity::create(
        label, "facebook_icon.png", "", std::bind_front(&Dialog_InfoWinLoose::onButtonPressedConnectToFb, this),
        kFacebookButtonValue);
    _facebookButton->setIconSide(E_SIDE::eRight);
    _facebookButton->setScale(_scale);
    _facebookButton->setVisible(false);
    // Enlarged beyond the label and icon to give a bigger area to tap; the strip below takes its
    // height from this size.
    _facebookButton->setContentSize(_facebookButton->getContentSize() + Size(2 * kEdge, 1.5f * kEdge));
    placeAt(_facebookButton, kAnchorCenter, place);
    _menu->addChild(_facebookButton);

    if (_strip) {
        placeAt(_strip, kAnchorCenter, {place.x, _facebookButton->getPositionY()});
        _strip->setContentSize({_touchSize.width, _scale * (heightOf(_facebookButton) + kIn)});
        // Over the bed, which is the heroine's.
        addChild(_strip, kBackZOrder);
    }
}

void Dialog_InfoWinLoose::addTitleStars()
{
    for (RefPtr<Sprite>& star : _titleStars) {
        star = Sprite::createWithSpriteFrameName("gui_level_intro_star_around_text.png");
        star->setScale(_scale);
        addChild(star, kContentZOrder);
    }
}

void Dialog_InfoWinLoose::addHelpButton()
{
    if (!GlobalSettings::getInstance()->supportFeature)
        return;
    _helpButton = UniversalButton::create<UB_Circle*>(/*labelSize=*/0.0f,
                                                      std::bind_front(&Dialog_InfoWinLoose::onButtonPressedHelp, this));
    _helpButton->setStyle(E_CIRCLE_BUTTON_STYLE::eBlue);
    _helpButton->setIcon(E_CIRCLE_ICON_TYPE::eHelp);
    _helpButton->autoScaleBackground();
    _helpButton->autoSize({kIn, kIn});
    _helpButton->setScale(_scale);
    templatePositionNode(_helpButton, E_CORNER::eTopLeft, -C_NEW_UI_GLOW_OFFSET / 2);
    _menu->addChild(_helpButton);
}

void Dialog_InfoWinLoose::addRewardRow()
{
    const std::vector<S_MAGIC_BOX_REWARD>& rewards =
        Data_GameConfig::getInstance()->getArrNightlyChallengeWin().winItems;
    // Besides having nothing to show, an empty list would make the width per reward below a
    // division by zero.
    if (rewards.empty())
        return;
    templateRewardIcons_Add(rewards, _scale, _touchSize.width / static_cast<float>(rewards.size()), kContentZOrder);
    templateRewardIcons_SetPositions({_touchCenter.x, _touchCenter.y + kSocialHeight * _touchSize.height});
    // Hidden until a filler asks for it, as it shares its place with the friends.
    templateRewardIcons_SetVisible(false);
}

void Dialog_InfoWinLoose::addCanWinLabel()
{
    _canWinLabel = CMain::getLabelWithFontTranslated("Various.ID_TXT_POP_BODY_CHALLENGE_CAN_WIN", kCanWinFontSize);
    _canWinLabel->setScale(_scale);
    placeAt(_canWinLabel, kAnchorCenter, _touchCenter + Vec2(0.0f, kCanWinHeight * _touchSize.height));
    addChild(_canWinLabel, kContentZOrder);
}

// The level-info fillers.

void Dialog_InfoWinLoose::beginInfo()
{
    removeTutorialHand();
    // The mode steers later events: what the back key does, which cheer a tickle plays, what
    // follows it, and whether the tutorial hand can appear.
    _mode = E_WIN_LOOSE_TYPE::eInfo;
    // Set again for each filling, because a press on Play or a running tickle has turned it off.
    _tickleAllowed = true;
}

// Fills the dialog for a normal level. The steps depend on each other: the level is loaded before
// the goals and friends are read, the social part is switched before the friends are reloaded, and
// the title gets its text before it is placed.
void Dialog_InfoWinLoose::showForInfo(Data_Level* level)
{
    // Indicators from an earlier filling go first, since showQuests() adds to those already there.
    removeQuests();
    beginInfo();
    const bool jewelTutorial = isJewelTutorialAtLevelInfo();
    _elementMask = E_SCENE_ELEMENTS_MASK::eLives;
    setSocialPartEnabled(true);
    setRewardRowAndCanWinVisible(false);
    levels().loadDataForLevel(level, Data_Level::kPlayedVariant);
    // Levels count from zero in the data, so level 0 is shown as 1.
    setTitle("LvlPopups.ID_TXT_POP_HEAD_LVL", /*withNumber=*/true, level->getLevel() + 1, kTitleNumberFontSize);
    showGoalCount(true);
    showQuests(E_GUI_QUEST_TYPE::eLevelInfo);
    if (_helpButton)
        _helpButton->setVisible(true);
    // The jewel's tutorial lets the player in without a life, but the level's end takes one all the same when there
    // is one to take, so the button names the cost unless nothing is left to take.
    const bool freeStart = jewelTutorial && Data_UserState::getInstance()->getUserData()->getLives() == 0;
    addPlayButton(freeStart ? E_BUTTON_ENERGY::eWithoutEnergy : E_BUTTON_ENERGY::eWithEnergy);
    // Forced, because the dialog need not be visible yet. The carousel's visibility is already
    // settled at this point, and the arrows are set by it.
    reloadFBFriends(/*force=*/true);
    if (jewelTutorial) {
        // This has to follow setSocialPartEnabled(), which would turn the button on again. During
        // the tutorial neither this button nor a tap outside may lead the player away from Play.
        if (_facebookButton)
            _facebookButton->setEnabled(false);
        _isClosingOutside = false;
    }
    placeTitle(kInfoTitleHeight);
    playIdleAnimation();
    // Handed over last, so the dialog is complete when the stack shows it.
    handToStack();
}

// Fills the dialog for a level numbered by getLevelGoldMine(), again counted from zero. Unlike in
// showForInfo(), there are no friends and no help button, and Play names its cost in every case.
void Dialog_InfoWinLoose::showForInfoSpecialEvent(Data_Level* level)
{
    beginInfo();
    _elementMask = E_SCENE_ELEMENTS_MASK::eLives;
    setSocialPartEnabled(false);
    setRewardRowAndCanWinVisible(false);
    levels().loadDataForLevel(level, Data_Level::kPlayedVariant);
    setTitle("LvlPopups.ID_TXT_POP_HEAD_LVL", /*withNumber=*/true, level->getLevelGoldMine() + 1, kTitleNumberFontSize);
    showGoalCount(true);
    showQuests(E_GUI_QUEST_TYPE::eLevelInfo);
    if (_helpButton)
        _helpButton->setVisible(false);
    addPlayButton(E_BUTTON_ENERGY::eWithEnergy);
    placeTitle(kInfoTitleHeight);
    playIdleAnimation();
    handToStack();
}

// Fills the dialog for the nightly level, with the rewards and the "can win" text in place of
// goals and friends. Play shows no cost, which agrees with onButtonPressedPlay(): its nightly
// branch returns before the lives are tested.
void Dialog_InfoWinLoose::showForInfoNightlyLevel()
{
    removeQuests();
    beginInfo();
    _elementMask = E_SCENE_ELEMENTS_MASK::eNil;
    setSocialPartEnabled(false);
    setRewardRowAndCanWinVisible(true);
    levels().loadDataForNightlyLevel();
    setTitle("Various.ID_TXT_BUTT_CHALLENGE", /*withNumber=*/false, 0, 0.0f);
    showGoalCount(false);
    if (_helpButton)
        _helpButton->setVisible(false);
    addPlayButton(E_BUTTON_ENERGY::eWithoutEnergy);
    placeTitle(kInfoTitleHeight);
    playIdleAnimation();
    handToStack();
}

void Dialog_InfoWinLoose::handToStack()
{
    // Without a popup manager the dialog stays filled but is not shown.
    if (Manager_PopupDialogs* stack = getPopupManager())
        stack->showDialog(this);
}

void Dialog_InfoWinLoose::setTitle(const std::string& key, bool withNumber, int number, float fontSize)
{
    // Without a number, the last two arguments are ignored.
    if (!withNumber) {
        _title->setString(CMain::getTranslation(key));
        return;
    }
    _title->setString(CMain::getTranslation(key), {{"num", std::to_string(number), fontSize}});
}

void Dialog_InfoWinLoose::placeTitle(float heightShare)
{
    _title->setPosition(_touchCenter + Vec2(0.0f, heightShare * _touchSize.height));
    // The stars are placed by the title's position and size, so they have to follow each move of
    // it. A new text needs a new call of placeTitle() for the same reason.
    adjustLevelStars();
}

void Dialog_InfoWinLoose::adjustLevelStars()
{
    const Vec2 bottom = _title->getPosition();
    // The content size does not include the node's scale, so it is applied here to get the size on
    // screen.
    const Size size = _title->getContentSize() * _scale;
    const float left = bottom.x - size.width / 2;
    for (std::size_t i = 0; i < _titleStars.size(); ++i) {
        Sprite* star = _titleStars[i];
        const TitleStarPlace& place = kTitleStarPlaces[i];
        // The scale is set before the offset below is worked out, because that uses the star's
        // scaled width.
        if (place.scale != 0.0f)
            star->setScale(place.scale);
        const float aside = place.besideTitle ? star->getContentSize().width * star->getScale() / 2 : 0.0f;
        star->setPosition(left + place.widthShare * size.width + aside, bottom.y + place.heightShare * size.height);
    }
}

void Dialog_InfoWinLoose::setTitleStarsVisible(bool visible)
{
    for (Sprite* star : _titleStars)
        star->setVisible(visible);
}

void Dialog_InfoWinLoose::showGoalCount(bool visible)
{
    _goalCountLabel->setVisible(visible);
    if (!visible)
        return;
    const Manager_Quest* quests = levels().managerQuest.get();
    // Only exactly one goal takes the singular; no goals, or no quest manager, give the plural.
    const bool single = quests && quests->getQuests().size() == 1;
    _goalCountLabel->setString(CMain::getTranslation(single ? "Ingame.ID_TXT_QUEST" : "Ingame.ID_TXT_QUESTS"));
}

void Dialog_InfoWinLoose::setRewardRowAndCanWinVisible(bool visible)
{
    templateRewardIcons_SetVisible(visible);
    _canWinLabel->setVisible(visible);
}

void Dialog_InfoWinLoose::removeQuests()
{
    for (QuestIndicator* indicator : _questIndicators)
        indicator->removeFromParent();
    _questIndicators.clear();
}

// Adds one indicator for each goal in a centred row. The type picks both the height and the
// spacing; a goal count without an entry in the table gives a step of zero, so a single goal
// stands in the middle.
void Dialog_InfoWinLoose::showQuests(E_GUI_QUEST_TYPE type)
{
    const Manager_Quest* quests = levels().managerQuest.get();
    if (!quests)
        return;
    const bool lost = type == E_GUI_QUEST_TYPE::eLostScreen;
    const auto& goals = quests->getQuests();
    const auto* spacing = std::ranges::find(kGoalSpacings, goals.size(), &GoalSpacing::count);
    const bool spaced = spacing != std::ranges::end(kGoalSpacings);
    const float step = spaced ? (lost ? spacing->lostShare : spacing->infoShare) * _touchSize.width : 0.0f;
    const float height = _touchCenter.y + (lost ? kLostGoalsHeight : kInfoGoalsHeight) * _touchSize.height;
    float x = _touchCenter.x - (spaced ? spacing->firstSteps * step : 0.0f);
    for (const auto& goal : goals) {
        QuestIndicator* indicator = QuestIndicator::createWithQuest(goal.get(), type);
        // A goal without an indicator takes up no place: x is not moved on, and the next indicator
        // gets it.
        if (!indicator)
            continue;
        indicator->updateWithQuest(nullptr, nullptr, goal.get(), /*animated=*/false, /*collected=*/false);
        indicator->setScale(_scale);
        indicator->setPosition(x, height);
        addChild(indicator, kContentZOrder);
        _questIndicators.emplace_back(indicator);
        x += step;
    }
}

void Dialog_InfoWinLoose::addPlayButton(E_BUTTON_ENERGY kind)
{
    // Nothing to do if the button already has this look. Otherwise the one button is created at
    // the first call and then only restyled, so its place and its handler stay the same.
    if (kind == _playButtonKind)
        return;
    if (!_playButton) {
        _playButton = UniversalButton::create<UB_Circle*>(
            /*labelSize=*/0.0f, std::bind_front(&Dialog_InfoWinLoose::onButtonPressedPlay, this));
        _playButton->setIcon(E_CIRCLE_ICON_TYPE::ePlay);
        _playButton->setScale(_scale);
        templatePositionNode(_playButton, E_CORNER::eMiddleBottom, kPlayButtonOffset);
        _menu->addChild(_playButton);
    }
    const bool withEnergy = kind == E_BUTTON_ENERGY::eWithEnergy;
    _playButton->setStyle(withEnergy ? E_CIRCLE_BUTTON_STYLE::eGreenWide : E_CIRCLE_BUTTON_STYLE::eGreen);
    // Passing null takes off the cost that an earlier filling may have put on.
    _playButton->setExtra(withEnergy ? UB_Circle::getDefaultNodeEnergy(kPlayLifeCost) : nullptr);
    _playButton->autoSize({kIn, kIn});
    _playButtonKind = kind;
}

void Dialog_InfoWinLoose::removeTutorialHand()
{
    if (!_tutorialHand)
        return;
    _tutorialHand->removeFromParent();
    _tutorialHand = nullptr;
}

// The social part.

void Dialog_InfoWinLoose::setSocialPartEnabled(bool on)
{
    _socialPartDisabled = !on;
    if (_facebookButton) {
        _facebookButton->setVisible(on);
        _facebookButton->setEnabled(on);
    }
    if (_carousel) {
        _carousel->setVisible(on);
        _carousel->setEnabled(on);
    }
    if (!on || !_facebookButton || !_carousel)
        return;
    // Both nodes were switched on above, and now the sign-in decides between them: a signed-in
    // player sees the friends, anyone else the button to connect.
    const bool signedIn = isSignedIn();
    _carousel->setVisible(signedIn);
    _facebookButton->setVisible(!signedIn);
    _facebookButton->setEnabled(!signedIn);
}

// Fetches the friends' results for the current level and rebuilds the carousel. It does nothing
// without a carousel or a level, during the magic box tutorial, or while the dialog is hidden,
// unless forced.
void Dialog_InfoWinLoose::reloadFBFriends(bool force)
{
    if (!_carousel || (!isVisible() && !force) ||
        tutorials().MagicBox_getIsTutorialActiveWinScreen(/*atTutorialLevel=*/false))
        return;
    const Data_Level* level = levels().getCurrentLevel();
    Data_LevelDetail* detail = levels().getCurrentLevelDetail();
    if (!level || !detail)
        return;
    // The list and the cell size must both be ready before reloadData(), because the carousel gets
    // its cells from them through the callbacks below.
    _friends = Data_UserState::getInstance()->getUserFriends()->getFriendProgressList(level->getWorldType(), detail);
    // Up to three cells share the width. For a carousel 290 wide, two friends get 145 each and
    // five get 96, of which three are in sight. With no friends the full width is used, which
    // avoids a division by zero.
    const long inSight = std::min(static_cast<long>(_friends.size()), kFriendsInSight);
    const float width = widthOf(_carousel);
    _cellSize = {inSight > 0 ? std::floor(width / static_cast<float>(inSight)) : width, heightOf(_carousel)};
    _carousel->reloadData();
    // The menu's state counts too, so that a reload while the input is off does not make the
    // carousel react to touches.
    _carousel->setEnabled(!_friends.empty() && _menu->isEnabled());
    updateCarouselIcons(0.0f, /*animated=*/false);
}

// Shows an arrow on each side that has more friends to scroll to. The position runs from 0 at the
// left end to 1 at the right: five friends give only the right arrow at 0, both at 0.5 and only
// the left one at 1. Three or fewer give none.
void Dialog_InfoWinLoose::updateCarouselIcons(float position, bool animated)
{
    if (!_leftArrow || !_rightArrow)
        return;
    if (!_carousel->isVisible()) {
        for (Sprite* arrow : {_leftArrow.get(), _rightArrow.get()}) {
            // A fade still running would go on changing the arrow after it has been hidden, so it
            // is cancelled first.
            NodeAnimator::nodeCancelAnimation(arrow);
            arrow->setVisible(false);
            arrow->setOpacity(kTransparent);
        }
        _leftArrowShown = _rightArrowShown = false;
        return;
    }
    const bool scrolls = static_cast<long>(_friends.size()) > kFriendsInSight;
    const bool showLeft = scrolls && position > 0.0f;
    const bool showRight = scrolls && position < 1.0f;
    const auto set = [&](Sprite* arrow, bool& shown, bool show) {
        if (animated && scrolls) {
            // Scrolling reports many positions in a row. Fading only on a change keeps each report
            // from starting the fade again.
            if (shown != show)
                NodeAnimator::nodeFade(arrow, show, /*animated=*/true);
        } else {
            NodeAnimator::nodeCancelAnimation(arrow);
            arrow->setVisible(show);
            arrow->setOpacity(show ? kOpaque : kTransparent);
        }
        shown = show;
    };
    set(_leftArrow, _leftArrowShown, showLeft);
    set(_rightArrow, _rightArrowShown, showRight);
}

Size Dialog_InfoWinLoose::cellSizeForCarousel(Carousel*)
{
    return _cellSize;
}

long Dialog_InfoWinLoose::numberOfCellsInCarousel(Carousel*)
{
    return static_cast<long>(_friends.size());
}

CarouselCell* Dialog_InfoWinLoose::carouselCellAtIndex(Carousel* carousel, long index)
{
    // The index must lie within _friends; at() throws otherwise.
    const FriendEntry& entry = _friends.at(static_cast<std::size_t>(index));
    // The carousel may have no used cell to give back. The cast then yields null and a new cell is
    // made; a reused one still shows another friend and needs the new avatar.
    auto* cell = dynamic_cast<PlayerIcon*>(carousel->dequeueCell());
    if (!cell)
        cell = PlayerIcon::createWithUserId(entry.second.playerId, E_PLAYER_ICON_TYPE::eResult, E_SIDE::eNil);
    else
        cell->updateAvatar(entry.second.playerId);
    // The last argument counts from one, so the first friend in the list gets 1.
    cell->update(entry.first, entry.second, _cellSize, static_cast<int>(index) + 1);
    return cell;
}

void Dialog_InfoWinLoose::carouselScrollChanged(float fraction)
{
    updateCarouselIcons(fraction, /*animated=*/true);
}

// Buttons.

void Dialog_InfoWinLoose::onButtonPressedPlay(Ref*)
{
    // Input goes off before anything else, so that a second tap does not start the level twice.
    touchDisabled();
    if (Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive()) {
        GlobalMethods::soundButton();
        if (_menuDelegate)
            _menuDelegate->onPlayLevel(/*fast=*/false);
        Manager_NightlyLevel::getInstance()->notification_scheduleNCPlayed();
        return;
    }
    // Kept in a variable because the next step moves the tutorial on, while the test of the lives
    // below still needs the earlier answer to let the player in without one.
    const bool jewelTutorial = isJewelTutorialAtLevelInfo();
    if (jewelTutorial) {
        tutorials().JewelActive_setNextTutorialState();
        if (_menuDelegate)
            _menuDelegate->onTutorialHandHide();
    }
    if (Data_UserState::getInstance()->getUserData()->getLives() == 0 && !jewelTutorial) {
        GlobalMethods::soundButton();
        if (_menuDelegate)
            _menuDelegate->onOutOfLifes();
        return;
    }
    // This sound belongs to a real start; the branch without lives above plays the plain button
    // sound.
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::ePressPlay);
    // The map is told of the start except for gold mine levels.
    if (const Data_Level* level = levels().getCurrentLevel();
        level && level->getWorldType() != E_LEVEL_WORLD_TYPE::eGoldMine)
        CMain::getInstance()->managerMapMovements->levelStarted(level->getWorldType(), level->getLevel());
    // A tickle now would replace the animation of falling asleep. Its tag has no case of its own
    // in onAnimationCompleted(), so nothing is played after it.
    _tickleAllowed = false;
    _heroine->playAnimation(kTagGoToSleep, _heroine->getRandomGoSleepAnim(), /*loop=*/false,
                            E_SPINE_CLEANUP::eSpineCleanupNone);
    if (_menuDelegate)
        _menuDelegate->onPlayLevel(/*fast=*/false);
}

void Dialog_InfoWinLoose::onButtonPressedHelp(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::eNil);
}

void Dialog_InfoWinLoose::onButtonPressedConnectToFb(Ref*)
{
    GlobalMethods::soundButton();
    _facebookButton->setEnabled(false);
    // The sign-in is asked for again at the press, since it may have changed after
    // setSocialPartEnabled() ran. The dialog closes on either path, without waiting for the
    // login's result.
    if (isSignedIn()) {
        if (_menuDelegate)
            _menuDelegate->onButtonPressedLogout();
    } else {
        FacebookKit::getInstance()->login(/*interactive=*/true);
    }
    closeDialog();
}

// Input.

void Dialog_InfoWinLoose::onButtonBackPressed()
{
    // Leaving the win screen also counts as a step of the magic box tutorial, so the tutorial
    // moves on before the dialog goes.
    if (_mode == E_WIN_LOOSE_TYPE::eWon && tutorials().MagicBox_getIsTutorialActiveWinScreen(/*atTutorialLevel=*/false))
        tutorials().MagicBox_setNextTutorialState();
    // The info mode just closes through the base class, named outright because a plain call would
    // come back to this method. The other modes leave for the map. Only the dialog's pointer is
    // captured, so the lambda can be run after this method has returned.
    const auto followUp = [this] {
        if (_mode == E_WIN_LOOSE_TYPE::eInfo)
            Dialog_BasicPopupDuv::onButtonBackPressed();
        else
            onButtonPressedExitToMap(nullptr);
    };
    if (!_tutorialHand) {
        followUp();
        return;
    }
    // The hand fades for half a second, and the follow-up waits equally long so that the fade is
    // seen to its end.
    NodeAnimator::nodeFadeOut(_tutorialHand, nullptr, /*animated=*/true, kHandFadeSeconds);
    runAction(callAfter(kHandFadeSeconds, followUp));
}

void Dialog_InfoWinLoose::touchEnabled()
{
    Dialog_BasicPopupDuv::touchEnabled();
    // An empty carousel stays off, as in reloadFBFriends().
    if (_carousel && !_friends.empty())
        _carousel->setEnabled(true);
}

void Dialog_InfoWinLoose::touchDisabled()
{
    Dialog_BasicPopupDuv::touchDisabled();
    if (_carousel)
        _carousel->setEnabled(false);
}

Rect Dialog_InfoWinLoose::getTickleRect() const
{
    // For a panel of 300 by 440 the rectangle is 150 by 209. Its centre lies 33 above the middle,
    // so it reaches from 71.5 below the middle to 137.5 above.
    const Size size{kTickleShare.width * _touchSize.width, kTickleShare.height * _touchSize.height};
    const Vec2 center = _touchCenter + Vec2(0.0f, kTickleHeight * _touchSize.height);
    return {center - size.center(), size};
}

bool Dialog_InfoWinLoose::onTouchBegan(Touch* touch, Event* event)
{
    // The base class decides first; a touch it does not claim neither ends the win progress nor
    // tickles.
    const bool claimed = Dialog_BasicPopupDuv::onTouchBegan(touch, event);
    if (!claimed)
        return false;
    // Any claimed tap ends the progress on the win screen, and the same tap may also tickle.
    if (_mode == E_WIN_LOOSE_TYPE::eWon)
        finishWinProgress();
    if (getTickleRect().contains(touch->getLocation()))
        wrenTickled();
    return true;
}

void Dialog_InfoWinLoose::onAfterShow(Node* node)
{
    Dialog_BasicPopupDuv::onAfterShow(node);
    startWinProgress();
    if (_mode == E_WIN_LOOSE_TYPE::eInfo && _playButton && isJewelTutorialAtLevelInfo() && _menuDelegate) {
        // The hand is placed only after the show, when the dialog has stopped moving and the world
        // position is final. For a button 80 high it points 28 above the button's position.
        const Vec2 at = _playButton->getPosition() + Vec2(0.0f, kPlayHandHeightShare * heightOf(_playButton));
        _menuDelegate->onTutorialHandShow(convertToWorldSpace(at), E_TUTORIAL_HAND_TYPE::eUpright,
                                          /*moveToPosition=*/true);
    }
}

// The heroine.

void Dialog_InfoWinLoose::playIdleAnimation()
{
    // The mood is read anew for each idle, so the happy mood set by a tickle already counts for
    // the idle after it.
    const E_WREN_MOOD mood = CMain::getInstance()->managerPetCare->getWrenMood();
    _heroine->playAnimation(C_SPINE_AUTO_ANIMATION, _heroine->getRandomIdlepAnim(mood), /*loop=*/false,
                            E_SPINE_CLEANUP::eSpineCleanupNone);
}

void Dialog_InfoWinLoose::playHeroine(int tag, Girl kind, E_SPINE_CLEANUP cleanup)
{
    _heroine->playAnimation(tag, _heroine->getAnimByType(kind), /*loop=*/false, cleanup);
}

// Chooses what follows when an animation ends. None of them loops by itself: an idle runs once,
// ends here and is started again, which lets playIdleAnimation() pick a new random one each time.
void Dialog_InfoWinLoose::onAnimationCompleted(int tag)
{
    switch (tag) {
    case C_SPINE_AUTO_ANIMATION: playIdleAnimation(); break;
    // The idle is played under the tag that led here, so its own end comes back to this case and
    // it repeats until something else is played.
    case kTagLost: playHeroine(kTagLost, Girl::eLoseIdle, E_SPINE_CLEANUP::eSpineCleanupNone); break;
    case kTagWon: playHeroine(kTagWon, Girl::eWinIdle, E_SPINE_CLEANUP::eSpineCleanupNone); break;
    case kTagTickle:
        // The cheer is over, so the next tap may tickle again.
        _tickleAllowed = true;
        if (_mode == E_WIN_LOOSE_TYPE::eInfo)
            playIdleAnimation();
        else
            playHeroine(kTagWon, Girl::eWinIdle, E_SPINE_CLEANUP::eSpineCleanupNone);
        break;
    default: break;
    }
}

void Dialog_InfoWinLoose::wrenTickled()
{
    if (!_tickleAllowed)
        return;
    // Off until the cheer ends, so that quick taps do not restart it again and again.
    _tickleAllowed = false;
    // A tickle can cut into another animation at any frame, so the skeleton is put back to its
    // setup pose before the cheer.
    playHeroine(kTagTickle, tickleAnimation(_mode), E_SPINE_CLEANUP::eSpineCleanupSetupPose);
    CMain::getInstance()->managerPetCare->setWrenMood(E_WREN_MOOD::eHappy, /*unused=*/true);
}

} // namespace game
