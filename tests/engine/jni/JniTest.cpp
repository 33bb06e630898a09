/*
 * Calls static Java methods from C++ through the JNI helpers and compares what comes back. The
 * answer of shout carries the mark that nativeShout appends, so its text crosses into Java, back
 * into C++ and out again. The fixture starts Java before each of its tests; the last test does
 * without the fixture and expects empty results.
 */
#include "engine/jni/Jni.h"

#include "support/EmbeddedJava.h"

#include <gtest/gtest.h>
#include <thread>

// Java finds a native method by this exported name, built from package, class and method, so
// renaming either side breaks the link.
extern "C" JNIEXPORT jstring Java_org_DozyWren_Testing_JniProbe_nativeShout(JNIEnv*, jclass, jstring text)
{
    // Gives up ownership, because the local reference has to outlive this function to reach the
    // Java caller.
    return engine::jni::toJavaString(engine::jni::toString(text) + "!").release();
}

namespace engine::jni {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kProbe = "org.DozyWren.Testing.JniProbe";

std::string shout(const std::string& text)
{
    return callStatic<std::string>(kProbe, "shoutThroughNative", "(Ljava/lang/String;)Ljava/lang/String;", text);
}

Texts withNullAppended(const Texts& texts)
{
    return callStatic<Texts>(kProbe, "withNullAppended", "([Ljava/lang/String;)[Ljava/lang/String;", texts);
}

class JniTest : public testing::Test {
    void SetUp() override { support::startJava(); }
};

TEST_F(JniTest, PassesAndReturnsEveryType)
{
    // Needs more than 32 bits, so a value cut down to an int on the way would show.
    constexpr jlong kLarge = 5'000'000'000;
    EXPECT_EQ(callStatic<std::string>(kProbe, "describe", "(ZIJFDLjava/lang/String;)Ljava/lang/String;", true, -7,
                                      kLarge, 0.5f, 0.25, "wren"),
              "true -7 5000000000 0.5 0.25 wren");
    EXPECT_EQ(callStatic<jlong>("java.lang.Math", "abs", "(J)J", -kLarge), kLarge);
    EXPECT_EQ(callStatic<float>("java.lang.Math", "abs", "(F)F", -1.5f), 1.5f);
    EXPECT_EQ(callStatic<double>("java.lang.Math", "abs", "(D)D", -2.5), 2.5);
    EXPECT_TRUE(callStatic<bool>("java.lang.Boolean", "parseBoolean", "(Ljava/lang/String;)Z", "true"));
    // The null element that Java appends arrives as an empty string.
    EXPECT_EQ(withNullAppended({"a", "b"}), (Texts{"a", "b", ""}));

    const auto boxed = callStatic<LocalRef<>>("java.lang.Integer", "valueOf", "(I)Ljava/lang/Integer;", 12);
    EXPECT_EQ(callStatic<std::string>("java.lang.String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", boxed),
              "12");
}

TEST_F(JniTest, EmojiSurviveTheWayToJavaAndBack)
{
    const std::string text = std::string("Žofie 🐦") + '\0';
    // Five letters, a blank, the bird and the zero character make 8. Java stores the bird as two
    // UTF-16 units, so counting units would give 9.
    EXPECT_EQ(callStatic<int>(kProbe, "countCodePoints", "(Ljava/lang/String;)I", text), 8);
    EXPECT_EQ(shout(text), text + "!");
}

TEST_F(JniTest, ACallThatFailsGivesNothingAndLeavesNoException)
{
    // Three ways to fail: an unknown class, a return type that the method does not have, and an
    // exception thrown by the Java code.
    EXPECT_EQ(tryCallStatic<int>("org.DozyWren.Nowhere", "count", "()I"), std::nullopt);
    EXPECT_EQ(tryCallStatic<int>(kProbe, "nothing", "(Ljava/lang/String;)I", "text"), std::nullopt);
    EXPECT_EQ(tryCallStatic<int>("java.lang.Integer", "parseInt", "(Ljava/lang/String;)I", "many"), std::nullopt);
    // With an exception still pending, most JNI calls are not allowed, and the next call on this
    // thread would go wrong.
    EXPECT_FALSE(getEnv()->ExceptionCheck());
    EXPECT_EQ(shout("fine"), "fine!");
}

TEST_F(JniTest, AnyThreadMayCall)
{
    std::string answer;
    // A new thread is not attached to the Java machine, which JNI demands before any call.
    std::thread([&] { answer = shout("far"); }).join();
    EXPECT_EQ(answer, "far!");
}

TEST_F(JniTest, NoLocalReferenceIsLeftBehind)
{
    const int before = support::countLocalReferences();
    shout("text");
    withNullAppended({"a", "b"});
    callStatic(kProbe, "nothing", "(Ljava/lang/String;)V", "text");
    callStatic<int>("java.lang.Integer", "parseInt", "(Ljava/lang/String;)I", "many");
    const LocalRef<jstring> held = toJavaString("the only one");
    // The calls above cover text, an array, no result and a failure; only the reference in held
    // may remain.
    EXPECT_EQ(support::countLocalReferences(), before + 1);
}

TEST(JniWithoutJavaTest, CallsAreSkipped)
{
    EXPECT_EQ(shout("anybody"), "");
    EXPECT_TRUE(withNullAppended({"a"}).empty());
}

} // namespace
} // namespace engine::jni
