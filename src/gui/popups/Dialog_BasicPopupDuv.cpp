/*
 * Takes a popup from its type's settings through layout, showing and closing. The constructor
 * copies the settings, initGUI builds the frame, and templateFitDialogSize fixes the inner
 * rectangle by which the frame and corner-placed content are laid out. Closing asks the dialog
 * stack first; cleanDialogFromParent then removes the dialog, called from closeDialog or from the
 * hide hook. The reward row, the connecting overlay and the purchase state are separate parts that
 * share only the dialog node.
 */
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/enums/OnlineEnums.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/MathUtils.h"
#include "data/config/Rewards.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/popups/DialogTable.h"
#include "gui/popups/DuvPopupBackground.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "online/services/ADsHelpers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr E_SPINE_ANIM_DUV_POPUP kNoPose{};
constexpr int kFrameZOrder = -1;
constexpr int kStarsZOrder = 1;
// The point of each picture, as a share of its size, that lies on the frame's corner: 23 % of the
// left one's width hangs out to the left, 20 % of the right one's to the right.
constexpr Vec2 kLeftStarsAnchor{0.23f, 0.2f};
constexpr Vec2 kRightStarsAnchor{0.8f, 0.18f};

constexpr float kJewelScale = 0.5f;
constexpr float kRewardScale = 0.6f;
constexpr float kRewardIconHeight = 60.0f;
constexpr float kRewardFontSize = 26.0f;
constexpr float kSlowestSparkle = 0.5f;
constexpr float kFastestSparkle = 0.9f;

constexpr float kLoadingIndicatorScale = 1.5f;
constexpr float kConnectingFontSize = 8.0f;

// The three nodes of one icon, none of them null once addRewardIcon has built it: without a
// skeleton the sprite takes the last place.
std::array<Node*, 3> nodesOf(const S_NC_REWARD_UI& icon)
{
    Node* picture = icon.skeleton ? static_cast<Node*>(icon.skeleton) : icon.sprite;
    return {icon.sparkle, icon.amount, picture};
}

void playRewardIcon(const S_NC_REWARD_UI& icon, bool mirrored)
{
    constexpr auto kCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;
    S_SPINE_ANIM glow = icon.sparkle->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eJewelGlow);
    glow.timeScale = MathUtils::getRandomFloat(kSlowestSparkle, kFastestSparkle);
    icon.sparkle->playAnimation(C_SPINE_AUTO_ANIMATION, glow, /*loop=*/true, kCleanup);
    // X is taken from Y, not negated in place, so that showing the row again gives the same
    // mirrored scale instead of flipping it back.
    if (mirrored)
        icon.sparkle->setScaleX(-icon.sparkle->getScaleY());
    if (icon.skeleton)
        icon.skeleton->playAnimation(C_SPINE_AUTO_ANIMATION, icon.skeleton->getAnimByType(icon.effect), /*loop=*/true,
                                     kCleanup);
}

void stopRewardIcon(const S_NC_REWARD_UI& icon)
{
    icon.sparkle->cleanupAll();
    if (icon.skeleton)
        icon.skeleton->cleanupAll();
}

} // namespace

Dialog_BasicPopupDuv::Dialog_BasicPopupDuv(E_DIALOG_TYPE type) : _dialogType(type)
{
    const DialogTable::Settings settings = DialogTable::getSettings(type);
    _companionPose = settings.pose;
    _elementMask = settings.elementMask;
    _purchaseMode = settings.purchaseMode;
    _isClosingInside = settings.closesOnInsideTap;
    _soundTypeOpen = settings.openSound;
    _soundTypeClose = settings.closeSound;
}

Dialog_BasicPopupDuv::~Dialog_BasicPopupDuv()
{
    if (Manager_PopupDialogs* stack = getPopupManager())
        stack->onDialogDestroyed(this);
}

// The node covers the whole window, so the centre of its content size is the middle of the window;
// the visible box is the smaller `_touchSize`.
bool Dialog_BasicPopupDuv::initNode(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return MenuNode::initNode(menuDelegate, transitionDelegate, Director::getInstance()->getWinSize());
}

void Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE frameType, bool scroll)
{
    MenuNode::initGUI(scroll);
    _isClosingOutside = true;
    _backAction = E_BACK_ACTION::eClose;
    _nodeAnimation = E_NODE_ANIMATION::eMove;
    _isPopUpNode = true;
    // Without a frame `_frame` and both stars stay null, and the template steps that need them
    // return early.
    if (frameType == E_DUV_POPUP_TYPE::eNil)
        return;

    _frame = DuvPopupBackground::create(frameType);
    _leftStars = Sprite::createWithSpriteFrameName("popup_stars_left.png");
    _rightStars = Sprite::createWithSpriteFrameName("popup_stars_right.png");
    _leftStars->setAnchorPoint(kLeftStarsAnchor);
    _rightStars->setAnchorPoint(kRightStarsAnchor);
    addChild(_leftStars, kStarsZOrder);
    addChild(_rightStars, kStarsZOrder);
    addChild(_frame, kFrameZOrder);
}

