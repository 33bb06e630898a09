// The level screen at the level's end: the outcome and its dialogs, the result in the profile, and the pause
// dialog's restart and exit with what they cost.

#include "level/Scene_Game.h"

#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ProductSettings.h"
#include "core/device/PlatformGameSupport.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/Rewards.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "gui/NodeLayout.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/LevelDialogs.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/GameState.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/economy/S_GAME_ITEMS_WIN.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/prompts/Logic_HowDoIWin.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"
#include "rules/time/Manager_Life.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr const char* kRestartTitle = "Ingame.ID_TXT_MINPOP_HEAD_LVL_RESTART";
constexpr const char* kExitTitle = "Ingame.ID_TXT_MINPOP_HEAD_LVL_EXIT";
constexpr const char* kLifeCostBody = "Ingame.ID_TXT_MINPOP_BODY_LVL_RESTART_OR_EXIT_LIFE";
constexpr const char* kLifeCostElement = "num";
/// What leaving a started level costs, as the confirmation states it.
constexpr const char* kLifeCostText = "1";
constexpr float kLifeCostFontSize = 18.0f;
constexpr float kConfirmationWidthShare = 0.65f;
/// The state against which a won nightly challenge earns its tokens.
constexpr S_USER_LEVEL_STATE kNightlyBefore{E_MAP_ITEM_STATE::eOpen, 0};

Manager_Level& levelHolder()
{
    return *CMain::getInstance()->managerLevel;
}

LogicManager& logic()
{
    return *LogicManager::getInstance();
}

Data_UserStateData& profile()
{
    return *Data_UserState::getInstance()->getUserData();
}

bool isNightlyLevel()
{
    return Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive();
}

E_LEVEL_WORLD_TYPE currentWorldType()
{
    const Data_Level* level = levelHolder().getCurrentLevel();
    return level ? level->getWorldType() : E_LEVEL_WORLD_TYPE::eMap;
}

bool isGoldMineLevel()
{
    return currentWorldType() == E_LEVEL_WORLD_TYPE::eGoldMine;
}

bool isGoldMineCompleted()
{
    return logic().specialEvents->isEventCompleted(SPECIAL_EVENT_ID::eGoldMine);
}

const std::vector<S_MAGIC_BOX_REWARD>& goldMineRewards()
{
    return Data_GameConfig::getInstance()->getGoldMineEvent().rewards;
}

const std::vector<S_MAGIC_BOX_REWARD>& nightlyRewards()
{
    return Data_GameConfig::getInstance()->getArrNightlyChallengeWin().winItems;
}

S_MAGIC_BOX_REWARD goldReward(int amount)
{
    return {.type = E_MAGIC_BOX_REWARD::eGold, .itemId = 0, .amount = amount};
}

void takeLife()
{
    CMain::getInstance()->managerLife->removeLife();
}

void setMood(E_WREN_MOOD mood)
{
    CMain::getInstance()->managerPetCare->setWrenMood(mood);
}

/// The result dialog, or null when it cannot be made.
Dialog_BasicPopupDuv* resultDialog(Scene_Game& scene)
{
    return LevelDialogs::getResult(*scene.getPopupManager());
}

void askToConfirm(Scene_Game& scene, const char* titleKey, unsigned tag)
{
    auto* box = scene.getPopupManager()->getDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
    if (!box)
        return;
    // The nightly challenge costs no life, so there is nothing to tell.
    const std::string body = isNightlyLevel() ? "" : kLifeCostBody;
    box->showAdvanced(titleKey, body,
                      {{.name = kLifeCostElement, .text = kLifeCostText, .size = kLifeCostFontSize, .color = kWhite}},
                      tag, E_MESSAGEBOX_TYPE::eOkCancel, kConfirmationWidthShare * widthOf(&scene));
}

/// The scene of the map on which the current level lies.
E_GAME_SCENE levelMapScene()
{
    return EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(currentWorldType());
}

