/*
 * Swaps between two child nodes so that a change of text or picture can be faded. switchTo() picks
 * the idle node, fills it with the new value, and then exchanges it with the visible one, at once
 * or by a fade. The label and sprite variants differ only in how they fill a node.
 */
#include "gui/text/AniNodes.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kQuickFadeOutSeconds = 0.5f;

void fadeIn(Node* node)
{
    NodeAnimator::nodeFadeIn(node, nullptr, /*animated=*/true, kFadeSeconds);
}

void showAtOnce(Node* node, bool visible)
{
    if (!node)
        return;
    node->setVisible(visible);
    // A node starts transparent, and a stopped fade may leave it half so; visibility alone would
    // not bring it back.
    node->setOpacity(kOpaque);
}

} // namespace

bool AniNodes::init(Node* first, Node* second)
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _first = first;
    _second = second;
    addChild(first);
    addChild(second);
    initGUI();
    return true;
}

void AniNodes::initGUI()
{
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    _active = nullptr;

    const Size first = _first->getContentSize();
    const Size second = _second->getContentSize();
    // Large enough for either node until the first switch sets the size of the one shown.
    setContentSize({std::max(first.width, second.width), std::max(first.height, second.height)});
    for (Node* node : {_first.get(), _second.get()}) {
        node->setOpacity(kTransparent);
        node->setVisible(false);
        place(*node);
    }
}

void AniNodes::getNodes(Node** next, Node** current)
{
    // On the first switch nothing is active: `current` is left untouched, so the caller must have
    // set it to null, and the first node becomes the next.
    if (_active)
        *current = _active;
    _active = _active == _first ? _second : _first;
    *next = _active;
}

void AniNodes::animate(Node* next, Node* current, bool animated)
{
    if (next)
        setContentSize(next->getContentSize());
    for (Node* node : {next, current}) {
        if (!node)
            continue;
        // A fade of the previous switch would go on to hide or show the wrong node.
        node->stopAllActions();
        place(*node);
    }

    if (animated) {
        fade(next, current);
    } else {
        showAtOnce(next, /*visible=*/true);
        showAtOnce(current, /*visible=*/false);
    }
}

void AniNodes::switchTo(const std::string& value, bool animated, const std::function<void(Node&)>& fill)
{
    if (value == _shownValue)
        return;
    Node* next = nullptr;
    Node* current = nullptr;
    getNodes(&next, &current);
    // Filled before animate(), which takes the new content size from this node.
    fill(*next);
    animate(next, current, animated);
    _shownValue = value;
}

void AniNodes::place(Node& node) const
{
    const Vec2& anchor = node.getAnchorPoint();
    // Lines the node's box up with this one's whatever its anchor: in 100 x 40 a centre anchor
    // gives (50, 20).
    node.setPosition(getContentSize().width * anchor.x, getContentSize().height * anchor.y);
}

void AniNodes::fade(Node* next, Node* current) const
{
    if (next && current && _animationType == E_LABEL_ANIMATED_TYPE::eFadeOutThenIn) {
        // Runs one after the other, 0.5 seconds out and then 1 second in. The sequence is on
        // `current`, so stopping that node's actions also cancels the pending fade-in. With no
        // current node, the next simply fades in below.
        current->runAction(Sequence::create(Ease::out(Curve::eExponential, FadeOut::create(kQuickFadeOutSeconds)),
                                            Hide::create(), CallFunc::create([next] { fadeIn(next); })));
        return;
    }
    if (next)
        fadeIn(next);
    if (current)
        NodeAnimator::nodeFadeOut(current, nullptr, /*animated=*/true, kFadeSeconds);
}

AniNodes_Label* AniNodes_Label::create(Label* firstLabel, Label* secondLabel)
{
    return make<AniNodes_Label>(firstLabel, secondLabel);
}

void AniNodes_Label::setString(const std::string& text, bool animated)
{
    // Capturing by reference is enough, since switchTo() calls the function before it returns. The
    // cast holds because create() takes two labels.
    switchTo(text, animated, [&](Node& next) { static_cast<Label&>(next).setString(text); });
}

AniNodes_Sprite* AniNodes_Sprite::create(Sprite* firstSprite, Sprite* secondSprite)
{
    return make<AniNodes_Sprite>(firstSprite, secondSprite);
}

void AniNodes_Sprite::setSpriteFrameName(const std::string& name, bool animated)
{
    switchTo(name, animated, [&](Node& next) { static_cast<Sprite&>(next).setSpriteFrame(name); });
}

} // namespace game
