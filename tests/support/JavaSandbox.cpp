#include "support/JavaSandbox.h"

#include "engine/jni/Jni.h"
#include "support/EngineTest.h"
#include "support/JavaDevice.h"

namespace support {

void setSandboxOutcome(const std::string& service, SandboxOutcome outcome)
{
    constexpr const char* kNames[] = {"succeed", "fail", "cancel", "ask"};
    setJavaProperty("wren.sandbox." + service, kNames[static_cast<int>(outcome)]);
}

void setSandboxPlayer(int userId)
{
    setJavaProperty("wren.sandbox.player", std::to_string(userId));
}

void awaitSandbox()
{
    engine::jni::callStatic("org.DozyWren.Sandbox", "awaitAnswers", "()V");
    // One frame runs the callbacks' work, and the next delivers what that posted.
    EngineTest::step(2);
}

} // namespace support
