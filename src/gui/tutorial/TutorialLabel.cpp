/*
 * Shows a text with a shadow and, when there is a demonstration, a panel below it. Unlike in the
 * bubble, the text is a child of this node and not of the panel, so the whole node is scaled and
 * the panel can be hidden on its own. show() sizes the text first, lets placeDemonstration() add
 * its height, and then places the text from the top down.
 */
#include "gui/tutorial/TutorialLabel.h"

#include "core/constants/GuiConstants.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/tutorial/TutorialNode.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 16.0f;
constexpr Color3B kTextColor{255, 182, 244};
constexpr Vec2 kShadowOffset{1.8f, -1.8f};
constexpr int kShadowZOrder = 1;
constexpr int kTextZOrder = 2;
constexpr float kGlow = 2 * C_NEW_UI_GLOW_OFFSET;

} // namespace

TutorialLabel* TutorialLabel::create()
{
    return make<TutorialLabel>();
}

bool TutorialLabel::init()
{
    _panel->setVisible(false);
    _text = makeLabel("", kFontSize);
    _text->setColor(kTextColor);
    addChild(_text, kTextZOrder);
    _shadow = makeLabel("", kFontSize);
    _shadow->setColor(kBlack);
    addChild(_shadow, kShadowZOrder);
    setScale(0.0f);
    return true;
}

void TutorialLabel::show(float maxNodeWidth, float maxLineWidth, const std::string& text, TutorialNode* node,
                         float padding)
{
    show(maxNodeWidth, maxLineWidth, text, node, padding, padding);
}

void TutorialLabel::show(float maxNodeWidth, float maxLineWidth, const std::string& text, TutorialNode* node,
                         float paddingX, float paddingY)
{
    _shown = true;
    // Both labels need the same width and string, or the shadow would wrap differently from the
    // text.
    for (Label* label : {_text.get(), _shadow.get()}) {
        label->setMaxLineWidth(maxLineWidth);
        label->setString(text);
    }
    Size whole{std::ceil(std::min(widthOf(_text), maxLineWidth)), std::ceil(2 * paddingY + heightOf(_text))};

    attach(node);
    _panel->setVisible(node != nullptr);
    if (node) {
        whole.width += kGlow;
        // The width must already include the glow here, since half of it becomes the panel's
        // centre.
        whole.height += placeDemonstration(*node, maxNodeWidth, {paddingX, paddingY}, whole.width / 2);
    }

    // With padding 8, a text 20 high stands at 18 in a message of 36; a panel of 100 below lifts
    // it to 118.
    _text->setPosition(whole.width / 2, whole.height - paddingY - heightOf(_text) / 2);
    _shadow->setPosition(_text->getPosition() + kShadowOffset);
    setContentSize(roundUp(whole));
    runAction(popIn());
}

float TutorialLabel::placeDemonstration(TutorialNode& node, float maxWidth, Size padding, float centerX)
{
    const Size border = padding * 2 + Size(kGlow, kGlow);
    // Only shrinks: with 40 of border and maxWidth 200, a node 200 wide gets scale 160 / 200 =
    // 0.8. The lower bound of zero keeps a node without width away from the division.
    if (const float room = maxWidth - border.width; widthOf(&node) > std::max(room, 0.0f))
        node.setScale(room / widthOf(&node));

    const Size panelSize = node.getContentSize() * node.getScale() + border;
    node.setPosition(panelSize.center());
    fitPanel(panelSize, centerX);
    return panelSize.height;
}

void TutorialLabel::hide(const std::function<void()>& done)
{
    _shown = false;
    // There is no check of _shown, so hiding a hidden label also runs the action and calls back.
    runAction(followedBy(Ease::in(Curve::eElastic, ScaleTo::create(kPopSeconds, 0.0f), kPopPeriod), done));
    stopDemonstration();
}

const std::string& TutorialLabel::getText() const
{
    return _text->getString();
}

} // namespace game
