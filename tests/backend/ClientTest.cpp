/*
 * Runs the client of the online service against a scripted server on the same machine and checks
 * how each call ends: with success, or with an HTTP code and a message. outcomeOf() turns the
 * callbacks into one string, and login() and addGold() build on it. addGold() needs a session, so
 * it also serves to tell whether one is open. Answers arrive as time advances, never inside the
 * call itself.
 */
#include "backend/HttpClient.h"
#include "backend/PlayFabClientAPI.h"
#include "backend/PlayFabSettings.h"
#include "support/EngineTest.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

namespace backend {
namespace {

using namespace ClientModels;
using server::HttpStatus;
using support::ScriptedBackend;
using testing::HasSubstr;

class BackendClientTest : public support::EngineTest {
protected:
    BackendClientTest() { startServer(); }

    // Replaces a running server with a new one that uses the same accounts file, which is how a
    // test restarts it.
    void startServer() { service.emplace(scratchFolder() + "accounts.json", /*friendCount=*/0); }

    /// Makes a call and tells its outcomes, of which there must be one.
    template <class Function, class... Request>
    std::string outcomeOf(Function function, const Request&... request)
    {
        std::string outcome;
        const auto onError = [&](const PlayFabError& error) {
            // Outcomes are appended and not assigned, so a call that reported twice would show up
            // as a longer string.
            outcome += std::to_string(error.HttpCode) + " " + error.ErrorMessage;
        };
        function(
            request..., [&](const auto&) { outcome += "success"; }, onError);
        // Nothing may be reported before the call has returned.
        EXPECT_EQ(outcome, "");
        // Twice the time-out is enough for a silent server to be given up. The callbacks refer to
        // local variables, so the call must be over before this method returns.
        advance(2 * HttpClient::kTimeOutSeconds);
        return outcome;
    }

    // The number after "sandbox:" names the account, here 1000; without the prefix the token is
    // refused.
    std::string login(const std::string& token = "sandbox:1000")
    {
        return outcomeOf(PlayFabClientAPI::LoginWithFacebook, LoginWithFacebookRequest{"0000", token, true});
    }

    std::string addGold()
    {
        return outcomeOf(PlayFabClientAPI::AddUserVirtualCurrency, ModifyUserVirtualCurrencyRequest{"GD", 5});
    }

    std::optional<ScriptedBackend> service;
};

TEST_F(BackendClientTest, OnlyASessionOpensAnAccountWhichOutlastsTheServer)
{
    EXPECT_EQ(addGold(), "401 Not signed in");
    EXPECT_EQ(login("1000"), "401 The access token is invalid");
    EXPECT_EQ(login(), "success");
    EXPECT_EQ(addGold(), "success");
    PlayFabClientAPI::forgetSession();
    EXPECT_EQ(addGold(), "401 Not signed in");

    startServer();
    // Three calls asked for 5 each but just one had a session, so the balance is 5. The new server
    // can know it only from the file.
    EXPECT_EQ(service->getAccount("1000").balances.at("GD").asInt(), 5);
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(BackendClientTest, ALoginThatIsAnsweredAfterTheSignOutOpensNoSession)
{
    PlayFabClientAPI::LoginWithFacebook(
        {"0000", "sandbox:1000", true}, [](const auto&) {}, [](const auto&) { FAIL(); });
    // The answer is still on its way here, as no frame has run since the call. When step() brings
    // it, it must not open the session again.
    PlayFabClientAPI::forgetSession();
    step();
    EXPECT_EQ(addGold(), "401 Not signed in");
}

TEST_F(BackendClientTest, MalformedAnswersAndSilenceAreErrors)
{
    login();
    // Beside text that is no JSON object, the list has a balance of the wrong type, an answer for
    // another currency than the GD asked for, and brackets nested 100,000 deep, which would
    // exhaust the stack of a parser that recurses without a limit.
    const std::string bodies[] = {
        "",
        "<html>",
        "[]",
        "{}",
        R"({"VirtualCurrency":"GD","Balance":"5"})",
        R"({"VirtualCurrency":"DM","Balance":5})",
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& body : bodies) {
        service->answerNext("AddUserVirtualCurrency", {HttpStatus::eOk, body});
        // The code stays 200, because the HTTP exchange itself went well and only its content is
        // refused.
        EXPECT_EQ(addGold(), "200 The answer is malformed") << body.substr(0, 50);
    }

    service->failNext("AddUserVirtualCurrency", ScriptedBackend::Fault::eStall);
    EXPECT_THAT(addGold(), HasSubstr("Timeout"));
    // Lets go of the stalled call before the next one is made.
    service->release();

    // In the raw string \r\n are JSON escapes, so the ticket holds a real line break once it is
    // parsed. A header value can't contain one, so no session may be opened with it.
    service->answerNext("LoginWithFacebook", {HttpStatus::eOk, R"({"PlayFabId":"P1","Ticket":"a\r\nHost: b"})"});
    EXPECT_EQ(login(), "200 The answer is malformed");
}

TEST_F(BackendClientTest, UnreachableAndUnsafeAddressesAreErrors)
{
    // Keeps the colon and the port of the running server, so that a wrongly accepted address would
    // really reach it and show up in takeCalls().
    const std::string port = PlayFabSettings::address.substr(PlayFabSettings::address.rfind(':'));
    // 0.0.0.0 would reach the server, but is no loopback address.
    for (const std::string& address : {std::string(), std::string("http://127.0.0.1:1"), "http://0.0.0.0" + port,
                                       "http://127.0.0.1@0.0.0.0" + port, "file://" + scratchFolder()}) {
        // In the address with an @, the part before it is user information and the host is
        // 0.0.0.0. The code 0 stands for a call that got no HTTP answer.
        PlayFabSettings::address = address;
        EXPECT_THAT(login(), testing::StartsWith("0 ")) << address;
    }
    EXPECT_THAT(service->takeCalls(), testing::IsEmpty());
}

} // namespace
} // namespace backend
