// The map's debug buttons, which show only while the device's debug switch is on, and the tools that nothing in the
// game calls.

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/PlatformUtils.h"
#include "core/utils/GlobalMethods.h"
#include "data/levels/Data_Level.h"
#include "engine/actions/PropertyActions.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Value.h"
#include "gui/tutorial/S_TUTORIAL_MESSAGE.h"
#include "level/Manager_Level.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapButton.h"
#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"

#include <map>
#include <string_view>

namespace game {

using namespace engine;

namespace {

using Handler = void (Scene_Map::*)(Ref*);

/// Where a debug button stands: beside the one with that label, beside the settings button, or in the corner.
constexpr const char* kBesideSettings = "";
constexpr const char* kInCorner = nullptr;

struct DebugButtonRow {
    const char* label;
    Handler handler;
    const char* beside;
    E_SIDE side;
};

// Several labels do not say what their button does; the testers know the buttons by them.
// clang-format off
constexpr DebugButtonRow kDebugButtons[] = {
    // label        handler                                             beside           side
    {"RateUs",      &Scene_Map::onButtonPressedDEBUGSCENE,              kBesideSettings, E_SIDE::eRight},
    {"FB",          &Scene_Map::onButtonPressedDEBUGPlayfab,            "RateUs",        E_SIDE::eRight},
    {"Debug",       &Scene_Map::onButtonPressedDEBUGMenu,               kInCorner,       E_SIDE::eNil},
    {"ADs Enable",  &Scene_Map::onButtonPressedDEBUGSocialMailSelf,     "RateUs",        E_SIDE::eAbove},
    {"Notify",      &Scene_Map::onButtonPressedDEBUGSocialNotify,       "Debug",         E_SIDE::eAbove},
    {"Share",       &Scene_Map::onButtonPressedDEBUGSocialShare,        "Notify",        E_SIDE::eAbove},
    {"Reward 1",    &Scene_Map::onButtonPressedDEBUGReward1,            "ADs Enable",    E_SIDE::eAbove},
    {"Help",        &Scene_Map::onButtonPressedDEBUGReward6,            "Reward 1",      E_SIDE::eRight},
};
// clang-format on

constexpr float kDebugFontSize = 8.0f;
constexpr float kSnapGap = 0.0f;

constexpr int kShareLevel = 1;
constexpr int kShareScore = 666;

constexpr int kDebugScrollTag = 666;
constexpr float kDebugScrollSeconds = 50.0f;

constexpr const char* kDownloadTutorialText = "Various.ID_TXT_MINPOP_BODY_TUT_DOWNL";
constexpr const char* kDownloadTutorialTapName = "download tutorial tap";

Logic_SpecialEvents& events()
{
    return *LogicManager::getInstance()->specialEvents;
}

Data_Level* playableLevelOf(Ref* sender)
{
    const auto* button = dynamic_cast<MapButton*>(sender);
    Data_Level* level = button ? button->getLevel() : nullptr;
    return level && level->getLevelDetail() ? level : nullptr;
}

} // namespace

void Scene_Map::tutorialDLC_Start()
{
    tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);
    onTutorialShowMessage({.text = CMain::getTranslation(kDownloadTutorialText)});
    // The arrow would point at the download button, which this map does not have.

    // Any tap ends the tutorial; the catcher lies above everything and keeps the tap from the map.
    Node* catcher = Node::create();
    catcher->setName(kDownloadTutorialTapName);
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch*, Event*) {
        tutorialDLC_End();
        return true;
    };
    catcher->addEventListener(listener);
    addChild(catcher, C_GAME_ZORDER_OVERLAY_ABOVE);
}

void Scene_Map::tutorialDLC_End()
{
    onTutorialHideMessage();
    tutorialArrowHide();
    if (Node* catcher = getChildByName(kDownloadTutorialTapName))
        catcher->removeFromParent();
}

