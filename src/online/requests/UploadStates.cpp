/*
 * Puts a part of the profile into JSON, sends it to the backend's script "updateDiff" and decides
 * what follows the answer. Each execute() picks a difference and hands it to sendGeneral() or
 * sendParallelWorlds(), which both end in send(). When the answer has been merged, onAnswerTaken()
 * moves the concrete state on; otherwise the request is retried later. The whole local profile and
 * the collected changes both lead on to the parallel worlds.
 */
#include "online/requests/UploadStates.h"

#include "data/sync/NetworkDiff.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/base/Numbers.h"
#include "engine/io/Json.h"
#include "online/NetworkHandler.h"
#include "online/requests/AccountMerge.h"

namespace game {

using namespace engine;

void UploadState::sendGeneral(NetworkDiff& diff)
{
    JsonDocument part;
    // With revision 41 stored, the part goes out as 42. The saturating sum stays at the top of the
    // range where a plain one would overflow.
    diff.setRevision(saturatingAdd(handler().getRevision(), 1));
    diff.getJSONGeneral(part);
    send("GENERAL JSON: ", part);
}

void UploadState::sendParallelWorlds(NetworkDiff& diff)
{
    JsonDocument part;
    diff.setRevision(saturatingAdd(handler().getRevision(), 1));
    diff.getJSONParallelWorlds(part);
    send("PARALLEL WORLDS JSON: ", part);
}

void UploadState::send(const std::string& label, JsonDocument& part)
{
    // Added before the log line, so that the log shows the part as it is sent.
    handler().addPlayFabVersion(part, part.GetAllocator());
    handler().logPlayfab(label + NetworkHelpers_PlayFab::getJSONString(part));
    callScript("updateDiff", part);
}

void UploadState::onSuccess(const Result& result)
{
    if (handler().onCloudScriptSolveDiff(result))
        onAnswerTaken();
    else
        retryLater();
}

void NetworkState_CloudScript_UploadLocalProfile::execute()
{
    NetworkDiff* profile = NetworkDiff::create();
    AccountMerge::getPlayFabUserDataFromCurrentStateGeneral(*profile);
    sendGeneral(*profile);
}

void NetworkState_CloudScript_UploadLocalProfile::onAnswerTaken()
{
    moveTo(E_PLAYFAB_ACTIONS::eCloudScript_UploadDiffParallelWorlds);
    handler().socialUpdateLeaderBoards();
    handler().mailViewMessages();
    handler().mailSendMessages();
}

// A difference whose answer was not taken goes again as it is, while new changes collect in the queued one.
void NetworkState_CloudScript_UploadDiff::execute()
{
    if (!handler().getDiffSending())
        handler().handOverDiff();
    // Relies on handOverDiff() having left a difference in sending.
    sendGeneral(*handler().getDiffSending());
}

void NetworkState_CloudScript_UploadDiffParallelWorlds::execute()
{
    NetworkDiff* profile = NetworkDiff::create();
    AccountMerge::getPlayFabUserDataFromCurrentStateParallelWorlds(*profile);
    sendParallelWorlds(*profile);
}

} // namespace game