Manager_PopupDialogs* Dialog_BasicPopupDuv::getPopupManager() const
{
    return _menuDelegate ? _menuDelegate->getPopupManager() : nullptr;
}

void Dialog_BasicPopupDuv::closeDialog()
{
    Manager_PopupDialogs* stack = getPopupManager();
    // The exchange sets `_closing` and yields its old value, so a second call ends here. The stack
    // is tested first: without one the flag stays clear, and a later call can still close the
    // dialog.
    if (!stack || std::exchange(_closing, true))
        return;
    // On true the removal is left to onAfterHide; on false it is done here at once.
    if (!stack->closeActiveDialog(this))
        cleanDialogFromParent();
}

void Dialog_BasicPopupDuv::cleanDialogFromParent()
{
    if (Manager_PopupDialogs* stack = getPopupManager())
        stack->onDialogClose(this);
    // A kept dialog is only covered by another, so it stays in the scene to be shown again. The
    // flag is read after the stack has been told, so a change made in that call still counts.
    if (_kept)
        return;
    // Callers go on using the dialog after they have closed it.
    autorelease();
    removeFromParent();
}

void Dialog_BasicPopupDuv::onBeforeShow(Node* node)
{
    // Since `_companionPose` follows each blend, a dialog that is shown again takes up its latest
    // pose, not the one from the settings.
    MenuNode::onBeforeShow(node);
    if (_frame && _companionPose != kNoPose)
        _frame->animationPlay(_companionPose);
}

void Dialog_BasicPopupDuv::onAfterHide(Node* node)
{
    MenuNode::onAfterHide(node);
    cleanDialogFromParent();
}

void Dialog_BasicPopupDuv::onKeyReleased(KeyCode key, Event* event)
{
    // Keys, the back key among them, have no effect while the store is busy.
    if (!_shopping)
        MenuNode::onKeyReleased(key, event);
}

void Dialog_BasicPopupDuv::templateAddCaption(const std::string& text, float fontSize, bool translate)
{
    // A second caption replaces the first, which would otherwise stay in the scene beneath it.
    if (_caption)
        _caption->removeFromParent();
    _caption =
        translate ? GameText::getLabelWithFontTranslated(text, fontSize) : GameText::getLabelWithFont(text, fontSize);
    _caption->setAlignment(TextHAlignment::eCenter);
    addChild(_caption);
}

void Dialog_BasicPopupDuv::templateFitDialogSize(const Size& size)
{
    if (!_frame)
        return;
    const Size least = _frame->getMinSize();
    const Size most = _frame->getMaxSize();
    // The wish is cut to the frame's maximum, then raised to the larger minimum, so a minimum wins
    // over a maximum. With a frame range of 200 to 700 and a constant of 250, a wish of 900 gives
    // 700 and a wish of 100 gives 250.
    _touchSize.width = std::max({std::min(size.width, most.width), least.width, C_DIALOG_MIN_WIDTH});
    _touchSize.height = std::max({std::min(size.height, most.height), least.height, C_DIALOG_MIN_HEIGHT});
    _touchCenter = getContentSize().center() - Vec2(0.0f, _frame->getTopPartSize().height);
    templateUpdateDialogPosition();
}

void Dialog_BasicPopupDuv::templateUpdateDialogPosition()
{
    if (!_frame)
        return;
    _frame->fitToInnerSize(_touchSize, getContentSize().center());
    // Takes the frame's position as its middle: at (400, 300) with a size of 500 by 320 the lower
    // left corner is (150, 140), and the right stars go to (650, 140).
    const Vec2 corner = _frame->getPosition() - _frame->getContentSize().center();
    _leftStars->setPosition(corner);
    _rightStars->setPosition(corner + Vec2(widthOf(_frame), 0.0f));
}

void Dialog_BasicPopupDuv::templatePositionNode(Node* node, E_CORNER corner, float offset) const
{
    GlobalMethods::positionNodeToCornerPosSize(node, getTouchRect().origin, _touchSize, corner, offset);
}

void Dialog_BasicPopupDuv::templateDuvBlendToAnimation(E_SPINE_ANIM_DUV_POPUP pose)
{
    // A pose that is already current is not blended again. Without a frame the new pose is not
    // stored either.
    if (pose == kNoPose || pose == _companionPose || !_frame)
        return;
    _frame->animationBlend(pose);
    _companionPose = pose;
}

