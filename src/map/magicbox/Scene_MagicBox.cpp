/*
 * Builds the magic box screen and answers the player's presses on it. initGUI creates the nodes in
 * a fixed order, because sizes, positions and the token's flight path rest on earlier steps. A
 * press on a spin button goes through payAndOpen, which takes the tokens, notes their number in
 * _spinCount and starts openMagicBox; the steps after it read that number to choose the kind of
 * draw. Skeletons and the video button may be null, so code that uses them tests for it or is
 * wired up only when they exist.
 */
#include "map/magicbox/Scene_MagicBox.h"

#include "animations/Spine_Animation.h"
#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Magic_Box.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/popups/MenuNode.h"
#include "gui/widgets/CurrencyButton.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "online/services/ADsHelpers.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/progress/Logic_Tutorials.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr unsigned kMagicBoxSceneFlags = 0x4c;
constexpr const char* kSheet = "MagicBox.plist";
constexpr const char* kBackground = "upgrade_screen_bg.png";
constexpr const char* kShadow = "wren_shadow_MB.png";
constexpr const char* kFlyingToken = "currency_token_tile.png";
constexpr const char* kVideoIcon = "gui_watch_ad_symbol.png";
constexpr const char* kMusic = "music_upgrade_lab";

// The buttons.
constexpr float kSpinFontSize = 15.0f;
constexpr float kVideoFontSize = 18.0f;
// A share of the scene's width, not a length: a scene 1000 wide leaves a margin of 60.
constexpr float kRightMarginShare = 0.06f;
constexpr float kSpinOneDrop = 20.0f;
// Measured from the single-spin button, so moving that one by kSpinOneDrop moves both.
constexpr float kSpinThreeBelowSpinOne = 80.0f;
constexpr float kVideoRise = 30.0f;
constexpr float kNarrowestLeftPart = 80.0f;
constexpr Size kVideoMargin{2.5f * C_GUI_DEFAULT_IN_OFFSET, 1.5f * C_GUI_DEFAULT_IN_OFFSET};
constexpr const char* kVideoValue = "+1";

// The chances written under the buttons.
constexpr const char* kNumber = "[num]";
// These counts only fill the labels. Changing them alters the wording under the buttons and no
// draw.
constexpr const char* kSingleChanceCount = "1";
constexpr const char* kMultiChanceCount = "5";
constexpr float kChanceFontSize = 12.0f;
constexpr float kJackpotChanceFontSize = 14.0f;
constexpr float kJackpotChanceDrop = 30.0f;
constexpr Color3B kJackpotChanceColour{255, 150, 234};

// Wren, her shadow and the clockwork.
constexpr float kWrenWidthShare = 0.25f;
constexpr float kWrenHeight = 6.0f * C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kFigureScale = 0.6f;
constexpr float kShadowScale = 3.6f;
constexpr float kShadowDrop = 10.0f;
/// Where her hands hold the box, in the skeleton's points.
constexpr Vec2 kHandsInSkeleton{-3.0f, 53.0f};
constexpr int kFlyingTokenZ = C_GAME_ZORDER_SPINE_BACK + 1;

// The jackpot above.
constexpr float kJackpotBelowTop = 170.0f;
// The banner and the amounts share a level above the effects at 3, so the effects cannot cover the
// numbers.
constexpr int kJackpotBannerZ = 4;
constexpr int kJackpotEffectsZ = 3;
constexpr int kJackpotLabelZ = 4;
constexpr float kJackpotLabelFontSize = 14.0f;
/// The effect skeleton's row that shows every jackpot prize at once; its class's table leaves it out.
constexpr const char* kJackpotEffectsAnimation = "ALL IN ONE";
constexpr int kJackpotEffectsKind = 9;

// Ties a prize type to the bone of the effects skeleton that carries its amount.
struct JackpotBone {
    E_MAGIC_BOX_REWARD type;
    const char* bone;
};

// A jackpot prize whose type has no row here gets no amount label. The names must match the
// skeleton's bones exactly.
constexpr JackpotBone kJackpotBones[] = {
    {E_MAGIC_BOX_REWARD::eGold, "GOLDEN BONE"},
    {E_MAGIC_BOX_REWARD::eDiamonds, "DIAMOND BONE"},
    {E_MAGIC_BOX_REWARD::eHammer, "HAMMER BONE"},
    {E_MAGIC_BOX_REWARD::eSpawnPower, "POWER BONE"},
};

