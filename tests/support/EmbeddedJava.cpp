/*
 * Runs a Java machine inside the test process and counts the JNI local references in it. The first
 * startJava() creates the machine and hands it to engine::jni; each call then sets the system
 * properties that tell Java the current folders. What the machine prints goes through one hook,
 * which turns a warning into a test failure.
 */
#include "support/EmbeddedJava.h"

#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"

#include <cstdarg>
#include <cstdio>
#include <gtest/gtest.h>
#include <jvmti.h>
#include <stdexcept>

/// Tells Java that the library "game" is linked into this program, so that it looks for the native methods here.
extern "C" JNIEXPORT jint JNI_OnLoad_game(JavaVM*, void*)
{
    // Java accepts a statically linked library only when this entry point returns version 1.8 or
    // later.
    return JNI_VERSION_1_8;
}

namespace support {
namespace {

/// Everything that the machine itself prints passes through here.
[[gnu::format(printf, 2, 0)]] jint printMachineOutput(std::FILE* stream, const char* pattern, std::va_list arguments)
{
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, pattern, arguments);
    std::fputs(text, stream);
    std::fflush(stream);
    // The failure is recorded without ending the test, so the JNI call that caused the warning
    // runs on.
    if (std::string_view(text).find("WARNING") != std::string_view::npos)
        ADD_FAILURE() << "The JNI check found a fault: " << text;
    return length;
}

JavaVMOption option(const char* text, void* extra = nullptr)
{
    return {const_cast<char*>(text), extra};
}

void createMachine()
{
    JavaVMOption options[] = {
        option("-Djava.class.path=" WREN_CLASS_PATH),
        option("-Xcheck:jni"),
        option("vfprintf", reinterpret_cast<void*>(printMachineOutput)),
        // A quick start, few threads, and no files outside the test's own.
        option("-Xint"),
        option("-Xrs"),
        option("-Xmx128m"),
        option("-XX:+UseSerialGC"),
        option("-XX:-UsePerfData"),
        option("-XX:+ErrorFileToStderr"),
    };
    // An option that the machine does not know makes its creation fail instead of being dropped
    // silently.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, /*ignoreUnrecognized=*/JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("The Java machine did not start");

    // This comes before the first call through engine::jni, which needs the machine to reach Java.
    engine::jni::setJavaVM(vm);
    if (!engine::jni::invokeStatic("org.DozyWren.Launcher", "loadGame", "()V", {}))
        throw std::runtime_error("The host's Java classes did not load");
}

void setProperty(const char* name, const std::string& value)
{
    engine::jni::callStatic<std::string>("java.lang.System", "setProperty",
                                         "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", name, value);
}

} // namespace

void startJava()
{
    // The machine outlives the test that created it, so later tests reuse it. The properties below
    // are still set anew, since each test has its own save folder.
    if (!engine::jni::getEnv())
        createMachine();
    setProperty("wren.assets", engine::FileUtils::getInstance()->getAssetRoot());
    setProperty("wren.saves", engine::FileUtils::getInstance()->getWritablePath());
    // No test opens a browser or a mail program.
    setProperty("wren.openLinks", "false");
}

int countLocalReferences()
{
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    engine::jni::getEnv()->GetJavaVM(&vm);
    vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    // FollowReferences() works only in an environment that has this capability.
    const jvmtiCapabilities capabilities{.can_tag_objects = 1};
    tools->AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) {
        // Zero keeps the walk from entering the object just reported. Only the heap roots are
        // visited, and each local reference among them adds one.
        constexpr jint kFollowNoFurther = 0;
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL;
        return kFollowNoFurther;
    };
    int count = 0;
    tools->FollowReferences(/*heap_filter=*/0, /*klass=*/nullptr, /*initial_object=*/nullptr, &callbacks, &count);
    // Each count obtains a tool environment of its own, so it is given back here.
    tools->DisposeEnvironment();
    return count;
}

} // namespace support
