#include "online/requests/CloudScriptState.h"

#include "engine/io/Json.h"
#include "online/NetworkHandler.h"
#include "online/NetworkHelpers_PlayFab.h"

namespace game {

using namespace backend;

namespace {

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

bool CloudScriptState::hasScriptError(const Result& result)
{
    if (const auto& error = result.Error) {
        handler().errorLogPlayfab(kUnusableAnswerCode, "onSuccess ErrorCode: " + error->Error + " ErrorMessage: " +
                                                           error->Message + " StackTrace: " + error->StackTrace);
    }
    return result.Error.has_value();
}

bool CloudScriptState::readObject(const Result& result, JsonDocument& object)
{
    if (hasScriptError(result))
        return false;
    if (handler().getJSONResult(result.FunctionResult, object) && object.IsObject())
        return true;
    logParseFailure(object);
    return false;
}

void CloudScriptState::logParseFailure(const JsonDocument& document)
{
    handler().errorLogPlayfab(kUnusableAnswerCode,
                              "onSuccess Parsing failed with error: " + std::to_string(document.GetParseError()));
}

} // namespace game