// Returned by reference without a test, so the manager must already exist when a scene method
// runs.
LogicManager& rules()
{
    return *LogicManager::getInstance();
}

Logic_Tutorials& tutorials()
{
    return *rules().tutorials;
}

// Looks up the translation and puts the count in place of the marker: with a count of "5", a text
// "[num]x" becomes "5x". An empty count leaves the text as translated, for wording that has no
// number.
std::string chanceText(const std::string& key, const std::string& count)
{
    std::string text = GameText::getTranslation(key);
    if (!count.empty())
        GlobalMethods::replaceString(text, kNumber, count);
    return text;
}

} // namespace

Scene_MagicBox* Scene_MagicBox::create()
{
    return make<Scene_MagicBox>();
}

Scene_MagicBox::Scene_MagicBox()
{
    using enum E_SCENE_ELEMENTS_MASK;
    // These members belong to the base scene and are set in the constructor, so they hold before
    // initGUI runs. The flags are or-ed in to keep those the base has set, while the element mask
    // is replaced as a whole.
    _useDimLayer = true;
    _sceneFlags |= kMagicBoxSceneFlags;
    _elementMask = eDiamonds | eGold | eTokens;
    _shopOrigin = E_SHOP_ORIGIN::eTopBarMagicBox;
}

void Scene_MagicBox::initGUI()
{
    // The base part goes first, since the steps below add to _topMenu and scale by _guiScale.
    Scene_Basic::initGUI();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    addBackground();
    addButtons();
    placeButtons();
    // Has to come before the widths are equalised, or the video button would keep its own size.
    addVideoButton();
    equaliseButtonWidths();
    // The equal widths grow the buttons, so what stands at their middle comes after.
    addChanceLabels();
    placeVideoButton();
    _topMenu->addChild(_buttonSpinn);
    _topMenu->addChild(_buttonSpinn3);
    _topMenu->addChild(_buttonMap);
    addFigures();
    initJackpotArt();
    addTokenFlight();
    addTouchListener();
    // Comes after addFigures and initJackpotArt, because it plays on skeletons that must already
    // have been created.
    playIdles();
    Manager_Sound::getInstance()->musicPlay(kMusic);
}

void Scene_MagicBox::addBackground()
{
    Sprite* background = Sprite::create(kBackground);
    GlobalMethods::sizeToFitSmallestDiff(background, getContentSize());
    background->setPosition(getContentSize().center());
    addChild(background, C_GAME_ZORDER_BACKGROUND);
}

