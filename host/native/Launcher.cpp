// The native methods of org.DozyWren.Launcher: the desktop host's way into the game.

#include "app/AppDelegate.h"
#include "backend/PlayFabSettings.h"
#include "core/CommandLineHelper.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

#include <cstdlib>

using namespace engine;

namespace {

Application& application()
{
    static game::AppDelegate delegate;
    return delegate;
}

/// A game that finds a view at its launch opens no window.
bool prepareHeadlessView()
{
    View* view = View::getInstance();
    view->setFrameSize(game::CommandLineHelper::getInstance()->getWindowResolution());
    return view->ensureContext();
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    jni::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean Java_org_DozyWren_Launcher_nativeStart(JNIEnv*, jclass, jstring assets, jstring saves,
                                                          jstring commandLine, jboolean headless)
{
    if (const char* address = std::getenv("WREN_BACKEND"))
        backend::PlayFabSettings::address = address;
    FileUtils::getInstance()->setAssetRoot(jni::toString(assets));
    FileUtils::getInstance()->setWritablePath(jni::toString(saves));
    game::CommandLineHelper::getInstance()->setCommandLineParams(jni::toString(commandLine));
    return (!headless || prepareHeadlessView()) && application().launch();
}

JNIEXPORT jboolean Java_org_DozyWren_Launcher_nativeRunFrame(JNIEnv*, jclass)
{
    return application().runLoopOnce();
}

JNIEXPORT void Java_org_DozyWren_Launcher_nativeRunTrialFrame(JNIEnv*, jclass)
{
    Director* director = Director::getInstance();
    director->runFrame(director->getFrameInterval(), /*draw=*/true);
}

JNIEXPORT jobjectArray Java_org_DozyWren_Launcher_nativeFindProblems(JNIEnv*, jclass)
{
    std::vector<std::string> problems;
    if (!Director::getInstance()->getRunningScene())
        problems.emplace_back("no scene is showing");
    for (const std::string& name : AssetProblems::getNames())
        problems.push_back('"' + name + "\" is missing or damaged");
    return jni::toJavaStrings(problems).release();
}

JNIEXPORT void Java_org_DozyWren_Launcher_nativeStop(JNIEnv*, jclass)
{
    application().terminate();
    // The mixer's thread must find nothing to play while the process ends.
    AudioEngine::getInstance()->stopEverything();
}

} // extern "C"
