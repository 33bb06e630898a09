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
    return {valueAt(fields, "FunctionName").asString(),
            PlayFabBaseModel::fromJSONString(valueAt(fields, "FunctionParameter").asString()).asValueMap()};
}

} // namespace

ScriptedBackend::ScriptedBackend(const std::string& accountsFile, int friendCount)
    : _service(accountsFile, friendCount), _http([this](const Call& call) {
          const Script script = record(call);
          return script ? script(call) : _service.answer(call);
      })
{
    PlayFabSettings::address = _http.getAddress();
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float) { awaitAnswers(); }, this);
}

ScriptedBackend::~ScriptedBackend()
{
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
    setScript(name, skip, [this, fault](const Call& call) -> Reply {
        switch (fault) {
        case Fault::eStall: return stall(call);
        case Fault::eNonsense: return {HttpStatus::eOk, _service.answer(call).body.substr(1)};
        default: return {HttpStatus::eInternalError, R"({"ErrorCode":1,"ErrorMessage":"As scripted"})"};
        }
    });
}

void ScriptedBackend::answerNext(const std::string& name, Reply reply)
{
    setScript(name, /*skip=*/0, [reply](const Call&) { return reply; });
}

void ScriptedBackend::setScript(const std::string& name, int skip, Script script)
{
    const std::lock_guard lock(_mutex);
    _scriptedName = name;
    _skip = skip;
    _script = std::move(script);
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
    if (_requests.back().name != _scriptedName || _skip-- != 0)
        return nullptr;
    return std::exchange(_script, nullptr);
}

Reply ScriptedBackend::stall(const Call& call)
{
    const Reply reply = _service.answer(call);
    const int releases = _releases;
    _stalling = true;
    _releases.wait(releases);
    return reply;
}

void ScriptedBackend::release()
{
    _stalling = false;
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
    for (const Request& request : takeRequests())
        names.push_back(request.name);
    return names;
}

} // namespace support
