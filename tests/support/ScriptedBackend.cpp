/*
 * Puts a fault layer between the game's HTTP client and the local backend service. Each call that
 * arrives over the socket is first recorded, which also picks its answer: the single waiting
 * script if it matches, else the fault plan, else the service's own reply. Meanwhile a scheduler
 * update holds the game's frame until the client is idle or a call is stalled. The request list,
 * script, plan and last replies are shared between threads under _mutex, while stalling uses two
 * atomics.
 */
#include "support/ScriptedBackend.h"

#include "backend/HttpClient.h"
#include "backend/PlayFabBaseModel.h"
#include "backend/PlayFabSettings.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

#include <thread>

namespace support {

using namespace backend;
using namespace engine;
using server::Call;
using server::HttpStatus;
using server::Reply;

namespace {

ScriptedBackend::Request describe(const Call& call)
{
    const ValueMap fields = PlayFabBaseModel::fromJSONString(call.body).asValueMap();
    if (call.name != "ExecuteCloudScript")
        return {call.name, fields};
    // A cloud script's argument is JSON held as a string inside the JSON body, so it has to be
    // parsed a second time.
    return {valueAt(fields, "FunctionName").asString(),
            PlayFabBaseModel::fromJSONString(valueAt(fields, "FunctionParameter").asString()).asValueMap()};
}

} // namespace

ScriptedBackend::ScriptedBackend(const std::string& accountsFile, int friendCount)
    : _service(accountsFile, friendCount), _http([this](const Call& call) {
          // The lock taken in record() is gone before the script runs. It must be, as
          // answerSoundly() locks the same non-recursive mutex.
          const Script script = record(call);
          return script ? script(call) : answerSoundly(call);
      })
{
    PlayFabSettings::address = _http.getAddress();
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float) { awaitAnswers(); }, this);
}

ScriptedBackend::~ScriptedBackend()
{
    // The scheduled update captures this object, so it has to go first. The release then frees a
    // handler still waiting in stall(), before the members are destroyed, beginning with _http.
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    release();
}

void ScriptedBackend::awaitAnswers() const
{
    while (HttpClient::getInstance()->isBusy() && !_stalling) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        HttpClient::getInstance()->poll(/*elapsedSeconds=*/0.0f);
    }
}

void ScriptedBackend::failNext(const std::string& name, Fault fault, int skip)
{
    setScript(name, skip, [this, fault](const Call& call) { return answerWith(fault, call); });
}

void ScriptedBackend::setFaultPlan(FaultPlan plan)
{
    const std::lock_guard lock(_mutex);
    _plan = std::move(plan);
}

Value ScriptedBackend::runOnAnotherDevice(const std::string& userId, const std::string& function,
                                          const ValueMap& argument)
{
    // These calls go directly to the service, so they neither use up a script nor show up in
    // takeRequests() or getLastReply(). Every run logs in anew for its own ticket.
    const Reply login = _service.answer(
        {"LoginWithFacebook", "", PlayFabBaseModel::toJSONString(ValueMap{{"AccessToken", "sandbox:" + userId}})});
    const std::string ticket = valueAt(PlayFabBaseModel::fromJSONString(login.body).asValueMap(), "Ticket").asString();
    const ValueMap script = {{"FunctionName", function},
                             {"FunctionParameter", PlayFabBaseModel::toJSONString(argument)}};
    const Reply reply = _service.answer({"ExecuteCloudScript", ticket, PlayFabBaseModel::toJSONString(script)});
    return valueAt(PlayFabBaseModel::fromJSONString(reply.body).asValueMap(), "FunctionResult");
}

Reply ScriptedBackend::answerSoundly(const Call& call)
{
    Reply reply = _service.answer(call);
    const std::lock_guard lock(_mutex);
    _lastReplies[describe(call).name] = reply;
    return reply;
}

Reply ScriptedBackend::answerWith(Fault fault, const Call& call)
{
    const Reply refusal = {HttpStatus::eInternalError, R"({"ErrorCode":1,"ErrorMessage":"As scripted"})"};
    switch (fault) {
    case Fault::eError: return refusal;
    case Fault::eErrorAfterBooking: answerSoundly(call); return refusal;
    case Fault::eHangUp: return {.body = answerSoundly(call).body, .hangUp = true};
    case Fault::eStall: return stall(call);
    // Dropping the opening brace breaks the JSON while the status still says success: {"a":1}
    // arrives as "a":1}.
    case Fault::eNonsense: return {HttpStatus::eOk, answerSoundly(call).body.substr(1)};
    case Fault::eRepeat: break;
    }
    // Without an earlier sound answer of that name there is nothing to repeat, and the call is
    // refused.
    return getLastReply(describe(call).name).value_or(refusal);
}

void ScriptedBackend::answerNext(const std::string& name, Reply reply)
{
    setScript(name, /*skip=*/0, [reply](const Call&) { return reply; });
}

void ScriptedBackend::setScript(const std::string& name, int skip, Script script)
{
    const std::lock_guard lock(_mutex);
    // There is one slot, so a new script replaces one that is still waiting.
    _scriptedName = name;
    _skip = skip;
    _script = std::move(script);
}

void ScriptedBackend::forgetScript()
{
    const std::lock_guard lock(_mutex);
    _script = nullptr;
}

std::optional<Reply> ScriptedBackend::getLastReply(const std::string& name) const
{
    const std::lock_guard lock(_mutex);
    const auto last = _lastReplies.find(name);
    return last != _lastReplies.end() ? std::optional(last->second) : std::nullopt;
}

bool ScriptedBackend::isScriptWaiting() const
{
    const std::lock_guard lock(_mutex);
    return _script != nullptr;
}

ScriptedBackend::Script ScriptedBackend::record(const Call& call)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(describe(call));
    // Only calls of the scripted name count down. With a skip of 2 the first two see 2 and 1 and
    // pass, and the third sees 0 and takes the script, which empties the slot so that it serves
    // once.
    if (_script && _requests.back().name == _scriptedName && _skip-- == 0)
        return std::exchange(_script, nullptr);
    // The plan runs with _mutex held, so it must not call methods that lock it, such as
    // getLastReply() or takeRequests().
    if (const std::optional<Fault> fault = _plan ? _plan(_requests.back()) : std::nullopt)
        return [this, fault = *fault](const Call& call) { return answerWith(fault, call); };
    return nullptr;
}

Reply ScriptedBackend::stall(const Call& call)
{
    const Reply reply = answerSoundly(call);
    // The count is read before _stalling is shown. Read afterwards, it could already include the
    // release of a test that saw the stall, and the wait would then last until another release.
    const int releases = _releases;
    _stalling = true;
    _releases.wait(releases);
    return reply;
}

void ScriptedBackend::release()
{
    _stalling = false;
    // The wait ends on a changed count, so a release with nothing stalled is not saved up: a later
    // stall reads the new count and still waits.
    ++_releases;
    _releases.notify_all();
}

std::vector<ScriptedBackend::Request> ScriptedBackend::takeRequests()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

std::vector<std::string> ScriptedBackend::takeCalls()
{
    std::vector<std::string> names;
    // takeRequests() does the locking and empties the list, so the fields of these requests are
    // lost to a later takeRequests().
    for (const Request& request : takeRequests())
        names.push_back(request.name);
    return names;
}

} // namespace support
