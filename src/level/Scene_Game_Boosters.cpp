// The level screen's booster buttons, the booster shop and the buttons' part of the active jewel's tutorial.

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/events/NotificationKinds.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/ShopConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Assert.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/LevelDialogs.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "level/board/Manager_Grid.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/jewels/ReriravGameButton.h"
#include "level/turn/GameState.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

using TutorialState = E_TUTORIAL_JEWEL_ACTIVE_STATE;

/// The scene waits this long for the shop's button to have been seen pressed before the free booster arrives.
constexpr float kFreeBoosterSeconds = 0.6f;
/// The hand points at the lower part of a booster button.
constexpr float kHandBelowButtonHeights = 0.75f;

Manager_Level& levelHolder()
{
    return *CMain::getInstance()->managerLevel;
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

bool isFree(const S_SHOP_BONUS_ITEM& item)
{
    return item.costSoft == 0 && item.costHard == 0 && item.costRare == 0;
}

/// The currency that purchaseWithCurrency() charges, and how much.
std::pair<E_CURRENCY_TYPE, int> chargedPrice(const S_SHOP_BONUS_ITEM& item)
{
    if (item.costSoft != 0)
        return {E_CURRENCY_TYPE::eSoft, item.costSoft};
    if (item.costHard != 0)
        return {E_CURRENCY_TYPE::eHard, item.costHard};
    if (item.costRare != 0)
        return {E_CURRENCY_TYPE::eRare, item.costRare};
    return {E_CURRENCY_TYPE::eNil, 0};
}

Dialog_BasicPopupDuv* getBonusShop(Scene_Basic& scene)
{
    Manager_PopupDialogs* popups = scene.getPopupManager();
    return popups ? LevelDialogs::getBonusShop(*popups) : nullptr;
}

/// Without the tutorial's free item.
void showBonusShop(Scene_Basic& scene, E_BONUS_TYPE bonus)
{
    Dialog_BasicPopupDuv* shop = getBonusShop(scene);
    if (!shop)
        return;
    LevelDialogs::updateForItemType(*shop, bonus, /*tutorial=*/false);
    scene.getPopupManager()->showDialog(shop);
}

// The tutorial's booster arrives a moment after the tap, and the tutorial goes on with it.
void giveTutorialBooster(Scene_Game& scene, const S_SHOP_BONUS_ITEM& item, Dialog_BasicPopupDuv* shop)
{
    if (shop)
        shop->touchDisabled();
    scene.onTutorialJewelActiveHideHand();
    const RefPtr<Dialog_BasicPopupDuv> keptShop(shop);
    auto give = [&scene, item, keptShop] {
        userData().addBonus(item.type, item.amount);
        tutorials().JewelActive_setNextTutorialState();
        if (GameState* state = scene.getCurrentState())
            state->tutorialNextStep();
        if (Manager_Grid* grid = levelHolder().managerGrid.get())
            grid->setEnabledFade(/*dark=*/false, /*animated=*/true);
        if (MenuItem* diamonds = scene.getSceneElement(E_SCENE_ELEMENTS_MASK::eDiamonds))
            diamonds->setEnabled(true);
        if (keptShop)
            keptShop->closeDialog();
    };
    scene.runAction(Sequence::create(DelayTime::create(kFreeBoosterSeconds), CallFunc::create(give)));
}

} // namespace

void Scene_Game::onTutorialJewelActiveShowPower(E_BONUS_TYPE bonus)
{
    tutorials().JewelActive_setNextTutorialState();
    if (Manager_Grid* grid = levelHolder().managerGrid.get())
        grid->setEnabledFade(/*dark=*/true, /*animated=*/true);
    tutorialEnableMenu(false);
    if (_pauseButton)
        _pauseButton->setEnabledLogic(true);

    for (ReriravGameButton* button : _boosterButtons) {
        if (button->getType() != bonus)
            continue;
        button->setEnabled(true);
        button->setEnabledLogic(true);
        const Vec2 at = button->getPosition() +
                        Vec2{0.0f, -kHandBelowButtonHeights * button->getContentSize().height + C_NEW_UI_GLOW_OFFSET};
        onTutorialHandShow(convertToNodeSpace(_topMenu->convertToWorldSpace(at)), E_TUTORIAL_HAND_TYPE::eUpright,
                           /*moveToPosition=*/true);
        return;
    }
}

