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

class IGeneralNotification;
class Notification;

/// The kind of an event, which fixes the type of its payload; the kinds are in NotificationKinds.h.
template <void (IGeneralNotification::*Handler)(Notification*), class Payload>
class NotificationFor;

/// One event on the bus. Only its kind makes one, from the type that the kind carries.
class Notification : public engine::Ref {
public:
    /// Calls the observer's handler for this kind of event.
    virtual void notify(NotifyObject* observer) = 0;

    /// What the event carries, in the form that its kind gives it; read it through the kind:
    /// `Notification_onReward::read(event)`.
    const engine::Value payload{};

private:
    template <void (IGeneralNotification::*Handler)(Notification*), class Payload>
    friend class NotificationFor;

    Notification() = default;
    explicit Notification(engine::Value value) : payload(std::move(value)) {}
};

} // namespace game
