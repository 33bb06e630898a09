/*
 * Checks the two-way conversion between the game's C++ records and their Java counterparts. The
 * fixture starts the Java machine before a test body runs. One test sends filled records to Java
 * and back and compares the fields, and the other builds record classes by hand, with a wrong
 * class or field name, to show that a mismatch yields empty values.
 */
#include "online/java/JavaRecords.h"

#include "data/profile/ProfileRecords.h"
#include "data/social/S_SOCIAL_USER.h"
#include "online/java/JavaRecordClass.h"
#include "online/services/StoreRecords.h"
#include "support/EmbeddedJava.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class JavaRecordsTest : public support::EngineTest {
protected:
    JavaRecordsTest() { support::startJava(); }
};

TEST_F(JavaRecordsTest, RecordsCrossBothWaysWithEmojiAndLeaveNoReference)
{
    // Taken before the first conversion and compared at the end, so that a conversion which kept a
    // local reference would raise the count.
    const int references = support::countLocalReferences();
    const S_SOCIAL_USER user = JNI_SocialUser_initWithJObject(
        JNI_SocialUser_initWithStruct({.id = "7", .userName = "Zoë 🐦", .accessToken = "t", .verified = true}).get());
    EXPECT_EQ(user.userName, "Zoë 🐦");
    EXPECT_EQ(user.accessToken, "t");
    EXPECT_TRUE(user.verified);

    EXPECT_EQ(JNI_ShopPrices_initWithJObject(JNI_ShopPrices_initWithStruct({.price = 4.99f}).get()).price, 4.99f);
    EXPECT_EQ(JNI_TrackingPlatform_initWithJObject(JNI_TrackingPlatform_initWithStruct({"a", "b"}).get()).platformTag,
              "b");

    const S_NETWORK_MESSAGE sent{.senderId = "7", .recipientId = "8", .type = E_MAIL_MESSAGE_TYPE::eLifeGift};
    const S_NETWORK_MESSAGE back = JNI_NetworkMessage_initWithJObject(JNI_NetworkMessage_initWithStruct(sent).get());
    EXPECT_EQ(back, sent);
    // Together with the line above this holds only if the equality of messages leaves the
    // recipient out: 8 went in and an empty string came back.
    EXPECT_EQ(back.recipientId, "");
    EXPECT_EQ(support::countLocalReferences(), references);
}

TEST_F(JavaRecordsTest, AMissingClassOrFieldGivesEmptyValues)
{
    const JavaRecordClass<S_SHOP_PRICE> missing{"org/DozyWren/Structs/Missing", {{"Key", &S_SHOP_PRICE::key}}};
    const auto price = JNI_ShopPrices_initWithStruct({.currencyName = "USD", .key = "pack"});
    EXPECT_FALSE(missing.toJava({}));
    EXPECT_EQ(missing.fromJava(price.get()).key, "");
    EXPECT_THAT(logLines(),
                testing::Contains("createGlobalRef - Cannot find java class: org/DozyWren/Structs/Missing"));

    const JavaRecordClass<S_SHOP_PRICE> partial{"org/DozyWren/Structs/ShopPrices",
                                                {{"Gone", &S_SHOP_PRICE::currencyName}, {"Key", &S_SHOP_PRICE::key}}};
    // The unknown field stands first in the list, so a read key also shows that the fields after
    // it are still converted.
    EXPECT_EQ(partial.fromJava(price.get()).key, "pack");
    EXPECT_EQ(partial.fromJava(nullptr).key, "");
}

} // namespace
} // namespace game
