/*
 * Pairs the game's records with their Java classes and converts between them. Each record has an
 * accessor that holds its mirror in a local static, so the first preload or conversion does the
 * lookups and later calls reuse them. C++ runs such an initialisation once even when several
 * threads arrive together; the others wait for it. A class that is missing at that first call
 * stays missing for the process, as nothing looks it up again.
 */
#include "online/java/JavaRecords.h"

#include "data/profile/ProfileRecords.h"
#include "data/social/Data_UserSocial.h"
#include "online/java/JavaRecordClass.h"
#include "online/services/StoreRecords.h"

namespace game {

using engine::jni::LocalRef;

namespace {

// The quoted names must match the Java fields letter for letter. The compiler cannot check them: a
// field renamed in Java is silently left out of the conversion. The order of the entries has no
// effect, since a name is tied to its member by the pair.
const JavaRecordClass<S_PAYMENT>& paymentClass()
{
    static const JavaRecordClass<S_PAYMENT> mirror{"org/DozyWren/Structs/Payment",
                                                   {
                                                       {"UserID", &S_PAYMENT::userId},
                                                       {"Receipt", &S_PAYMENT::receipt},
                                                       {"ProductId", &S_PAYMENT::productId},
                                                       {"PurchaseToken", &S_PAYMENT::purchaseToken},
                                                   }};
    return mirror;
}

// Several Java names differ from the members they fill: UserEmail goes to email and URL to
// pictureUrl. If Java lacked Age, the other eight fields would still cross and age would keep its
// initial value.
const JavaRecordClass<S_SOCIAL_USER>& socialUserClass()
{
    static const JavaRecordClass<S_SOCIAL_USER> mirror{"org/DozyWren/Structs/SocialUser",
                                                       {
                                                           {"ID", &S_SOCIAL_USER::id},
                                                           {"UserName", &S_SOCIAL_USER::userName},
                                                           {"UserEmail", &S_SOCIAL_USER::email},
                                                           {"URL", &S_SOCIAL_USER::pictureUrl},
                                                           {"Gender", &S_SOCIAL_USER::gender},
                                                           {"Location", &S_SOCIAL_USER::location},
                                                           {"Age", &S_SOCIAL_USER::age},
                                                           {"AccessToken", &S_SOCIAL_USER::accessToken},
                                                           {"Verified", &S_SOCIAL_USER::verified},
                                                       }};
    return mirror;
}

// The Java class has a plural name but stands for one price; a price list arrives as an array of
// these objects, converted one by one.
const JavaRecordClass<S_SHOP_PRICE>& shopPricesClass()
{
    static const JavaRecordClass<S_SHOP_PRICE> mirror{"org/DozyWren/Structs/ShopPrices",
                                                      {
                                                          {"LocalizedPrice", &S_SHOP_PRICE::localizedPrice},
                                                          {"CurrencyName", &S_SHOP_PRICE::currencyName},
                                                          {"Key", &S_SHOP_PRICE::key},
                                                          {"Price", &S_SHOP_PRICE::price},
                                                      }};
    return mirror;
}

const JavaRecordClass<S_TRACKING_PLATFORM>& trackingPlatformClass()
{
    static const JavaRecordClass<S_TRACKING_PLATFORM> mirror{"org/DozyWren/Structs/TrackingPlatform",
                                                             {
                                                                 {"PaymentSystem", &S_TRACKING_PLATFORM::paymentSystem},
                                                                 {"PlatformTag", &S_TRACKING_PLATFORM::platformTag},
                                                             }};
    return mirror;
}

// The Java names carry an m prefix here, and mMessageDate and mCustomData fill sentDate and data.
const JavaRecordClass<S_NETWORK_MESSAGE>& networkMessageClass()
{
    static const JavaRecordClass<S_NETWORK_MESSAGE> mirror{"org/DozyWren/Structs/NetworkMessage",
                                                           {
                                                               {"mSenderID", &S_NETWORK_MESSAGE::senderId},
                                                               {"mMessageID", &S_NETWORK_MESSAGE::messageId},
                                                               {"mMessageDate", &S_NETWORK_MESSAGE::sentDate},
                                                               {"mCustomData", &S_NETWORK_MESSAGE::data},
                                                               {"mType", &S_NETWORK_MESSAGE::type},
                                                           }};
    return mirror;
}

} // namespace

// Calls the accessor for its side effect alone: the lookups happen now and not within the first
// conversion. The other preloads work the same way, and a repeated call does nothing more.
void JNI_Payment_Preload()
{
    paymentClass();
}

// Returns a record that holds no Java reference, so the purchase callback can convert at once and
// let the engine's thread use the result after the Java object's reference has expired. A null
// object gives an empty record.
S_PAYMENT JNI_Payment_initWithJObject(jobject object)
{
    return paymentClass().fromJava(object);
}

void JNI_SocialUser_Preload()
{
    socialUserClass();
}

// Serves both the login callback, for one user, and the friend list, where it is passed as the
// converter for the array's elements.
S_SOCIAL_USER JNI_SocialUser_initWithJObject(jobject object)
{
    return socialUserClass().fromJava(object);
}

// The caller owns the returned local reference. It is empty when the Java class or its constructor
// without arguments was not found, or when creating the object threw, so test it before use.
LocalRef<> JNI_SocialUser_initWithStruct(const S_SOCIAL_USER& record)
{
    return socialUserClass().toJava(record);
}

// Sends the user's record through the struct conversion, so both give the same Java object. The
// pointer is dereferenced unchecked and must not be null.
LocalRef<> JNI_SocialUser_initWithClass(const Data_UserSocial* user)
{
    return JNI_SocialUser_initWithStruct(user->getUser());
}

void JNI_ShopPrices_Preload()
{
    shopPricesClass();
}

// Passed as the element converter when the store reports its prices; the resulting records then
// wait in the gate for the engine's thread.
S_SHOP_PRICE JNI_ShopPrices_initWithJObject(jobject object)
{
    return shopPricesClass().fromJava(object);
}

LocalRef<> JNI_ShopPrices_initWithStruct(const S_SHOP_PRICE& record)
{
    return shopPricesClass().toJava(record);
}

void JNI_TrackingPlatform_Preload()
{
    trackingPlatformClass();
}

S_TRACKING_PLATFORM JNI_TrackingPlatform_initWithJObject(jobject object)
{
    return trackingPlatformClass().fromJava(object);
}

LocalRef<> JNI_TrackingPlatform_initWithStruct(const S_TRACKING_PLATFORM& record)
{
    return trackingPlatformClass().toJava(record);
}

void JNI_NetworkMessage_Preload()
{
    networkMessageClass();
}

S_NETWORK_MESSAGE JNI_NetworkMessage_initWithJObject(jobject object)
{
    return networkMessageClass().fromJava(object);
}

// Fields that the Java class lacks are skipped, and the new object keeps there what its own
// constructor set.
LocalRef<> JNI_NetworkMessage_initWithStruct(const S_NETWORK_MESSAGE& record)
{
    return networkMessageClass().toJava(record);
}

} // namespace game
