/*
 * Shows a jewel that cannot rise any further, stacked upwards from a power bar that is filled once
 * while building. The bar's height comes from outside, and an update with a jewel places the bar,
 * then the picture above it, then the description above the picture. A new bar height therefore
 * shows at the next such update.
 */
#include "map/jewels/S_PU_JewelDetailFull.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/nodes/Menu.h"
#include "gui/progress/Powerbar.h"
#include "gui/text/AniNodes.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_ReriravJewel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPictureGap = C_GUI_DEFAULT_IN_OFFSET;

} // namespace

S_PU_JewelDetailFull* S_PU_JewelDetailFull::create(const Size& size, const Vec2& position, IReriravScene* scene)
{
    return make<S_PU_JewelDetailFull>(size, position, scene);
}

void S_PU_JewelDetailFull::initGUI()
{
    _menu = Menu::create();
    _menu->setAnchorPoint(kAnchorBottomLeft);
    _menu->setPosition({});
    // Nothing is added to this menu, so it stays disabled, and the panel's isTouchEnabled() leaves
    // it alone.
    _menu->setEnabled(false);
    addChild(_menu, C_GAME_ZORDER_SPINE_FRONT + 1);

    _powerBar = S_PU_JewelDetail::createPowerBar();
    _powerBar->setAnchorPoint(kAnchorBottom);
    // Filled for good here, since updates do not set the bar's value.
    _powerBar->setPowerbarValue(Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel, /*animated=*/false);
    addChild(_powerBar);

    _description = createDescription();
    addChild(_description);
    _picture = S_PU_ReriravJewel::createEmpty();
    addChild(_picture);
}

void S_PU_JewelDetailFull::updateWithJewel(Data_UserStateJewel* jewel, float /*scale*/, bool /*animated*/)
{
    if (!jewel)
        return;
    _description->setString(jewel->getJewelDescription(), /*animated=*/true);
    _picture->updateWithJewel(jewel, jewel->getJewelLevel(), /*animated=*/true);

    // Placed on update and not while building, because create() has already run initGUI() by the
    // time a caller can set the height. The two snaps below depend on the bar standing in its
    // place.
    _powerBar->setPosition(getContentSize().width / 2, _powerBarPosY);
    GlobalMethods::positionNodeSnapToNodeCenter(_picture, _powerBar, E_SIDE::eAbove, kPictureGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_description, _picture, E_SIDE::eAbove, kPictureGap);
    _description->setPositionX(_picture->getPositionX());
}

} // namespace game
