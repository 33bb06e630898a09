/*
 * Runs functions of the backend's script and sorts out the answers that cannot be used. A call can
 * get through and still bring a script error or a result of the wrong shape, so a derived state
 * checks for that in onSuccess(), through readObject() or hasScriptError().
 */
#include "online/requests/CloudScriptState.h"

#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/io/Json.h"
#include "online/NetworkHandler.h"

namespace game {

using namespace backend;

namespace {

// Logged where a failed call would show the backend's own error code, as these calls did succeed.
constexpr int kUnusableAnswerCode = 10000;

} // namespace

void CloudScriptState::callScript(const std::string& function, const JsonValue& argument)
{
    call(PlayFabClientAPI::ExecuteCloudScript,
         ClientModels::ExecuteCloudScriptRequest{
             .FunctionName = function,
             .FunctionParameter = NetworkHelpers_PlayFab::getJSONString(argument),
             .GeneratePlayStreamEvent = true,
             .RevisionSelection = ClientModels::CloudScriptRevisionOption::eLatest,
         });
}

bool CloudScriptState::hasScriptError(const Result& result, const std::string& callName)
{
    if (const auto& error = result.Error) {
        handler().errorLogPlayfab(kUnusableAnswerCode, callName + " failed in its script: " +
                                                           describeReason(error->Error + " " + error->Message));
    }
    return result.Error.has_value();
}

bool CloudScriptState::readObject(const Result& result, JsonDocument& object) const
{
    if (hasScriptError(result, getName()))
        return false;
    // An array or a plain number is refused too, even if it parses. The log line then ends in
    // error 0, rapidjson's code for no parse error.
    if (handler().getJSONResult(result.FunctionResult, object) && object.IsObject())
        return true;
    logParseFailure(object);
    return false;
}

void CloudScriptState::logParseFailure(const JsonDocument& document) const
{
    handler().errorLogPlayfab(kUnusableAnswerCode, getName() + " answer refused: it does not parse, error " +
                                                       std::to_string(document.GetParseError()));
}

} // namespace game
