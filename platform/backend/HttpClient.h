#pragma once

#include "engine/base/Singleton.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace backend {

/// Posts JSON without ever holding up a frame: the scheduler polls the transfers, and no thread is involved.
class HttpClient : public engine::Singleton<HttpClient> {
public:
    /// Counted in frame time, so a stay in the background uses none of it.
    static constexpr float kTimeOutSeconds = 20.0f;

    struct Response {
        /// 0 when no answer came.
        int status = 0;
        std::string body;
        /// Why no answer came.
        std::string failure;
    };
    using Callback = std::function<void(const Response&)>;

    /// Calls back exactly once, from a later poll. Certificates are verified, redirects are not followed, and plain
    /// HTTP goes only to this machine. An empty ticket is left out.
    void post(const std::string& url, const std::string& ticket, const std::string& body, Callback callback);

    bool isBusy() const;
    /// Moves the transfers on, and calls back for those that have ended.
    void poll(float elapsedSeconds);

private:
    friend class engine::Singleton<HttpClient>;
    struct Pool;
    class Transfer;

    HttpClient();
    ~HttpClient();

    std::unique_ptr<Pool> _pool;
    std::list<std::unique_ptr<Transfer>> _transfers;
};

} // namespace backend
