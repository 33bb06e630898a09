/*
 * Drives the mailbox with replies as the backend would send them and checks what is shown, paid,
 * answered and kept. A reply passes through the mailbox into the stored inbox, and the mailbox
 * shows only the part of it that the friend list allows. Tests therefore look at both:
 * mailbox().getMessages() for what the player sees, inbox() for what is stored. Accepting a
 * message credits the player or queues an answer, which stays in the outgoing list until the
 * backend confirms it. Restarts in between show which of this lasts.
 */
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateInbox.h"
#include "engine/base/Scheduler.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "rules/RunningRulesTest.h"
#include "rules/social/Logic_Mailbox.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace support;
using engine::json::parse;
using enum E_MAIL_MESSAGE_TYPE;

class MailboxTest : public RunningRulesTest {
protected:
    // Friends come before the messages, because a message of a stranger is hidden. The four rows
    // make five messages: the gold gift is split into one for cy and one for di, and the last row,
    // with no usable ID or sender, stays as a message of type eNil.
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        for (const char* pal : {"ann", "bob", "cy", "di"})
            Data_UserState::getInstance()->getUserFriends()->updateOrAddFriendSocial(pal, pal, "");
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eFriends, /*upload=*/false);
        mailbox().onServerMessageRecieved(
            parse(engine::format(R"({"InboxVersion": 7, "Messages": [
            {"Type": "1", "ID": "ask", "FromUserId": "ann"},
            {"Type": "2", "ID": "life", "FromUserId": "bob"},
            {"Type": "10", "ID": "gold", "Data": "cy,di", "Sent": "%s"},
            {"Type": 2, "ID": [], "FromUserId": null}]})",
                                 PlatformUtils::convertTimeToString(kStartTime).c_str())));
    }

    static Logic_Mailbox& mailbox() { return *rules().mailbox; }
    static Data_UserStateInbox& inbox() { return *Data_UserState::getInstance()->getUserInbox(); }
    // Returns a reference to the list itself, so each use sees its present content.
    static const auto& outgoing() { return inbox().getMessagesToSend(); }

    // Finds the batch by its target and key. The key must match the one that the mailbox schedules
    // under, or the checks for no pending send would pass without proving anything.
    static bool isSendPending()
    {
        return engine::Director::getInstance()->getScheduler()->isScheduled(&mailbox(), "Logic_Mailbox_onBatchSend");
    }
};

TEST_F(MailboxTest, OnlyANewerInboxReplacesTheMessages)
{
    // None of these may touch the inbox: the version already held, a version given as text, no
    // version, a reply that is no object, and broken JSON.
    for (const char* reply : {R"({"InboxVersion": 7})", R"({"InboxVersion": "8"})", R"({"Messages": []})", "[8]", "{"})
        mailbox().onServerMessageRecieved(parse(reply));
    restartRules();
    ASSERT_EQ(mailbox().getNumberOfOnreadedMessages(), 5);
    // Index 3 is di's share, after the request, the life and cy's share.
    const S_NETWORK_MESSAGE& secondGift = mailbox().getMessages()[3];
    // The expected message carries no date while secondGift has one, so equality does not look at
    // the date.
    EXPECT_EQ(secondGift, (S_NETWORK_MESSAGE{.senderId = "di", .messageId = "gold", .type = eGoldGift}));
    // The shares of one gift are dated a second apart: cy's place in the list is 0, di's is 1,
    // which gives kStartTime + 1.
    EXPECT_EQ(PlatformUtils::convertStringToTime(secondGift.sentDate), kStartTime + 1);

    // A newer version is taken even though its Messages is a number, and then counts as an empty
    // inbox.
    mailbox().onServerMessageRecieved(parse(R"({"InboxVersion": 8, "Messages": 3})"));
    EXPECT_EQ(mailbox().getNumberOfOnreadedMessages(), 0);
}

