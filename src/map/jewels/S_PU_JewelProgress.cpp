/*
 * Plays the forge scene of an upgrade with a borrowed skeleton. When an animation ends, the panel
 * asks the controller for the next one, while named events inside the animations make the held
 * jewel vanish, appear in the hand or fly off to the necklace. The jewel in the hand is a child of
 * the panel that follows a bone, so it has to be released from the bone and removed from the panel
 * together. The skeleton may be absent or have moved to another parent, and showing, hiding and
 * destruction allow for that.
 */
#include "map/jewels/S_PU_JewelProgress.h"

#include "animations/assets/CacheHelper.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Assert.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/buttons/UB_Value.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/widgets/ReriravJewel.h"

namespace game {

using namespace engine;

namespace {

constexpr char kFinishText[] = "Jewels.ID_TXT_BUTT_FINISH";

/// The panel width at which the companion is drawn at its own size.
constexpr float kDuvWidths = 120.0f;
constexpr Vec2 kDuvPlace{0.31f, 0.3f}; ///< As shares of the panel.
/// From the companion's origin to the hand, at scale 1.
constexpr Vec2 kDuvHand{11.0f, 72.0f};
constexpr float kJewelInHandScale = 0.1f;

constexpr char kCover[] = "duv_zere_cover.png";
/// Carries the cover, which hides the lower part of a jewel that lies in the furnace.
constexpr char kCoverBone[] = "part 03";
constexpr char kHandBone[] = "sperk studeny";

// The companion's events.
constexpr char kEventStart[] = "Start";
constexpr char kEventShowJewel[] = "End_ShowJewel";
constexpr char kEventThrowJewel[] = "End_ThrowJewel";

/// Takes the held jewel out of the companion's hand; null when the hand is empty.
RefPtr<Node> takeFromHand(RefPtr<Node>& held, Spine_WrenRaccoon* duv)
{
    // The local reference keeps the picture alive once the member is cleared. The picture is still
    // a child of the panel when it is returned; the caller decides whether it flies on or goes.
    RefPtr<Node> picture = std::move(held);
    held = nullptr;
    if (picture && duv)
        duv->boneUnfollow(picture);
    return picture;
}

} // namespace

S_PU_JewelProgress* S_PU_JewelProgress::create(const Size& size, const Vec2& position, IReriravScene* scene)
{
    return make<S_PU_JewelProgress>(size, position, scene);
}

S_PU_JewelProgress::~S_PU_JewelProgress()
{
    // The held picture is released from the bone and the sound is stopped before the ownership
    // check below, so both happen even when the companion has moved elsewhere.
    animJewel_Remove();
    stopFurnaceSound();
    // Another owner may have taken the shared companion already; then it is theirs to keep.
    if (!_duv || _duv->getParent() != this)
        return;
    // The listeners capture this panel, so they go first; a later animation event would otherwise
    // call into a destroyed object.
    _duv->removeAnimationListeners();
    _duv->removeFromParent(/*cleanup=*/false);
    _duv->stopAllActions();
    _duv->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
    // Also lets go of the furnace cover, which follows a bone but belongs to this panel.
    _duv->boneUnfollowAll();
}

void S_PU_JewelProgress::initGUI()
{
    addMenu();
    addActionButton();
    addTimeBar();
    addDuv();
}

void S_PU_JewelProgress::addMenu()
{
    _menu = Menu::create();
    _menu->setAnchorPoint(kAnchorBottomLeft);
    _menu->setPosition({});
    addChild(_menu, C_GAME_ZORDER_SPINE_FRONT);
}

void S_PU_JewelProgress::addActionButton()
{
    _actionButton = createActionButton(kFinishText, [this](Ref* sender) { onButtonPressedAction(sender); });
    _menu->addChild(_actionButton);
}

void S_PU_JewelProgress::addTimeBar()
{
    _timeBar = S_PU_Progressbar::create(E_SPU_PROGRESS_TYPE::eTimeWithCaption,
                                        {_descriptionWidth - C_NEW_UI_GLOW_OFFSET, 0.0f});
    GlobalMethods::positionNodeSnapToNodeCenter(_timeBar, _actionButton, E_SIDE::eAbove, 0.0f);
    addChild(_timeBar, C_GAME_ZORDER_SPINE_FRONT);
}

void S_PU_JewelProgress::addDuv()
{
    _duv = CacheHelper::getInstance()->getRaccoon();
    // Without a companion the panel still has its time bar and button; the methods that use the
    // companion check for null.
    if (!_duv)
        return;
    const Size& size = getContentSize();
    // Detached from its former parent, because a node can have one parent at a time.
    _duv->removeFromParent(/*cleanup=*/false);
    _duv->setEventListener(
        [this](const skeleton::TrackEntry&, const skeleton::Event& event) { onAnimationEvent(event); });
    _duv->setCompleteListener([this](const skeleton::TrackEntry&) { onAnimationEndedDuv(); });
    // A panel 150 wide draws the companion at 150 / 120 = 1.25 of its size, with its origin 0.31 *
    // 150 = 46.5 from the left edge.
    _duv->setScale(size.width / kDuvWidths);
    _duv->setPosition(size.width * kDuvPlace.x, size.height * kDuvPlace.y);
    // Drawn before its first update, the skeleton would show its pose of elsewhere for a frame. A hidden skeleton
    // does not advance, so it takes its pose before it hides until the next frame.
    _duv->setVisible(true);
    _duv->update(0.0f);
    _duv->setVisible(false);
    // Captures the companion and not the panel, so the call stays valid if the panel goes first.
    _duv->runAction(CallFunc::create([duv = _duv.get()] { fixSpineGlitch(duv); }));
    addChild(_duv);

    Sprite* cover = Sprite::create(kCover);
    // The cover is a child of the panel and does not inherit the companion's scale, so it gets the
    // same one here.
    cover->setScale(_duv->getScale());
    addChild(cover, C_GAME_ZORDER_SPINE_FRONT + 1);
    _duv->boneFollow(cover, kCoverBone);
}

void S_PU_JewelProgress::fixSpineGlitch(Spine_WrenRaccoon* duv)
{
    duv->setVisible(true);
}

void S_PU_JewelProgress::updateWithJewel(Data_UserStateJewel* jewel, float /*scale*/, bool animated)
{
    _timeBar->updateWithJewel(jewel, animated, /*fromZero=*/false);
}

void S_PU_JewelProgress::isTouchEnabled(bool enabled)
{
    _menu->setEnabled(enabled);
}

void S_PU_JewelProgress::onBeforeShow()
{
    IReriravNode::onBeforeShow();
    // Tag 0 makes the companion start from a cleaned state instead of carrying on from its last
    // animation.
    checkDuvAnimation(0);
    NodeAnimator::nodeFadeIn(_actionButton, nullptr, /*animated=*/false);
    _actionButton->setEnabled(_actionButton->isEnabled());
    // Showing the panel twice without hiding it must not start a second loop: its handle would
    // overwrite the first, which could then no longer be stopped.
    if (_furnaceSound == Manager_Sound::kNoSound)
        _furnaceSound = Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eForgeLoop, /*force=*/false,
                                                                /*loop=*/true);
}

