// The map's own buttons in the top menu, the level menu and the scene's touch listener.

#include "map/Scene_Map.h"

#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeAnimator.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/social/PlayerIcon.h"
#include "gui/widgets/BadgeIcon.h"
#include "map/widgets/Button_GoldMineEvent.h"
#include "map/widgets/Button_MapArrow.h"
#include "map/widgets/Button_NightlyLevel.h"
#include "online/services/ADsHelpers.h"
#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/progress/Logic_Tutorials.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// Margins and gaps of the buttons.
constexpr Size kCircleMargin{C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
constexpr Size kVideoMargin{3.0f, C_GUI_DEFAULT_IN_OFFSET};
constexpr Size kSurveyMargin{3.0f, 7.0f};
constexpr float kCornerOffset = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kBottomMiddleOffset = 8.0f;
constexpr float kColumnGap = 3.5f;
constexpr float kStackedGap = -3.0f;
constexpr float kArrowOffset = 11.25f;
constexpr float kValueFontSize = 12.0f;
constexpr float kEventButtonScale = 0.8f;
/// The badge sits on the button's upper right.
constexpr Vec2 kBadgePlace{0.75f, 0.25f};
constexpr int kBadgeZ = 2;

// Plain text that is shown as it stands, whereas the survey's value is a text key; this is why
// makeOfferButton is told whether to translate.
constexpr const char* kVideoValue = "+10";
constexpr const char* kVideoIcon = "gui_watch_ad_symbol.png";
constexpr const char* kSurveyValue = "HardShop.ID_TXT_SHOP_STAMP_FREE";
constexpr const char* kSurveyIcon = "SurveyIcon.png";

/// The main world's level index from which the worlds button shows.
constexpr int kWorldsButtonFromLevel = 40;

// The world's name, shown on entering a parallel world.
constexpr float kWorldNameFontSize = 20.0f;
constexpr float kWorldNameScale = 2.0f;
constexpr float kWorldNameGrowSeconds = 2.5f;
constexpr float kWorldNameWaitSeconds = 0.5f;
constexpr float kWorldNameFadeSeconds = 2.0f;

// One above the level menu's 4. Both are children of the map content, so the avatar is drawn over
// the level buttons whichever of the two was added first.
constexpr int kPlayerIconZ = 5;
constexpr float kPlayerIconScale = 1.0f;
constexpr int kLevelMenuZ = 4;

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

UB_Circle* makeCircleButton(E_CIRCLE_ICON_TYPE icon, const MenuCallback& callback)
{
    return UB_Circle::createBlue(icon, callback, kCircleMargin);
}

// The badge becomes a child of the button and so moves, scales and disappears with it. If no badge
// can be created the button simply stays without one.
void addBadge(MenuItem* button, E_BADGE_TYPE type)
{
    BadgeIcon* badge = BadgeIcon::create(type);
    if (!badge)
        return;
    const Size size = button->getContentSize();
    // Measured in the button's own content size: on a button of 40 by 40 the badge is placed at
    // (30, 10).
    badge->setPosition({kBadgePlace.x * size.width, kBadgePlace.y * size.height});
    button->addChild(badge, kBadgeZ);
}

// Builds the green buttons that promise a reward, with a value and an icon on the left and another
// icon on the right. The size is fitted last, when value and icons are known. Returns null if the
// button cannot be created.
UB_ValueIcon_Icon* makeOfferButton(const std::string& value, bool translate, const std::string& leftIcon,
                                   const std::string& rightIcon, Size margin, const MenuCallback& callback)
{
    auto* button = UniversalButton::create<UB_ValueIcon_Icon*>(kValueFontSize, callback);
    if (!button)
        return nullptr;
    button->setBackground_Green();
    button->setValueLeft(value, translate);
    button->setIcons(leftIcon, rightIcon);
    button->autoSize(margin);
    return button;
}

/// A button that appears while the top menu is off stays off and unseen until the menu comes back.
void matchDisabledMenu(MenuItem* button, const Menu* menu)
{
    if (menu->isEnabled())
        return;
    button->setEnabled(false);
    // Not animated, so the button does not flash up for a moment in a menu that is hidden.
    NodeAnimator::nodeFadeOut(button, nullptr, /*animated=*/false);
}

} // namespace