void Scene_MagicBox::addButtons()
{
    _buttonMap =
        UB_Circle::createBlue(E_CIRCLE_ICON_TYPE::eMap, std::bind_front(&Scene_MagicBox::onButtonPressedMap, this),
                              {C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});

    // One maker for both spin buttons. The number on the button comes from the same constant that
    // its handler passes to payAndOpen, so the price shown and the price taken stay equal when a
    // constant changes.
    const auto spinButton = [this](void (Scene_MagicBox::*handler)(Ref*), int tokens) {
        auto* button = UniversalButton::create<UB_Value_ValueIcon*>(kSpinFontSize, std::bind_front(handler, this));
        button->setScale(_guiScale);
        button->setAnchorPoint({0.5f, 0.5f});
        button->setBackground_Green();
        button->setValueLeft("MagicBox.ID_TXT_BUTT_OPEN_BOX", /*translate=*/true);
        button->setValueRight(std::to_string(tokens), /*translate=*/false);
        button->setIcons("", EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eRare));
        // Sizes the button to its texts and icon, so it follows them. The part widths that
        // equaliseButtonWidths reads depend on it.
        button->autoSize({C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
        return button;
    };
    _buttonSpinn = spinButton(&Scene_MagicBox::onButtonPressedSpinn, kSingleSpinTokens);
    _buttonSpinn3 = spinButton(&Scene_MagicBox::onButtonPressedSpinn3, kFullOpeningTokens);
}

void Scene_MagicBox::placeButtons()
{
    const float rightMargin = kRightMarginShare * getContentSize().width;
    GlobalMethods::positionNodeToCornerScreen(_buttonMap, E_CORNER::eBottomLeft, C_GUI_DEFAULT_IN_OFFSET);
    GlobalMethods::positionNodeToCornerScreen(_buttonSpinn, E_CORNER::eMiddleRight, rightMargin);
    GlobalMethods::positionNodeToCornerScreen(_buttonSpinn3, E_CORNER::eMiddleRight, rightMargin);
    // The order matters, as the second line reads the height the first has just set. If the helper
    // puts the single-spin button at a height of 400, it ends at 380 and the other at 300. The
    // height the helper gave the second button is thereby overwritten.
    _buttonSpinn->setPositionY(_buttonSpinn->getPositionY() - kSpinOneDrop);
    _buttonSpinn3->setPositionY(_buttonSpinn->getPositionY() - kSpinThreeBelowSpinOne);
}

void Scene_MagicBox::addChanceLabels()
{
    // Hangs a label from a button by its top middle. Positions are in the button's own space,
    // where 0 is the bottom edge, so a drop of 0 starts right under the button and 30 leaves room
    // for the line above. As a child, the label moves with the button.
    const auto hangBelow = [this](UniversalButton* button, const std::string& text, float size, float drop) {
        Label* label = GameText::getLabelWithFont(text, size);
        label->setScale(_guiScale);
        label->setAlignment(TextHAlignment::eCenter);
        label->setAnchorPoint({0.5f, 1.0f});
        label->setPosition({button->getContentSize().width / 2, -drop});
        button->addChild(label);
        return label;
    };
    hangBelow(_buttonSpinn, chanceText("MagicBox.ID_TXT_CHANCE_LOWER_SINGLE", kSingleChanceCount), kChanceFontSize,
              0.0f);
    hangBelow(_buttonSpinn3, chanceText("MagicBox.ID_TXT_CHANCE_HIGHER_MULTI", kMultiChanceCount), kChanceFontSize,
              0.0f);
    hangBelow(_buttonSpinn3, chanceText("MagicBox.ID_TXT_CHANCE_DREAM", ""), kJackpotChanceFontSize, kJackpotChanceDrop)
        ->setColor(kJackpotChanceColour);
}

// Leaves _buttonVideo null when the ads feature is off. Whoever uses the pointer later has to test
// it, as equaliseButtonWidths, placeVideoButton and updateAvailability do.
void Scene_MagicBox::addVideoButton()
{
    if (!GlobalSettings::getInstance()->adsFeature)
        return;
    _buttonVideo = UniversalButton::create<UB_ValueIcon_Icon*>(
        kVideoFontSize, std::bind_front(&Scene_MagicBox::onButtonPressedVideo, this));
    _buttonVideo->setScale(_guiScale);
    _buttonVideo->setValueLeft(kVideoValue, /*translate=*/false);
    _buttonVideo->setIcons(EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eRare), kVideoIcon);
    _buttonVideo->autoSize(kVideoMargin);
    // updateAvailability sets the opacity on the button alone; cascading carries it on to the
    // icons, the text and the overlay.
    _buttonVideo->setCascadeOpacityEnabled(true);
    _buttonVideo->setCascadeColorEnabled(true);
}

// Gives the buttons one common width for each half, so they line up as a column. Left parts of 70
// and 75 both become 80, the lower limit, and right parts of 30 and 40 become 40. The video button
// takes these widths but is not measured for them.
void Scene_MagicBox::equaliseButtonWidths()
{
    const float left =
        std::max({_buttonSpinn->getLeftPartWidth(), _buttonSpinn3->getLeftPartWidth(), kNarrowestLeftPart});
    const float right = std::max(_buttonSpinn->getRightPartWidth(), _buttonSpinn3->getRightPartWidth());
    for (UB_Template_RedOrange* button :
         {static_cast<UB_Template_RedOrange*>(_buttonSpinn), static_cast<UB_Template_RedOrange*>(_buttonSpinn3),
          static_cast<UB_Template_RedOrange*>(_buttonVideo)}) {
        // The video button is null while the ads feature is off.
        if (button)
            button->setInnerWidth(left, right);
    }
}

