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
    /// A claim still waiting is answered as unreached: the sign-out drops its fetch.
    void reset();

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

    // The player's claims. The list shown may be older than the backend's last change, so while there is an account,
    // a claim first asks the backend for its inbox and is processed only if the answer still lists the message.
    /// Processes the message at once without an account; otherwise gives eAwaiting, and onMailClaimAnswered tells
    /// the end. Asking again for a message that waits changes nothing.
    E_MAIL_CLAIM claimMessage(const S_NETWORK_MESSAGE& message);
    bool isClaimAwaited(const S_NETWORK_MESSAGE& message) const;
    /// The claim of the message, if it waits, is dropped unanswered, and nothing is paid for it.
    void dropClaim(const S_NETWORK_MESSAGE& message);

    /// Queues a message, of which only the recipient and the type need be set. A burst of them goes out together.
    void sendMessage(const S_NETWORK_MESSAGE& message);

    // The backend's replies.
    /// Whether the stored inbox is now the one that the reply tells of.
    bool onServerMessageRecieved(const JsonValue& reply);
    void onServerMessageSent(const JsonValue& reply);
    void scheduleNextMailUpdate();
    void onInboxFetchStarted();
    /// Answers the claims that waited for this fetch; `current` tells whether the stored inbox is the backend's.
    void onInboxFetchEnded(bool current);

private:
    /// A claim, and whether a fetch of the inbox has left since it was made: only that fetch's answer can tell.
    struct AwaitedClaim {
        S_NETWORK_MESSAGE message;
        bool fetchLeft = false;
    };

    E_MAIL_CLAIM processNow(const S_NETWORK_MESSAGE& message);
    void answerClaim(const S_NETWORK_MESSAGE& message, E_MAIL_CLAIM claim);
    /// Logs why nothing is paid.
    void answerUnreached(const S_NETWORK_MESSAGE& message, const char* why);
    void answerEveryClaimUnreached(const char* why);
    void onClaimWaitOver();
    void runOnceAfter(float seconds, const char* key, void (Logic_Mailbox::*step)());
    void claim(const S_NETWORK_MESSAGE& message);
    void askToDeleteTheClaimsStillListed();
    void onBatchSend();
    void onBatchDelete();
    void onMailUpdate();

    std::vector<S_NETWORK_MESSAGE> _messages;
    std::vector<AwaitedClaim> _awaitedClaims;
};

} // namespace game
