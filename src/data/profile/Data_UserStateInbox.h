#pragma once

#include "data/profile/IUserState.h"
#include "data/profile/ProfileRecords.h"

#include <vector>

namespace game {

/// The part of the profile that holds the messages from friends and those waiting to be sent. The mailbox rules save
/// it.
class Data_UserStateInbox final : public IUserState {
public:
    static constexpr int kUnknownVersion = -1;

    void serializeToDisk() override;
    void deserializeFromDisk() override;
    void reset() override;
    void updateFromNetworkDiff(NetworkDiff*) override {}
    std::string getPath() const override;

    // Received.
    const std::vector<S_NETWORK_MESSAGE>& getMessagesRecieved() const { return _received; }
    int getInboxVersion() const { return _version; }
    void updateMessagesRecieved(int version, const std::vector<S_NETWORK_MESSAGE>& messages);
    /// Removes every message that equals this one, which may itself be in the list.
    void deleteMessage(const S_NETWORK_MESSAGE& message);

    // Outgoing.
    const std::vector<S_NETWORK_MESSAGE>& getMessagesToSend() const { return _outgoing; }
    /// Gives the message the next local id.
    void addMessageToSend(S_NETWORK_MESSAGE message);
    void removeMessageToSend(int localId);

private:
    static constexpr int kFirstLocalId = 1;

    std::vector<S_NETWORK_MESSAGE> _received;
    std::vector<S_NETWORK_MESSAGE> _outgoing;
    int _version = kUnknownVersion;
    int _nextLocalId = kFirstLocalId;
};

} // namespace game
