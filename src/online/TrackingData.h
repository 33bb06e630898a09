#pragma once

#include "engine/base/Value.h"

#include <string>

namespace game {

/// A player event on its way to the backend.
struct TrackingData {
    std::string name;
    engine::ValueMap parameters;

    /// The numbers, truth values and texts; nothing else is stored or sent.
    engine::ValueMap getPlainParameters() const
    {
        using enum engine::Value::Type;
        engine::ValueMap plain = parameters;
        std::erase_if(plain, [](const auto& parameter) {
            const auto type = parameter.second.getType();
            return type == eNone || type == eVector || type == eMap;
        });
        return plain;
    }
};

} // namespace game
