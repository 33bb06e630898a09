#include "dialogs/shop/Dialog_FirstLostAllLives.h"

#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/Rewards.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "online/NetworkHandler.h"
#include "rules/time/Manager_Life.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The gaps above, between and below the nodes of the column, in edge offsets.
constexpr int kVerticalEdges = 4;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kBodyFontSize = 14.0f;
constexpr float kAmountFontSize = 22.0f;
constexpr float kIconScale = 1.5f;
constexpr int kContentZOrder = 1;
/// The caption stands a little into the frame's top.
constexpr float kCaptionRaise = 10.0f;
constexpr float kGiftRowGap = 3 * kEdge + 5.0f;
/// The amount stands on the row's origin and the heart to its right, so the row is drawn back to the middle.
constexpr float kGiftRowShiftLeft = 17.0f;
constexpr float kBottomMargin = C_GUI_DEFAULT_IN_OFFSET;

const char* const kCaption = "OtherPopups.ID_TXT_POP_HEAD_LOS_LIVES";
const char* const kBody = "OtherPopups.ID_TXT_POP_BODY_LOS_LIVES";
const char* const kLifeIcon = "energy_currency.png";

} // namespace

Dialog_FirstLostAllLives* Dialog_FirstLostAllLives::create(IMenuNodeDelegate* menuDelegate,
                                                           ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_FirstLostAllLives>(menuDelegate, transitionDelegate);
}

Dialog_FirstLostAllLives::Dialog_FirstLostAllLives()
    : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eFirstLostAllLives),
      _gift(Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().LivesMax)
{
}

void Dialog_FirstLostAllLives::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    _body = CMain::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    addChild(_body, kContentZOrder);
    addGiftRow();

    // The gift row has no size of its own: it stands in the extra height.
    const NodeSizes sizes = getNodeSizes({_caption.get(), _body.get(), _giftRow.get()});
    const Size size = sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges);
    templateFitDialogSize(size);
    placeContent();
    // Tall screens keep the caption further from the edge than the height allows for.
    const float overflow = getTouchRect().minY() + kBottomMargin - lowestOfGiftRow();
    if (overflow > 0.0f) {
        templateFitDialogSize(size + Size(0.0f, overflow));
        placeContent();
    }
}

void Dialog_FirstLostAllLives::placeContent()
{
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    _caption->setPositionY(_caption->getPositionY() + kCaptionRaise);
    GlobalMethods::positionNodeSnapToNodeCenter(_body, _caption, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_giftRow, _body, E_SIDE::eBelow, kGiftRowGap);
    _giftRow->setPositionX(_giftRow->getPositionX() - kGiftRowShiftLeft);
}

float Dialog_FirstLostAllLives::lowestOfGiftRow() const
{
    float lowest = _giftRow->getPositionY();
    for (const Node* child : _giftRow->getChildren())
        lowest = std::min(lowest, _giftRow->getPositionY() + child->getBoundingBox().minY());
    return lowest;
}

void Dialog_FirstLostAllLives::addGiftRow()
{
    _giftRow = Node::create();
    _giftRow->setAnchorPoint(kAnchorCenter);
    Label* amount = CMain::getLabelWithFont("+" + std::to_string(_gift), kAmountFontSize);
    Sprite* icon = Sprite::createWithSpriteFrameName(kLifeIcon);
    icon->setScale(kIconScale);
    _giftRow->addChild(amount);
    _giftRow->addChild(icon);
    GlobalMethods::positionNodeSnapToNodeCenter(icon, amount, E_SIDE::eRight, kEdge);
    addChild(_giftRow, kContentZOrder);
}

void Dialog_FirstLostAllLives::onBeforeHide(Node* node)
{
    MenuNode::onBeforeHide(node);
    // Covered by another dialog, it comes back and gives the gift when it really closes.
    if (isReallyClosing())
        giveGift();
}

void Dialog_FirstLostAllLives::giveGift()
{
    CMain::getInstance()->managerLife->addLife(_gift);
    Data_UserState* profile = Data_UserState::getInstance();
    profile->getUserTutorial()->setLostAllLives(true);
    NetworkHandler::getInstance()->mergeLostAllLives(true);
    profile->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);
    if (_menuDelegate)
        _menuDelegate->showRewardScreen(S_MAGIC_BOX_REWARD{.type = E_MAGIC_BOX_REWARD::eLives, .amount = _gift},
                                        /*doubleByVideo=*/false, /*dreamPrize=*/false);
}

} // namespace game
