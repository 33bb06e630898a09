/*
 * Carries calls and texts between C++ and static Java methods. getEnv() supplies the environment
 * for the calling thread, and the other functions build on it: invokeStatic() finds the class,
 * then the method, packs the arguments, and picks the JNI call from the signature's return type.
 * Exceptions are cleared after the steps that can raise them, because JNI allows hardly any call
 * while one is pending. The machine has to be set first; until then lookups give null and calls
 * are skipped.
 */
#include "engine/jni/Jni.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <atomic>

namespace engine::jni {
namespace {

// Atomic because it may be set on one thread and read on others.
std::atomic<JavaVM*> javaVM = nullptr;

/// Keeps a thread that Java did not start attached until the thread ends.
class ThreadAttachment {
public:
    explicit ThreadAttachment(JavaVM* vm) : _vm(vm)
    {
        // As a daemon, the thread does not hold up the machine's shutdown. _env stays null if
        // attaching fails.
        _vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&_env), nullptr);
    }
    // A copy would detach the same thread a second time.
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;
    ~ThreadAttachment() { _vm->DetachCurrentThread(); }

    JNIEnv* getEnv() const { return _env; }

private:
    JavaVM* _vm = nullptr;
    JNIEnv* _env = nullptr;
};

jvalue invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view signature, const jvalue* arguments)
{
    // The letter after the parenthesis is the return type: "(J)Ljava/lang/String;" gives 'L',
    // which goes to the default along with '[' for arrays. Byte, char and short have no case, so
    // methods called this way must not return them.
    switch (signature[signature.find(')') + 1]) {
    case 'V': env->CallStaticVoidMethodA(owner, method, arguments); return {};
    case 'Z': return {.z = env->CallStaticBooleanMethodA(owner, method, arguments)};
    case 'I': return {.i = env->CallStaticIntMethodA(owner, method, arguments)};
    case 'J': return {.j = env->CallStaticLongMethodA(owner, method, arguments)};
    case 'F': return {.f = env->CallStaticFloatMethodA(owner, method, arguments)};
    case 'D': return {.d = env->CallStaticDoubleMethodA(owner, method, arguments)};
    default: return {.l = env->CallStaticObjectMethodA(owner, method, arguments)};
    }
}

} // namespace

void setJavaVM(JavaVM* vm)
{
    javaVM = vm;
}

JNIEnv* getEnv()
{
    JavaVM* vm = javaVM;
    JNIEnv* env = nullptr;
    // Threads that Java started, or that are attached already, leave here and are never detached
    // by this code.
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        return env;
    // Built once for each thread that gets this far, and destroyed when that thread ends, which
    // detaches it.
    thread_local const ThreadAttachment attachment(vm);
    return attachment.getEnv();
}

bool clearException()
{
    JNIEnv* env = getEnv();
    if (!env || !env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

LocalRef<jclass> findClass(std::string_view className)
{
    JNIEnv* env = getEnv();
    if (!env)
        return {};
    std::string path(className);
    // FindClass() wants slashes, so "java.lang.String" becomes "java/lang/String"; a path that has
    // them already is unchanged.
    std::ranges::replace(path, '.', '/');
    LocalRef<jclass> found(env->FindClass(path.c_str()));
    // A class that is not found leaves an exception pending as well as a null result.
    clearException();
    return found;
}

// Texts cross as UTF-16, because JNI's own "UTF" functions garble characters beyond the basic plane.
LocalRef<jstring> toJavaString(std::string_view text)
{
    JNIEnv* env = getEnv();
    if (!env)
        return {};
    const std::u16string units = utf::toUtf16(text);
    // The length counts UTF-16 units, not bytes or characters: one character beyond the basic
    // plane takes two.
    LocalRef<jstring> string(
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    clearException();
    return string;
}

LocalRef<jobjectArray> toJavaStrings(const std::vector<std::string>& texts)
{
    const LocalRef<jclass> stringClass = findClass("java.lang.String");
    // This also covers a missing machine, so the environment below is not null.
    if (!stringClass)
        return {};
    JNIEnv* env = getEnv();
    const auto length = static_cast<jsize>(texts.size());
    LocalRef<jobjectArray> array(env->NewObjectArray(length, stringClass.get(), nullptr));
    if (clearException())
        return {};
    for (jsize i = 0; i < length; ++i)
        env->SetObjectArrayElement(array.get(), i, toJavaString(texts[i]).get());
    return array;
}

std::string toString(jstring text)
{
    if (!text)
        return {};
    JNIEnv* env = getEnv();
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    // The characters are copied into our own buffer, so nothing has to be released to Java
    // afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf::fromUtf16(units);
}

std::vector<std::string> toStrings(jobjectArray texts)
{
    return convertArray(texts, [](jobject text) { return toString(static_cast<jstring>(text)); });
}

std::optional<jvalue> invokeStatic(std::string_view className, const char* method, const char* signature,
                                   std::initializer_list<Argument> arguments)
{
    const LocalRef<jclass> owner = findClass(className);
    if (!owner)
        return std::nullopt;
    JNIEnv* env = getEnv();
    const jmethodID id = env->GetStaticMethodID(owner.get(), method, signature);
    // A missing method, or one whose signature differs, raises an exception here and ends the
    // call.
    if (clearException())
        return std::nullopt;

    // These are bare copies. The references stay owned by `arguments`, which lives until the
    // caller's expression ends and so outlasts the call.
    std::vector<jvalue> values;
    for (const Argument& argument : arguments)
        values.push_back(argument.get());
    const jvalue result = invoke(env, owner.get(), id, signature, values.data());
    // The result means nothing if the method threw, so it is handed out only after this check.
    if (!env->ExceptionCheck())
        return result;

    log("%s.%s threw an exception", std::string(className).c_str(), method);
    // Describing prints the pending exception with its stack trace, so it has to come before the
    // clearing.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return std::nullopt;
}

} // namespace engine::jni
