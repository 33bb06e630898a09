// The level screen's booster buttons, the booster shop and the buttons' part of the active jewel's tutorial.

#include "level/Scene_Game.h"

namespace game {

using namespace engine;

void Scene_Game::onTutorialJewelActiveShowPower(E_BONUS_TYPE)
{
    // PENDING: the booster buttons' part of the active jewel's tutorial.
}

void Scene_Game::onButtonPressedJewelEffect(Ref*)
{
    // PENDING: selecting a booster, or its shop when none is left.
}

void Scene_Game::onUserStateBonusChanged(Notification*) {}

void Scene_Game::showHammerShop() {}

void Scene_Game::showPowerShop() {}

void Scene_Game::onButtonPressedBonusItemBuyBuy(const S_SHOP_BONUS_ITEM&) {}

} // namespace game