// Builds the interface once for the scene. The circle buttons come first because others are placed
// relative to them, and the availability update is the same method that the tutorials call later
// to add their buttons.
void Scene_Map::initUserInterface()
{
    addCircleButtons();
    showWorldName();
    addArrows();
    updateReriravAndMagicBoxAvailability();
    if (GlobalSettings::getInstance()->debugTools)
        addDebugButtons();
    _playerIcon = PlayerIcon::createWithUserId("", E_PLAYER_ICON_TYPE::eFramed, E_SIDE::eRight);
    if (_playerIcon) {
        _playerIcon->setScale(kPlayerIconScale);
        _mapContent->addChild(_playerIcon, kPlayerIconZ);
    }
    addLevelMenu();
    addTouchListener();
    addEventButtons();
}

// Fills the left column and the stack at the bottom middle. The settings button has to be placed
// first, as the mailbox snaps to it. The optional buttons remain null when their condition fails,
// and later code tests these pointers to find out what is there.
void Scene_Map::addCircleButtons()
{
    const GlobalSettings& settings = *GlobalSettings::getInstance();
    _buttonSettings =
        makeCircleButton(E_CIRCLE_ICON_TYPE::eOption, std::bind_front(&Scene_Map::onButtonPressedSettings, this));
    GlobalMethods::positionNodeToCornerScreen(_buttonSettings, E_CORNER::eBottomLeft, kCornerOffset);
    _topMenu->addChild(_buttonSettings);

    if (settings.backendFeature) {
        _buttonMailbox =
            makeCircleButton(E_CIRCLE_ICON_TYPE::eMailbox, std::bind_front(&Scene_Map::onButtonPressedMailbox, this));
        addBadge(_buttonMailbox, E_BADGE_TYPE::eMailbox);
        GlobalMethods::positionNodeSnapToNodeAnchor(_buttonMailbox, _buttonSettings, E_SIDE::eAbove, kColumnGap);
        _topMenu->addChild(_buttonMailbox);
    }

    ADsHelpers& ads = *ADsHelpers::getInstance();
    // All three must hold: the feature is switched on, an ad for the map is ready and ads are
    // available to this player's game. The check is made once here, so an ad that gets ready later
    // does not add the button.
    if (settings.adsFeature && ads.isMapAdReady() && ads.getADsAvailable()) {
        _buttonVideo = makeOfferButton(kVideoValue, /*translate=*/false,
                                       EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eSoft), kVideoIcon,
                                       kVideoMargin, std::bind_front(&Scene_Map::onButtonPressedVideo, this));
        GlobalMethods::positionNodeToCornerScreen(_buttonVideo, E_CORNER::eMiddleBottom, kBottomMiddleOffset);
        _topMenu->addChild(_buttonVideo);
    }

    if (PlatformUtils::isSurveyAvailable()) {
        _buttonSurvey = makeOfferButton(kSurveyValue, /*translate=*/true,
                                        EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard), kSurveyIcon,
                                        kSurveyMargin, std::bind_front(&Scene_Map::onButtonPressedSurvey, this));
        // The survey goes on top of the video button if there is one and takes its place at the
        // bottom otherwise.
        if (_buttonVideo)
            GlobalMethods::positionNodeSnapToNodeAnchor(_buttonSurvey, _buttonVideo, E_SIDE::eAbove, kStackedGap);
        else
            GlobalMethods::positionNodeToCornerScreen(_buttonSurvey, E_CORNER::eMiddleBottom, kBottomMiddleOffset);
        _topMenu->addChild(_buttonSurvey);
    }

    const Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    // Asks for the progress in the main world whatever world this map shows, so the button is also
    // there inside a parallel world and offers the way back. Level 39 hides it and level 40 shows
    // it.
    if (data.getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap).level >= kWorldsButtonFromLevel) {
        _buttonWorlds =
            makeCircleButton(E_CIRCLE_ICON_TYPE::eMap, std::bind_front(&Scene_Map::onButtonPressedMap, this));
        GlobalMethods::positionNodeToCornerScreen(_buttonWorlds, E_CORNER::eMiddleBottom, kCornerOffset);
        _topMenu->addChild(_buttonWorlds);
        // The offers stand on top of the worlds button.
        if (_buttonVideo)
            GlobalMethods::positionNodeSnapToNodeAnchor(_buttonVideo, _buttonWorlds, E_SIDE::eAbove, kStackedGap);
        // The video button was moved just before, so the survey has to be snapped again to follow
        // it. With all three present the stack from the bottom is worlds, video, survey; without a
        // video the survey stands directly on the worlds button.
        if (_buttonSurvey) {
            MenuItem* below = _buttonVideo ? _buttonVideo.get() : _buttonWorlds.get();
            GlobalMethods::positionNodeSnapToNodeAnchor(_buttonSurvey, below, E_SIDE::eAbove, kStackedGap);
        }
    }
}

