/*
 * Builds the screen of the gold mine event: a mine with a reward and a countdown under it, a
 * zigzag of level buttons that climbs towards it, and a button back to the map. Levels, their
 * states and the time left are read from the shared event logic. initGUI() sets the screen up in a
 * fixed order, and update() then refreshes the countdown about once a second. A completed event, a
 * timer that has run out and both ways of going back end in returnToMap(), which acts only once.
 */
#include "map/Scene_GoldMineEvent.h"

#include "animations/Spine_Animation.h"
#include "animations/effects/EffectSkeletons.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/popups/MenuNode.h"
#include "map/widgets/MapButton.h"
#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"

#include <string>

namespace game {

using namespace engine;

namespace {

constexpr SPECIAL_EVENT_ID kGoldMine = SPECIAL_EVENT_ID::eGoldMine;

constexpr unsigned kGoldMineSceneFlags = 0x4c;
constexpr const char* kSheet = "Inventory.plist";
constexpr const char* kBackground = "rerirav_scr_bg.png";
constexpr const char* kButtonSheet = "8888_Set_02.pvr.ccz";
constexpr const char* kMusic = "wheel_of_fortune";

// The mine and what is written on it.
constexpr float kMineDrop = 90.0f;
constexpr float kRewardFontSize = 16.0f;
constexpr float kRewardBelowMine = 37.0f;
constexpr float kTimerFontSize = 14.0f;
// Counted from the reward, so the timer stands 37 + 20 = 57 below the mine's origin.
constexpr float kTimerBelowReward = 20.0f;

// The zigzag of level buttons, from the bottom tenth of the screen to below the mine.
constexpr float kFirstButtonHeight = 0.1f;
constexpr float kClearanceBelowMine = 55.0f;
constexpr float kZigzagStep = 40.0f;
// Steps to either side before the zigzag turns; with a step of 40 it swings 80 out from the
// centre.
constexpr float kZigzagStepsOut = 2.0f;
// In multiples of the normal rise between two buttons, which sets the last level apart from the
// zigzag.
constexpr float kLastLevelGap = 1.75f;
constexpr float kRefreshSeconds = 1.0f;

Logic_SpecialEvents& events()
{
    return *LogicManager::getInstance()->specialEvents;
}

// Only the first configured reward is shown. Without rewards the text is empty, and the check
// keeps front() from being called on an empty list.
std::string firstRewardAmount()
{
    const auto& rewards = Data_GameConfig::getInstance()->getGoldMineEvent().rewards;
    return rewards.empty() ? std::string() : std::to_string(rewards.front().amount);
}

} // namespace

Scene_GoldMineEvent* Scene_GoldMineEvent::create()
{
    return make<Scene_GoldMineEvent>();
}

Scene_GoldMineEvent::Scene_GoldMineEvent()
{
    using enum E_SCENE_ELEMENTS_MASK;
    _useDimLayer = true;
    _sceneFlags = kGoldMineSceneFlags;
    _elementMask = eDiamonds | eGold | eLives;
    _shopOrigin = E_SHOP_ORIGIN::eTopBarGoldMine;
}

// The order matters: the labels hang on the mine, the timer text needs its label, and the level
// buttons take their upper limit from the mine's height.
void Scene_GoldMineEvent::initGUI()
{
    Scene_Basic::initGUI();
    if (events().isEventCompleted(kGoldMine)) {
        GlobalMethods::soundButton();
        returnToMap();
    }

    addBackground();
    addMine();
    addLabels();
    updateTimerValue();
    scheduleUpdate();
    addBackButton();
    initLevelButtons();
    Manager_Sound::getInstance()->musicPlay(kMusic);
    if (LogicManager::getInstance()->pushNotificationRequest->showRequest())
        showAllowNotify();
}

void Scene_GoldMineEvent::addBackground()
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    Sprite* background = Sprite::create(kBackground);
    GlobalMethods::sizeToFitBiggesttDiff(background, getContentSize());
    background->setPosition(getContentSize().center());
    addChild(background, C_GAME_ZORDER_BACKGROUND);
}