void Dialog_BasicPopupDuv::templateRewardIcons_Add(const std::vector<S_MAGIC_BOX_REWARD>& rewards, float scale,
                                                   float spacing, int zOrder)
{
    // The size starts from zero while the icons are appended, so the row has to be empty before
    // this call.
    _rewardRowSize = Size();
    for (const S_MAGIC_BOX_REWARD& reward : rewards) {
        const S_NC_REWARD_UI& icon = _rewardRow.emplace_back(addRewardIcon(reward, scale, zOrder));
        // One `spacing` for each icon, whatever its own width: three icons at 80 make 240.
        _rewardRowSize.width += spacing;
        _rewardRowSize.height = std::max({_rewardRowSize.height, scale * kRewardIconHeight, heightOf(icon.amount)});
    }
}

// Adds the nodes without placing them or starting an animation; templateRewardIcons_SetPositions
// and templateRewardIcons_SetVisible do that.
S_NC_REWARD_UI Dialog_BasicPopupDuv::addRewardIcon(const S_MAGIC_BOX_REWARD& reward, float scale, int zOrder)
{
    S_NC_REWARD_UI icon;
    icon.effect = static_cast<E_SPINE_ANIM_MAGICBOX_EFFECTS>(EnumTranslators::E_MAGIC_BOX_REWARD_ToSpine(reward.type));
    icon.sparkle = Spine_Animation::create<Spine_ReriravEffects>();
    icon.sparkle->setScale(scale * kRewardScale);
    addChild(icon.sparkle, zOrder);

    if (reward.type == E_MAGIC_BOX_REWARD::eJewel) {
        const std::string name = EnumTranslators::E_MAGIC_BOX_REWARD_Sprite(reward.type, reward.itemId);
        // The sheet has to be in the cache before the sprite asks for its frame by name.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
        icon.sprite = Sprite::createWithSpriteFrameName(name + ".png");
        icon.sprite->setScale(scale * kJewelScale);
        addChild(icon.sprite, zOrder);
    } else {
        icon.skeleton = Spine_Animation::create<Spine_MagicBoxEffects>();
        icon.skeleton->setScale(scale * kRewardScale);
        addChild(icon.skeleton, zOrder);
    }

    icon.amount = GameText::getLabelWithFont(std::to_string(reward.amount), kRewardFontSize);
    icon.amount->setScale(scale * kRewardScale);
    addChild(icon.amount, zOrder);

    // So that the sparkles do not blink together.
    icon.sparkle->update(MathUtils::getRandomFloat(0.0f, 1.0f));
    return icon;
}

void Dialog_BasicPopupDuv::templateRewardIcons_SetPositions(const Vec2& position)
{
    const float left = (Director::getInstance()->getWinSize().width - _rewardRowSize.width) / 2;
    // n icons split the width into n + 1 steps, so they stand closer than the spacing. In a window
    // of 800, three icons at 80 give a width of 240, a left edge of 280 and a step of 60: they
    // stand at 340, 400 and 460.
    const float step = _rewardRowSize.width / static_cast<float>(_rewardRow.size() + 1);
    for (std::size_t i = 0; i < _rewardRow.size(); ++i) {
        for (Node* node : nodesOf(_rewardRow[i]))
            node->setPosition(left + step * static_cast<float>(i + 1), position.y);
    }
}

void Dialog_BasicPopupDuv::templateRewardIcons_SetVisible(bool visible)
{
    for (std::size_t i = 0; i < _rewardRow.size(); ++i) {
        for (Node* node : nodesOf(_rewardRow[i]))
            node->setVisible(visible);
        if (visible)
            playRewardIcon(_rewardRow[i], /*mirrored=*/i % 2 == 1);
        else
            stopRewardIcon(_rewardRow[i]);
    }
}

void Dialog_BasicPopupDuv::templateWatchVideo(ADS_PLACEMENT placement, const std::function<void()>& disableButtons)
{
    if (!GlobalSettings::getInstance()->adsOptIn) {
        if (_menuDelegate)
            _menuDelegate->showEnableAds();
        return;
    }
    // Must come before the request: a failure is reported within this call, and a handler that
    // enables the buttons again would otherwise be undone. An empty function would throw here.
    disableButtons();
    if (ADsHelpers::getInstance()->displayVideoAd(placement))
        pause();
    else
        NotificationHelper::getInstance()->onADsDid_EndFailed();
}

