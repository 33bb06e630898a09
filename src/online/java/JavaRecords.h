#pragma once

#include "engine/jni/Jni.h"

// The records that cross to and from the Java layer as objects of its classes under Structs. A conversion looks its
// class up when no preload has; any thread may convert.

namespace game {

class Data_UserSocial;
struct S_NETWORK_MESSAGE;
struct S_PAYMENT;
struct S_SHOP_PRICE;
struct S_SOCIAL_USER;
struct S_TRACKING_PLATFORM;

void JNI_Payment_Preload();
S_PAYMENT JNI_Payment_initWithJObject(jobject object);

void JNI_SocialUser_Preload();
S_SOCIAL_USER JNI_SocialUser_initWithJObject(jobject object);
engine::jni::LocalRef<> JNI_SocialUser_initWithStruct(const S_SOCIAL_USER& record);
engine::jni::LocalRef<> JNI_SocialUser_initWithClass(const Data_UserSocial* user);

void JNI_ShopPrices_Preload();
S_SHOP_PRICE JNI_ShopPrices_initWithJObject(jobject object);
engine::jni::LocalRef<> JNI_ShopPrices_initWithStruct(const S_SHOP_PRICE& record);

void JNI_TrackingPlatform_Preload();
S_TRACKING_PLATFORM JNI_TrackingPlatform_initWithJObject(jobject object);
engine::jni::LocalRef<> JNI_TrackingPlatform_initWithStruct(const S_TRACKING_PLATFORM& record);

void JNI_NetworkMessage_Preload();
S_NETWORK_MESSAGE JNI_NetworkMessage_initWithJObject(jobject object);
engine::jni::LocalRef<> JNI_NetworkMessage_initWithStruct(const S_NETWORK_MESSAGE& record);

} // namespace game