TEST_F(MailboxTest, AcceptingAnswersRequestsAndCreditsGifts)
{
    const S_CFG_SOCIAL_FEATURES& rewards = gameConfig().getCFGJSocialFeatures();
    const int gold = userData().getSoftCurrency();
    // From zero, the lives at the end must equal the reward exactly, with no limit on lives in the
    // way.
    userData().setLives(0);
    EXPECT_TRUE(mailbox().getArrRewardsForMessage(mailbox().getMessages()[0]).empty());
    EXPECT_EQ(mailbox().getArrRewardsForMessage(mailbox().getMessages()[1]).at(0).type, E_MAGIC_BOX_REWARD::eLives);
    EXPECT_EQ(mailbox().getArrRewardsForMessage(mailbox().getMessages()[2]).at(0).amount, rewards.friendReward);

    // The first four messages leave the list when processed. The fifth is the one of type eNil,
    // which cannot be accepted, so the count stays at 1.
    for (const int left : {4, 3, 2, 1, 1}) {
        mailbox().processMessage(mailbox().getMessages().front());
        EXPECT_EQ(mailbox().getNumberOfOnreadedMessages(), left);
    }
    restartRules();
    EXPECT_EQ(mailbox().getMessages().at(0).type, eNil);
    EXPECT_EQ(userData().getLives(), rewards.lifeReward);
    EXPECT_EQ(userData().getSoftCurrency(), gold + 2 * rewards.friendReward);
    // Only ann's request calls for an answer; the gifts put nothing into the outgoing list.
    ASSERT_EQ(outgoing().size(), 1u);
    EXPECT_EQ(outgoing()[0].recipientId, "ann");
    EXPECT_EQ(outgoing()[0].type, eLifeGift);
}

TEST_F(MailboxTest, ABurstGoesOutTogetherAndWaitsUntilTheBackendConfirmsIt)
{
    // Without a recipient there is nothing to send, so no batch may be scheduled.
    mailbox().sendMessage({.type = eLifeRequest});
    EXPECT_FALSE(isSendPending());

    // Every message starts the wait anew. They go in at 0, 4 and 8 seconds; the batch is still
    // pending at 17.5 and gone at 18.5, so it waits about ten seconds after the last one. Counted
    // from the first message, it would have left before the loop ended.
    for (const char* recipient : {"ann", "bob", "cy"}) {
        mailbox().sendMessage({.recipientId = recipient, .type = eLifeRequest});
        advance(4.0f);
    }
    advance(5.5f);
    EXPECT_TRUE(isSendPending());
    advance(1.0f);
    EXPECT_FALSE(isSendPending());

    // Sending alone removes nothing: the three messages stay until they are confirmed, so a lost
    // reply loses no message.
    ASSERT_EQ(outgoing().size(), 3u);
    // The second id is sent as text and does not count as a confirmation, which is why bob's
    // message remains.
    mailbox().onServerMessageSent(parse(engine::format(R"({"SentMessages": [%d, "%d", %d]})", outgoing()[0].localId,
                                                       outgoing()[1].localId, outgoing()[2].localId)));
    restartRules();
    ASSERT_EQ(outgoing().size(), 1u);
    EXPECT_EQ(outgoing()[0].recipientId, "bob");
}

// A claimed gift that the backend lists again, after another friend's message raised the version or after a run that
// ended before its upload, is neither shown nor paid, also after a restart.
TEST_F(MailboxTest, AClaimedGiftIsPaidOnceWhileTheBackendStillListsIt)
{
    // Copies, not references, because processing takes the messages out of the list and they are
    // needed again below.
    const S_NETWORK_MESSAGE life = mailbox().getMessages()[1];
    const S_NETWORK_MESSAGE gold = mailbox().getMessages()[2];
    ASSERT_TRUE(mailbox().processMessage(life));
    ASSERT_TRUE(mailbox().processMessage(gold));
    const int lives = userData().getLives();
    const int coins = userData().getSoftCurrency();

    // The version is one above the present one, so the first round takes the reply as new. In the
    // second round that version is already held, and the checks rest on what the restart brought
    // back.
    const std::string again = engine::format(R"({"InboxVersion": %d, "Messages": [
        {"Type": "2", "ID": "life", "FromUserId": "bob"}, {"Type": "10", "ID": "gold", "Data": "cy,di"},
        {"Type": "1", "ID": "ask2", "FromUserId": "ann"}]})",
                                             inbox().getInboxVersion() + 1);
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted)
            restartRules();
        mailbox().onServerMessageRecieved(parse(again));
        EXPECT_EQ(std::ranges::count(mailbox().getMessages(), life), 0);
        EXPECT_EQ(std::ranges::count(mailbox().getMessages(), gold), 0);
        EXPECT_EQ(mailbox().getNumberOfOnreadedMessages(), 2) << "the other friend's gold and the new request";
        // Hiding a claimed gift is not enough: handing it over directly must be refused as well.
        EXPECT_FALSE(mailbox().processMessage(life));
        EXPECT_FALSE(mailbox().processMessage(gold));
        EXPECT_EQ(userData().getLives(), lives);
        EXPECT_EQ(userData().getSoftCurrency(), coins);
        // Still one entry for each of the two gifts, so the refused attempts added none.
        EXPECT_EQ(inbox().getMessagesClaimed().size(), 2u);
    }

    // The backend has deleted them.
    mailbox().onServerMessageRecieved(
        parse(engine::format(R"({"InboxVersion": %d, "Messages": []})", inbox().getInboxVersion() + 1)));
    // A claim is needed only while the backend lists its gift. Dropping it afterwards keeps the
    // record from growing.
    restartRules();
    EXPECT_THAT(inbox().getMessagesClaimed(), testing::IsEmpty());
}

