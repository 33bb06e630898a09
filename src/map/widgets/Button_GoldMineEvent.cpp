#include "map/widgets/Button_GoldMineEvent.h"

#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"

namespace game {

using namespace engine;

namespace {

const char* const kPictureFrame = "button_gold_mine.png";

} // namespace

Button_GoldMineEvent* Button_GoldMineEvent::create(const MenuCallback& callback)
{
    return make<Button_GoldMineEvent>(callback);
}

bool Button_GoldMineEvent::init(const MenuCallback& callback)
{
    return initWithPicture(callback, kPictureFrame);
}

std::time_t Button_GoldMineEvent::secondsRemaining()
{
    Logic_SpecialEvents& events = *LogicManager::getInstance()->specialEvents;
    const std::time_t seconds = events.getEventsTimer(SPECIAL_EVENT_ID::eGoldMine);
    // Asking lets the rules close a run that is over; the button stays either way.
    if (seconds < 1)
        events.isEventPeriod(SPECIAL_EVENT_ID::eGoldMine);
    return seconds;
}

} // namespace game
