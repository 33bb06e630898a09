// The backend's answers: the body of a call as the client reads it into each call's result, the answer to an upload
// with its check and its merge into the profile, the balances with the reconciliation that they start, and a batch
// of friends' results. No answer reaches the network: the readers take the body as it stands.

#include "backend/PlayFabAnswers.h"
#include "backend/PlayFabBaseModel.h"
#include "core/CMain.h"
#include "core/device/GlobalSettings.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/sync/NetworkDiff.h"
#include "engine/io/Json.h"
#include "online/NetworkHandler.h"
#include "rules/LogicManager.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "support/FuzzSetup.h"

#include <cstdlib>

using namespace game;
using namespace backend;

namespace {

const FriendMap kFriends = {{"1001", "ann"}, {"1002", "bob"}, {"", "nobody"}};
constexpr const char* kCodes[] = {"GD", "DM", "TK", "BH", "BP"};

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

void readAsEveryCall(const engine::ValueMap& answer)
{
    PlayFabAnswers::readLogin(answer);
    PlayFabAnswers::readAccountInfo(answer);
    PlayFabAnswers::readFriends(answer);
    PlayFabAnswers::readContentUrl(answer);
    PlayFabAnswers::readScriptResult(answer);
    for (const char* code : kCodes)
        PlayFabAnswers::readBalance(answer, code);
}

/// Balances that the reconciliation takes may move the profile, but never below 0. An inventory is compared as taking
/// it would, short of the pushes that would follow over the network.
void reconcile(const engine::ValueMap& answer)
{
    const std::optional<ClientModels::GetUserInventoryResult> inventory = PlayFabAnswers::readInventory(answer);
    if (!inventory)
        return;
    NetworkHandler& front = *NetworkHandler::getInstance();
    for (const auto& [code, balance] : inventory->VirtualCurrency) {
        front.handleCurrencyServerStateBeforeDiff(code, balance);
        front.handleCurrencyServerStateAfterDiff(code, balance);
    }
    if (userData().getSoftCurrency() < 0 || userData().getHardCurrency() < 0 || userData().getRareCurrency() < 0)
        std::abort();
}

/// An upload's answer is checked as the game checks it, and merged only when it passes.
void mergeUploadAnswer(const std::string& text)
{
    const JsonDocument document = engine::json::parse(text);
    bool noData = false;
    const engine::RefPtr<NetworkDiff> diff = NetworkDiff::createWithJSON(document, noData);
    if (!diff)
        return;
    diff->getJSONGeneral();
    diff->getJSONParallelWorlds();
    diff->getJSON_Consumables();
    if (noData || !diff->findImplausibleValue().empty())
        return;
    const LevelsByWorld before = userData().levels;
    Data_UserState::getInstance()->updateFromNetworkDiff(diff);
    for (const auto& [world, results] : before) {
        for (const auto& [level, result] : results) {
            if (userData().levels[world][level].bestWith(result) != userData().levels[world][level])
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    GlobalSettings::getInstance()->backendFeature = true;
    Data_UserState::getInstance()->deserializeFromFile();
    // What a merge of new levels tells.
    CMain::getInstance()->managerMapMovements = std::make_unique<Manager_MapMovements>();
    LogicManager::getInstance()->mapChests = std::make_unique<Logic_MapChests>();
    NetworkHandler::getInstance()->init();
    NetworkHandler::getInstance()->setHasPlayfab();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::bytesOf(data, size));

    // What the client read it must be able to send back as JSON.
    const engine::Value answer = PlayFabBaseModel::fromJSONString(text);
    const std::string sent = PlayFabBaseModel::toJSONString(answer);
    if (engine::json::parse(sent).HasParseError())
        std::abort();
    if (answer.getType() == engine::Value::Type::eMap) {
        readAsEveryCall(answer.asValueMap());
        reconcile(answer.asValueMap());
    }

    mergeUploadAnswer(text);
    NetworkDiff::createWithJSON_LeaderBoards(text, kFriends);
    return 0;
}