void finishWonLevel(Scene_Game& scene)
{
    Manager_Quest* quest = levelHolder().managerQuest.get();
    logic().howDoIWin->playerWon();
    logic().currency->applyWinItems(quest->getWinItems());
    logic().rerirav->applyWinItems(quest->getWinItems());
    const int score = static_cast<int>(quest->getScore());
    const E_MAP_ITEM_STATE stars = quest->getStars();
    const int starCount = EnumTranslators::E_MAP_ITEM_STATEToStarCount(stars);
    const Data_Level* level = levelHolder().getCurrentLevel();
    Dialog_BasicPopupDuv* result = resultDialog(scene);

    if (isNightlyLevel()) {
        logic().magicBox->claimToken(kNightlyBefore, stars, level ? level->getLevel() : 0, currentWorldType());
        if (result)
            LevelDialogs::showForWinNightlyLevel(*result, score, starCount);
        logic().magicBox->claimRewardsToUser(nightlyRewards());
        Manager_NightlyLevel::getInstance()->setTodayLevelWon();
        if (logic().pushNotificationRequest->showRequest())
            scene.showAllowNotify();
    } else {
        setMood(E_WREN_MOOD::eHappy);
        scene.saveAndUploadScore(quest);
        if (isGoldMineLevel()) {
            if (isGoldMineCompleted()) {
                for (const S_MAGIC_BOX_REWARD& reward : goldMineRewards()) {
                    if (reward.type == E_MAGIC_BOX_REWARD::eGold)
                        logic().currency->currencyAdd(static_cast<unsigned>(std::max(reward.amount, 0)),
                                                      E_CURRENCY_TYPE::eSoft);
                }
            }
            if (result)
                LevelDialogs::showForWinSpecialEvent(*result, score, starCount);
        } else if (result) {
            LevelDialogs::showForWin(*result, score, starCount);
        }
    }
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
    if (!result)
        scene.onLevelFinished();
}

