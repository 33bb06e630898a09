#pragma once

#include "engine/base/Value.h"
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace support {

/// Hands `load` one copy of a property list for each of its values and each type, with that value swapped.
/// A `stride` above 1 swaps only every so many values of a long list.
inline void forEachPropertyTypeSwap(engine::Value root, const std::function<void(const std::string&)>& load,
                                    int stride = 1)
{
    using namespace engine;

    int visited = 0;
    const std::function<void(Value&)> visit = [&](Value& value) {
        if (visited++ % stride == 0) {
            for (Value other :
                 {Value(), Value(true), Value(-1e30), Value("x"), Value(ValueVector{1}), Value(ValueMap{})}) {
                std::swap(value, other);
                load(PropertyList::serialize(root));
                std::swap(value, other);
            }
        }
        if (value.getType() == Value::Type::eVector)
            std::ranges::for_each(value.editValueVector(), visit);
        else if (value.getType() == Value::Type::eMap)
            std::ranges::for_each(value.editValueMap(), visit, &ValueMap::value_type::second);
    };
    visit(root);
}

} // namespace support