// The drop is taken off the position that the corner placement has just set, so it has to follow
// it. If the skeleton cannot be created _mine stays null, which addLabels() and initLevelButtons()
// allow for.
void Scene_GoldMineEvent::addMine()
{
    _mine = Spine_Animation::create<Spine_GoldenMine>();
    if (!_mine)
        return;
    _mine->playAnimation(C_SPINE_AUTO_ANIMATION,
                         static_cast<Spine_GoldenMine*>(_mine.get())->getAnimByType(E_SPINE_GOLDEN_MINE::eButton),
                         /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);
    GlobalMethods::positionNodeToCornerScreen(_mine, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    _mine->setPositionY(_mine->getPositionY() - kMineDrop);
    addChild(_mine);
}

void Scene_GoldMineEvent::addLabels()
{
    _rewardLabel = GameText::getLabelWithFont(firstRewardAmount(), kRewardFontSize);
    _rewardLabel->setPosition({0.0f, -kRewardBelowMine});
    _timerLabel = GameText::getLabelWithFont("", kTimerFontSize);
    _timerLabel->setPosition({0.0f, -kRewardBelowMine - kTimerBelowReward});
    // As children of the mine the labels move along with it, and their offsets count from its
    // origin. Without a mine the scene itself holds them.
    Node* parent = _mine ? static_cast<Node*>(_mine) : this;
    parent->addChild(_rewardLabel);
    parent->addChild(_timerLabel);
}

void Scene_GoldMineEvent::addBackButton()
{
    _backButton =
        UB_Circle::createBlue(E_CIRCLE_ICON_TYPE::eMap, std::bind_front(&Scene_GoldMineEvent::onButtonPressedMap, this),
                              {C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
    GlobalMethods::positionNodeToCornerScreen(_backButton, E_CORNER::eBottomLeft, C_GUI_DEFAULT_IN_OFFSET);
    _topMenu->addChild(_backButton);
}

void Scene_GoldMineEvent::initLevelButtons()
{
    _buttonBatch = SpriteBatchNode::create(kButtonSheet);
    addChild(_buttonBatch);
    const int count = events().getLevelCount(kGoldMine);
    if (count <= 0)
        return;

    const Size screen = getContentSize();
    const float centre = screen.width / 2;
    const float mineY = _mine ? _mine->getPositionY() : screen.height;
    // The space between the first button and the clearance below the mine is shared among count +
    // 1 rises. On a screen 600 high with the mine at 485 and four levels, that is (485 - 55 - 60)
    // / 5 = 74. The last button then stands at 60 + 2 * 74 + 1.75 * 74 = 337.5, well under the
    // limit of 430.
    const float rise = (mineY - kClearanceBelowMine - kFirstButtonHeight * screen.height) / (count + 1);
    float step = kZigzagStep;
    Vec2 at{centre, kFirstButtonHeight * screen.height};

    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<unsigned>(i);
        MapButton* button = MapButton::createWithLevel(
            _buttonBatch, events().getLevelData(kGoldMine, index), events().getLevelState(kGoldMine, index).state,
            std::bind_front(&Scene_GoldMineEvent::onButtonPressedLevel, this));
        // The position moves on even when no button was made, so the other buttons keep their
        // places.
        if (button) {
            button->setPosition(at);
            _topMenu->addChild(button);
            _levelButtons.emplace_back(button);
        }

        // Turns round at the outer end of the swing. With a step of 40 the offsets from the centre
        // run 0, 40, 80, 40, 0, -40, -80, -40 and so on. The test is for equality, so a new step
        // must add up without rounding or the turn is missed.
        if (at.x == centre + kZigzagStepsOut * step)
            step = -step;
        // True while the last button but one is handled, so it places the last one: back in the
        // centre and with the wider gap. A single level never gets here and stays at the starting
        // point.
        if (i == count - 2)
            at = {centre, at.y + kLastLevelGap * rise};
        else
            at = {at.x + step, at.y + rise};
    }
}

void Scene_GoldMineEvent::onButtonPressedLevel(Ref* sender)
{
    const auto* button = dynamic_cast<MapButton*>(sender);
    Data_Level* level = button ? button->getLevel() : nullptr;
    // A level whose file is missing cannot be played, so its start screen stays shut.
    if (!level || !level->getLevelDetail())
        return;
    const int index = level->getLevelGoldMine();
    // Has to come before the cast below, which would turn a negative index into a huge unsigned
    // one.
    if (index < 0 || index >= events().getLevelCount(kGoldMine))
        return;
    if (events().getLevelState(kGoldMine, static_cast<unsigned>(index)).state == E_MAP_ITEM_STATE::eLocked)
        return;

    GlobalMethods::soundButton();
    if (auto* dialog = dynamic_cast<Dialog_InfoWinLoose*>(_popupManager->getDialog(E_DIALOG_TYPE::eInfoWinLoose)))
        dialog->showForInfoSpecialEvent(level);
}

void Scene_GoldMineEvent::onButtonPressedMap(Ref*)
{
    GlobalMethods::soundButton();
    returnToMap();
}

void Scene_GoldMineEvent::onButtonBackPressed()
{
    Scene_Basic::onButtonBackPressed();
    GlobalMethods::soundButton();
    returnToMap();
}

void Scene_GoldMineEvent::onButtonPressedMessageBoxOk(MenuNode* box, unsigned)
{
    box->closeDialog();
}

// Runs every frame but lets the text change only once a full second has gathered. The remainder is
// dropped, which adds no error to the countdown, as the time left is read anew from the event
// logic.
void Scene_GoldMineEvent::update(float deltaSeconds)
{
    _secondAccumulator += deltaSeconds;
    if (_secondAccumulator < kRefreshSeconds)
        return;
    _secondAccumulator = 0.0f;
    updateTimerValue();
}

// Also notices the end of the event: once no time is left it heads back to the map. The value is
// then set to 0 so that the label never shows a negative time.
void Scene_GoldMineEvent::updateTimerValue()
{
    std::time_t left = events().getEventsTimer(kGoldMine);
    if (left <= 0) {
        events().isEventPeriod(kGoldMine);
        GlobalMethods::soundButton();
        returnToMap();
        left = 0;
    }
    _timerLabel->setString(GlobalMethods::convertTimeToDisplayString(static_cast<long>(left)));
}

void Scene_GoldMineEvent::returnToMap()
{
    // Several callers can ask for the return, and the timer does so again at each refresh after it
    // has run out. Only the first request may change the scene.
    if (_returning)
        return;
    _returning = true;
    const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
}

} // namespace game
