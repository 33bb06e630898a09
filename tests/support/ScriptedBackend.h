#pragma once

#include "server/HttpServer.h"
#include "server/LocalBackend.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// The local backend on a real socket, which the game talks to while this object lives. Every frame waits for the calls
/// in flight to be answered, unless one is stalled, so the speed of the machine plays no role.
/// A call goes by its name, and a cloud script by its function's.
class ScriptedBackend {
public:
    enum class Fault {
        eError,             ///< Refused, and nothing is done.
        eErrorAfterBooking, ///< Done, but answered with an error.
        eHangUp,            ///< Done, but the connection closes before the answer is whole.
        eStall,             ///< Done, but answered only after release().
        eNonsense,          ///< Done, but answered with broken JSON.
        eRepeat,            ///< Not done, and answered as the last call of that name was.
    };

    struct Request {
        std::string name;
        /// The request's fields, or a cloud script's argument.
        engine::ValueMap fields;
    };

    ScriptedBackend(const std::string& accountsFile, int friendCount);
    ~ScriptedBackend();

    // Scripting one call: the next of that name after `skip` others.
    void failNext(const std::string& name, Fault fault, int skip = 0);
    /// Nothing is done but to reply.
    void answerNext(const std::string& name, server::Reply reply);
    /// Asked at every call that no single script takes; none answers soundly.
    using FaultPlan = std::function<std::optional<Fault>(const Request& request)>;
    void setFaultPlan(FaultPlan plan);
    /// Whether the scripted call is still to come.
    bool isScriptWaiting() const;
    void forgetScript();
    bool isStalling() const { return _stalling; }
    void release();

    /// The last sound answer to a call of that name, or to a cloud script of that function.
    std::optional<server::Reply> getLastReply(const std::string& name) const;

    // What has arrived since either was last asked.
    std::vector<Request> takeRequests();
    std::vector<std::string> takeCalls();

    /// A cloud script that another device of the account runs, beside the game, on a session of its own.
    engine::Value runOnAnotherDevice(const std::string& userId, const std::string& function,
                                     const engine::ValueMap& argument);

    server::Account getAccount(const std::string& userId) const { return _service.getAccount(userId); }
    /// Answers another device's call soundly, past the script, the plan and the record. Any thread may call it, the
    /// fault plan's too.
    server::Reply answerAnotherDevice(const server::Call& call) { return _service.answer(call); }
    bool hasAccount(const std::string& userId) const { return _service.hasAccount(userId); }

private:
    using Script = std::function<server::Reply(const server::Call&)>;

    void setScript(const std::string& name, int skip, Script script);
    Script record(const server::Call& call);
    server::Reply answerSoundly(const server::Call& call);
    server::Reply answerWith(Fault fault, const server::Call& call);
    server::Reply stall(const server::Call& call);
    void awaitAnswers() const;

    server::LocalBackend _service;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::string _scriptedName;
    int _skip = 0;
    Script _script;
    FaultPlan _plan;
    std::map<std::string, server::Reply> _lastReplies;
    std::atomic<bool> _stalling = false;
    std::atomic<int> _releases = 0;
    server::HttpServer _http;
};

} // namespace support
