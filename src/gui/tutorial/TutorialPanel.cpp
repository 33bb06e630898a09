/*
 * Supplies the panel, the pop animation and the handling of the demonstration that the label and
 * the bubble build on. A subclass's show() calls attach() to swap the demonstration and fitPanel()
 * to size the panel around it; its hide() calls stopDemonstration(), which leaves the node
 * attached until the next attach().
 */
#include "gui/tutorial/TutorialPanel.h"

#include "core/constants/AssetNames.h"
#include "core/text/GameText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/tutorial/TutorialNode.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGrid = 4.0f;
constexpr float kTallestSmallPanel = 40.0f;
constexpr float kTallestMediumPanel = 170.0f;
/// Half of the picture's middle, which stretches.
constexpr Size kHalfStretch{1.0f, 3.0f};

// fitPanel() passes heights rounded to the grid of 4, so 40 still gets the small picture, 44 to
// 168 the medium one, and 172 the large one.
std::string frameForHeight(float height)
{
    if (height <= kTallestSmallPanel)
        return DEFAULT_BUTTON_BACKGROUND;
    return height <= kTallestMediumPanel ? "button_bg.png" : "jewel_editor_bg3.png";
}

} // namespace

TutorialPanel::TutorialPanel() : _panel(Scale9Sprite::create())
{
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
    _panel->setCascadeOpacityEnabled(true);
    addChild(_panel);
}

void TutorialPanel::pause()
{
    Node::pause();
    if (_node)
        _node->pause();
}

void TutorialPanel::resume()
{
    Node::resume();
    if (_node)
        _node->resume();
}

Label* TutorialPanel::makeLabel(const std::string& text, float fontSize)
{
    Label* label = GameText::getLabelWithFont(text, fontSize);
    label->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    label->setAnchorPoint(kAnchorCenter);
    return label;
}

Size TutorialPanel::roundUp(Size size)
{
    // 101 becomes 104, while 100 stays as it is.
    return {std::ceil(size.width / kGrid) * kGrid, std::ceil(size.height / kGrid) * kGrid};
}

Action* TutorialPanel::popIn()
{
    return Ease::out(Curve::eElastic, ScaleTo::create(kPopSeconds, 1.0f), kPopPeriod);
}

Action* TutorialPanel::followedBy(Action* action, const std::function<void()>& done)
{
    return Sequence::create(action, CallFunc::create(done));
}

void TutorialPanel::fitPanel(Size size, float centerX)
{
    size = roundUp(size);
    // The picture has to be chosen first, because the insets come from its original size. One of
    // 60 by 50 gets insets of 29 and 22, which leaves a middle of 2 by 6 to stretch.
    _panel->initWithSpriteFrameName(frameForHeight(size.height));
    const Size border = _panel->getOriginalSize() / 2 - kHalfStretch;
    _panel->setInsets({border.width, border.width, border.height, border.height});
    _panel->setContentSize(size);
    _panel->setPosition(centerX, size.height / 2);
}

void TutorialPanel::attach(TutorialNode* node)
{
    // The local reference keeps the old node alive while it is removed. Passing the node that is
    // attached already takes it out and adds it again.
    if (const RefPtr<TutorialNode> previous = std::exchange(_node, node))
        previous->removeFromParent();
    if (node)
        _panel->addChild(node);
}

void TutorialPanel::stopDemonstration()
{
    if (_node)
        _node->stopAnimation();
}

} // namespace game
