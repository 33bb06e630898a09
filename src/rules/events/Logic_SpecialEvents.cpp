/*
 * Holds the special events by id and passes each request on to the event concerned. init() has to
 * run before any other request, since the lookups use at(), which throws for an id that is not in
 * the map.
 */
#include "rules/events/Logic_SpecialEvents.h"

#include "rules/events/GoldMineEvent.h"

namespace game {

void Logic_SpecialEvents::init()
{
    _events.clear();
    auto goldMine = std::make_unique<GoldMineEvent>();
    goldMine->loadData();
    // std::move() is only a cast here; the pointer changes hands inside emplace(), after getId()
    // has been called.
    _events.emplace(goldMine->getId(), std::move(goldMine));
}

void Logic_SpecialEvents::reset()
{
    // The events store their cleared state first, so that the objects init() creates load it.
    for (const auto& [id, event] : _events)
        event->reset();
    init();
}

bool Logic_SpecialEvents::isEventPeriod(const SPECIAL_EVENT_ID& id)
{
    // Asks isAvailable(), not the event's own isEventPeriod(), so this call can replace the levels
    // and their states.
    return _events.at(id)->isAvailable();
}

std::time_t Logic_SpecialEvents::getEventsTimer(const SPECIAL_EVENT_ID& id)
{
    return _events.at(id)->getEventRemainingTime();
}

bool Logic_SpecialEvents::isEventCompleted(const SPECIAL_EVENT_ID& id) const
{
    return _events.at(id)->isFinished();
}

int Logic_SpecialEvents::getLevelCount(const SPECIAL_EVENT_ID& id) const
{
    return _events.at(id)->getLevelCount();
}

int Logic_SpecialEvents::getLevelVariant(const SPECIAL_EVENT_ID& id) const
{
    return _events.at(id)->getLevelVariant();
}

Data_Level* Logic_SpecialEvents::getLevelData(const SPECIAL_EVENT_ID& id, unsigned index) const
{
    return _events.at(id)->getLevelData(index);
}

S_USER_LEVEL_STATE& Logic_SpecialEvents::getLevelState(const SPECIAL_EVENT_ID& id, unsigned index)
{
    return _events.at(id)->getLevelState(index);
}

void Logic_SpecialEvents::setLevelState(const SPECIAL_EVENT_ID& id, unsigned index, const S_USER_LEVEL_STATE& state)
{
    _events.at(id)->finishedLevel(index, state.state, state.score);
}

void Logic_SpecialEvents::debugSetLastLevel(const SPECIAL_EVENT_ID& id)
{
    _events.at(id)->debugSetLastLevel();
}

void Logic_SpecialEvents::debugSetNextEvent(const SPECIAL_EVENT_ID& id)
{
    _events.at(id)->debugSetNextEvent();
}

} // namespace game