void Dialog_BasicPopupDuv::templateAddLoadinNode(const std::string& captionKey, const Vec2& position)
{
    _connectingOverlay = Node::create();
    // Opacity has to cascade from the overlay through the spinner to the caption, or the fades of
    // showConnecting would not reach the lower nodes.
    _connectingOverlay->setCascadeOpacityEnabled(true);
    addChild(_connectingOverlay, C_GAME_ZORDER_OVERLAY);

    _loadingIndicator = Spine_Animation::create<Spine_LoadingIndicator>();
    placeAt(_loadingIndicator, kAnchorCenter, position);
    _loadingIndicator->setBlendFunc(kBlendNonPremultiplied);
    _loadingIndicator->setCascadeOpacityEnabled(true);
    _loadingIndicator->setScale(kLoadingIndicatorScale);
    _connectingOverlay->addChild(_loadingIndicator);

    Label* caption = GameText::getLabelWithFontTranslated(captionKey, kConnectingFontSize);
    caption->setCascadeOpacityEnabled(true);
    caption->setAlignment(TextHAlignment::eCenter);
    // Counted in the spinner's coordinates, where a negative y lies below it. The spinner's scale
    // applies to the caption too: a font size of 8 appears as 8 * 1.5 = 12.
    caption->setPosition(widthOf(_loadingIndicator) / 2, -heightOf(caption) - C_NEW_UI_GLOW_OFFSET);
    _loadingIndicator->addChild(caption);
}

void Dialog_BasicPopupDuv::showConnecting(bool show, bool animated)
{
    if (!_connectingOverlay)
        return;
    if (show) {
        NodeAnimator::nodeFadeIn(_connectingOverlay, nullptr, animated);
        S_SPINE_ANIM spin = _loadingIndicator->getAnimByType(E_SPINE_LOADING_INDICATOR::eSpin);
        spin.zOrder = C_GAME_ZORDER_OVERLAY;
        _loadingIndicator->playAnimation(/*tag=*/0, spin, /*loop=*/true, E_SPINE_CLEANUP::eSpineCleanupAll);
        return;
    }
    NodeAnimator::nodeFadeOut(_connectingOverlay, nullptr, animated);
    // During an animated fade the spinner is still to be seen, so it goes on turning; the next
    // show clears the old animation.
    if (!animated)
        _loadingIndicator->cleanupAll();
}

// Going from false to true returns true, from true to true false. An override has to call this
// one, since the key lock and isShopping() read the flag that it sets.
bool Dialog_BasicPopupDuv::updateShopping(bool busy)
{
    return std::exchange(_shopping, busy) != busy;
}

void Dialog_BasicPopupDuv::onStoreItemsPurchaseStarted(Notification*)
{
    if (followsPurchases())
        updateShopping(/*busy=*/true);
}

void Dialog_BasicPopupDuv::onStoreItemsPurchaseCompleted(Notification*)
{
    if (!followsPurchases())
        return;
    // Ends the busy state before closing, so the hide hooks of a closing dialog find isShopping()
    // false.
    updateShopping(/*busy=*/false);
    if (_purchaseMode == E_PURCHASE_MODE::eCloseWhenDone)
        closeDialog();
}

void Dialog_BasicPopupDuv::onStoreItemsPurchaseFailed(Notification* event)
{
    if (!followsPurchases())
        return;
    // Other error codes are not passed to the scene; the dialog merely stops waiting.
    if (_menuDelegate &&
        Notification_onStoreItemsPurchaseFailed::read(event).code == E_STORE_ERROR_CODE::ePurchaseFailed)
        _menuDelegate->onStoreItemsPurchaseFailed();
    updateShopping(/*busy=*/false);
}

Dialog_BasicPopupDuv::NodeSizes Dialog_BasicPopupDuv::getNodeSizes(const std::vector<Node*>& nodes)
{
    NodeSizes sizes;
    for (const Node* node : nodes) {
        if (!node)
            continue;
        // A node of 100 by 40 at scale 0.5 counts as 50 by 20. Together with one of 30 by 60 the
        // sum is 80 by 80 and the largest 50 by 60: each axis has its own maximum, so no single
        // node need have that size.
        const Size size = node->getContentSize() * node->getScale();
        sizes.sum = sizes.sum + size;
        sizes.largest = Size(std::max(sizes.largest.width, size.width), std::max(sizes.largest.height, size.height));
    }
    return sizes;
}

Dialog_BasicPopupDuv::NodeSizes Dialog_BasicPopupDuv::getNodeSizes(std::initializer_list<Node*> nodes)
{
    // {a, nullptr, b} measures only a. The explicit vector selects the other overload; a braced
    // list would call this one again.
    return getNodeSizes(std::vector<Node*>(nodes.begin(), std::ranges::find(nodes, nullptr)));
}

Size Dialog_BasicPopupDuv::sizeAround(const NodeSizes& parts, float sideEdges, float heightEdges)
{
    constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
    return {parts.largest.width + sideEdges * kEdge, parts.sum.height + heightEdges * kEdge};
}

} // namespace game
