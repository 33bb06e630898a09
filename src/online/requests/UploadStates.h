#pragma once

#include "online/requests/CloudScriptState.h"

namespace game {

class NetworkDiff;

/// Sends a part of the profile and merges the answer, trying until that works.
class UploadState : public CloudScriptState {
public:
    using CloudScriptState::CloudScriptState;

protected:
    // Each sends one part of the difference, as the revision after the stored one.
    void sendGeneral(NetworkDiff& diff);
    void sendParallelWorlds(NetworkDiff& diff);

private:
    virtual void onAnswerTaken() = 0;
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError&) override { retryLater(); }
    void send(const std::string& label, JsonDocument& part);
};

/// Uploads the main map and everything general of the whole profile, after a sign-in.
class NetworkState_CloudScript_UploadLocalProfile final : public UploadState {
public:
    explicit NetworkState_CloudScript_UploadLocalProfile(NetworkFSM* machine)
        : UploadState(E_PLAYFAB_ACTIONS::eCloudScript_UploadLocalProfile, machine)
    {
    }
    void execute() override;

private:
    void onAnswerTaken() override;
};

/// Uploads the changes since the last upload.
class NetworkState_CloudScript_UploadDiff final : public UploadState {
public:
    explicit NetworkState_CloudScript_UploadDiff(NetworkFSM* machine)
        : UploadState(E_PLAYFAB_ACTIONS::eCloudScript_UploadDiff, machine)
    {
    }
    void execute() override;

private:
    void onAnswerTaken() override { moveTo(E_PLAYFAB_ACTIONS::eCloudScript_UploadDiffParallelWorlds); }
};

/// Uploads the parallel worlds of the whole profile, after either of the other uploads.
class NetworkState_CloudScript_UploadDiffParallelWorlds final : public UploadState {
public:
    explicit NetworkState_CloudScript_UploadDiffParallelWorlds(NetworkFSM* machine)
        : UploadState(E_PLAYFAB_ACTIONS::eCloudScript_UploadDiffParallelWorlds, machine)
    {
    }
    void execute() override;

private:
    void onAnswerTaken() override { moveTo(E_PLAYFAB_ACTIONS::eGetUserInventory); }
};

} // namespace game
