/*
 * Puts the friend cells on a test stage and checks them by pixels, callbacks and text. The tests
 * share the Data_UserState singleton: addFriend fills it, and the icons and the mail row then find
 * their user by id, so a friend has to exist before a cell is built for it. A photo takes a longer
 * path, from a PNG on disk through NotificationHelper to the icon on screen. The screenshots are
 * saved for the eye and compared with nothing here.
 */
#include "core/events/NotificationHelper.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/social/Data_UserSocial.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/WidgetStageTest.h"
#include "gui/social/CellDualFriend.h"
#include "gui/social/CellMailItem.h"
#include "gui/social/PlayerIcon.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

class SocialCellsTest : public WidgetStageTest {
protected:
    static constexpr Color4B kPhotoColor{0, 200, 100, kOpaque};

    // The record is looked up by id after the insert, so the pointer belongs to the user state and
    // the caller must not delete it.
    static Data_UserSocial* addFriend(const std::string& id, const std::string& name)
    {
        Data_UserState::getInstance()->getUserFriends()->updateOrAddFriendSocial(name, id, "");
        return Data_UserState::getInstance()->getUserByID(id);
    }

    // The file has to be on disk before the notification goes out, because the message carries
    // just the id and the picture is found by its path. The step afterwards gives the icon a frame
    // to draw the photo. A failed ASSERT leaves this helper alone, and the calling test runs on.
    static void downloadPhotoOf(const Data_UserSocial* user)
    {
        Image photo(1, 1);
        photo.setPixel(0, 0, kPhotoColor);
        FileUtils::getInstance()->createDirectory(FileUtils::getFolderOf(user->getPictureFilePath()));
        ASSERT_TRUE(photo.savePng(user->getPictureFilePath()));
        NotificationHelper::getInstance()->onAvatarDownloaded(user->getUser().id);
        step();
    }
};

TEST_F(SocialCellsTest, APhotoArrivesMaskedAndDoesNotStayForTheNextUser)
{
    const Data_UserSocial* ada = addFriend("1", "Ada Apple");
    addFriend("2", "Bo Birch");
    PlayerIcon* icon = showAt(PlayerIcon::createWithUserId("1", E_PLAYER_ICON_TYPE::eMail, E_SIDE::eNil), {100, 100});
    EXPECT_NE(pixelAt({100, 100}), kPhotoColor);

    downloadPhotoOf(ada);
    EXPECT_EQ(pixelAt({100, 100}), kPhotoColor);
    // This point is 16 to the right and 16 up, about 22.6 from the centre, where the mask has to
    // cut the photo off.
    EXPECT_NE(pixelAt({116, 116}), kPhotoColor);

    icon->updateAvatar("2");
    EXPECT_NE(pixelAt({100, 100}), kPhotoColor);
    // The one-pixel photo was enlarged to cover the icon; that scale must not pass on to the next
    // user's picture.
    EXPECT_EQ(icon->getPicture()->getScale(), 1.0f);
}

TEST_F(SocialCellsTest, EveryLookOfTheIconHasItsPictures)
{
    const Data_UserSocial* ada = addFriend("1", "Adalberta Apple");
    showAt(PlayerIcon::createWithUserId("", E_PLAYER_ICON_TYPE::eFramed, E_SIDE::eLeft), {60, 450});
    showAt(PlayerIcon::createWithUserId("1", E_PLAYER_ICON_TYPE::eFramed, E_SIDE::eRight), {130, 450});
    showAt(PlayerIcon::createWithUserId("1", E_PLAYER_ICON_TYPE::eRound, E_SIDE::eNil), {200, 450});
    // Stars 0 to 3 give the ranks 4 down to 1 and the heights 380, 320, 260 and 200, so the four
    // results don't overlap.
    for (int stars = 0; stars <= 3; ++stars) {
        PlayerIcon* result = PlayerIcon::createWithUserId("1", E_PLAYER_ICON_TYPE::eResult, E_SIDE::eNil);
        result->update(ada, {.stars = stars, .score = 12500}, {110, 50}, /*rank=*/4 - stars);
        showAt(result, {150, 380.0f - 60.0f * stars});
    }
    saveScreenshot("player-icons");
}

TEST_F(SocialCellsTest, ARowReportsItsFriendsByTheirPlaceInTheList)
{
    std::vector<std::pair<long, bool>> reports;
    CellDualFriend* row =
        CellDualFriend::create({228, 40}, addFriend("1", "Adalberta Apple")->getUser(), addFriend("2", "Bo")->getUser(),
                               [&](long index, bool selected) { reports.emplace_back(index, selected); });
    showAt(row, {150, 300})->setIndex(3);

    const Vec2 onRightHalf{200, 20};
    row->onCellHighlight(onRightHalf);
    row->onCellSelected(onRightHalf);
    row->onCellUnHighlight(onRightHalf);
    row->setSelected(/*left=*/true, /*right=*/false, /*animated=*/true);
    // Row 3 holds the places 2 * 3 = 6 on the left and 7 on the right. The touch at x = 200 lies
    // past the middle of the 228 wide row, so it concerns place 7; the report for 6 can come only
    // from setSelected.
    EXPECT_THAT(reports, ElementsAre(Pair(7, false), Pair(6, true), Pair(7, false)));
    saveScreenshot("friend-row");
}

TEST_F(SocialCellsTest, AMailRowFillsItsTextAndCarriesItsButtonAlong)
{
    // The name itself looks like a mark, so the expected text shows that a name once filled in is
    // not read as markup again.
    addFriend("1", "[name] Apple");
    Menu* menu = showAt(Menu::create(), {});
    // The row joins the stage after the menu, and the higher order keeps the menu's buttons in
    // front of it.
    menu->setLocalZOrder(1);
    std::vector<long> pressed;
    CellMailItem* row = CellMailItem::create(
        {228, 75}, menu, [&](CellMailItem*, long index) { pressed.push_back(index); }, nullptr);
    row->setIndex(4);
    row->updateWithMessage({.senderId = "1", .type = E_MAIL_MESSAGE_TYPE::eGoldGift});
    showAt(row, {150, 300});

    const int gold = Data_GameConfig::getInstance()->getCFGJSocialFeatures().friendReward;
    EXPECT_EQ(row->getText(), "[name] has joined the dream. Here is " + std::to_string(gold) + " gold!");
    saveScreenshot("mail-row");

    // Centred on (150, 300), the row spans x from 36 to 264 and y from 262.5 to 337.5. The button
    // lives in the menu, not in the row, so it must have followed the row here.
    const Vec2 bottomRightOfRow{245, 280};
    tap(bottomRightOfRow);
    // Once recycled, the row must have taken its button away: the second tap on the same point
    // adds no further 4.
    row->onCellWillRecycle();
    tap(bottomRightOfRow);
    EXPECT_THAT(pressed, ElementsAre(4));
}

} // namespace
} // namespace game