void Scene_Map::showWorldName()
{
    if (_worldType == E_LEVEL_WORLD_TYPE::eMap)
        return;
    Label* name = GameText::getLabelWithFontTranslated(getWorldNameID(), kWorldNameFontSize);
    if (!name)
        return;
    name->setPosition(getContentSize().center());
    addChild(name);
    // Two actions run side by side: growing takes 2.5 s, and waiting 0.5 s plus fading 2.0 s takes
    // the same time. The label has therefore just reached double size when it vanishes and removes
    // itself.
    name->runAction(ScaleTo::create(kWorldNameGrowSeconds, kWorldNameScale));
    name->runAction(Sequence::create(DelayTime::create(kWorldNameWaitSeconds), FadeOut::create(kWorldNameFadeSeconds),
                                     RemoveSelf::create()));
}

// Both arrows start from the same place at the middle left and are then pushed apart, the up arrow
// by plus shift and the down arrow by minus shift. An arrow that cannot be created is skipped
// without affecting the other.
void Scene_Map::addArrows()
{
    for (const bool up : {true, false}) {
        Button_MapArrow* arrow = Button_MapArrow::create(this, up);
        if (!arrow)
            continue;
        GlobalMethods::positionNodeToCornerScreen(arrow, E_CORNER::eMiddleLeft, kArrowOffset);
        // The down arrow is the up arrow flipped, so only the size of its scale counts.
        const float shift =
            arrow->getContentSize().height * std::abs(arrow->getScaleY()) * 0.5f + C_GUI_DEFAULT_IN_OFFSET;
        // For an arrow 40 high with a vertical scale of 1 or -1 the shift is 20 plus the default
        // offset. Without the absolute value the flipped arrow would get -20 and slide towards the
        // other one.
        arrow->setPositionY(arrow->getPositionY() + (up ? shift : -shift));
        _topMenu->addChild(arrow);
        // Slot 0 holds the up arrow and slot 1 the down arrow.
        _arrows[up ? 0 : 1] = arrow;
    }
}

// Adds or removes the two buttons until they match the tutorials' progress. It can be called again
// at any time: a button that is already right is left alone. If neither tutorial has started there
// is no button, with only the magic box one started there is one, and with the passive one started
// there are both.
void Scene_Map::updateReriravAndMagicBoxAvailability()
{
    const bool magicBoxStarted = tutorials().MagicBox_getTutorialState() != E_TUTORIAL_MAGICBOX_STATE::eNotStarted;
    const bool passiveStarted =
        tutorials().JewelPaasive_getTutorialState() != E_TUTORIAL_JEWEL_PASSIVE_STATE::eNotStarted;

    // The started passive tutorial brings the magic box button too. The Rerirav button is snapped
    // to it below, so it must exist whenever passiveStarted is true, and its block has to run
    // first.
    const bool wantMagicBox = magicBoxStarted || passiveStarted;
    if (wantMagicBox && !_buttonMagicBox) {
        _buttonMagicBox =
            makeCircleButton(E_CIRCLE_ICON_TYPE::eMagicBox, std::bind_front(&Scene_Map::onButtonPressedMagicBox, this));
        GlobalMethods::positionNodeToCornerScreen(_buttonMagicBox, E_CORNER::eBottomRight, kCornerOffset);
        addBadge(_buttonMagicBox, E_BADGE_TYPE::eTokens);
        _topMenu->addChild(_buttonMagicBox);
        // The tutorials call this method while the menu may be off. The new button then takes over
        // that state instead of being the one button that can be pressed.
        matchDisabledMenu(_buttonMagicBox, _topMenu);
    } else if (!wantMagicBox && _buttonMagicBox) {
        _buttonMagicBox->removeFromParent();
        // Cleared as well as removed, since the null pointer is what lets a later call create the
        // button again.
        _buttonMagicBox = nullptr;
    }

    if (passiveStarted && !_buttonRerirav) {
        _buttonRerirav =
            makeCircleButton(E_CIRCLE_ICON_TYPE::eNecklace, std::bind_front(&Scene_Map::onButtonPressedRerirav, this));
        addBadge(_buttonRerirav, E_BADGE_TYPE::eJewels);
        GlobalMethods::positionNodeSnapToNodeAnchor(_buttonRerirav, _buttonMagicBox, E_SIDE::eAbove, kColumnGap);
        _topMenu->addChild(_buttonRerirav);
        matchDisabledMenu(_buttonRerirav, _topMenu);
    } else if (!passiveStarted && _buttonRerirav) {
        _buttonRerirav->removeFromParent();
        _buttonRerirav = nullptr;
    }
}

