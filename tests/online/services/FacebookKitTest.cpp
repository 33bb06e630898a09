/*
 * Drives signing in, signing out and silent retries against the sandboxed Java side, then checks
 * what reached the profile, the friends list and the event recorder. A test scripts the outcome,
 * calls the kit and waits for the sandbox before it reads a result. The shared fixture clears the
 * recorder after the game has started, so the event counts cover the test's own actions.
 */
#include "online/services/FacebookKit.h"

#include "core/device/GlobalSettings.h"
#include "core/device/NetworkNative.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/social/Data_UserSocial.h"
#include "engine/io/FileUtils.h"
#include "online/services/ServiceTest.h"

namespace game {
namespace {

using support::SandboxOutcome;

class FacebookKitTest : public ServiceTest {
protected:
    // The outcome is scripted before the kit is called, so the request already finds it in place.
    static void login(bool interactive, SandboxOutcome outcome)
    {
        support::setSandboxOutcome("login", outcome);
        FacebookKit::getInstance()->login(interactive);
        support::awaitSandbox();
    }

    static std::size_t friendCount() { return Data_UserState::getInstance()->getUserFriends()->getFriends().size(); }
};

TEST_F(FacebookKitTest, SigningInBringsThePlayerFriendsAndPicturesAndSigningOutForgetsThem)
{
    login(/*interactive=*/true, SandboxOutcome::eSucceed);
    // A second wait, after the one inside login(), lets the requests for friends and pictures that
    // follow the sign-in finish.
    support::awaitSandbox();
    EXPECT_EQ(userData().getUser()->getUser().userName, "Robin Dreamer");
    EXPECT_EQ(friendCount(), 4u);
    // Five fits one picture for the player and one for each of the four friends.
    EXPECT_GE(events.count<Notification_onAvatarDownloaded>(), 5);
    const Data_UserSocial* zoe = Data_UserState::getInstance()->getUserByID("1001");
    EXPECT_EQ(zoe->getUser().userName, "Zoë Lark");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(zoe->getPictureFilePath()));

    FacebookKit::logout();
    support::awaitSandbox();
    EXPECT_EQ(FacebookKit::getInstance()->getSocialUser().accessToken, "");
    EXPECT_EQ(friendCount(), 0u);
    EXPECT_EQ(events.count<Notification_onLoggedOut>(), 1);
}

TEST_F(FacebookKitTest, StartingOverForASignInKeepsTheFriendsAndMakesTheSignedInUserThePlayer)
{
    login(/*interactive=*/true, SandboxOutcome::eSucceed);
    support::awaitSandbox();
    userData().addSoftCurrency(1000);
    const int gold = userData().getSoftCurrency();

    Data_UserState& profile = *Data_UserState::getInstance();
    profile.resetFacebookLogin();
    const auto playerName = [&] { return profile.getUserData()->getUser()->getUser().userName; };
    // The added gold must be gone while the user and the friends stay: progress starts over, the
    // sign-in does not.
    EXPECT_LT(userData().getSoftCurrency(), gold);
    ASSERT_NE(profile.getUserData()->getUser(), nullptr);
    EXPECT_EQ(playerName(), "Robin Dreamer");
    EXPECT_EQ(friendCount(), 4u);

    // Ending the profile and reading it from its file shows that the state was saved, not just
    // held in memory.
    profile.end();
    profile.deserializeFromFile();
    ASSERT_NE(profile.getUserData()->getUser(), nullptr);
    EXPECT_EQ(playerName(), "Robin Dreamer");
    EXPECT_EQ(friendCount(), 4u);
}

TEST_F(FacebookKitTest, ASilentLoginTellsOfItsFirstFailureOnly)
{
    login(/*interactive=*/false, SandboxOutcome::eFail);
    support::takeDeviceCalls();
    // The log was emptied above, so the first login cannot match. Nothing may come by 4.5 and a
    // login must have come by 6.0, which places the retry between the two.
    advance(4.5f);
    EXPECT_THAT(support::takeDeviceCalls(), testing::Not(testing::Contains(testing::StartsWith("login"))));
    advance(1.5f);
    support::awaitSandbox();
    EXPECT_THAT(support::takeDeviceCalls(), testing::Contains(testing::StartsWith("login")));
    // The retry has run by now, yet the count is still 1.
    EXPECT_EQ(events.count<Notification_onLoginError>(), 1);

    login(/*interactive=*/true, SandboxOutcome::eFail);
    login(/*interactive=*/true, SandboxOutcome::eCancel);
    // The interactive failure raises the count from 1 to 2. The cancel is counted under its own
    // event.
    EXPECT_EQ(events.count<Notification_onLoginError>(), 2);
    EXPECT_EQ(events.count<Notification_onLoginCancel>(), 1);
}

TEST_F(FacebookKitTest, NothingIsAskedWithTheFeatureOffOrForAnIdThatIsAPath)
{
    GlobalSettings::getInstance()->facebookFeature = false;
    login(/*interactive=*/true, SandboxOutcome::eSucceed);
    // The ids hold a separator of either kind. They share one target file, so a single check below
    // covers all three.
    for (const std::string id : {"../up", "a/b", "a\\b"})
        NetworkNative::downloadAvatar("https://example.com/", scratchFolder() + "picture.png", id);
    support::awaitSandbox();

    EXPECT_EQ(events.count<Notification_onLoggedIn>(), 0);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(scratchFolder() + "picture.png"));
}

} // namespace
} // namespace game
