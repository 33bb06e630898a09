/*
 * Lays the panel out from the bottom up: the upgrade button, the collect bar above it, the two
 * power bars above that, then the pictures, the arrow and the description. The lower part is
 * placed once while building, and its pieces snap to ones that already stand, so the building
 * order matters. The upper part depends on the jewel and is placed anew on every update with a
 * jewel. A press of the button goes to the controller that the scene has at that moment, and
 * nothing happens when there is none.
 */
#include "map/jewels/S_PU_JewelDetail.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/buttons/UB_Value.h"
#include "gui/progress/Powerbar.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/text/AniNodes.h"
#include "map/jewels/S_PU_ReriravJewel.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// The segments of a power bar overlap by their glow.
constexpr Size kPowerBarSpacing{-2 * C_NEW_UI_GLOW_OFFSET, 0.0f};
constexpr float kPowerBarGap = -C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kPictureGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr char kUpgradeText[] = "Jewels.ID_TXT_BUTT_UPGRADE_NOW";
constexpr char kArrow[] = "arrow.png";
constexpr char kPowerEmpty[] = "power_up_empty_%02d.png";
constexpr char kPowerFilled[] = "power_up_filled_%02d.png";

// Read from the configuration on each call. The number of segments in a power bar and the cap on
// the next level both come from here, so they agree.
int maximumJewelLevel()
{
    return Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel;
}

} // namespace

Powerbar* S_PU_JewelDetail::createPowerBar()
{
    return Powerbar::create(kPowerEmpty, kPowerFilled, maximumJewelLevel(), kPowerBarSpacing);
}

S_PU_JewelDetail* S_PU_JewelDetail::create(const Size& size, const Vec2& position, IReriravScene* scene)
{
    return make<S_PU_JewelDetail>(size, position, scene);
}

// The collect bar snaps to the button, the power bars to the collect bar, and the button goes into
// the menu, so these four steps must keep their order. The description and the pictures have no
// place yet; the first update gives them one.
void S_PU_JewelDetail::initGUI()
{
    addMenu();
    addActionButton();
    addCollectBar();
    addPowerBars();
    addDescription();
    addPictures();
}

void S_PU_JewelDetail::addMenu()
{
    _menu = Menu::create();
    // With its origin on the panel's, the menu shares the panel's coordinates. That lets the
    // collect bar, a child of the panel, line up with the button, a child of the menu.
    _menu->setAnchorPoint(kAnchorBottomLeft);
    _menu->setPosition({});
    addChild(_menu, C_GAME_ZORDER_SPINE_FRONT + 1);
}

void S_PU_JewelDetail::addActionButton()
{
    _actionButton = createActionButton(kUpgradeText, [this](Ref* sender) { onButtonPressedAction(sender); });
    _menu->addChild(_actionButton);
}

void S_PU_JewelDetail::addCollectBar()
{
    _collectBar = S_PU_Progressbar::create(E_SPU_PROGRESS_TYPE::eCollect, {_descriptionWidth, 0.0f});
    GlobalMethods::positionNodeSnapToNodeCenter(_collectBar, _actionButton, E_SIDE::eAbove, 0.0f);
    addChild(_collectBar, C_GAME_ZORDER_SPINE_FRONT);
}

void S_PU_JewelDetail::addPowerBars()
{
    const float width = getContentSize().width;
    _currentPowerBar = createPowerBar();
    _currentPowerBar->setAnchorPoint(kAnchorBottomLeft);
    GlobalMethods::positionNodeSnapToNodeCenter(_currentPowerBar, _collectBar, E_SIDE::eAbove, kPowerBarGap);
    // Snapping supplied the height; its centred x is replaced here so that the bar starts at the
    // left of the description area. In a panel 200 wide with a description width of 165, that is
    // 17.5 plus the offset, and the next level's bar ends at 182.5 less the offset.
    _currentPowerBar->setPositionX(C_GUI_DEFAULT_IN_OFFSET + (width - _descriptionWidth) / 2);
    addChild(_currentPowerBar);

    _nextPowerBar = createPowerBar();
    _nextPowerBar->setAnchorPoint(kAnchorBottomRight);
    _nextPowerBar->setPosition((width + _descriptionWidth) / 2 - C_GUI_DEFAULT_IN_OFFSET,
                               _currentPowerBar->getPositionY());
    addChild(_nextPowerBar);
}