TEST_F(MailboxTest, AnInboxPastBoundsIsRefusedAndTheStoredOneKept)
{
    // Joins copies without a separator at the end: many(3, "cy", ",") gives "cy,cy,cy".
    const auto many = [](std::size_t count, const std::string& each, const char* separator) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += (i > 0 ? separator : "") + each;
        return list;
    };
    // Makes ids that all differ: friends(3) gives "f0,f1,f2".
    const auto friends = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i > 0 ? ",f" : "f") + std::to_string(i);
        return list;
    };
    const auto gift = [](const std::string& data) {
        return R"({"InboxVersion": 9, "Messages": [{"Type": "10", "ID": "g", "Data": ")" + data + R"("}]})";
    };
    const std::string longName(Data_UserStateInbox::kLongestName + 1, 'x');
    // Each reply breaks one bound and must be refused whole. The version 1099511627776 is 2 to the
    // power of 40, whose lower 32 bits are zero, so cutting it to an int would quietly give
    // version 0. In the last case three rows of 2,000 friends make 6,000 messages, so the bound
    // has to hold for the messages after the split, not for the rows.
    const struct {
        const char* what;
        std::string reply;
    } cases[] = {
        {"a gold gift of 100,000 ids", gift(many(100'000, "cy", ","))},
        {"a gold gift of a million commas", gift(std::string(1'000'000, ','))},
        {"a gold gift of a friend too long", gift("cy," + longName)},
        {"an InboxVersion past the whole numbers", R"({"InboxVersion": 1099511627776, "Messages": []})"},
        {"an InboxVersion below them", R"({"InboxVersion": -1099511627776, "Messages": []})"},
        {"an InboxVersion with a fraction", R"({"InboxVersion": 9.5, "Messages": []})"},
        {"more messages than friends",
         R"({"InboxVersion": 9, "Messages": [)" +
             many(Data_UserStateInbox::kMostMessages + 1, R"({"Type": "1", "ID": "a", "FromUserId": "ann"})", ",") +
             "]}"},
        {"gold gifts that make more messages than friends",
         R"({"InboxVersion": 9, "Messages": [)" +
             many(3, R"({"Type": "10", "ID": "g", "Data": ")" + friends(2'000) + R"("})", ",") + "]}"},
    };
    const std::vector<S_NETWORK_MESSAGE> stored = inbox().getMessagesRecieved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log keeps growing over the cases, so only the lines after this point belong to the
        // present one.
        const std::size_t linesBefore = logLines().size();
        mailbox().onServerMessageRecieved(parse(c.reply));
        // Restarting first makes the checks cover the stored inbox too, not just the one in
        // memory.
        restartRules();
        EXPECT_EQ(inbox().getInboxVersion(), 7);
        EXPECT_EQ(inbox().getMessagesRecieved(), stored);
        const std::vector<std::string> lines = logLines();
        EXPECT_EQ(
            std::count_if(lines.begin() + static_cast<long>(linesBefore), lines.end(),
                          [](const std::string& line) { return line.find("Inbox refused") != std::string::npos; }),
            1);
    }
    // The refused replies run to a million characters and more; a file this small shows that none
    // of them was written.
    EXPECT_LT(std::filesystem::file_size(inbox().getPath()), 1'000'000u);

    // Within the bounds, a gift of as many friends as a player can have is taken.
    mailbox().onServerMessageRecieved(parse(gift(friends(Data_UserStateInbox::kMostMessages))));
    // The bound itself is still allowed. The ids f0, f1 and so on are no friends, so the mailbox
    // would hide them and the count is taken from the inbox.
    EXPECT_EQ(inbox().getInboxVersion(), 9);
    EXPECT_EQ(inbox().getMessagesRecieved().size(), Data_UserStateInbox::kMostMessages);
}

// Any player can write to any other, so a stranger's message past bounds must not keep a friend's gift out.
TEST_F(MailboxTest, AMessagePastBoundsIsLeftOutAndTheFriendsMessagesTaken)
{
    const std::string longName(Data_UserStateInbox::kLongestName + 1, 'x');
    const std::string longText(Data_UserStateInbox::kLongestData + 1, 'x');
    // Every text is one character past its bound, with the other fields short, so that a single
    // field decides each case. Ids, senders and dates share kLongestName; Data has its own bound.
    const struct {
        const char* what;
        std::string message;
    } cases[] = {
        {"an id too long", R"({"Type": "1", "FromUserId": "stranger", "ID": ")" + longName + R"("})"},
        {"a sender too long", R"({"Type": "1", "ID": "s", "FromUserId": ")" + longName + R"("})"},
        {"a date too long", R"({"Type": "1", "ID": "s", "FromUserId": "stranger", "Sent": ")" + longName + R"("})"},
        {"a text too long", R"({"Type": "1", "ID": "s", "FromUserId": "stranger", "Data": ")" + longText + R"("})"},
    };
    // Raised in each round, because a reply with a version already held would be ignored. The
    // version is also part of the life's ID, so a message left from the round before cannot pass
    // for the new one.
    int version = inbox().getInboxVersion();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t linesBefore = logLines().size();
        ++version;
        mailbox().onServerMessageRecieved(parse(engine::format(R"({"InboxVersion": %d, "Messages": [%s,
            {"Type": "2", "ID": "life%d", "FromUserId": "bob"}]})",
                                                               version, c.message.c_str(), version)));
        restartRules();
        EXPECT_EQ(inbox().getInboxVersion(), version);
        const S_NETWORK_MESSAGE life{
            .senderId = "bob", .messageId = "life" + std::to_string(version), .type = eLifeGift};
        EXPECT_THAT(mailbox().getMessages(), testing::ElementsAre(life));
        const std::vector<std::string> lines = logLines();
        // A stranger's message would be hidden from getMessages() anyway. This line in the log is
        // what tells that it was left out of the inbox.
        EXPECT_EQ(std::count_if(lines.begin() + static_cast<long>(linesBefore), lines.end(),
                                [](const std::string& line) { return line.find("left out") != std::string::npos; }),
                  1);
    }
}

