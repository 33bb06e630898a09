#pragma once

#include "engine/io/Json.h"

#include <functional>
#include <string>

namespace support {

/// Hands `load` one copy of a JSON text for each of its values and each JSON type, with that value swapped.
/// A `stride` above 1 swaps only every so many values of a long text.
inline void forEachTypeSwap(const std::string& text, const std::function<void(const std::string&)>& load,
                            int stride = 1)
{
    constexpr const char* kReplacements[] = {"null", "true", "-2147483648", "1e30", R"("x")", "[null,1,[]]", "{}"};

    rapidjson::Document document = engine::json::parse(text);
    int visited = 0;
    const std::function<void(rapidjson::Value&)> visit = [&](rapidjson::Value& value) {
        if (visited++ % stride == 0) {
            for (const char* replacement : kReplacements) {
                rapidjson::Value other(engine::json::parse(replacement), document.GetAllocator());
                value.Swap(other);
                load(engine::json::serialize(document));
                value.Swap(other);
            }
        }
        if (value.IsArray()) {
            for (rapidjson::Value& element : value.GetArray())
                visit(element);
        } else if (value.IsObject()) {
            for (auto& member : value.GetObject())
                visit(member.value);
        }
    };
    visit(document);
}

} // namespace support
