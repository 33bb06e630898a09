/*
 * Gives the JNI field calls one common shape per type, so that a template can pick a getter and a
 * setter by the member's type. Numbers and truth values pass straight through, while texts travel
 * as object fields and are converted on the way. The field id must belong to the object's class
 * and to the type that the function handles, and the object must not be null, as JNI need not
 * check either.
 */
#include "online/java/JavaFields.h"

namespace game {

using namespace engine;

int field_getIntegerValue(JNIEnv* env, jobject object, jfieldID field)
{
    return env->GetIntField(object, field);
}

bool field_getBoolValue(JNIEnv* env, jobject object, jfieldID field)
{
    return env->GetBooleanField(object, field) != JNI_FALSE;
}

float field_getFloatValue(JNIEnv* env, jobject object, jfieldID field)
{
    return env->GetFloatField(object, field);
}

double field_getDoubleValue(JNIEnv* env, jobject object, jfieldID field)
{
    return env->GetDoubleField(object, field);
}

std::string field_getStringValue(JNIEnv* env, jobject object, jfieldID field)
{
    // The temporary reference lives until the end of the full expression, so the Java string is
    // still held while its text is converted.
    return jni::toString(static_cast<jstring>(field_getObjectValue(env, object, field).get()));
}

jni::LocalRef<> field_getObjectValue(JNIEnv* env, jobject object, jfieldID field)
{
    return jni::LocalRef<>(env->GetObjectField(object, field));
}

void field_setIntegerValue(JNIEnv* env, jobject object, jfieldID field, int value)
{
    env->SetIntField(object, field, value);
}

void field_setBoolValue(JNIEnv* env, jobject object, jfieldID field, bool value)
{
    env->SetBooleanField(object, field, value);
}

void field_setFloatValue(JNIEnv* env, jobject object, jfieldID field, float value)
{
    env->SetFloatField(object, field, value);
}

void field_setDoubleValue(JNIEnv* env, jobject object, jfieldID field, double value)
{
    env->SetDoubleField(object, field, value);
}

void field_setStringValue(JNIEnv* env, jobject object, jfieldID field, const std::string& value)
{
    // A temporary holds the new Java string until the field is set; from then on the object itself
    // keeps it reachable.
    env->SetObjectField(object, field, jni::toJavaString(value).get());
}

void field_setObjectValue(JNIEnv* env, jobject object, jfieldID field, jni::LocalRef<> value)
{
    env->SetObjectField(object, field, value.get());
}

} // namespace game
