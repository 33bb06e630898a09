#include "server/HttpServer.h"

#include <httplib.h>
#include <utility>

namespace server {

using namespace std::chrono_literals;

namespace {

const std::string kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 4 << 20;

std::string getTicketOf(const httplib::Request& request)
{
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

} // namespace

HttpServer::HttpServer(Handler handler) : _server(std::make_unique<httplib::Server>())
{
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(1);
    _server->set_payload_max_length(kMaxRequestBytes);
    _server->Post(R"(/calls/(\w+))",
                  [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                      const Reply reply = handler({request.matches[1], getTicketOf(request), request.body});
                      response.status = static_cast<int>(reply.status);
                      if (!reply.hangUp) {
                          response.set_content(reply.body, "application/json");
                          return;
                      }
                      // The head goes out with the length of the body, but the body never does.
                      response.set_content_provider(reply.body.size() + 1, "application/json",
                                                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                  });

    const int port = _server->bind_to_any_port(kLoopback);
    if (port < 0)
        throw std::runtime_error("Cannot listen on " + kLoopback);
    _address = "http://" + kLoopback + ":" + std::to_string(port);
    _listening = std::async(std::launch::async, [this] { _server->listen_after_bind(); });
}

HttpServer::~HttpServer()
{
    // A server that has not begun to listen would miss the stop.
    while (!_server->is_running() && _listening.wait_for(1ms) == std::future_status::timeout) {
    }
    _server->stop();
    _listening.wait();
}

} // namespace server