// Finishes the video button once its width is final, since the overlay is centred by the button's
// content size. It also adds the button to the menu, which initGUI does itself for the others.
void Scene_MagicBox::placeVideoButton()
{
    if (!_buttonVideo)
        return;
    GlobalMethods::positionNodeToCornerScreen(_buttonVideo, E_CORNER::eMiddleRight,
                                              kRightMarginShare * getContentSize().width);
    _buttonVideo->setPositionY(_buttonVideo->getPositionY() + kVideoRise);

    // The overlay starts without a state. updateAvailability later announces the real one through
    // the notification helper, using this same type, so the scene keeps no pointer to it.
    if (DisabledGUIIndicator* indicator = DisabledGUIIndicator::create(
            E_DISABLED_GUI_INDICATOR_TYPE::eTokenFromAds, E_DISABLED_GUI_INDICATOR_STATE::eNil, /*timeEnd=*/0)) {
        indicator->setCascadeOpacityEnabled(true);
        indicator->setCascadeColorEnabled(true);
        indicator->enableCascadingArt(true);
        indicator->setPosition(_buttonVideo->getContentSize().center());
        _buttonVideo->addChild(indicator, C_GAME_ZORDER_OVERLAY);
    }
    _topMenu->addChild(_buttonVideo);
}

// Sets the shadow, the clockwork and Wren at one place, with the shadow 10 lower. A skeleton that
// cannot be created is left null, and the screen works on without it.
void Scene_MagicBox::addFigures()
{
    _shadow = Sprite::create(kShadow);
    _shadow->setScale(kShadowScale);
    addChild(_shadow);

    const Vec2 place{kWrenWidthShare * getContentSize().width, kWrenHeight};
    _shadow->setPosition({place.x, place.y - kShadowDrop});

    _mechanism = Spine_Animation::create<Spine_MagicBoxMechanism>();
    if (_mechanism) {
        _mechanism->setPosition(place);
        _mechanism->setScale(kFigureScale);
        // Wired up only when the skeleton exists, which is why onAnimationCompletedMechanism may
        // use _mechanism without a test. The same holds for Wren's listener below.
        _mechanism->setCompleteListener([this](const skeleton::TrackEntry&) { onAnimationCompletedMechanism(); });
        addChild(_mechanism);
    }

    _wren = Spine_Animation::create<Spine_Magic_Box>();
    if (_wren) {
        _wren->setPosition(place);
        _wren->setScale(kFigureScale);
        _wren->setCompleteListener([this](const skeleton::TrackEntry&) { onAnimationCompletedWren(); });
        addChild(_wren);
    }
}

// Sets up the banner, the looping prize effects and the amounts, all from one point on the
// vertical middle line, 170 below the top. The amounts need the effects skeleton to hang on, so
// without it none are made.
void Scene_MagicBox::initJackpotArt()
{
    const Vec2 place{0.5f * getContentSize().width, getContentSize().height - kJackpotBelowTop};

    // Playing moves a skeleton to its animation's z-order, so each plays before it takes its own.
    _jackpotBanner = Spine_Animation::create<Spine_Win_Events>();
    if (_jackpotBanner) {
        _jackpotBanner->setPosition(place);
        _jackpotBanner->setScale(_guiScale);
        _jackpotBanner->playAnimation(C_SPINE_AUTO_ANIMATION,
                                      _jackpotBanner->getAnimByType(E_SPINE_ANIM_WIN_EVENTS::eDreamPrize),
                                      /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);
        // Steps the animation by no time, so that the skeleton already stands in its starting pose
        // when it is added.
        _jackpotBanner->update(0.0f);
        addChild(_jackpotBanner, kJackpotBannerZ);
    }

    _jackpotEffects = Spine_Animation::create<Spine_MagicBoxEffects>();
    if (!_jackpotEffects)
        return;
    _jackpotEffects->setPosition(place);
    _jackpotEffects->setScale(_guiScale);
    const S_SPINE_ANIM allPrizes{
        .animationName = kJackpotEffectsAnimation, .animationType = kJackpotEffectsKind, .zOrder = kJackpotEffectsZ};
    _jackpotEffects->playAnimation(C_SPINE_AUTO_ANIMATION, allPrizes, /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);
    _jackpotEffects->update(0.0f);
    addChild(_jackpotEffects, kJackpotEffectsZ);

    for (const S_MAGIC_BOX_REWARD& prize : Data_GameConfig::getInstance()->getMagicBoxJackpot()) {
        // Diamonds with an amount of 50 find the row "DIAMOND BONE" and put "50" there; a type
        // without a row is passed over.
        const auto row = std::ranges::find(kJackpotBones, prize.type, &JackpotBone::type);
        if (row == std::end(kJackpotBones))
            continue;
        Label* label = GameText::getLabelWithFont(std::to_string(prize.amount), kJackpotLabelFontSize);
        label->setAnchorPoint({0.5f, 1.0f});
        addChild(label, kJackpotLabelZ);
        // The label is a child of the scene, not of the skeleton, and follows the bone as the
        // animation moves it.
        _jackpotEffects->boneFollow(label, row->bone);
        _jackpotLabels.emplace_back(label);
    }
}

