#pragma once

#include "core/events/IGeneralNotification.h"
#include "data/JsonFwd.h"
#include "data/config/Rewards.h"
#include "data/profile/ProfileRecords.h"

#include <vector>

namespace game {

/// The messages between friends: what has arrived, what accepting it does, and sending in batches.
class Logic_Mailbox final : public IGeneralNotification {
public:
    Logic_Mailbox();
    ~Logic_Mailbox() override;

    void init() { recreateMessageList(); }
    void reset() { recreateMessageList(); }

    // Received messages.
    const std::vector<S_NETWORK_MESSAGE>& getMessages() const { return _messages; }
    int getNumberOfOnreadedMessages() const { return static_cast<int>(_messages.size()); }
    void recreateMessageList();
    void onCRMChanged(Notification*) override { recreateMessageList(); }
    void onUpdateFriendList(Notification*) override { recreateMessageList(); }
    /// Accepts a message: a request is answered, a gift is credited. True when it was; a message of another type
    /// stays, and one that is no longer in the inbox, claimed here or on another device, pays nothing.
    bool processMessage(const S_NETWORK_MESSAGE& message);
    std::vector<S_MAGIC_BOX_REWARD> getArrRewardsForMessage(const S_NETWORK_MESSAGE& message) const;

    /// Queues a message, of which only the recipient and the type need be set. A burst of them goes out together.
    void sendMessage(const S_NETWORK_MESSAGE& message);

    // The backend's replies.
    void onServerMessageRecieved(const JsonValue& reply);
    void onServerMessageSent(const JsonValue& reply);
    void scheduleNextMailUpdate();

private:
    void runOnceAfter(float seconds, const char* key, void (Logic_Mailbox::*step)());
    void claim(const S_NETWORK_MESSAGE& message);
    void askToDeleteTheClaimsStillListed();
    void onBatchSend();
    void onBatchDelete();
    void onMailUpdate();

    std::vector<S_NETWORK_MESSAGE> _messages;
};

} // namespace game
