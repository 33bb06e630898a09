#pragma once

#include "server/Call.h"

#include <functional>
#include <future>
#include <memory>

namespace httplib {
class Server;
}

namespace server {

/// Takes calls on a free port of the loopback interface for as long as it lives.
class HttpServer {
public:
    /// Runs on the server's threads, several at a time.
    using Handler = std::function<Reply(const Call&)>;

    /// Throws when it cannot listen.
    explicit HttpServer(Handler handler);
    ~HttpServer();

    const std::string& getAddress() const { return _address; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    std::future<void> _listening;
};

} // namespace server