void Scene_MagicBox::addTokenFlight()
{
    // Without a token button in the top bar, the start point keeps its initial value.
    if (_tokenButton)
        _tokenFlightFrom = _tokenButton->getPosition();
    const Vec2 place{kWrenWidthShare * getContentSize().width, kWrenHeight};
    // The hands are given in skeleton points, so they shrink with the figure: (-3, 53) at a scale
    // of 0.6 lies 1.8 left of and 31.8 above Wren's place. Scaling the figure by another constant
    // would make the token miss the box.
    _tokenFlightTo = place + kHandsInSkeleton * kFigureScale;
    _flyingToken = Sprite::create(kFlyingToken);
    _flyingToken->setPosition(_tokenFlightTo);
    // The one sprite is kept for the life of the scene; openMagicBox resets and shows it for each
    // flight.
    _flyingToken->setVisible(false);
    addChild(_flyingToken, kFlyingTokenZ);
}

void Scene_MagicBox::addTouchListener()
{
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = std::bind_front(&Scene_MagicBox::onTouchBegan, this);
    addEventListener(listener);
}

void Scene_MagicBox::playIdles()
{
    // Played once rather than looped, because onAnimationCompletedWren starts it again at each
    // end. The clockwork's idle loops by itself.
    if (_wren)
        _wren->playAnimation(C_SPINE_AUTO_ANIMATION, _wren->getAnimByType(E_SPINE_ANIM_MAGIC_BOX::eHappyRotation),
                             /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupClearTracks);
    if (_mechanism)
        _mechanism->playAnimation(C_SPINE_AUTO_ANIMATION,
                                  _mechanism->getAnimByType(E_SPINE_ANIM_MAGICBOX_MECHANISM::eIdle),
                                  /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);
}

void Scene_MagicBox::onAnimationCompletedWren()
{
    // Restarts only what was played under the automatic tag, so an animation under another tag
    // would not be cut over to the idle.
    if (_wren->getAnimationTag() == C_SPINE_AUTO_ANIMATION)
        _wren->playAnimation(C_SPINE_AUTO_ANIMATION, _wren->getAnimByType(E_SPINE_ANIM_MAGIC_BOX::eHappyRotation),
                             /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupClearTracks);
}

// Life on stage and input.

void Scene_MagicBox::onEnterTransitionDidFinish()
{
    Scene_Basic::onEnterTransitionDidFinish();
    // Waits for the transition to end, so the video button and the tutorial are brought up to date
    // once the scene is fully on stage.
    updateAvailability();
    tutorialCheckState();
}

bool Scene_MagicBox::onTouchBegan(Touch*, Event*)
{
    // The check goes first because it may change the state or the bubble that the next line reads.
    // Once the tutorial is done, a touch anywhere puts away a bubble that still stands.
    tutorialCheckState();
    if (tutorials().MagicBox_getTutorialState() == E_TUTORIAL_MAGICBOX_STATE::eDone && isBubbleShown())
        tutorialHide();
    return false;
}

