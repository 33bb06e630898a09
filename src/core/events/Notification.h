#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>
#include <type_traits>
#include <utility>

namespace game {

/// What the event bus keeps of an observer. Observers derive from IGeneralNotification.
class NotifyObject {
public:
    virtual ~NotifyObject() = default;
};

/// One event on the bus.
class Notification : public engine::Ref {
public:
    explicit Notification(engine::Value value = {}) : payload(std::move(value)) {}

    /// Calls the observer's handler for this kind of event.
    virtual void notify(NotifyObject* observer) = 0;

    /// The payload as a text, truth value, float, int or enumeration.
    template <class T>
    T as() const
    {
        if constexpr (std::is_same_v<T, std::string>)
            return payload.asString();
        else if constexpr (std::is_same_v<T, bool>)
            return payload.asBool();
        else if constexpr (std::is_same_v<T, float>)
            return payload.asFloat();
        else
            return static_cast<T>(payload.asInt());
    }

    engine::Value payload;
};

} // namespace game
