/*
 * Draws a horizontal bar by resizing a nine-slice fill over a background, with one text inside and
 * one above. init must run first, since the other methods use the fill and the labels it stores
 * without checking them. Progress and visibility are independent: resizing the fill does not show
 * it, so a caller has to turn it on as well.
 */
#include "gui/progress/ProgressBarScale.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

namespace {

/// Of the bar's height.
constexpr float kInsideFontShare = 0.4f;
constexpr float kOutsideFontSize = 14.0f;

} // namespace

ProgressBarScale* ProgressBarScale::createWithSize(Scale9Sprite* background, Scale9Sprite* fill, const Size& size)
{
    return make<ProgressBarScale>(background, fill, size);
}

bool ProgressBarScale::init(Scale9Sprite* background, Scale9Sprite* fill, const Size& size)
{
    setAnchorPoint(kAnchorCenter);
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    _fullSize = size;

    background->setContentSize(size);
    background->setPosition(size.center());
    addChild(background);

    _fill = fill;
    // Read before the fill is first resized, because this width becomes the lower limit in
    // updateProgress.
    _minFillWidth = widthOf(fill);
    placeAt(fill, kAnchorLeft, {0.0f, size.height / 2});
    fill->setVisible(false);
    fill->setOpacity(kTransparent);
    addChild(fill);

    _insideLabel = GameText::getLabelWithFont("x", kInsideFontShare * size.height);
    _insideLabel->setPosition(size.center());
    addChild(_insideLabel);
    _outsideLabel = GameText::getLabelWithFont("X", kOutsideFontSize);
    _outsideLabel->setPosition(size.width / 2, size.height + C_GUI_DEFAULT_IN_OFFSET);
    addChild(_outsideLabel);
    return true;
}

void ProgressBarScale::updateProgress(float fraction)
{
    // With a full width of 200 and a picture 20 wide, a fraction of 0.05 gives 10 and is raised to
    // 20.
    _fill->setContentSize({std::max(_fullSize.width * fraction, _minFillWidth), _fullSize.height});
}

void ProgressBarScale::updateTextInside(const std::string& text)
{
    _insideLabel->setString(text);
}

void ProgressBarScale::updateTextOutside(const std::string& text)
{
    _outsideLabel->setString(text);
}

void ProgressBarScale::setProgressVisibility(bool visible)
{
    // Only a change starts a fade; repeating the current state does not restart one.
    if (std::exchange(_fillShown, visible) != visible)
        NodeAnimator::nodeFade(_fill, visible, /*animated=*/true);
}

} // namespace game
