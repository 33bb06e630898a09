/*
 * Shows how far a carousel has scrolled, as a row of dots or as a bar. A changed definition,
 * direction, dot count or content length rebuilds the pictures through updateUI(), while a new
 * size or percentage just lays them out again. Dots stay lit, but the bar starts transparent,
 * fades in when a drag starts and fades out some time after the touch ends.
 */
#include "gui/scrolling/CarouselProgressBar.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "gui/scrolling/ScrollMotion.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr long kFewestDots = 2;
/// In thicknesses.
constexpr float kDotSpacing = 2.5f;
constexpr std::uint8_t kOtherDotOpacity = 60;

constexpr std::uint8_t kBarOpacity = 125;
// Smaller than kVanishingOverscroll, so the bar keeps at least 1 - 0.35 / 0.4 = 0.125 of its
// length before the minimum applies.
constexpr float kLargestOverscroll = 0.35f;
/// The overscroll at which the bar would have no length left.
constexpr float kVanishingOverscroll = 0.4f;

constexpr float kFadeInSeconds = 0.1f;
constexpr float kLingerSeconds = 0.7f;
constexpr float kFadeOutSeconds = 0.6f;

} // namespace

CarouselProgressBar* CarouselProgressBar::createWithDirection(E_SCROLL_DIRECTION direction)
{
    return makeWith<CarouselProgressBar>(&CarouselProgressBar::initithDirection, direction);
}

bool CarouselProgressBar::initithDirection(E_SCROLL_DIRECTION direction)
{
    _direction = direction;
    setCascadeOpacityEnabled(true);
    return true;
}

// Rebuilds the pictures only for a new value, so a reload with the same count or length leaves
// them standing.
template <class T>
void CarouselProgressBar::change(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    updateUI();
}

void CarouselProgressBar::setProgressDef(const S_CAROUSEL_PROGRESS_DEF& definition)
{
    change(_definition, definition);
}

void CarouselProgressBar::setDirection(E_SCROLL_DIRECTION direction)
{
    change(_direction, direction);
}

void CarouselProgressBar::setProgressCount(long count)
{
    change(_dotCount, count);
}

void CarouselProgressBar::setProgressContinuousSize(float contentLength)
{
    change(_contentLength, contentLength);
}

void CarouselProgressBar::updateUI()
{
    // The lists are cleared along with the children, so that no later layout reaches a removed
    // picture. Setting the size again at the end lays out the new ones.
    removeAllChildren();
    _dots.clear();
    _bar = nullptr;
    setVisible(true);

    if (showsDots())
        buildDots();
    else if (showsBar())
        buildBar();
    setContentSize(getContentSize());
}

void CarouselProgressBar::buildDots()
{
    setOpacity(kOpaque);
    if (_dotCount < kFewestDots)
        return;

    for (long i = 0; i < _dotCount; ++i) {
        Sprite* dot = Sprite::createWithSpriteFrameName(_definition.spriteFrameName);
        if (!dot->hasPicture()) {
            setVisible(false);
            return;
        }
        _dots.emplace_back(dot);
        addChild(dot);
        _thickness = across(*dot);
    }
}

void CarouselProgressBar::buildBar()
{
    Scale9Sprite* bar = Scale9Sprite::create(_definition.spriteFrameName);
    if (!bar->getSpriteFrame()) {
        setVisible(false);
        return;
    }
    _bar = bar;
    bar->setOpacity(kBarOpacity);
    _thickness = across(*bar);
    addChild(bar);

    // Compares with the size the bar has now, so the size must be set before the content length,
    // as Carousel::measureContent() does.
    setVisible(_contentLength > scrolling::along(_direction, getContentSize()));
    setOpacity(kTransparent);
}

float CarouselProgressBar::across(const Node& picture) const
{
    return isHorizontal() ? picture.getContentSize().height : picture.getContentSize().width;
}

void CarouselProgressBar::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    if (hasAxis())
        layOutDots();
    setProgressPercentage(_percentage);
}

void CarouselProgressBar::layOutDots()
{
    const Size size = getContentSize();
    const float spacing = kDotSpacing * _thickness;
    float offset = spacing - spacing * static_cast<float>(_dots.size()) / 2;
    for (Sprite* dot : _dots) {
        dot->setPosition(isHorizontal() ? Vec2(size.width / 2 + offset, _thickness)
                                        : Vec2(size.width - _thickness, size.height / 2 - offset));
        offset += spacing;
    }
}

void CarouselProgressBar::setProgressPercentage(float percentage)
{
    // Kept even while there is no picture, so that one built later starts at the right place.
    _percentage = percentage;
    if (!_dots.empty())
        lightDot();
    if (_bar && hasAxis())
        layOutBar();
}

void CarouselProgressBar::lightDot()
{
    const auto count = static_cast<float>(_dots.size());
    // With 4 dots, 0.5 lights index 2. A percentage of 1 would give index 4 and is clamped to 3;
    // overscroll is caught the same way.
    const Sprite* current = _dots[static_cast<std::size_t>(std::clamp(count * _percentage, 0.0f, count - 1))];
    for (Sprite* dot : _dots)
        dot->setOpacity(dot == current ? kOpaque : kOtherDotOpacity);
}

void CarouselProgressBar::layOutBar()
{
    // A percentage of 1.1 is shown at 1 and squeezes the bar to 1 - 0.1 / 0.4 = 0.75. Unsqueezed,
    // a track of 200 for a content of 800 gives a length of 50; with a thickness of 5 the travel
    // is 140, so 0.5 centres the bar at 5 + 70 + 25 = 100.
    const float shown = std::clamp(_percentage, 0.0f, 1.0f);
    const float squeeze = 1.0f - std::min(std::abs(shown - _percentage), kLargestOverscroll) / kVanishingOverscroll;
    const float track = scrolling::along(_direction, getContentSize());
    const float length = std::max(scrolling::ratio(squeeze * track * track, _contentLength), _thickness);
    const float travel = track - 2 * _thickness - length;

    if (isHorizontal()) {
        _bar->setContentSize({length, _bar->getContentSize().height});
        _bar->setPosition(_thickness + shown * travel + length / 2, _thickness);
    } else {
        _bar->setContentSize({_bar->getContentSize().width, length});
        _bar->setPosition(getContentSize().width - _thickness, _thickness + (1.0f - shown) * travel + length / 2);
    }
}

void CarouselProgressBar::touchStart()
{
    if (!showsBar() || _shown)
        return;
    // Drops a hide still pending from the last touch. Every drag event calls this method, and
    // _shown keeps the later ones from restarting the fade.
    stopAllActions();
    runAction(FadeIn::create(kFadeInSeconds));
    _shown = true;
}

void CarouselProgressBar::touchStop()
{
    if (!showsBar() || !_shown)
        return;
    runAction(callAfter(kLingerSeconds, [this] { hideProgressBar(); }));
    // Cleared at once, not when the bar has faded, so a new drag during the wait can call off the
    // hiding.
    _shown = false;
}

void CarouselProgressBar::hideProgressBar()
{
    if (!showsBar())
        return;
    stopAllActions();
    runAction(Ease::out(Curve::eExponential, FadeOut::create(kFadeOutSeconds)));
}

} // namespace game
