#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <utility>

namespace game {

/// What the event bus keeps of an observer. Observers derive from IGeneralNotification. The bus forgets an observer
/// when it is destroyed, so none has to unregister on its way out.
class NotifyObject {
public:
    virtual ~NotifyObject();
};

/// An observer's place on the bus for the part of its life in which it listens: a dialog while it shows, a scene while
/// it is on stage. The observer hears events from listen() until reset() or the end of the subscription.
class BusSubscription {
public:
    explicit BusSubscription(NotifyObject* observer) : _observer(observer) {}
    ~BusSubscription() { reset(); }
    BusSubscription(const BusSubscription&) = delete;
    BusSubscription& operator=(const BusSubscription&) = delete;

    /// Listening again keeps the observer's place in the order of delivery.
    void listen();
    void reset();

private:
    NotifyObject* const _observer;
};

/// One event on the bus.
class Notification : public engine::Ref {
public:
    explicit Notification(engine::Value value = {}) : payload(std::move(value)) {}

    /// Calls the observer's handler for this kind of event.
    virtual void notify(NotifyObject* observer) = 0;

    /// Read through the event's kind: `Notification_onReward::read(event)`.
    engine::Value payload;
};

} // namespace game
