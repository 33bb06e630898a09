/*
 * Shows the nightly challenge's picture and count-down on the map and takes the button away once
 * the challenge ends. The base class asks secondsRemaining() for the time, first while the button
 * is still being built and then about once a second, and that question itself starts the fade-out.
 */
#include "map/widgets/Button_NightlyLevel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "rules/events/Manager_NightlyLevel.h"

namespace game {

using namespace engine;

namespace {

const char* const kPictureFrame = "button_nightly_level.png";
constexpr float kFadeOutSeconds = 0.5f;

} // namespace

Button_NightlyLevel* Button_NightlyLevel::create(const MenuCallback& callback)
{
    return make<Button_NightlyLevel>(callback);
}

bool Button_NightlyLevel::init(const MenuCallback& callback)
{
    return initWithPicture(callback, kPictureFrame);
}

std::time_t Button_NightlyLevel::secondsRemaining()
{
    const Manager_NightlyLevel& nightly = *Manager_NightlyLevel::getInstance();
    const int seconds = nightly.getTimeRemaining();
    // A challenge that was won or closed early leaves too, not only one whose night is over.
    if (seconds < 1 || !nightly.getIsLevelAvailable())
        fadeAndRemove();
    return seconds;
}

void Button_NightlyLevel::fadeAndRemove()
{
    // The count-down goes on asking while the fade runs, for example on the first frame after
    // init, so without the flag a second fade would start over the first.
    if (_leaving)
        return;
    _leaving = true;
    setEnabled(false);
    runAction(Sequence::create(Ease::out(Curve::eExponential, FadeTo::create(kFadeOutSeconds, kTransparent)),
                               CallFunc::create([this] {
                                   setVisible(false);
                                   removeFromParent();
                               })));
}

} // namespace game