void S_PU_JewelProgress::onAfterHide()
{
    IReriravNode::onAfterHide();
    // A companion that has since moved to another parent is left as it is.
    if (_duv && _duv->getParent() == this)
        _duv->cleanupAll();
    stopFurnaceSound();
}

void S_PU_JewelProgress::stopFurnaceSound()
{
    if (_furnaceSound == Manager_Sound::kNoSound)
        return;
    Manager_Sound::getInstance()->soundStop(_furnaceSound, /*fade=*/true);
    // Cleared so that hiding followed by destruction stops the sound once.
    _furnaceSound = Manager_Sound::kNoSound;
}

void S_PU_JewelProgress::onButtonPressedAction(Ref* /*sender*/)
{
    GlobalMethods::soundButton();
    if (IReriravDelegate* controller = getController())
        controller->onButtonPressedFinishNow();
}

// The companion at the forge.

void S_PU_JewelProgress::checkDuvAnimation(int tag)
{
    IReriravDelegate* controller = getController();
    if (!controller || !_duv)
        return;
    int animation = 0;
    int newTag = 0;
    // The controller is asked even when the done animation has just ended; its answer is then
    // dropped and the companion plays nothing further.
    controller->getRacoonAnimation(animation, newTag);
    if (tag == kForgeDoneTag)
        return;
    const auto kind = static_cast<E_SPINE_ANIM_WREN_RACCOON>(animation);
    // Played once even for an animation that should repeat, because its end brings the next
    // question to the controller. After the start animation, for example, this runs with tag 1 and
    // the next animation follows without a clean-up.
    _duv->playAnimation(newTag, _duv->getAnimByType(kind), /*loop=*/false,
                        tag == 0 ? E_SPINE_CLEANUP::eSpineCleanupAll : E_SPINE_CLEANUP::eSpineCleanupNone);
}

