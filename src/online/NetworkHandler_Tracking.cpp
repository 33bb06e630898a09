// The player events that wait for the backend. Their file holds a text like [{"event":[{"key":1},{"other":true}]}].

#include "backend/PlayFabBaseModel.h"
#include "data/profile/ProfileFile.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"
#include "online/NetworkHandler.h"

#include <cmath>
#include <limits>

namespace game {

using namespace engine;

namespace {

constexpr const char* kTrackingFile = "NetworkTrackingData.plist";
constexpr const char* kTextKey = "Value";
constexpr std::size_t kMaxEvents = 999;

void writeFile(const std::string& text)
{
    PropertyList::write(profile::getPathOf(kTrackingFile), ValueMap{{kTextKey, text}});
}

ValueMap writeEvent(const TrackingData& event)
{
    ValueVector parameters;
    for (const auto& [key, value] : event.getPlainParameters()) {
        const bool isUnsigned = value.getType() == Value::Type::eUnsigned;
        parameters.emplace_back(ValueMap{{key, isUnsigned ? Value(static_cast<int>(value.asUnsigned())) : value}});
    }
    return {{event.name, std::move(parameters)}};
}

Value readParameter(const JsonValue& value)
{
    if (value.IsBool())
        return value.GetBool();
    if (value.IsString())
        return json::asString(value);
    if (value.IsInt())
        return value.GetInt();
    if (!value.IsNumber())
        return {};
    const double real = value.GetDouble();
    return std::abs(real) <= std::numeric_limits<float>::max() ? Value(static_cast<float>(real)) : Value(real);
}

ValueMap readParameters(const JsonValue& list)
{
    ValueMap parameters;
    for (const JsonValue& entry : json::asArray(list)) {
        for (const auto& member : json::asMembers(entry)) {
            if (Value value = readParameter(member.value); !value.isNull())
                parameters[json::asString(member.name)] = std::move(value);
        }
    }
    return parameters;
}

} // namespace

void NetworkHandler::trackMap(const std::string& name, const ValueMap& parameters)
{
    if (!isBackendOn())
        return;
    _trackingData.push_back({name, parameters});
    serializeTrackingData();
    trackEvent();
}

void NetworkHandler::trackEvent()
{
    if (isOnline())
        actionAddToQueue(E_PLAYFAB_ACTIONS::eWritePlayerEvent);
}

void NetworkHandler::dropOldestTrackingData()
{
    if (!_trackingData.empty())
        _trackingData.pop_front();
    serializeTrackingData();
}

void NetworkHandler::trimTrackingData()
{
    while (_trackingData.size() > kMaxEvents)
        _trackingData.pop_front();
}

void NetworkHandler::serializeTrackingData()
{
    if (!isBackendOn())
        return;
    trimTrackingData();
    ValueVector events;
    for (const TrackingData& event : _trackingData)
        events.emplace_back(writeEvent(event));
    writeFile(backend::PlayFabBaseModel::toJSONString(std::move(events)));
}

void NetworkHandler::deserializeTrackingData()
{
    if (!isBackendOn())
        return;
    SaveReader file(profile::getPathOf(kTrackingFile));
    const std::string text = file.textAt(kTextKey);
    const JsonDocument events = json::parse(text);
    if (!text.empty() && (events.HasParseError() || !events.IsArray()))
        file.repair(kTextKey, "the waiting events are no JSON array; none are kept");
    _trackingData.clear();
    for (const JsonValue& entry : json::asArray(events)) {
        for (const auto& event : json::asMembers(entry))
            _trackingData.push_back({json::asString(event.name), readParameters(event.value)});
    }
    trimTrackingData();
}

void NetworkHandler::resetTracking()
{
    if (!isBackendOn())
        return;
    _trackingData.clear();
    writeFile({});
}

} // namespace game