// A gold gift is the backend's, for friends; lives come from friends.
TEST_F(MailboxTest, OnlyFriendsAndTheBackendGiveAnything)
{
    // Only di's share of "found" may show. A gift without FromUserId comes from the backend and is
    // shown for each friend named in it; "fake" names a stranger as its sender, so even the share
    // of the friend cy is hidden.
    mailbox().onServerMessageRecieved(parse(R"({"InboxVersion": 8, "Messages": [
        {"Type": "10", "ID": "fake", "FromUserId": "stranger", "Data": "stranger,cy"},
        {"Type": "10", "ID": "found", "Data": "stranger,di"},
        {"Type": "2", "ID": "life", "FromUserId": "stranger"},
        {"Type": "1", "ID": "ask", "FromUserId": "stranger"}]})"));
    ASSERT_EQ(mailbox().getNumberOfOnreadedMessages(), 1);
    EXPECT_EQ(mailbox().getMessages()[0],
              (S_NETWORK_MESSAGE{.senderId = "di", .messageId = "found", .type = eGoldGift}));

    const int lives = userData().getLives();
    const int coins = userData().getSoftCurrency();
    // With no lives left, a single life wrongly credited would show in the check below.
    userData().setLives(0);
    // The hidden messages are still in the stored inbox, so they are handed over one by one to see
    // that each is refused and not merely unseen.
    for (const S_NETWORK_MESSAGE& hidden : inbox().getMessagesRecieved()) {
        if (hidden.senderId == "stranger") {
            EXPECT_FALSE(mailbox().processMessage(hidden)) << hidden.messageId;
        }
    }
    EXPECT_EQ(userData().getLives(), 0);
    EXPECT_EQ(userData().getSoftCurrency(), coins);
    EXPECT_THAT(outgoing(), testing::IsEmpty()) << "no life goes to a stranger";
    userData().setLives(lives);
}

