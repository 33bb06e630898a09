/*
 * Acts as another client of the scripted backend, without a socket: the constructor logs in for a
 * ticket, and later calls carry that ticket through call(), straight to answerAnotherDevice.
 * Balances are copied from the replies and not worked out here, so they are as fresh as the last
 * call.
 */
#include "support/OtherDevice.h"

#include "backend/PlayFabBaseModel.h"
#include "support/ScriptedBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace support {

using backend::PlayFabBaseModel;
using engine::Value;
using engine::ValueMap;

OtherDevice::OtherDevice(ScriptedBackend& backend, const std::string& userId) : _backend(backend)
{
    // The login goes out with an empty ticket, and readBalances() must come after the ticket is
    // stored, since call() sends whatever _ticket holds.
    const Value login = PlayFabBaseModel::fromJSONString(
        call("LoginWithFacebook", PlayFabBaseModel::toJSONString(ValueMap{{"AccessToken", "sandbox:" + userId}})));
    _ticket = engine::valueAt(login.asValueMap(), "Ticket").asString();
    readBalances();
}

void OtherDevice::change(const std::string& code, int amount)
{
    if (amount == 0)
        return;
    // The sign picks the call and the amount goes without it: -30 becomes
    // SubtractUserVirtualCurrency with an Amount of 30.
    const std::string body =
        PlayFabBaseModel::toJSONString(ValueMap{{"VirtualCurrency", code}, {"Amount", std::abs(amount)}});
    const Value answer = PlayFabBaseModel::fromJSONString(
        call(amount > 0 ? "AddUserVirtualCurrency" : "SubtractUserVirtualCurrency", body));
    _balances[code] = engine::valueAt(answer.asValueMap(), "Balance").asInt();
}

void OtherDevice::readBalances()
{
    const Value answer = PlayFabBaseModel::fromJSONString(call("GetUserInventory", "{}"));
    for (const auto& [code, balance] : engine::valueAt(answer.asValueMap(), "VirtualCurrency").asValueMap())
        _balances[code] = balance.asInt();
}

int OtherDevice::balanceOf(const std::string& code) const
{
    // Throws std::out_of_range for a code that no answer has named yet.
    return _balances.at(code);
}

std::string OtherDevice::call(const std::string& name, const std::string& body)
{
    const server::Reply reply = _backend.answerAnotherDevice({name, _ticket, body});
    if (reply.status == server::HttpStatus::eOk)
        return reply.body;
    ADD_FAILURE() << name << " of the other device refused: " << reply.body;
    return "{}";
}

} // namespace support
