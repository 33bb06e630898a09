// The backend's answers: the body of a call as the client reads it, the answer to an upload, and a batch of friends'
// results.

#include "backend/PlayFabBaseModel.h"
#include "engine/io/Json.h"
#include "online/NetworkDiff.h"
#include "support/FuzzSetup.h"

#include <cstdlib>

using namespace game;
using backend::PlayFabBaseModel;

namespace {

const FriendMap kFriends = {{"1001", "ann"}, {"1002", "bob"}, {"", "nobody"}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::bytesOf(data, size));

    // What the client read it must be able to send back as JSON.
    const std::string sent = PlayFabBaseModel::toJSONString(PlayFabBaseModel::fromJSONString(text));
    if (engine::json::parse(sent).HasParseError())
        std::abort();

    const JsonDocument document = engine::json::parse(text);
    bool noData = false;
    if (const engine::RefPtr<NetworkDiff> diff = NetworkDiff::createWithJSON(document, noData)) {
        diff->getJSONGeneral();
        diff->getJSONParallelWorlds();
        diff->getJSON_Consumables();
    }
    NetworkDiff::createWithJSON_LeaderBoards(text, kFriends);
    return 0;
}