void Scene_Game::onButtonPressedJewelEffect(Ref* sender)
{
    auto* button = dynamic_cast<ReriravGameButton*>(sender);
    WREN_ASSERT(button);
    Logic_Tutorials& tutorial = tutorials();
    if (tutorial.JewelActive_getTutorialState() == TutorialState::eUseBooster) {
        button->setStatus(/*selected=*/true, /*animated=*/true, /*force=*/false);
        return;
    }

    GlobalMethods::soundButton();
    for (ReriravGameButton* other : _boosterButtons) {
        if (other != button)
            other->setStatus(/*selected=*/false, /*animated=*/true, /*force=*/false);
    }

    const E_BONUS_TYPE bonus = button->getType();
    const bool tutorialRuns = tutorial.JewelActive_isActive();
    Manager_Jewels* jewels = levelHolder().managerJewels.get();
    if (userData().getBonus(bonus) > 0) {
        const bool selected = button->getStatus();
        if (jewels)
            jewels->setActiveBonus(selected ? bonus : E_BONUS_TYPE::eNil);
        if (!tutorialRuns)
            forcedNextState(selected ? E_GAME_STATE_TYPE::eReriravJewel : E_GAME_STATE_TYPE::eIdle);
    } else if (tutorial.JewelActive_getTutorialState() == TutorialState::eSelectAgain) {
        onTutorialHideMessage();
        onTutorialJewelActiveHideHand();
        tutorial.JewelActive_setNextTutorialState();
        button->setStatus(/*selected=*/false, /*animated=*/false, /*force=*/false);
        return;
    } else if (tutorialRuns) {
        return;
    } else {
        button->setStatus(/*selected=*/false, /*animated=*/false, /*force=*/false);
        showBonusShop(*this, bonus);
    }

    if (tutorialRuns && tutorial.JewelActive_getTutorialState() == TutorialState::eSelectBooster) {
        onTutorialJewelActiveHideHand();
        onTutorialHideMessage();
        tutorial.JewelActive_setNextTutorialState();
        if (_currentState)
            _currentState->tutorialNextStep();
    }
}

void Scene_Game::onUserStateBonusChanged(Notification* event)
{
    const auto bonus = Notification_onUserStateBonusChanged::read(event);
    for (ReriravGameButton* button : _boosterButtons) {
        if (button->getType() == bonus)
            button->updateGUI();
    }
}

void Scene_Game::showHammerShop()
{
    showBonusShop(*this, E_BONUS_TYPE::eHammer);
}

void Scene_Game::showPowerShop()
{
    showBonusShop(*this, E_BONUS_TYPE::eSpawnPower);
}

void Scene_Game::onButtonPressedBonusItemBuyBuy(const S_SHOP_BONUS_ITEM& item)
{
    Dialog_BasicPopupDuv* shop = getBonusShop(*this);
    if (isFree(item) && tutorials().JewelActive_isActive()) {
        giveTutorialBooster(*this, item, shop);
        return;
    }

    S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION::eInGameBonusShop,
                                                                         E_VIRTUAL_PAYMENT_TYPE::ePowerUp);
    if (!purchaseWithCurrency({.soft = item.costSoft, .hard = item.costHard, .rare = item.costRare}))
        return;
    const auto [currency, cost] = chargedPrice(item);
    Tracking::updateVirtualPayment_Bonus(payment, item.type, item.amount, currency, cost);
    Tracking::getInstance()->trackPaymentVirtual(payment);
    userData().addBonus(item.type, item.amount);
    if (shop)
        shop->closeDialog();
}

} // namespace game