void Scene_MagicBox::onButtonBackPressed()
{
    Scene_Basic::onButtonBackPressed();
    const bool menuEnabled = _topMenu && _topMenu->isEnabled();
    // The back key counts as the map button only when that button could be pressed: menu and
    // button enabled and no dialog open. Otherwise a running opening could be left halfway.
    if (menuEnabled && _buttonMap && _buttonMap->isEnabled() && _popupManager->getDialogCount() == 0)
        onButtonPressedMap(_buttonMap);
}

void Scene_MagicBox::onBeforeShow(Node* dialog)
{
    Scene_Basic::onBeforeShow(dialog);
    updateAvailability();
}

void Scene_MagicBox::onBeforeHide(Node* dialog)
{
    Scene_Basic::onBeforeHide(dialog);
    // The opening disables the menu, and a hiding dialog gives it back. This has to precede
    // updateAvailability, which reads whether the full-opening button is enabled before it touches
    // the video button.
    tutorialEnableMenu(true);
    updateAvailability();
}

// The player's choices.

void Scene_MagicBox::onButtonPressedSpinn(Ref*)
{
    payAndOpen(kSingleSpinTokens);
}

void Scene_MagicBox::onButtonPressedSpinn3(Ref*)
{
    payAndOpen(kFullOpeningTokens);
}

// Takes the price and starts the opening. The same number is the price and, through _spinCount,
// the choice of draw: 3 leads openMagicBox_Win to the full opening, 1 to the single reward.
void Scene_MagicBox::payAndOpen(int tokens)
{
    GlobalMethods::soundButton();
    tutorialHide();
    tutorialCheckState();
    if (tutorials().MagicBox_getTutorialState() == E_TUTORIAL_MAGICBOX_STATE::eDone && isBubbleShown())
        tutorialHide();

    const auto wanted =
        static_cast<int>(Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().RareCurrencyGetForSoft);
    // With too few tokens nothing is drained, _spinCount keeps its old value and no opening
    // starts.
    if (!haveEnoughMoney(E_SHOP_ORIGIN::eMagicBoxSpin, E_CURRENCY_TYPE::eRare, tokens, wanted))
        return;
    rules().currency->currencyDrain(static_cast<unsigned>(tokens), E_CURRENCY_TYPE::eRare);
    // Has to be set before openMagicBox, since the steps that follow take no argument and read it
    // at the end.
    _spinCount = tokens;
    openMagicBox();
}

void Scene_MagicBox::onButtonPressedVideo(Ref*)
{
    GlobalMethods::soundButton();
    if (!_buttonVideo)
        return;
    // Without the player's consent to ads the press leads to the dialog for enabling them, and no
    // video is asked for.
    if (!GlobalSettings::getInstance()->adsOptIn) {
        showEnableAds();
        return;
    }
    // Disabled before the request, so a second press cannot ask for another video meanwhile.
    // updateAvailability later sets the button by the cool-down and the loaded videos.
    _buttonVideo->setEnabled(false);
    if (!ADsHelpers::getInstance()->displayVideoAd(ADS_PLACEMENT::eMagicBox))
        onAdsFailure(/*secondWording=*/true);
}

void Scene_MagicBox::onButtonPressedMap(Ref*)
{
    GlobalMethods::soundButton();
    tutorialHide();
    returnToMap();
}

// Leads back to the map of the world last played, as kept in the user's data, not to a fixed one.
void Scene_MagicBox::returnToMap()
{
    const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
}

// As in the two handlers below, the base does the work of the press, and the tutorial's pointers
// are put away afterwards.
void Scene_MagicBox::onButtonPressedHardCurrency(Ref* sender)
{
    Scene_Basic::onButtonPressedHardCurrency(sender);
    tutorialHide();
}

void Scene_MagicBox::onButtonPressedSoftCurrency(Ref* sender)
{
    Scene_Basic::onButtonPressedSoftCurrency(sender);
    tutorialHide();
}

void Scene_MagicBox::onButtonPressedRareCurrency(Ref* sender)
{
    Scene_Basic::onButtonPressedRareCurrency(sender);
    tutorialHide();
}

// Closes the box whichever of its buttons was pressed, as the number is not looked at.
void Scene_MagicBox::onButtonPressedMessageBoxOk(MenuNode* box, unsigned)
{
    box->closeDialog();
}

} // namespace game
