#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace backend {

/// Any JSON value.
using MultitypeVar = engine::Value;

/// The JSON text in which the records of requests and answers travel.
struct PlayFabBaseModel {
    /// Compact. A number that is not finite is written as null.
    static std::string toJSONString(const MultitypeVar& value);
    /// A value of no kind for a text that does not parse. Integers beyond the range of int become doubles.
    static MultitypeVar fromJSONString(std::string_view text);
};

} // namespace backend