void S_PU_JewelDetail::addDescription()
{
    _description = createDescription();
    addChild(_description);
}

void S_PU_JewelDetail::addPictures()
{
    _currentPicture = S_PU_ReriravJewel::createEmpty();
    addChild(_currentPicture);
    _nextPicture = S_PU_ReriravJewel::createEmpty();
    addChild(_nextPicture);
    _arrow = Sprite::create(kArrow);
    addChild(_arrow);
}

void S_PU_JewelDetail::updateWithJewel(Data_UserStateJewel* jewel, float scale, bool animated)
{
    if (!jewel)
        return;
    const int level = jewel->getJewelLevel();
    // With a highest level of 5, level 4 gives 5, and level 5 gives 5 again instead of asking for
    // a level 6.
    const int nextLevel = std::min(level + 1, maximumJewelLevel());

    // The text and the pictures animate whatever the caller asks; the `animated` argument reaches
    // the three bars alone.
    _description->setString(jewel->getJewelDescription(), /*animated=*/true);
    _currentPicture->updateWithJewel(jewel, level, /*animated=*/true);
    _nextPicture->updateWithJewel(jewel, nextLevel, /*animated=*/true);
    _currentPicture->setScale(scale);
    _nextPicture->setScale(scale);
    _collectBar->updateWithJewel(jewel, animated, /*fromZero=*/false);
    _currentPowerBar->setPowerbarValue(level, animated);
    _nextPowerBar->setPowerbarValue(nextLevel, animated);
    // Comes last, because the pictures are placed by snapping, after their content and scale have
    // been set.
    layOut(scale);
}

void S_PU_JewelDetail::layOut(float scale)
{
    GlobalMethods::positionNodeSnapToNodeCenter(_currentPicture, _currentPowerBar, E_SIDE::eAbove, kPictureGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_nextPicture, _nextPowerBar, E_SIDE::eAbove, kPictureGap);
    // The arrow takes its height from the next level's picture, so that picture must be placed
    // first.
    _arrow->setPosition(getContentSize().width / 2, _nextPicture->getPositionY());
    _arrow->setScale(scale);
    GlobalMethods::positionNodeSnapToNodeCenter(_description, _currentPicture, E_SIDE::eAbove, kPictureGap);
    // Snapping to the left picture gives the right height but a place over that picture; the
    // arrow's x brings the text back to the middle of the panel.
    _description->setPositionX(_arrow->getPositionX());
}

void S_PU_JewelDetail::isTouchEnabled(bool enabled)
{
    _menu->setEnabled(enabled);
}

void S_PU_JewelDetail::onBeforeShow()
{
    IReriravNode::onBeforeShow();
    // Undoes the hiding in getJewelIconPositionAndHide(); without this the picture would still be
    // missing when the panel comes back.
    _currentPicture->setVisible(true);
}

Vec2 S_PU_JewelDetail::getJewelIconPositionAndHide(const Vec2& panelPosition)
{
    _currentPicture->setVisible(false);
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // The panel's position is that of its anchor, so the anchor's share of the size is taken off
    // to reach the lower left corner. A panel of 200 by 160 anchored at its centre and standing at
    // (300, 100) has its corner at (200, 20); a picture at (50, 90) inside it is then at (250,
    // 110).
    return panelPosition - Vec2(size.width * anchor.x, size.height * anchor.y) + _currentPicture->getPosition();
}

float S_PU_JewelDetail::getPowerBarPosY() const
{
    return _currentPowerBar->getPositionY();
}

void S_PU_JewelDetail::onButtonPressedAction(Ref* /*sender*/)
{
    GlobalMethods::soundButton();
    if (IReriravDelegate* controller = getController())
        controller->onButtonPressedUpgrade();
}

} // namespace game