void S_PU_JewelProgress::onAnimationEndedDuv()
{
    checkDuvAnimation(_duv->getAnimationTag());
}

void S_PU_JewelProgress::animateJewelFinished(bool progressShown)
{
    // Passing the running animation's tag acts as if that animation had just ended, so the next
    // one starts without waiting. If the done animation is already running, its tag keeps it from
    // starting again.
    if (progressShown && _duv)
        checkDuvAnimation(_duv->getAnimationTag());
}

Vec2 S_PU_JewelProgress::getDuvHandPosition(const Vec2& panelPosition) const
{
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // A fixed offset from the companion's origin, not the bone's current place, so the target does
    // not move with the pose. At scale 1.25 the hand is 13.75 to the right and 90 up. Without a
    // companion the result is the panel's lower left corner.
    const Vec2 duv = _duv ? _duv->getPosition() + kDuvHand * _duv->getScale() : Vec2();
    return panelPosition - Vec2(size.width * anchor.x, size.height * anchor.y) + duv;
}

// The jewel in the companion's hand.

void S_PU_JewelProgress::giveJewelToDuv(Node* picture)
{
    WREN_ASSERT(picture);
    // Empties the hand first; otherwise the old picture would lose its reference here but stay on
    // the panel and on the bone.
    animJewel_Remove();
    holdJewel(picture);
}

void S_PU_JewelProgress::holdJewel(Node* picture)
{
    // This reference is taken before the picture leaves its parent, whose reference might be the
    // last one.
    _jewelInHand = picture;
    // Detached without clean-up, the picture keeps its running actions.
    picture->removeFromParent(/*cleanup=*/false);
    addChild(picture, C_GAME_ZORDER_SPINE_FRONT);
    if (_duv)
        _duv->boneFollow(picture, kHandBone);
}

void S_PU_JewelProgress::onAnimationEvent(const skeleton::Event& event)
{
    if (event.name == kEventStart) {
        // The jewel has gone into the furnace. The hand is emptied before the controller hears of
        // it, so whatever it does next finds no jewel left there.
        animJewel_Remove();
        if (IReriravDelegate* controller = getController())
            controller->onReriravAnimationFinished();
    } else if (event.name == kEventShowJewel) {
        animJewel_AttachToDuv();
    } else if (event.name == kEventThrowJewel) {
        animJewel_DetachFromDuvAndThrow();
    }
}

void S_PU_JewelProgress::animJewel_AttachToDuv()
{
    IReriravDelegate* controller = getController();
    ReriravJewel* picture = controller ? controller->getNewJewelIcon() : nullptr;
    if (!picture)
        return;
    // Done once a new picture exists; without one, the hand keeps what it holds.
    animJewel_Remove();
    picture->setScale(kJewelInHandScale);
    holdJewel(picture);
}

void S_PU_JewelProgress::animJewel_DetachFromDuvAndThrow()
{
    const RefPtr<Node> picture = takeFromHand(_jewelInHand, _duv);
    if (!picture)
        return;
    IReriravDelegate* controller = getController();
    // The hand accepts any node, but the flight needs a jewel picture. Anything else, or a throw
    // without a controller, is simply removed from the panel.
    auto* jewel = dynamic_cast<ReriravJewel*>(picture.get());
    if (controller && jewel)
        controller->animateJewelFlyToNecklace(jewel);
    else
        picture->removeFromParent();
}

void S_PU_JewelProgress::animJewel_Remove()
{
    // Does nothing when the hand is empty, so it can be called at any moment, including during
    // destruction.
    if (const RefPtr<Node> picture = takeFromHand(_jewelInHand, _duv))
        picture->removeFromParent();
}

} // namespace game
