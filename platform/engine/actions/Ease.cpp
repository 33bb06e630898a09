#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes the back curve swing a tenth beyond its end.
constexpr float kBackSwing = 1.70158f;
/// The exponential and elastic curves double this often on their way.
constexpr float kDoublings = 10.0f;

float bounceOut(float t)
{
    // Parabolas of one steepness, over a time axis of kSpan units: a fall and three ever lower hops.
    constexpr float kSpan = 2.75f;
    constexpr struct {
        float end, middle, lowest;
    } kHops[] = {{1.0f, 0.0f, 0.0f}, {2.0f, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};

    const float x = t * kSpan;
    for (const auto& hop : kHops) {
        if (x < hop.end)
            return hop.lowest + (x - hop.middle) * (x - hop.middle);
    }
    return 1.0f;
}

/// The curve as it eases in; the other two forms are mirrored from it.
float easeIn(Curve curve, float t, float period)
{
    if (t == 0.0f || t == 1.0f)
        return t;

    switch (curve) {
    case Curve::eSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Curve::eQuadratic: return t * t;
    case Curve::eCubic: return t * t * t;
    case Curve::eQuartic: return t * t * t * t;
    case Curve::eQuintic: return t * t * t * t * t;
    case Curve::eExponential: return std::exp2(kDoublings * (t - 1.0f));
    case Curve::eBack: return t * t * ((kBackSwing + 1.0f) * t - kBackSwing);
    case Curve::eBounce: return 1.0f - bounceOut(1.0f - t);
    case Curve::eElastic: return std::exp2(kDoublings * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * kPi / period);
    }
    return t;
}

Ease* wrap(Action* action, std::function<float(float)> bend)
{
    return action ? makeAutoreleased<Ease>(action, std::move(bend)) : nullptr;
}

} // namespace

Ease* Ease::in(Curve curve, Action* action, float period)
{
    return wrap(action, [=](float t) { return easeIn(curve, t, period); });
}

Ease* Ease::out(Curve curve, Action* action, float period)
{
    return wrap(action, [=](float t) { return 1.0f - easeIn(curve, 1.0f - t, period); });
}

Ease* Ease::inOut(Curve curve, Action* action, float period)
{
    return wrap(action, [=](float t) {
        return t < 0.5f ? easeIn(curve, 2.0f * t, period) / 2.0f : 1.0f - easeIn(curve, 2.0f - 2.0f * t, period) / 2.0f;
    });
}

Ease::Ease(Action* action, std::function<float(float)> bend)
    : ActionInterval(action->getDuration()), _action(action), _bend(std::move(bend))
{
}

void Ease::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _action->startWithTarget(target);
}

void Ease::update(float progress)
{
    // An outer ease's overshoot passes through: the curves mean nothing beyond their ends.
    _action->update(progress > 0.0f && progress < 1.0f ? _bend(progress) : progress);
}

void Ease::finish()
{
    _action->finish();
}

void Ease::stop()
{
    // The ease counts as stopped first, because the inner action's stop step may stop whatever holds the ease.
    ActionInterval::stop();
    _action->stop();
}

} // namespace engine
