#include "core/device/PlatformUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "rules/RunningRulesTest.h"
#include "rules/social/Logic_Mailbox.h"

namespace game {
namespace {

using namespace support;
using engine::json::parse;
using enum E_MAIL_MESSAGE_TYPE;

class MailboxTest : public RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        mailbox().onServerMessageRecieved(
            parse(engine::format(R"({"InboxVersion": 7, "Messages": [
            {"Type": "1", "ID": "ask", "FromUserId": "ann"},
            {"Type": "2", "ID": "life", "FromUserId": "bob"},
            {"Type": "10", "ID": "gold", "Data": "cy,di", "Sent": "%s"},
            {"Type": 2, "ID": [], "FromUserId": null}]})",
                                 PlatformUtils::convertTimeToString(kStartTime).c_str())));
    }

    static Logic_Mailbox& mailbox() { return *rules().mailbox; }
    static const auto& outgoing() { return Data_UserState::getInstance()->getUserInbox()->getMessagesToSend(); }

    static bool isSendPending()
    {
        return engine::Director::getInstance()->getScheduler()->isScheduled(&mailbox(), "Logic_Mailbox_onBatchSend");
    }
};

TEST_F(MailboxTest, OnlyANewerInboxReplacesTheMessages)
{
    for (const char* reply : {R"({"InboxVersion": 7})", R"({"InboxVersion": "8"})", R"({"Messages": []})", "[8]", "{"})
        mailbox().onServerMessageRecieved(parse(reply));
    restartRules();
    ASSERT_EQ(mailbox().getNumberOfOnreadedMessages(), 5);
    const S_NETWORK_MESSAGE& secondGift = mailbox().getMessages()[3];
    EXPECT_EQ(secondGift, (S_NETWORK_MESSAGE{.senderId = "di", .messageId = "gold", .type = eGoldGift}));
    EXPECT_EQ(PlatformUtils::convertStringToTime(secondGift.sentDate), kStartTime + 1);

    mailbox().onServerMessageRecieved(parse(R"({"InboxVersion": 8, "Messages": 3})"));
    EXPECT_EQ(mailbox().getNumberOfOnreadedMessages(), 0);
}

TEST_F(MailboxTest, AcceptingAnswersRequestsAndCreditsGifts)
{
    const S_CFG_SOCIAL_FEATURES& rewards = gameConfig().getCFGJSocialFeatures();
    const int gold = userData().getSoftCurrency();
    userData().setLives(0);
    EXPECT_TRUE(mailbox().getArrRewardsForMessage(mailbox().getMessages()[0]).empty());
    EXPECT_EQ(mailbox().getArrRewardsForMessage(mailbox().getMessages()[1]).at(0).type, E_MAGIC_BOX_REWARD::eLives);
    EXPECT_EQ(mailbox().getArrRewardsForMessage(mailbox().getMessages()[2]).at(0).amount, rewards.friendReward);

    for (const int left : {4, 3, 2, 1, 1}) {
        mailbox().processMessage(mailbox().getMessages().front());
        EXPECT_EQ(mailbox().getNumberOfOnreadedMessages(), left);
    }
    restartRules();
    EXPECT_EQ(mailbox().getMessages().at(0).type, eNil);
    EXPECT_EQ(userData().getLives(), rewards.lifeReward);
    EXPECT_EQ(userData().getSoftCurrency(), gold + 2 * rewards.friendReward);
    ASSERT_EQ(outgoing().size(), 1u);
    EXPECT_EQ(outgoing()[0].recipientId, "ann");
    EXPECT_EQ(outgoing()[0].type, eLifeGift);
}

TEST_F(MailboxTest, ABurstGoesOutTogetherAndWaitsUntilTheBackendConfirmsIt)
{
    mailbox().sendMessage({.type = eLifeRequest});
    EXPECT_FALSE(isSendPending());

    for (const char* recipient : {"ann", "bob", "cy"}) {
        mailbox().sendMessage({.recipientId = recipient, .type = eLifeRequest});
        advance(4.0f);
    }
    advance(5.5f);
    EXPECT_TRUE(isSendPending());
    advance(1.0f);
    EXPECT_FALSE(isSendPending());

    ASSERT_EQ(outgoing().size(), 3u);
    mailbox().onServerMessageSent(parse(engine::format(R"({"SentMessages": [%d, "%d", %d]})", outgoing()[0].localId,
                                                       outgoing()[1].localId, outgoing()[2].localId)));
    restartRules();
    ASSERT_EQ(outgoing().size(), 1u);
    EXPECT_EQ(outgoing()[0].recipientId, "bob");
}

} // namespace
} // namespace game
