#pragma once

#include "engine/jni/Jni.h"

#include <string>

// The fields of a Java object, as the game's types. Texts are UTF-8, and a null one reads as empty.

namespace game {

int field_getIntegerValue(JNIEnv* env, jobject object, jfieldID field);
bool field_getBoolValue(JNIEnv* env, jobject object, jfieldID field);
float field_getFloatValue(JNIEnv* env, jobject object, jfieldID field);
double field_getDoubleValue(JNIEnv* env, jobject object, jfieldID field);
std::string field_getStringValue(JNIEnv* env, jobject object, jfieldID field);
engine::jni::LocalRef<> field_getObjectValue(JNIEnv* env, jobject object, jfieldID field);

void field_setIntegerValue(JNIEnv* env, jobject object, jfieldID field, int value);
void field_setBoolValue(JNIEnv* env, jobject object, jfieldID field, bool value);
void field_setFloatValue(JNIEnv* env, jobject object, jfieldID field, float value);
void field_setDoubleValue(JNIEnv* env, jobject object, jfieldID field, double value);
void field_setStringValue(JNIEnv* env, jobject object, jfieldID field, const std::string& value);
void field_setObjectValue(JNIEnv* env, jobject object, jfieldID field, engine::jni::LocalRef<> value);

} // namespace game
