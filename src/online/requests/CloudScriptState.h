#pragma once

#include "data/JsonFwd.h"
#include "online/requests/NetworkState.h"

#include <string>

namespace game {

/// A state whose call runs a function of the backend's cloud script.
class CloudScriptState : public NetworkCallState<backend::ClientModels::ExecuteCloudScriptResult> {
public:
    using NetworkCallState::NetworkCallState;

    /// Whether the call got through but the script failed, which is then logged under the name of the call.
    static bool hasScriptError(const backend::ClientModels::ExecuteCloudScriptResult& result,
                               const std::string& callName);

protected:
    void callScript(const std::string& function, const JsonValue& argument);
    /// Parses the function's result; false, and logged, after a script error and for anything but an object.
    bool readObject(const Result& result, JsonDocument& object) const;
    void logParseFailure(const JsonDocument& document) const;
};

} // namespace game
