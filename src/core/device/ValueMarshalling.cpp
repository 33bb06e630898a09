/*
 * Converts engine values to Java box objects and back, and value maps to Java HashMaps and back.
 * Each conversion of a value relies on one table holding the box class and its method ids, which
 * is filled on first use and then kept for the process. Going to Java, the value's type selects a
 * constructor; coming back, the box's type code selects the getter. Maps are handled entry by
 * entry through their ordinary Java methods, and Java exceptions are cleared along the way, since
 * JNI forbids most calls while one is pending.
 */
#include "core/device/ValueMarshalling.h"

#include "engine/base/Log.h"

namespace game {

using namespace engine;
using jni::LocalRef;

namespace {

constexpr const char* kBoxClassName = "org/DozyWren/Structs/ValueObject";
constexpr const char* kHashMapClassName = "java/util/HashMap";
constexpr const char* kConstructor = "<init>";

// These numbers are the codes that getTypeInt returns, so they must stay in step with the Java
// class.
enum class BoxType { eInt = 1, eString = 2, eBool = 3, eFloat = 4, eDouble = 5 };

/// The Java box class and its members; either all are there or the class is null.
struct BoxClass {
    // A global reference that is never released; it keeps the class loaded, and the method ids
    // below are valid only as long as it is.
    jclass type = nullptr;
    jmethodID fromInt = nullptr;
    jmethodID fromString = nullptr;
    jmethodID fromBool = nullptr;
    jmethodID fromFloat = nullptr;
    jmethodID fromDouble = nullptr;
    jmethodID getType = nullptr;
    jmethodID getInt = nullptr;
    jmethodID getString = nullptr;
    jmethodID getBool = nullptr;
    jmethodID getFloat = nullptr;
    jmethodID getDouble = nullptr;
};

// Ties each id field to its Java name and JNI signature, where "(I)V" means one int taken and
// nothing returned. A new field in BoxClass needs a row here, or its id stays null.
constexpr struct {
    jmethodID BoxClass::*id;
    const char* name;
    const char* signature;
} kBoxMembers[] = {
    {&BoxClass::fromInt, kConstructor, "(I)V"},      {&BoxClass::fromString, kConstructor, "(Ljava/lang/String;)V"},
    {&BoxClass::fromBool, kConstructor, "(Z)V"},     {&BoxClass::fromFloat, kConstructor, "(F)V"},
    {&BoxClass::fromDouble, kConstructor, "(D)V"},   {&BoxClass::getType, "getTypeInt", "()I"},
    {&BoxClass::getInt, "getValueInt", "()I"},       {&BoxClass::getString, "getValueString", "()Ljava/lang/String;"},
    {&BoxClass::getBool, "getValueBool", "()Z"},     {&BoxClass::getFloat, "getValueFloat", "()F"},
    {&BoxClass::getDouble, "getValueDouble", "()D"},
};

BoxClass lookUpBoxClass()
{
    BoxClass box{keepJavaClass(kBoxClassName)};
    if (!box.type)
        return {};

    JNIEnv* env = jni::getEnv();
    for (const auto& member : kBoxMembers) {
        box.*member.id = env->GetMethodID(box.type, member.name, member.signature);
        // A failed GetMethodID leaves an exception pending, which must be cleared before the next
        // JNI call. Giving up the whole table lets callers test the class alone and then use any
        // id.
        if (jni::clearException()) {
            log("The Java class %s lacks %s%s", kBoxClassName, member.name, member.signature);
            return {};
        }
    }
    return box;
}

const BoxClass& boxClass()
{
    // A failed lookup is kept as well: it is not tried again, and boxes stay null until the
    // process ends.
    static const BoxClass box = lookUpBoxClass();
    return box;
}

/// Passes on the result of a Java call, dropping any exception that the call raised.
template <class T>
T checked(T result)
{
    // The Java call was the argument, so it has already run and any exception it raised is pending
    // by now.
    jni::clearException();
    return result;
}

LocalRef<> newBox(jmethodID constructor, const jni::Argument& argument)
{
    // Without the class the constructor id is null too, so this test must come before NewObjectA.
    if (!boxClass().type)
        return {};
    const jvalue value = argument.get();
    return LocalRef<>(checked(jni::getEnv()->NewObjectA(boxClass().type, constructor, &value)));
}

LocalRef<> boxValue(const Value& value)
{
    switch (value.getType()) {
    case Value::Type::eInteger: return JNI_ValueObject_init(value.asInt());
    // Java's int is signed, so values above 2147483647 arrive negative: 4294967295 becomes -1.
    // Such a value also comes back as a signed integer.
    case Value::Type::eUnsigned: return JNI_ValueObject_init(static_cast<int>(value.asUnsigned()));
    case Value::Type::eFloat: return JNI_ValueObject_init(value.asFloat());
    case Value::Type::eDouble: return JNI_ValueObject_init(value.asDouble());
    case Value::Type::eBool: return JNI_ValueObject_init(value.asBool());
    case Value::Type::eString: return JNI_ValueObject_init(value.asString());
    default: return {};
    }
}

/// Calls a method that every object of a standard Java class has, and that gives an object.
template <class... Args>
LocalRef<> callMethod(jobject object, const char* name, const char* signature, Args... arguments)
{
    JNIEnv* env = jni::getEnv();
    // The class is taken from the object itself, so the method is found whatever concrete class
    // implements the Set that keySet returns.
    const LocalRef<jclass> type(env->GetObjectClass(object));
    const jmethodID method = env->GetMethodID(type.get(), name, signature);
    return LocalRef<>(checked(env->CallObjectMethod(object, method, arguments...)));
}

} // namespace

jclass keepJavaClass(const char* path)
{
    const LocalRef<jclass> found = jni::findClass(path);
    if (!found) {
        log("%s - Cannot find java class: %s", "createGlobalRef", path);
        return nullptr;
    }
    // A local reference is valid only in its own thread and until the native method returns, while
    // a global one can be cached in a static.
    const auto kept = static_cast<jclass>(jni::getEnv()->NewGlobalRef(found.get()));
    if (!kept)
        log("%s - Cannot create global ref for java class: %s", "createGlobalRef", path);
    return kept;
}

void JNI_ValueObject_Preload()
{
    boxClass();
}

LocalRef<> JNI_ValueObject_init(bool value)
{
    return newBox(boxClass().fromBool, value);
}

LocalRef<> JNI_ValueObject_init(int value)
{
    return newBox(boxClass().fromInt, value);
}

LocalRef<> JNI_ValueObject_init(float value)
{
    return newBox(boxClass().fromFloat, value);
}

LocalRef<> JNI_ValueObject_init(double value)
{
    return newBox(boxClass().fromDouble, value);
}

LocalRef<> JNI_ValueObject_init(const std::string& value)
{
    return newBox(boxClass().fromString, std::string_view(value));
}

Value JNI_ValueObjectFromJava(jobject box)
{
    const BoxClass& members = boxClass();
    JNIEnv* env = jni::getEnv();
    // The ids may be used only on objects of the box class. Anything else found in a map, such as
    // a plain java.lang.Integer, reads as empty.
    if (!members.type || !box || !env->IsInstanceOf(box, members.type))
        return {};

    switch (static_cast<BoxType>(checked(env->CallIntMethod(box, members.getType)))) {
    case BoxType::eInt: return checked(env->CallIntMethod(box, members.getInt));
    case BoxType::eString:
        // The temporary reference lives until the end of the full expression, so the Java string
        // is still held while toString reads it.
        return jni::toString(LocalRef<jstring>(checked(env->CallObjectMethod(box, members.getString))).get());
    case BoxType::eBool: return checked(env->CallBooleanMethod(box, members.getBool)) != JNI_FALSE;
    case BoxType::eFloat: return checked(env->CallFloatMethod(box, members.getFloat));
    case BoxType::eDouble: return checked(env->CallDoubleMethod(box, members.getDouble));
    }
    return {};
}

LocalRef<> stdMapToHashMap(const ValueMap& map)
{
    const LocalRef<jclass> type = jni::findClass(kHashMapClassName);
    if (!type)
        return {};

    JNIEnv* env = jni::getEnv();
    LocalRef<> hashMap(checked(env->NewObject(type.get(), env->GetMethodID(type.get(), kConstructor, "()V"))));
    if (!hashMap)
        return {};
    for (const auto& [key, value] : map) {
        // The temporary key and box last until put returns. A value without a box is stored as
        // null, so its key still reaches Java.
        callMethod(hashMap.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                   jni::toJavaString(key).get(), boxValue(value).get());
    }
    return hashMap;
}

ValueMap hashMapToStdMap(jobject hashMap)
{
    if (!hashMap)
        return {};
    const LocalRef<> keySet = callMethod(hashMap, "keySet", "()Ljava/util/Set;");
    const LocalRef<> keys = callMethod(keySet.get(), "toArray", "()[Ljava/lang/Object;");
    // Works on an array of the keys and fetches each value by its key. Every key is cast to a Java
    // string, so maps with other key types must not be passed in. A null value yields an empty
    // Value under its key.
    const auto entries = jni::convertArray(static_cast<jobjectArray>(keys.get()), [hashMap](jobject key) {
        const LocalRef<> box = callMethod(hashMap, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", key);
        return std::pair(jni::toString(static_cast<jstring>(key)), JNI_ValueObjectFromJava(box.get()));
    });
    return ValueMap(entries.begin(), entries.end());
}

} // namespace game
