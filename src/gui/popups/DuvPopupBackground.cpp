#include "gui/popups/DuvPopupBackground.h"

#include "animations/assets/CacheHelper.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/constants/GuiConstants.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// The measures of the three pictures.
constexpr float kNicheWidth = 131.0f;
constexpr float kNicheHalfHeight = 55.0f;
constexpr float kRim = 8.0f; ///< How far the pictures reach beyond the inner rectangle.
constexpr float kSideTopInset = 63.0f;
constexpr float kBottomInset = 25.0f;
constexpr float kStretchBand = 1.0f;
constexpr float kSideHeight = kSideTopInset + kStretchBand + kBottomInset;

constexpr int kNicheZOrder = -2;
/// From the middle of the frame's top edge to the skeleton's origin.
constexpr Vec2 kCompanionOffset{-0.5f, -304.25f};

Scale9Sprite* createSide()
{
    Scale9Sprite* side = Scale9Sprite::createWithSpriteFrameName("bg_side.png");
    side->setInsets({.left = side->getContentSize().width - 2 * kStretchBand,
                     .right = kStretchBand,
                     .top = kSideTopInset,
                     .bottom = kBottomInset});
    return side;
}

void placePiece(Node* piece, const Rect& place)
{
    piece->setAnchorPoint(kAnchorBottomLeft);
    piece->setPosition(place.origin);
    piece->setContentSize(place.size);
}

/// Takes the shared companion out of its frame, ready for the next.
void freeCompanion(Spine_Duv_Popup* companion)
{
    companion->removeFromParent(/*cleanup=*/false);
    companion->stopAllActions();
    companion->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
    companion->resume();
}

} // namespace

DuvPopupBackground* DuvPopupBackground::create(E_DUV_POPUP_TYPE type)
{
    return make<DuvPopupBackground>(type);
}

bool DuvPopupBackground::init(E_DUV_POPUP_TYPE type)
{
    _type = type;
    initGUI();
    return true;
}

DuvPopupBackground::~DuvPopupBackground()
{
    if (_type == E_DUV_POPUP_TYPE::eWithOwnCompanion || !holdsCompanion())
        return;
    _companion->setCompleteListener(nullptr);
    freeCompanion(_companion);
}

void DuvPopupBackground::initGUI()
{
    _top = Sprite::createWithSpriteFrameName("bg_top.png");
    _bottom = Scale9Sprite::createWithSpriteFrameName("bg_bottom.png");
    _bottom->setInsets({.left = kStretchBand, .right = kStretchBand, .top = kStretchBand, .bottom = kBottomInset});
    _left = createSide();
    _right = createSide();
    _right->setFlippedX(true);
    addChild(_left);
    addChild(_right);
    addChild(_bottom);
    addChild(_top, kNicheZOrder);

    if (_type == E_DUV_POPUP_TYPE::eWithOwnCompanion) {
        _companion = Spine_Animation::create<Spine_Duv_Popup>();
        addChild(_companion);
    }
    _top->setVisible(hasNiche());
    _bottom->setVisible(hasNiche());
    _left->setVisible(_type != E_DUV_POPUP_TYPE::eNil);
    _right->setVisible(_type != E_DUV_POPUP_TYPE::eNil);
}

bool DuvPopupBackground::hasNiche() const
{
    return _type != E_DUV_POPUP_TYPE::eNil && _type != E_DUV_POPUP_TYPE::eFrameOnly;
}

Size DuvPopupBackground::getMinSize() const
{
    return {C_DIALOG_MIN_WIDTH, hasNiche() ? kSideHeight : C_DIALOG_MIN_HEIGHT};
}

Size DuvPopupBackground::getMaxSize() const
{
    constexpr float kMargins = 2 * C_GUI_DEFAULT_EDGE_OFFSET;
    return Director::getInstance()->getWinSize() - Size(kMargins, kMargins + (hasNiche() ? kSideHeight : 0.0f));
}

Size DuvPopupBackground::getTopPartSize() const
{
    return hasNiche() ? Size(_top->getContentSize().width, kNicheHalfHeight) : Size();
}

void DuvPopupBackground::fitToInnerSize(Size size, Vec2 center)
{
    // Whole steps keep the seams between the pieces from showing.
    const float step = Director::getInstance()->getContentScaleFactor();
    size = Size(std::trunc(size.width / step), std::trunc(size.height / step)) * step;
    if (hasNiche())
        fitToInnerSize_Duv(size);
    else
        fitToInnerSize_Normal(size);
    setAnchorPoint(kAnchorCenter);
    setPosition(center);
}

void DuvPopupBackground::fitToInnerSize_Duv(Size size)
{
    const float nicheX = (size.width - kNicheWidth) / 2;
    const Size side(nicheX + kRim, size.height + 2 * kRim + kSideTopInset);
    setContentSize(size + Size(0.0f, _top->getContentSize().height));
    placePiece(_left, {Vec2(-kRim, -kRim), side});
    placePiece(_right, {Vec2(nicheX + kNicheWidth, -kRim), side});
    placePiece(_bottom, {nicheX, -kRim, kNicheWidth, size.height + 2 * kRim + kStretchBand});
    placePiece(_top, {Vec2(nicheX, size.height + kRim), _top->getContentSize()});
    setDuvAnimationPosition();
}

void DuvPopupBackground::fitToInnerSize_Normal(Size size)
{
    const Size side(size.width / 2 + kRim, size.height + 2 * kRim);
    setContentSize(size);
    placePiece(_left, {Vec2(-kRim, -kRim), side});
    placePiece(_right, {Vec2(size.width / 2, -kRim), side});
}

Spine_Duv_Popup* DuvPopupBackground::getDuvAnimation() const
{
    return _type == E_DUV_POPUP_TYPE::eWithOwnCompanion ? _companion.get() : CacheHelper::getInstance()->getDuvPopup();
}

bool DuvPopupBackground::holdsCompanion() const
{
    return _companion && _companion->getParent() == this;
}

void DuvPopupBackground::animationPlay(E_SPINE_ANIM_DUV_POPUP pose)
{
    _companion = getDuvAnimation();
    if (_companion && !holdsCompanion()) {
        freeCompanion(_companion);
        addChild(_companion);
    }
    animationBlend(pose);
}

void DuvPopupBackground::animationBlend(E_SPINE_ANIM_DUV_POPUP pose)
{
    if (!holdsCompanion())
        return;
    setDuvAnimationPosition();
    _companion->playAnimation(/*tag=*/0, _companion->getAnimByType(pose), /*loop=*/true,
                              E_SPINE_CLEANUP::eSpineCleanupClearTracks);
}

void DuvPopupBackground::setDuvAnimationPosition()
{
    if (holdsCompanion())
        _companion->setPosition(Vec2(getContentSize().width / 2, getContentSize().height) + kCompanionOffset);
}

void DuvPopupBackground::animationStop()
{
    if (holdsCompanion())
        _companion->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
}

void DuvPopupBackground::animationPause()
{
    if (holdsCompanion())
        _companion->pause();
}

void DuvPopupBackground::animationResume()
{
    if (holdsCompanion())
        _companion->resume();
}

} // namespace game
