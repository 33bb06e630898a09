#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// How an ease bends time.
enum class Curve { eSine, eQuadratic, eCubic, eQuartic, eQuintic, eExponential, eBack, eBounce, eElastic };

/// Runs another action, which may be a whole sequence, along a curve: `Ease::out(Curve::eSine, move)`.
/// Only the elastic curve has a period.
class Ease : public ActionInterval {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    static Ease* in(Curve curve, Action* action, float period = kDefaultPeriod);
    static Ease* out(Curve curve, Action* action, float period = kDefaultPeriod);
    static Ease* inOut(Curve curve, Action* action, float period = kDefaultPeriod);

    Ease(Action* action, std::function<float(float)> bend);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void finish() override;
    void stop() override;

private:
    RefPtr<Action> _action;
    std::function<float(float)> _bend;
};

} // namespace engine
