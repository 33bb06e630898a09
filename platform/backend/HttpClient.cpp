#include "backend/HttpClient.h"

#include "engine/base/Scheduler.h"
#include "engine/base/Seconds.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

namespace backend {

namespace {

constexpr std::size_t kMaxAnswerBytes = 16 << 20;

template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

std::string getHostOf(const std::string& url)
{
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    return Handle<char, curl_free>(host).get();
}

bool isLoopback(const std::string& url)
{
    const std::string host = getHostOf(url);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxAnswerBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

/// The connections that the transfers share.
struct HttpClient::Pool {
    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

/// One request, from its start to its callback.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, Callback callback) : _multi(multi), _callback(std::move(callback)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    void start(const std::string& url, const std::string& ticket, const std::string& body)
    {
        setDestination(url);
        setHeaders(ticket);
        curl_easy_setopt(_easy.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(_easy.get(), CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(_easy.get(), CURLOPT_WRITEDATA, &_response.body);
        curl_easy_setopt(_easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Giving up on a transfer would otherwise hold the frame until its name look-up has ended.
        curl_easy_setopt(_easy.get(), CURLOPT_QUICK_EXIT, 1L);
        // curl silently posts again when a reused connection dies, which could credit an amount twice.
        curl_easy_setopt(_easy.get(), CURLOPT_FORBID_REUSE, 1L);
        if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK)
            end(CURLE_FAILED_INIT);
    }

    void onMessage(const CURLMsg& message)
    {
        if (message.msg == CURLMSG_DONE && message.easy_handle == _easy.get())
            end(message.data.result);
    }

    void age(float seconds)
    {
        _seconds += seconds;
        if (!_ended && engine::hasReached(_seconds, kTimeOutSeconds))
            end(CURLE_OPERATION_TIMEDOUT);
    }

    bool hasEnded() const { return _ended; }
    void callBack() const { _callback(_response); }

private:
    void setDestination(const std::string& url)
    {
        const bool loopback = isLoopback(url);
        curl_easy_setopt(_easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy.get(), CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        if (loopback)
            curl_easy_setopt(_easy.get(), CURLOPT_PROXY, "");
    }

    void setHeaders(const std::string& ticket)
    {
        _headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        curl_easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get());
        if (ticket.empty())
            return;
        curl_easy_setopt(_easy.get(), CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(_easy.get(), CURLOPT_XOAUTH2_BEARER, ticket.c_str());
    }

    void end(CURLcode result)
    {
        _ended = true;
        if (result != CURLE_OK) {
            _response = {.failure = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
    }

    CURLM* _multi;
    Callback _callback;
    Response _response;
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    double _seconds = 0.0;
    bool _ended = false;
};

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _pool = std::make_unique<Pool>();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { poll(dt); }, this);
}

HttpClient::~HttpClient() = default;

void HttpClient::post(const std::string& url, const std::string& ticket, const std::string& body, Callback callback)
{
    _transfers.push_back(std::make_unique<Transfer>(_pool->multi.get(), std::move(callback)));
    _transfers.back()->start(url, ticket, body);
}

bool HttpClient::isBusy() const
{
    return !_transfers.empty();
}

void HttpClient::poll(float elapsedSeconds)
{
    if (!isBusy())
        return;
    int remaining = 0;
    curl_multi_perform(_pool->multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_pool->multi.get(), &remaining)) {
        for (const auto& transfer : _transfers)
            transfer->onMessage(*message);
    }

    // A callback may post again, so the ended transfers leave the list first.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : _transfers) {
        transfer->age(elapsedSeconds);
        if (transfer->hasEnded())
            ended.push_back(std::move(transfer));
    }
    _transfers.remove(nullptr);
    for (const auto& transfer : ended)
        transfer->callBack();
}

} // namespace backend
