/*
 * Lays out a speech bubble around a text and an optional demonstration, then pops it up from
 * nothing. Text, arrow and demonstration are children of the panel, so scaling the panel shows or
 * hides them together. show() measures the text, makes room for the demonstration, fits the panel
 * and last sets the arrow against the finished panel. _shown guards both directions, so a new text
 * needs a hide() before it.
 */
#include "gui/tutorial/TutorialBubble.h"

#include "core/constants/GuiConstants.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/tutorial/TutorialNode.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 11.0f;
constexpr float kGlow = 2 * C_NEW_UI_GLOW_OFFSET;
constexpr float kHideSeconds = 0.4f;

constexpr float kArrowScale = 0.5f;
/// How far the unscaled arrow reaches into the panel.
constexpr float kArrowOverlap = 13.0f;
/// Where it sits on the top and bottom edges, as a share of the width, and on the sides, in points from the top.
constexpr float kArrowAlongWidth = 0.75f;
constexpr float kArrowBelowTop = 37.5f;

} // namespace

TutorialBubble* TutorialBubble::create()
{
    return make<TutorialBubble>();
}

bool TutorialBubble::init()
{
    _panel->setScale(0.0f);
    _text = makeLabel("x", kFontSize);
    _panel->addChild(_text);
    _arrow = Sprite::create("bubbles.png");
    _arrow->setScale(kArrowScale);
    _arrow->setVisible(false);
    _panel->addChild(_arrow);
    return true;
}

void TutorialBubble::show(E_TUTORIAL_BUBBLE kind, float maxWidth, const std::string& text, TutorialNode* node,
                          float padding)
{
    show(kind, maxWidth, text, node, padding, padding);
}

void TutorialBubble::show(E_TUTORIAL_BUBBLE kind, float maxWidth, const std::string& text, TutorialNode* node,
                          float paddingX, float paddingY)
{
    if (std::exchange(_shown, true))
        return;

    // Lines may be one padding narrower than the bubble, not two. With maxWidth 200 and paddingX
    // 10, a line of 190 asks for 210, is capped at 200 and keeps 5 on either side.
    _text->setMaxLineWidth(maxWidth - paddingX);
    _text->setString(text);
    Size size{std::ceil(std::min(widthOf(_text) + 2 * paddingX, maxWidth)) + kGlow,
              std::ceil(heightOf(_text) + 2 * paddingY) + kGlow};

    attach(node);
    if (node) {
        // A node of zero width keeps its scale, as it cannot be divided by. Any other is enlarged
        // or shrunk to the bubble's width less one padding.
        if (widthOf(node) > 0.0f)
            node->setScale((size.width - paddingX) / widthOf(node));
        const float nodeHeight = heightOf(node) * node->getScale();
        size.height += nodeHeight + paddingY;
        node->setPosition(size.width / 2, nodeHeight / 2 + paddingY);
    }

    setContentSize(roundUp(size));
    // The content size has to be set before this, because the panel is centred on this node's
    // width.
    fitPanel(size, widthOf(this) / 2);
    _text->setPosition(size.width / 2, size.height - paddingY - heightOf(_text) / 2 - C_NEW_UI_GLOW_OFFSET);
    _kind = kind;
    placeArrow();
    _panel->setScale(0.0f);
    _panel->runAction(popIn());
}

void TutorialBubble::placeArrow()
{
    const auto place = [this](float rotation, bool mirrored, Vec2 position) {
        _arrow->setRotation(rotation);
        setArrowMirroring(mirrored);
        setArrowPosition(position);
    };
    const Size panel = _panel->getContentSize();
    // How far outside the edge the arrow's centre lies: an arrow 40 wide gives 20 - 13 = 7.
    const float reach = widthOf(_arrow) / 2 - kArrowOverlap;
    // A panel of 160 by 100 gives {120, 62.5}: x serves the top and bottom edges, y the two sides.
    const Vec2 onEdge{kArrowAlongWidth * panel.width, panel.height - kArrowBelowTop};

    _arrow->setVisible(true);
    switch (_kind) {
    case E_TUTORIAL_BUBBLE::eTop: return place(270, /*mirrored=*/false, {onEdge.x, panel.height + reach});
    case E_TUTORIAL_BUBBLE::eRight: return place(0, /*mirrored=*/false, {panel.width + reach, onEdge.y});
    case E_TUTORIAL_BUBBLE::eBottom: return place(90, /*mirrored=*/true, {onEdge.x, -reach});
    case E_TUTORIAL_BUBBLE::eLeft: return place(180, /*mirrored=*/true, {-reach, onEdge.y});
    case E_TUTORIAL_BUBBLE::eNil: return setArrowMirroring(false);
    }
}

void TutorialBubble::hide(const std::function<void()>& done)
{
    if (!std::exchange(_shown, false))
        return;
    // A pop that is still running would scale against the shrink.
    _panel->stopAllActions();
    _panel->runAction(followedBy(Ease::out(Curve::eQuartic, ScaleTo::create(kHideSeconds, 0.0f)), done));
    // The demonstration stops at once but stays attached, so it shrinks with the panel.
    stopDemonstration();
    _kind = E_TUTORIAL_BUBBLE::eNil;
}

bool TutorialBubble::isHidingOrShowing() const
{
    return _panel->getScale() == 1.0f;
}

const std::string& TutorialBubble::getText() const
{
    return _text->getString();
}

void TutorialBubble::setArrowPosition(const Vec2& position)
{
    _arrow->setPosition(position);
}

void TutorialBubble::setArrowMirroring(bool mirrored)
{
    _arrow->setFlippedY(mirrored);
}

} // namespace game
