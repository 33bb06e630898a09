// The tutorials' text, hand and arrow.

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/scenes/Scene_Basic.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/tutorial/TutorialLabel.h"
#include "gui/tutorial/TutorialLevel.h"
#include "gui/tutorial/TutorialNode.h"

#include <algorithm>
#include <optional>

namespace game {

using namespace engine;

namespace {

// In screen widths and heights.
constexpr float kMessageWidth = 0.55f;
constexpr float kLabelLineWidth = 0.8f;
constexpr float kFarFromCenter = 0.25f;
constexpr float kNearCenter = 0.1f;

constexpr float kFadeSeconds = 1.0f;
constexpr float kBounceSeconds = 1.0f;
constexpr float kBounceInArrowWidths = 0.25f;

struct ArrowRow {
    E_SIDE key{};
    Vec2 bounce;
    float rotation = 0.0f;
};

// The bounce is the direction in which the arrow swings away from its resting place. The rotation
// is given in degrees from the eRight arrow, which shows the picture unturned.
constexpr ArrowRow kArrows[] = {
    {E_SIDE::eLeft, {-1.0f, 0.0f}, 180.0f},
    {E_SIDE::eRight, {1.0f, 0.0f}, 0.0f},
    {E_SIDE::eAbove, {0.0f, 1.0f}, 270.0f},
    {E_SIDE::eBelow, {0.0f, -1.0f}, 90.0f},
};

/// Where a text of that height goes that would otherwise stand at `center`.
Vec2 placeText(const S_TUTORIAL_MESSAGE& message, Vec2 center, float textHeight, float screenHeight)
{
    // On a screen 2000 high, eHigh raises the text by 500, eBelowCenter lowers it by 200 and eLow
    // by 500.
    const auto raisedBy = [&](float share) { return center + Vec2(0.0f, share * screenHeight); };
    switch (message.placement) {
    case E_TUTORIAL_PLACEMENT::eHigh: return raisedBy(kFarFromCenter);
    case E_TUTORIAL_PLACEMENT::eBelowCenter: return raisedBy(-kNearCenter);
    case E_TUTORIAL_PLACEMENT::eLow: return raisedBy(-kFarFromCenter);
    case E_TUTORIAL_PLACEMENT::eUnderHeroine:
        // The text's upper edge ends one edge offset below the heroine's position, because half of
        // the text's height is taken off too. With no heroine to be found it goes where
        // eBelowCenter would put it.
        if (const std::optional<Vec2> heroine = tutorialLevel().getHeroinePosition())
            return {center.x, heroine->y - C_GUI_DEFAULT_EDGE_OFFSET - textHeight / 2};
        return raisedBy(-kNearCenter);
    case E_TUTORIAL_PLACEMENT::eOnPoint: return message.position;
    case E_TUTORIAL_PLACEMENT::eAbovePoint: return message.position + Vec2(0.0f, textHeight / 2);
    }
    // A placement without a case above leaves the text at the center.
    return center;
}

Action* glideTo(Vec2 position)
{
    return Ease::inOut(Curve::eSine, MoveTo::create(kBounceSeconds, position));
}

} // namespace

void Scene_Basic::tutorialLoadElement(E_TUTORIAL_GIRL_TYPE type)
{
    _tutorialGirlType = type;
    // eNil is recorded but creates nothing, and widgets made earlier stay.
    if (type == E_TUTORIAL_GIRL_TYPE::eNil)
        return;

    // Counts only for widgets created in this call; those that exist keep the order they were
    // added with.
    const int zOrder = type == E_TUTORIAL_GIRL_TYPE::eInLevel ? C_GAME_ZORDER_TUTORIAL + 1 : C_GAME_ZORDER_OVERLAY;
    if (!_tutorialBubble) {
        _tutorialBubble = TutorialBubble::create();
        addChild(_tutorialBubble, zOrder);
    }
    if (!_tutorialLabel) {
        _tutorialLabel = TutorialLabel::create();
        addChild(_tutorialLabel, zOrder);
    }
    if (!_tutorialHand) {
        _tutorialHand = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
        _tutorialHand->setVisible(false);
        addChild(_tutorialHand, zOrder);
    }
}

void Scene_Basic::onTutorialShowMessage(const S_TUTORIAL_MESSAGE& message)
{
    if (message.node)
        message.node->playAnimation();
    _tutorialGirlType = message.girlType;

    const float width = kMessageWidth * widthOf(this);
    Vec2 center = getContentSize().center();
    Node* text = nullptr;
    // Without a bubble the label takes the message, even if useBubble is set. With neither, no
    // text is shown or placed.
    if (_tutorialBubble && message.useBubble) {
        _tutorialBubble->show(message.bubble, width, message.text, message.node, C_GUI_DEFAULT_EDGE_OFFSET);
        // Keeps the bubble's right edge fixed at the width plus the edge offset. With a width of
        // 594 and a bubble 400 wide, the center lies at 297 + 97 = 394 plus the offset, so the
        // right edge is at 594 plus the offset.
        center.x = width / 2 + C_GUI_DEFAULT_EDGE_OFFSET + (width - widthOf(_tutorialBubble)) / 2;
        text = _tutorialBubble;
    } else if (_tutorialLabel) {
        _tutorialLabel->show(width, kLabelLineWidth * widthOf(this), message.text, message.node,
                             C_GUI_DEFAULT_EDGE_OFFSET);
        text = _tutorialLabel;
    }
    if (text)
        text->setPosition(placeText(message, center, heightOf(text), heightOf(this)) + message.offset);
}

// Hides one text at most, trying the label first. False means that neither was shown, and then
// onTutorialLabelHide is not called from here.
bool Scene_Basic::onTutorialHideMessage()
{
    const auto done = [this] { onTutorialLabelHide(); };
    if (_tutorialLabel && _tutorialLabel->isShown())
        _tutorialLabel->hide(done);
    else if (_tutorialBubble && _tutorialBubble->isShown())
        _tutorialBubble->hide(done);
    else
        return false;
    return true;
}

void Scene_Basic::onTutorialHandShow(Vec2 at, E_TUTORIAL_HAND_TYPE type, bool moveToPosition)
{
    if (!_tutorialHand)
        return;
    _tutorialHand->setOpacity(kTransparent);
    NodeAnimator::nodeFadeIn(_tutorialHand, nullptr, /*animated=*/true, kFadeSeconds);
    _tutorialHand->tutorialHandPointAt(at, type, moveToPosition, /*loop=*/true, /*animate=*/true);
}

void Scene_Basic::onTutorialHandHide()
{
    if (_tutorialHand)
        NodeAnimator::nodeFadeOut(_tutorialHand, nullptr, /*animated=*/true, kFadeSeconds);
}

void Scene_Basic::tutorialArrowPointAt(Node* node, E_SIDE side)
{
    if (!_tutorialArrow) {
        _tutorialArrow = Sprite::createWithSpriteFrameName("arrow_tutorial.png");
        addChild(_tutorialArrow, C_GAME_ZORDER_OVERLAY);
    }
    // Ends an earlier bounce and also a pending tutorialArrowHide, whose Hide would otherwise take
    // away the arrow just shown.
    _tutorialArrow->stopAllActions();
    _tutorialArrow->setOpacity(kTransparent);
    GlobalMethods::positionNodeSnapToNodeCenter(_tutorialArrow, node, side, C_NEW_UI_GLOW_OFFSET);

    const ArrowRow* row = findRow(kArrows, side);
    const Vec2 near = _tutorialArrow->getPosition();
    // The near point is read after the snap to the node. An arrow 80 wide swings 20 away from it
    // and back, one second each way; a side without a row gives a far point equal to the near one,
    // so the arrow stands still.
    const Vec2 far = row ? near + row->bounce * (kBounceInArrowWidths * widthOf(_tutorialArrow)) : near;
    _tutorialArrow->setRotation(row ? row->rotation : 0.0f);
    NodeAnimator::nodeFadeIn(_tutorialArrow, nullptr, /*animated=*/true);
    _tutorialArrow->runAction(RepeatForever::create(Sequence::create(glideTo(far), glideTo(near))));
}

void Scene_Basic::tutorialArrowHide()
{
    // The bounce goes on during the fade and is stopped last, after the hiding. The sprite is kept
    // for the next tutorialArrowPointAt.
    if (_tutorialArrow)
        _tutorialArrow->runAction(Sequence::create(FadeOut::create(kFadeSeconds), Hide::create(),
                                                   CallFunc::createWithTarget(&Node::stopAllActions)));
}

// Exceptions get the opposite of the flag: with false, they become the only enabled items of the
// top menu. Nodes that are not in that menu have no effect.
void Scene_Basic::tutorialEnableMenu(bool enable, const std::set<Node*>& exceptions)
{
    for (MenuItem* item : getTopMenuItems())
        item->setEnabled(exceptions.contains(item) ? !enable : enable);
}

void Scene_Basic::tutorialEnableMenu(bool enable, std::initializer_list<Node*> exceptions)
{
    // The list ends at its first null, so {a, nullptr, b} passes on only a.
    tutorialEnableMenu(enable, std::set<Node*>(exceptions.begin(), std::ranges::find(exceptions, nullptr)));
}

} // namespace game