// The inbox came before the friend list of a new device: the gift waits, hidden, until its sender is known.
TEST_F(MailboxTest, AGoldGiftOfAFriendNotYetKnownComesWithTheFriendList)
{
    constexpr float kOneFrame = 1.0f / 60;
    // The sender eve decides whether the gift is shown, even though cy, named in Data, is a friend
    // already.
    mailbox().onServerMessageRecieved(parse(R"({"InboxVersion": 8, "Messages": [
        {"Type": "10", "ID": "pal", "FromUserId": "eve", "Data": "cy"}]})"));
    EXPECT_EQ(mailbox().getNumberOfOnreadedMessages(), 0) << "eve is no friend yet";

    // The gift has to come out of the stored inbox, since no reply arrives after this restart.
    restartRules();
    Data_UserState::getInstance()->getUserFriends()->updateOrAddFriendSocial("eve", "eve", "");
    NotificationHelper::getInstance()->onUpdateFriendList();
    // The mailbox has one frame after the notification to look at its messages again.
    advance(kOneFrame);
    ASSERT_EQ(mailbox().getNumberOfOnreadedMessages(), 1);
    const S_NETWORK_MESSAGE gift = mailbox().getMessages()[0];
    // Once shown, the gift bears the name of cy from Data; eve appears nowhere in it.
    EXPECT_EQ(gift, (S_NETWORK_MESSAGE{.senderId = "cy", .messageId = "pal", .type = eGoldGift}));
    const int coins = userData().getSoftCurrency();
    EXPECT_TRUE(mailbox().processMessage(gift));
    EXPECT_EQ(userData().getSoftCurrency(), coins + gameConfig().getCFGJSocialFeatures().friendReward);
}

// As a game that took a hostile inbox whole may have left it.
TEST_F(MailboxTest, AStoredInboxPastBoundsIsReadWithinThem)
{
    const std::string path = inbox().getPath();
    // Writes the file directly and so goes round the checks that a reply has to pass.
    const auto store = [&](engine::ValueVector received, const std::string& padding) {
        engine::PropertyList::write(
            path,
            engine::ValueMap{{"MessagesRecieved", std::move(received)}, {"InboxVersion", 12}, {"Padding", padding}});
    };
    const engine::Value row = engine::ValueMap{{"Type", 2}, {"FromUserId", "bob"}, {"ID", "x"}};

    // One row too many is cut off on reading, while the version and the remaining rows are kept.
    store(engine::ValueVector(Data_UserStateInbox::kMostMessages + 1, row), "");
    restartRules();
    EXPECT_EQ(inbox().getMessagesRecieved().size(), Data_UserStateInbox::kMostMessages);
    EXPECT_EQ(inbox().getInboxVersion(), 12);

    // The padding alone fills the largest size allowed, so the rest of the file takes it over the
    // limit. Such a file is not read at all but set aside under another name.
    store({row}, std::string(Data_UserStateInbox::kLargestFileBytes, ' '));
    restartRules();
    EXPECT_THAT(inbox().getMessagesRecieved(), testing::IsEmpty());
    EXPECT_EQ(inbox().getInboxVersion(), Data_UserStateInbox::kUnknownVersion) << "the next inbox is taken whole";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    // The limit is written out here as a number, 32 times 1024 times 1024, so a new limit has to
    // be entered here as well.
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("more than the 33554432 that it may")));
}

} // namespace
} // namespace game
