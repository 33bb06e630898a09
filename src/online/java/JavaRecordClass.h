/*
 * Maps plain C++ records to Java objects from a list that pairs Java field names with member
 * pointers. The type of a member selects its JavaFieldType, which gives the JNI signature for the
 * lookup and the functions that move the value. The constructor resolves the class and the field
 * ids once, and both conversions then walk the resolved fields. A member whose type has no mapping
 * does not compile, as the general template is declared without a body.
 */
#pragma once

#include "core/device/ValueMarshalling.h"
#include "core/enums/EnumValue.h"
#include "online/java/JavaFields.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

/// How a member of one type is kept in a Java field.
template <class T>
struct JavaFieldType;

template <>
struct JavaFieldType<std::string> {
    static constexpr const char* kSignature = "Ljava/lang/String;";
    static constexpr auto get = field_getStringValue;
    static constexpr auto set = field_setStringValue;
};

template <>
struct JavaFieldType<bool> {
    static constexpr const char* kSignature = "Z";
    static constexpr auto get = field_getBoolValue;
    static constexpr auto set = field_setBoolValue;
};

template <>
struct JavaFieldType<float> {
    static constexpr const char* kSignature = "F";
    static constexpr auto get = field_getFloatValue;
    static constexpr auto set = field_setFloatValue;
};

template <class Enum>
requires std::is_enum_v<Enum>
struct JavaFieldType<Enum> {
    // The Java field is a plain int, not a Java enum, so both sides must give a constant the same
    // number; the cast in the getter does not check that an enumerator has it.
    static constexpr const char* kSignature = "I";
    static Enum get(JNIEnv* env, jobject object, jfieldID field)
    {
        return static_cast<Enum>(field_getIntegerValue(env, object, field));
    }
    static void set(JNIEnv* env, jobject object, jfieldID field, Enum value)
    {
        field_setIntegerValue(env, object, field, toInt(value));
    }
};

/// A Java class that mirrors a plain record, field for member. It is looked up once and kept for the life of the
/// process. When it is missing, Java objects read as empty records and records give no object.
template <class Record>
class JavaRecordClass {
public:
    struct Field {
        // Takes T from the member pointer, so a list entry needs no type of its own: a std::string
        // member yields the String signature and text accessors. The two lambdas hide T, which
        // lets fields of different types share one vector.
        template <class T>
        Field(const char* fieldName, T Record::*member)
            : name(fieldName), signature(JavaFieldType<T>::kSignature),
              read([member](JNIEnv* env, jobject object, jfieldID field, Record& record) {
                  record.*member = JavaFieldType<T>::get(env, object, field);
              }),
              write([member](JNIEnv* env, jobject object, jfieldID field, const Record& record) {
                  JavaFieldType<T>::set(env, object, field, record.*member);
              })
        {
        }

        const char* name;
        const char* signature;
        std::function<void(JNIEnv*, jobject, jfieldID, Record&)> read;
        std::function<void(JNIEnv*, jobject, jfieldID, const Record&)> write;
        // Filled by the constructor of JavaRecordClass; a field kept in _fields has a resolved id.
        jfieldID id = nullptr;
    };

    JavaRecordClass(const char* path, std::initializer_list<Field> fields) : _class(keepJavaClass(path))
    {
        // Leaves _constructor null and _fields empty, which is what makes both conversions give
        // their empty results.
        if (!_class)
            return;
        JNIEnv* env = engine::jni::getEnv();
        _constructor = env->GetMethodID(_class, "<init>", "()V");
        // A failed lookup leaves a Java exception pending, which has to go before the next JNI
        // lookup. Without the constructor, toJava gives no object, but fromJava still works.
        engine::jni::clearException();
        // A copy, because the elements of an initializer list are const and the id has yet to be
        // set.
        for (Field field : fields) {
            field.id = env->GetFieldID(_class, field.name, field.signature);
            // A field that Java lacks is left out and the others still work: its member keeps the
            // value from Record{} on reading, and it is skipped on writing.
            if (!engine::jni::clearException())
                _fields.push_back(std::move(field));
        }
    }

    Record fromJava(jobject object) const
    {
        Record record{};
        if (!object)
            return record;
        // The environment is fetched here and not stored, since a JNIEnv belongs to one thread
        // while the mirror is shared; field ids hold for any thread.
        for (const Field& field : _fields)
            field.read(engine::jni::getEnv(), object, field.id, record);
        return record;
    }

    engine::jni::LocalRef<> toJava(const Record& record) const
    {
        if (!_constructor)
            return {};
        engine::jni::LocalRef<> object(engine::jni::getEnv()->NewObject(_class, _constructor));
        // The Java constructor may throw, or memory may run out; the exception is cleared and the
        // caller gets an empty reference.
        if (engine::jni::clearException())
            return {};
        for (const Field& field : _fields)
            field.write(engine::jni::getEnv(), object.get(), field.id, record);
        return object;
    }

private:
    jclass _class = nullptr;
    jmethodID _constructor = nullptr;
    std::vector<Field> _fields;
};

} // namespace game
