#pragma once

#include "data/profile/IUserState.h"
#include "data/profile/ProfileRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

/// The part of the profile that holds the messages from friends, those waiting to be sent and those claimed here
/// that the backend still lists. The mailbox rules save it.
class Data_UserStateInbox final : public IUserState {
public:
    static constexpr int kUnknownVersion = -1;
    /// One row for each friend at most in each list: the social network lets a player have no more friends, and a
    /// gold gift names each friend found once.
    static constexpr std::size_t kMostMessages = 5'000;
    /// Of an id or a date: the backend's ids are 16 characters, a social network's some 20, a date some 25.
    static constexpr std::size_t kLongestName = 128;
    /// Of a message's own text; the game sends none.
    static constexpr std::size_t kLongestData = 1'024;
    /// Of the file: its three lists at their longest, with every text at its longest, fill less than this.
    static constexpr std::uintmax_t kLargestFileBytes = 32ull << 20;

    void serializeToDisk() override;
    void deserializeFromDisk() override;
    void reset() override;
    void updateFromNetworkDiff(NetworkDiff*) override {}
    std::string getPath() const override;

    // Received.
    const std::vector<S_NETWORK_MESSAGE>& getMessagesRecieved() const { return _received; }
    int getInboxVersion() const { return _version; }
    /// The backend's whole inbox. A claimed message that it still lists stays out; a claim that it no longer lists
    /// is over, since the backend has deleted that message.
    void updateMessagesRecieved(int version, std::vector<S_NETWORK_MESSAGE> messages);
    /// Removes every message that equals this one, which may itself be in the list.
    void deleteMessage(const S_NETWORK_MESSAGE& message);

    // Claimed: paid here, and to be deleted by the backend.
    const std::vector<S_NETWORK_MESSAGE>& getMessagesClaimed() const { return _claimed; }
    /// Takes the message out of the received ones and keeps it as claimed.
    void claimMessage(const S_NETWORK_MESSAGE& message);
    bool isClaimed(const S_NETWORK_MESSAGE& message) const;

    // Outgoing.
    const std::vector<S_NETWORK_MESSAGE>& getMessagesToSend() const { return _outgoing; }
    /// Gives the message the next local id.
    void addMessageToSend(S_NETWORK_MESSAGE message);
    void removeMessageToSend(int localId);

private:
    static constexpr int kFirstLocalId = 1;

    std::vector<S_NETWORK_MESSAGE> _received;
    std::vector<S_NETWORK_MESSAGE> _outgoing;
    std::vector<S_NETWORK_MESSAGE> _claimed;
    int _version = kUnknownVersion;
    int _nextLocalId = kFirstLocalId;
};

} // namespace game
