/*
 * Sends the waiting events while staying in one state, and removes each from the handler only
 * after the backend has accepted it, so an event whose call fails stays first in line.
 */
#include "online/requests/NetworkState_WritePlayerEvent.h"

#include "online/NetworkHandler.h"

namespace game {

using namespace backend;

namespace {

constexpr float kSecondsBetweenEvents = 1.0f;

} // namespace

void NetworkState_WritePlayerEvent::execute()
{
    if (handler().getTrackingData().empty()) {
        returnToIdle();
        return;
    }
    const TrackingData& event = handler().getTrackingData().front();
    call(PlayFabClientAPI::WritePlayerEvent,
         ClientModels::WritePlayerEventRequest{event.name, event.getPlainParameters()});
}

void NetworkState_WritePlayerEvent::onSuccess(const Result&)
{
    handler().dropOldestTrackingData();
    if (handler().getTrackingData().empty()) {
        returnToIdle();
    } else if (handler().hasWaitingActions()) {
        // Lets the waiting action run, then asks for another turn for the events that are left.
        returnToIdle();
        handler().trackEvent();
    } else {
        // The timer calls execute() again, which sends the next event.
        setTimerForRepeat(kSecondsBetweenEvents);
    }
}

} // namespace game