void finishLostLevel(Scene_Game& scene)
{
    if (isNightlyLevel()) {
        if (!LevelDialogs::showNightlyLevelLost(*scene.getPopupManager()))
            scene.onLevelFinished();
        return;
    }
    Dialog_BasicPopupDuv* result = resultDialog(scene);
    if (result)
        LevelDialogs::showForLose(*result);
    setMood(E_WREN_MOOD::eSad);
    logic().howDoIWin->playerLost();
    if (!result)
        scene.onLevelFinished();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::onGameFinished(E_QUEST_STATE outcome)
{
    _reportedOutcome = outcome;
    if (outcome == E_QUEST_STATE::eOutOfMoves) {
        // The level goes on, or is lost, with the answer that comes back through onGameTurnsChanged.
        openDialog(E_DIALOG_TYPE::eOutOfMoves);
        return;
    }
    _finished = true;
    _finishOutcome = outcome;
    unscheduleAllCallbacks();
    unscheduleUpdate();
    _currentState = nullptr;
    takeLife();
    log("The level has ended: %s", EnumTranslators::E_QUEST_STATE_TrackingName(outcome).c_str());

    if (outcome == E_QUEST_STATE::eWon)
        finishWonLevel(*this);
    else if (outcome == E_QUEST_STATE::eLost)
        finishLostLevel(*this);
    else
        onLevelFinished();
}

void Scene_Game::saveAndUploadScore(Manager_Quest* quest)
{
    const Data_Level* level = levelHolder().getCurrentLevel();
    WREN_ASSERT(quest && level);
    const E_MAP_ITEM_STATE stars = quest->getStars();
    const unsigned score = quest->getScore();
    const S_USER_LEVEL_STATE won{stars, static_cast<int>(score)};

    if (level->getWorldType() == E_LEVEL_WORLD_TYPE::eGoldMine) {
        Logic_SpecialEvents& events = *logic().specialEvents;
        const int index = level->getLevelGoldMine();
        if (index < 0 || index >= events.getLevelCount(SPECIAL_EVENT_ID::eGoldMine)) {
            log("The gold mine has no level %d to store a result for", index);
            return;
        }
        const S_USER_LEVEL_STATE before =
            events.getLevelState(SPECIAL_EVENT_ID::eGoldMine, static_cast<unsigned>(index));
        events.setLevelState(SPECIAL_EVENT_ID::eGoldMine, static_cast<unsigned>(index), before.bestWith(won));
        logic().magicBox->claimToken(before, stars, index, E_LEVEL_WORLD_TYPE::eGoldMine);
        return;
    }

    Data_UserStateData& data = profile();
    const E_LEVEL_WORLD_TYPE world = level->getWorldType();
    const S_USER_LEVEL_STATE before = data.getStateForLevel(world, level->getLevel(), level->getWorld());
    if (stars > before.state || score > static_cast<unsigned>(before.score)) {
        data.setStateForLevel(world, level->getLevel(), before.bestWith(won));
        data.unlockNextLevel(world, level->getLevel(), level->getWorld());
    }
    logic().magicBox->claimToken(before, stars, level->getLevel(), world);
    if (PlatformGameSupport::getInstance()->isEnabled())
        PlatformGameSupport::getInstance()->reportScore(C_IOS_GAME_CENTER_GLOBAL_LEADERBOARD_ID,
                                                        static_cast<int>(data.getOverallScore()));
    const Data_LevelDetail* detail = levelHolder().getCurrentLevelDetail();
    if (detail && detail->getLevelDifficultyType() == HARD_LEVEL_MARK_LEVEL_DIFFICULTY &&
        before.state <= E_MAP_ITEM_STATE::eOpen)
        data.setHardLevelShare(level->getLevel() + 1, static_cast<int>(score));
}

void Scene_Game::onGameTurnsChanged(E_TURN_END_GAME result)
{
    if (_currentState)
        _currentState->turnsChanged(result);
}

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::onWinLoseScreenClosed(E_WIN_LOOSE_TYPE type)
{
    const Manager_Quest* quest = levelHolder().managerQuest.get();
    const int wonGold = quest ? quest->getWinItems().softCurrency : 0;
    if (type == E_WIN_LOOSE_TYPE::eLost) {
        onLevelFinished();
        return;
    }
    if (isNightlyLevel()) {
        std::vector<S_MAGIC_BOX_REWARD> rewards = nightlyRewards();
        if (wonGold > 0)
            rewards.push_back(goldReward(wonGold));
        showRewardScreen(rewards, /*doubleByVideo=*/false, /*dreamPrize=*/false);
    } else if (isGoldMineLevel() && isGoldMineCompleted()) {
        const int eventGold = goldMineRewards().empty() ? 0 : goldMineRewards().front().amount;
        showRewardScreen(goldReward(wonGold + eventGold), /*doubleByVideo=*/false, /*dreamPrize=*/false);
    } else if (wonGold > 0) {
        showRewardScreen(goldReward(wonGold), /*doubleByVideo=*/true, /*dreamPrize=*/false);
    } else {
        onLevelFinished();
    }
}

void Scene_Game::onRewardScreenClosed()
{
    if (_finished && _finishOutcome != E_QUEST_STATE::eLost)
        onLevelFinished();
}

void Scene_Game::onDialogClose()
{
    if (_finished)
        onLevelFinished();
    else
        Scene_Basic::onDialogClose();
}

// Several dialogs may each lead back; the first does.
void Scene_Game::onLevelFinished()
{
    if (_leaving)
        return;
    const E_GAME_SCENE map = isGoldMineLevel() ? E_GAME_SCENE::eGoldMineEvent
                                               : EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(profile().lastWorldPlayed);
    showScene(map, /*fast=*/true);
}

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::onButtonPressedRestartGame()
{
    GlobalMethods::soundButton();
    if (_levelStarted) {
        askToConfirm(*this, kRestartTitle, C_MSGBOX_TAG_RESTART_GAME);
        return;
    }
    _leaving = true;
    onPlayLevel(/*fast=*/true);
}

void Scene_Game::onButtonPressedExitGame()
{
    GlobalMethods::soundButton();
    if (_levelStarted) {
        askToConfirm(*this, kExitTitle, C_MSGBOX_TAG_EXIT_GAME);
        return;
    }
    _leaving = true;
    showScene(levelMapScene(), /*fast=*/true);
}

void Scene_Game::onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag)
{
    if (tag == C_MSGBOX_TAG_RESTART_GAME) {
        if (isNightlyLevel()) {
            onPlayLevel(/*fast=*/true);
            return;
        }
        const int lives = profile().getLives();
        takeLife();
        if (lives < 1) {
            onOutOfLifes();
            return;
        }
        _leaving = true;
        onPlayLevel(/*fast=*/true);
        return;
    }
    if (tag == C_MSGBOX_TAG_EXIT_GAME) {
        GlobalMethods::soundButton();
        skipTutorial();
        if (!isNightlyLevel())
            takeLife();
        showScene(levelMapScene(), /*fast=*/true);
        return;
    }
    if (box)
        box->closeDialog();
}

void Scene_Game::onButtonPressedMessageBoxCancel(MenuNode* box, unsigned tag)
{
    if (box)
        box->closeDialog();
    if (tag != C_MSGBOX_TAG_RESTART_GAME)
        return;
    if (!getPopupManager()->isDialogStacked(E_DIALOG_TYPE::ePauseGame))
        return;
    LevelDialogs::setRestartCancelled(*getPopupManager());
}

} // namespace game
