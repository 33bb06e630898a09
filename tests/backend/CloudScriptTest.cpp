/*
 * Calls the server's script functions directly, without a network, and checks what they do to the
 * inboxes of a few accounts in memory. run() acts as the first player and passes all accounts
 * along, so a test can read the effect on a friend from the same collection.
 */
#include "server/CloudScript.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using namespace engine;
using testing::IsEmpty;

// Both must be among the accounts that makePretendFriends(3) creates, since at() throws for an
// unknown one.
constexpr const char* kPlayer = "1001";
constexpr const char* kFriend = "1002";

class CloudScriptTest : public support::EngineTest {
protected:
    Account& player() { return accounts.at(kPlayer); }

    void run(const std::string& function, const ValueMap& argument)
    {
        ASSERT_TRUE(runCloudScript(function, argument, player(), accounts).has_value());
    }

    Accounts accounts = makePretendFriends(3);
};

// Each friend of a gold gift is collected alone, and the message goes with the last one.
TEST_F(CloudScriptTest, AGoldGiftLosesTheFriendsCollectedAndGoesWithTheLast)
{
    // Type 10 is the gold gift, with its friends separated by commas in Data; type 2 is a life
    // from a single friend.
    player().inbox = {ValueMap{{"ID", "found"}, {"Type", "10"}, {"Data", "1002,1003"}},
                      ValueMap{{"ID", "life"}, {"Type", "2"}, {"FromUserId", kFriend}}};
    const auto collect = [&](const ValueMap& deleted) {
        run("updateDiff", {{"DeleteMessages", ValueVector{deleted}}});
    };
    const int version = player().inboxVersion;

    // Takes 1002 out of "1002,1003", so the message stays with "1003". The life below names no
    // friends and goes at once.
    collect({{"ID", "found"}, {"FriendsRewardIDs", ValueVector{"1002"}}});
    ASSERT_EQ(player().inbox.size(), 2u);
    EXPECT_EQ(valueAt(player().inbox[0].asValueMap(), "Data").asString(), "1003");
    collect({{"ID", "life"}});
    collect({{"ID", "found"}, {"FriendsRewardIDs", ValueVector{"1003"}}});
    EXPECT_THAT(player().inbox, IsEmpty());
    // Each of the three calls raises the version by one, including the first, which only shortened
    // a message.
    EXPECT_EQ(player().inboxVersion, version + 3);
}

TEST_F(CloudScriptTest, APlayerSendsNoGoldGift)
{
    // Both messages go in one call, the gold first: it is dropped without keeping the life behind
    // it from being delivered.
    const ValueVector messages = {
        ValueMap{{"Type", "10"}, {"RecipientId", kFriend}, {"Data", kPlayer}, {"CustomID", 4}},
        ValueMap{{"Type", "2"}, {"RecipientId", kFriend}, {"Data", ""}, {"CustomID", 5}}};
    run("sendMessages", {{"messageList", messages}});
    const ValueVector& delivered = accounts.at(kFriend).inbox;
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(valueAt(delivered[0].asValueMap(), "Type").asString(), "2");
}

} // namespace
} // namespace server