void Scene_Map::debugMapScroll()
{
    if (!_scrollLayer)
        return;
    const float top = getContentSize().height - _scrollLayer->getVirtualSize().height;
    stopActionByTag(kDebugScrollTag);
    Action* scroll = ActionTween::create(kDebugScrollSeconds, "", 0.0f, top);
    scroll->setTag(kDebugScrollTag);
    runAction(scroll);
}

void Scene_Map::addDebugButtons()
{
    // The first of them stands beside the settings button, which a map that was never played does not have.
    if (!_buttonSettings)
        return;

    std::map<std::string_view, UB_Value*> placed;
    for (const DebugButtonRow& row : kDebugButtons) {
        auto* button = UniversalButton::create<UB_Value*>(kDebugFontSize, std::bind_front(row.handler, this));
        button->setValue(row.label, /*translate=*/false);
        button->autoSize({C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
        if (row.beside == kInCorner) {
            GlobalMethods::positionNodeToCornerScreen(button, E_CORNER::eBottomRight, C_GUI_DEFAULT_IN_OFFSET);
            GlobalMethods::positionNodeSnapToNodeAnchor(button, button, E_SIDE::eLeft, kSnapGap);
        } else {
            const Node* other = *row.beside ? static_cast<Node*>(placed.at(row.beside)) : _buttonSettings.get();
            GlobalMethods::positionNodeSnapToNodeAnchor(button, other, row.side, kSnapGap);
        }
        _topMenu->addChild(button);
        placed[row.label] = button;
    }
}

void Scene_Map::onButtonPressedDEBUGSCENE(Ref*)
{
    GlobalMethods::soundButton();
    showRateUs();
}

void Scene_Map::onButtonPressedDEBUGPlayfab(Ref*)
{
    GlobalMethods::soundButton();
    showSocialSignIn();
}

void Scene_Map::onButtonPressedDEBUGMenu(Ref*)
{
    GlobalMethods::soundButton();
    openDialog(E_DIALOG_TYPE::eDebugMenu);
}

void Scene_Map::onButtonPressedDEBUGSocialMailSelf(Ref*)
{
    GlobalMethods::soundButton();
    PlatformUtils::showRateUsDialog("");
}

void Scene_Map::onButtonPressedDEBUGSocialNotify(Ref*)
{
    GlobalMethods::soundButton();
    showAllowNotify();
}

void Scene_Map::onButtonPressedDEBUGSocialShare(Ref*)
{
    GlobalMethods::soundButton();
    showShareAchievement(kShareLevel, kShareScore);
}

void Scene_Map::onButtonPressedDEBUGSocialInvite(Ref*)
{
    GlobalMethods::soundButton();
    showSocialInvite();
}

void Scene_Map::onButtonPressedDEBUGReward1(Ref*)
{
    GlobalMethods::soundButton();
    events().debugSetNextEvent(SPECIAL_EVENT_ID::eGoldMine);
}

void Scene_Map::onButtonPressedDEBUGReward6(Ref*)
{
    GlobalMethods::soundButton();
    events().debugSetLastLevel(SPECIAL_EVENT_ID::eGoldMine);
}

void Scene_Map::onButtonPressedDEBUGLevel(Ref* sender)
{
    GlobalMethods::soundButton();
    Data_Level* level = playableLevelOf(sender);
    if (!level)
        return;
    CMain::getInstance()->managerLevel->loadDataForLevel(level);
    showScene(E_GAME_SCENE::eGame, /*fast=*/true);
}

// The map editor is not part of the game: while its switch is off, the hooks take a touch and do nothing with it.

bool Scene_Map::mapEditor_onTouchBegan(Touch*, Event*)
{
    return !_mapEditorActive;
}

void Scene_Map::mapEditor_onTouchMoved(Touch*, Event*) {}

void Scene_Map::mapEditor_onTouchEnd(Touch*, Event*) {}

} // namespace game