// The level buttons' menu gets no touches of its own. Scene_Map's touch handlers pass them on,
// which lets the scene cancel a press as soon as the finger turns out to be scrolling.
void Scene_Map::addLevelMenu()
{
    _levelMenu = Menu::create();
    _levelMenu->setAnchorPoint(kAnchorBottomLeft);
    _levelMenu->setPosition(Vec2());
    _levelMenu->setKeepsUnculledChildren(true);
    // The scene decides which touches are taps on the buttons.
    _levelMenu->removeEventListeners();
    _mapContent->addChild(_levelMenu, kLevelMenuZ);
}

// The one listener through which touches reach the scene; onTouchBegan decides whether a touch is
// followed and then shares it between the scroll layer and the level menu.
void Scene_Map::addTouchListener()
{
    _touchListener = TouchListener::createFor(this);
    addEventListener(_touchListener);
}

// The two events are independent. The nightly level is dealt with first, because the early returns
// further down belong to the gold mine and would skip whatever follows them.
void Scene_Map::addEventButtons()
{
    if (Manager_NightlyLevel::getInstance()->getIsLevelAvailable()) {
        _buttonNightly =
            Button_NightlyLevel::create(std::bind_front(&Scene_Map::onButtonPressedNightlyChallenge, this));
        if (_buttonNightly) {
            _buttonNightly->setScale(kEventButtonScale);
            if (MenuItem* gold = getSceneElement(E_SCENE_ELEMENTS_MASK::eGold))
                GlobalMethods::positionNodeSnapToNodeAnchor(_buttonNightly, gold, E_SIDE::eBelow,
                                                            C_GUI_DEFAULT_IN_OFFSET);
            _buttonNightly->setPositionY(_buttonNightly->getPositionY() - C_GUI_DEFAULT_IN_OFFSET);
            _topMenu->addChild(_buttonNightly);
        }
    }
    // Stands outside the condition above, so it is called whether or not the nightly level can be
    // played now.
    Manager_NightlyLevel::getInstance()->notification_scheduleFirstRun();

    if (!LogicManager::getInstance()->specialEvents->isEventPeriod(SPECIAL_EVENT_ID::eGoldMine))
        return;
    _buttonGoldMine = Button_GoldMineEvent::create(std::bind_front(&Scene_Map::onButtonPressedGoldMineEvent, this));
    if (!_buttonGoldMine)
        return;
    _buttonGoldMine->setScale(kEventButtonScale);
    if (MenuItem* diamonds = getSceneElement(E_SCENE_ELEMENTS_MASK::eDiamonds))
        GlobalMethods::positionNodeSnapToNodeAnchor(_buttonGoldMine, diamonds, E_SIDE::eBelow, C_GUI_DEFAULT_IN_OFFSET);
    else
        GlobalMethods::positionNodeToCornerScreen(_buttonGoldMine, E_CORNER::eTopLeft, C_GUI_DEFAULT_IN_OFFSET);
    // Moves the button down by a further offset, in addition to the gap already used when it was
    // placed, and does so for both placements.
    _buttonGoldMine->setPositionY(_buttonGoldMine->getPositionY() - C_GUI_DEFAULT_IN_OFFSET);
    _topMenu->addChild(_buttonGoldMine);
}

} // namespace game
