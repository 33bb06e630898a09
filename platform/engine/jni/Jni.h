#pragma once

#include <jni.h>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The way to the Java layer, from any thread. Nothing here leaves a Java exception pending or a local reference
/// behind, and without a virtual machine every call is skipped.
namespace engine::jni {

void setJavaVM(JavaVM* vm);
/// The calling thread's environment, attaching the thread for the rest of its life if need be; null without a machine.
JNIEnv* getEnv();

/// Owns one local reference. It belongs to the thread that made it.
template <class T = jobject>
class LocalRef {
public:
    LocalRef() = default;
    /// Takes over the reference, which may be null.
    explicit LocalRef(jobject object) : _object(static_cast<T>(object)) {}
    LocalRef(LocalRef&& other) noexcept : _object(other.release()) {}
    LocalRef& operator=(LocalRef other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }
    ~LocalRef()
    {
        if (_object)
            getEnv()->DeleteLocalRef(_object);
    }

    T get() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }
    /// Hands the reference to the caller.
    [[nodiscard]] T release() { return std::exchange(_object, nullptr); }

private:
    T _object = nullptr;
};

/// Clears the pending Java exception and tells whether there was one.
bool clearException();
/// Takes a dotted name or a slash path; null when the class is missing.
LocalRef<jclass> findClass(std::string_view className);

// Texts are true UTF-8 on this side. A null string or array reads as empty.
LocalRef<jstring> toJavaString(std::string_view text);
LocalRef<jobjectArray> toJavaStrings(const std::vector<std::string>& texts);
std::string toString(jstring text);
std::vector<std::string> toStrings(jobjectArray texts);

/// The elements of an array, each passed through `convert(jobject)`; a null array has none.
template <class Convert>
auto convertArray(jobjectArray array, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, jobject>> converted;
    const jsize length = array ? getEnv()->GetArrayLength(array) : 0;
    converted.reserve(static_cast<std::size_t>(length));
    for (jsize i = 0; i < length; ++i)
        converted.push_back(convert(LocalRef<>(getEnv()->GetObjectArrayElement(array, i)).get()));
    return converted;
}

/// One argument of a call, as Java takes it. A C++ type must match the signature's: `long` is J, `int` is I.
class Argument {
public:
    Argument(bool value) : _value{.z = value} {}
    Argument(jint value) : _value{.i = value} {}
    Argument(jlong value) : _value{.j = value} {}
    Argument(jfloat value) : _value{.f = value} {}
    Argument(jdouble value) : _value{.d = value} {}
    Argument(jobject object) : _value{.l = object} {}
    template <class T>
    Argument(const LocalRef<T>& object) : _value{.l = object.get()}
    {
    }
    Argument(const char* text) : Argument(std::string_view(text)) {}
    Argument(std::string_view text) : _owned(toJavaString(text).release()), _value{.l = _owned.get()} {}
    Argument(const std::vector<std::string>& texts) : _owned(toJavaStrings(texts).release()), _value{.l = _owned.get()}
    {
    }

    jvalue get() const { return _value; }

private:
    LocalRef<> _owned;
    jvalue _value{};
};

/// Calls a static method and gives its raw result; nothing when it is missing or throws. The caller owns an object.
std::optional<jvalue> invokeStatic(std::string_view className, const char* method, const char* signature,
                                   std::initializer_list<Argument> arguments);

/// Calls a static method; gives nothing when the class or the method is missing, or when it throws. Result is bool,
/// jint, jlong, jfloat, jdouble, std::string, std::vector<std::string> or a LocalRef.
template <class Result, class... Args>
std::optional<Result> tryCallStatic(std::string_view className, const char* method, const char* signature,
                                    const Args&... arguments)
{
    const std::optional<jvalue> result = invokeStatic(className, method, signature, {Argument(arguments)...});
    if (!result)
        return std::nullopt;
    if constexpr (std::is_same_v<Result, bool>)
        return result->z != JNI_FALSE;
    else if constexpr (std::is_same_v<Result, jint>)
        return result->i;
    else if constexpr (std::is_same_v<Result, jlong>)
        return result->j;
    else if constexpr (std::is_same_v<Result, jfloat>)
        return result->f;
    else if constexpr (std::is_same_v<Result, jdouble>)
        return result->d;
    else if constexpr (std::is_same_v<Result, std::string>)
        return toString(LocalRef<jstring>(result->l).get());
    else if constexpr (std::is_same_v<Result, std::vector<std::string>>)
        return toStrings(LocalRef<jobjectArray>(result->l).get());
    else
        return Result(result->l);
}

/// tryCallStatic() with 0, false or empty for a call that was skipped, and for methods without a result. For example
/// `callStatic<std::string>("org.DozyWren.Clock", "describe", "(J)Ljava/lang/String;", time)`.
template <class Result = void, class... Args>
Result callStatic(std::string_view className, const char* method, const char* signature, const Args&... arguments)
{
    if constexpr (std::is_void_v<Result>)
        invokeStatic(className, method, signature, {Argument(arguments)...});
    else
        return tryCallStatic<Result>(className, method, signature, arguments...).value_or(Result());
}

} // namespace engine::jni
