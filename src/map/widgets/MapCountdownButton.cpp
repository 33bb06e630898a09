/*
 * Puts a picture and a time label on a menu item and refreshes the label about once a second.
 * Derived classes supply the seconds through secondsRemaining(), which may also act on the button,
 * for example disable it or fade it out.
 */
#include "map/widgets/MapCountdownButton.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "map/widgets/MapWidgetLook.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTimeFontSize = 14.0f;
/// 10 points above the bottom edge.
constexpr float kTimeLabelY = C_GUI_DEFAULT_EDGE_OFFSET - 5.0f;
constexpr float kRefreshSeconds = 1.0f;

} // namespace

bool MapCountdownButton::initWithPicture(const MenuCallback& callback, const std::string& frame)
{
    if (!initWithCallback(callback))
        return false;
    initGUI(frame);
    return true;
}

void MapCountdownButton::initGUI(const std::string& frame)
{
    _picture = Sprite::create(frame);
    setContentSize(_picture->getContentSize());
    _picture->setPosition(getContentSize().center());
    addChild(_picture);

    _timeLabel = GameText::getLabelWithFont("00:00", kTimeFontSize);
    _timeLabel->setPosition(getContentSize().width / 2, kTimeLabelY);
    addChild(_timeLabel);

    // With both cascades on, a tint or fade of the button reaches the picture and the label too.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    // Already calls the derived class's secondsRemaining(), so the label must exist by now and the
    // derived class must be ready to answer during init.
    updateTimerValue();
    scheduleUpdate();
}

void MapCountdownButton::update(float deltaSeconds)
{
    MenuItem::update(deltaSeconds);
    _sinceRefresh += deltaSeconds;
    if (_sinceRefresh < kRefreshSeconds)
        return;
    // The excess is dropped: with frames of 0.3 s the refresh comes after 1.2 s. The shown time
    // does not drift, since it is asked for anew rather than counted down here.
    _sinceRefresh = 0.0f;
    updateTimerValue();
}

void MapCountdownButton::updateTimerValue()
{
    const std::time_t seconds = secondsRemaining();
    _timeLabel->setString(GlobalMethods::convertTimeToDisplayString(static_cast<long>(seconds < 1 ? 0 : seconds)));
}

void MapCountdownButton::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showMapButtonEnabled(this, enabled);
}

} // namespace game
