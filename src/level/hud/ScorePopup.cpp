/*
 * Builds a label that grows from half to full size while it climbs and, after a short wait, fades
 * out. The caller has to add it to a node; it then takes itself off once the three actions are
 * over.
 */
#include "level/hud/ScorePopup.h"

#include "core/text/GameText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 18.0f;
constexpr float kStartScale = 0.5f;
constexpr float kEndScale = 1.0f;
constexpr float kRiseSeconds = 2.0f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeSeconds = 1.6f;

} // namespace

Label* ScorePopup::create(Vec2 position, Color3B colour, unsigned points, float rise)
{
    Label* label = GameText::getLabelWithFont(format("%u", points), kFontSize);
    if (!label)
        return nullptr;
    label->setPosition(position);
    label->setColor(colour);
    label->setScale(kStartScale);
    Action* rising = Ease::out(Curve::eSine, MoveBy::create(kRiseSeconds, {0.0f, rise}));
    // Wait and fade add up to the climb, 0.4 + 1.6 = 2.0 s, so the number fades out just as it
    // stops.
    Action* fading =
        Sequence::create(DelayTime::create(kFadeDelay), Ease::out(Curve::eSine, FadeOut::create(kFadeSeconds)));
    Action* growing = Ease::out(Curve::eSine, ScaleTo::create(kRiseSeconds, kEndScale));
    label->runAction(Sequence::create(Spawn::create(rising, fading, growing), RemoveSelf::create()));
    return label;
}

} // namespace game
