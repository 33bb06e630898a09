#pragma once

#include "engine/base/Value.h"
#include "engine/jni/Jni.h"

#include <string>

// Dynamic values cross to the Java layer boxed in its class Structs.ValueObject, and maps as HashMaps of such boxes.
// Where that class is missing, every box is null and every value read is empty. Engine thread only.

namespace game {

/// A reference to a Java class that lasts as long as the process; null, and logged, when there is none.
jclass keepJavaClass(const char* path);

/// Looks the box class up, once; the other functions do so themselves when they have to.
void JNI_ValueObject_Preload();

// Boxing.
engine::jni::LocalRef<> JNI_ValueObject_init(bool value);
engine::jni::LocalRef<> JNI_ValueObject_init(int value);
engine::jni::LocalRef<> JNI_ValueObject_init(float value);
engine::jni::LocalRef<> JNI_ValueObject_init(double value);
engine::jni::LocalRef<> JNI_ValueObject_init(const std::string& value);
/// A literal would silently be boxed as a truth value.
engine::jni::LocalRef<> JNI_ValueObject_init(const char*) = delete;

/// The value in a box; empty for null and for an unknown type code.
engine::Value JNI_ValueObjectFromJava(jobject box);

// Maps. Values that have no box (empty ones, lists and maps) travel as null.
engine::jni::LocalRef<> stdMapToHashMap(const engine::ValueMap& map);
engine::ValueMap hashMapToStdMap(jobject hashMap);

} // namespace game
