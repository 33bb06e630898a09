// The player events that wait for the backend. Their file holds a text like [{"event":[{"key":1},{"other":true}]}].

#include "backend/PlayFabBaseModel.h"
#include "data/profile/ProfileFile.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"
#include "online/NetworkHandler.h"

#include <cmath>
#include <limits>
#include <span>

namespace game {

using namespace engine;

namespace {

constexpr const char* kTrackingFile = "NetworkTrackingData.plist";
constexpr const char* kTextKey = "Value";
// Beyond this number the oldest events are dropped in favour of the newest.
constexpr std::size_t kMaxEvents = 999;

void writeFile(const std::string& text)
{
    PropertyList::save(profile::getPathOf(kTrackingFile), ValueMap{{kTextKey, text}});
}

// Gives each parameter an object of its own, the form that readParameters expects. An event "end"
// with level 3 and won true becomes {"end":[{"level":3},{"won":true}]}.
ValueMap writeEvent(const TrackingData& event)
{
    ValueVector parameters;
    for (const auto& [key, value] : event.getPlainParameters())
        parameters.emplace_back(ValueMap{{key, value}});
    return {{event.name, std::move(parameters)}};
}

/// A number, a truth value or a text; nothing for a value of another kind.
Value readParameter(const JsonValue& value)
{
    if (value.IsBool())
        return value.GetBool();
    if (value.IsString())
        return json::asString(value);
    // The integer tests come before the general one, which would accept integers as well and turn
    // them into floating point. 3000000000 is too large for IsInt but passes IsUint.
    if (value.IsInt())
        return value.GetInt();
    if (value.IsUint())
        return value.GetUint();
    // Null, arrays and objects give a null Value, which readParameters takes as the sign to leave
    // the parameter out.
    if (!value.IsNumber())
        return {};
    const double real = value.GetDouble();
    // Float is used wherever the size allows, at the cost of digits; 1e39 exceeds its range and
    // stays a double.
    return std::abs(real) <= std::numeric_limits<float>::max() ? Value(static_cast<float>(real)) : Value(real);
}

/// The parameters of the event at `where`, each written as an object of one member; what is of another kind is left
/// out and told.
ValueMap readParameters(SaveReader& file, const std::string& where, const JsonValue& list)
{
    // Parameters are gathered by name, so when a name occurs twice the later value replaces the
    // earlier one.
    ValueMap parameters;
    if (!list.IsArray()) {
        // The event itself survives with no parameters, since its name alone can still be sent.
        file.repair(where, "the event's parameters are no array; it is kept without them");
        return parameters;
    }
    for (rapidjson::SizeType index = 0; index < list.Size(); ++index) {
        const std::string entryWhere = format("%s/%u", where.c_str(), index);
        if (!list[index].IsObject()) {
            file.repair(entryWhere, "a parameter is no object; it is left out");
            continue;
        }
        for (const auto& member : json::asMembers(list[index])) {
            const std::string name = json::asString(member.name);
            if (Value value = readParameter(member.value); !value.isNull())
                parameters[name] = std::move(value);
            else
                file.repair(format("%s/%s", entryWhere.c_str(), name.c_str()),
                            "a parameter is no number, truth value or text; it is left out");
        }
    }
    return parameters;
}

} // namespace

void NetworkHandler::trackMap(const std::string& name, const ValueMap& parameters)
{
    if (!isBackendOn())
        return;
    // The event is stored and written to the file before any sending is asked for, so one tracked
    // offline waits there for a later trackEvent.
    _trackingData.push_back({name, parameters});
    serializeTrackingData();
    trackEvent();
}

// The queued action names no event, so one entry in the queue may stand for several waiting
// events.
void NetworkHandler::trackEvent()
{
    if (isOnline())
        actionAddToQueue(E_PLAYFAB_ACTIONS::eWritePlayerEvent);
}

// Saves after the removal, so that the dropped event does not come back from the file at the next
// start.
void NetworkHandler::dropOldestTrackingData()
{
    if (!_trackingData.empty())
        _trackingData.pop_front();
    serializeTrackingData();
}

void NetworkHandler::trimTrackingData()
{
    // New events join at the back, so the front holds the oldest: of 1001 events the first two go.
    while (_trackingData.size() > kMaxEvents)
        _trackingData.pop_front();
}

void NetworkHandler::serializeTrackingData()
{
    if (!isBackendOn())
        return;
    // Trimmed before writing, so that memory and file hold the same events.
    trimTrackingData();
    ValueVector events;
    for (const TrackingData& event : _trackingData)
        events.emplace_back(writeEvent(event));
    writeFile(backend::PlayFabBaseModel::toJSONString(std::move(events)));
}

// Replaces the events in memory with those of the file, leaving out what cannot be read and
// keeping the rest.
void NetworkHandler::deserializeTrackingData()
{
    if (!isBackendOn())
        return;
    SaveReader file(profile::getPathOf(kTrackingFile));
    const std::string text = file.textAt(kTextKey);
    const JsonDocument events = json::parse(text);
    // An empty text does not parse either, but it is what resetTracking writes, so it counts as no
    // events and not as damage.
    if (!text.empty() && (events.HasParseError() || !events.IsArray()))
        file.repair(kTextKey, "the waiting events are no JSON array; none are kept");
    _trackingData.clear();
    const std::span<const JsonValue> entries = json::asArray(events);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string where = format("%s/%zu", kTextKey, index);
        if (!entries[index].IsObject()) {
            file.repair(where, "an event is no object; it is left out");
            continue;
        }
        // writeEvent puts one event into each object, but an object with several members is read
        // as one event for each.
        for (const auto& event : json::asMembers(entries[index])) {
            const std::string name = json::asString(event.name);
            _trackingData.push_back(
                {name, readParameters(file, format("%s/%s", where.c_str(), name.c_str()), event.value)});
        }
    }
    trimTrackingData();
    // Writes the repaired list back, so that the next start does not meet the same damage.
    // Trimming alone causes no write here.
    if (file.hasRepairs())
        serializeTrackingData();
}

void NetworkHandler::resetTracking()
{
    if (!isBackendOn())
        return;
    _trackingData.clear();
    // The empty text overwrites the saved events, which would otherwise return with the next
    // deserializeTrackingData.
    writeFile({});
}

} // namespace game
