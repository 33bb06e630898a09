// The native methods of org.DozyWren.Launcher: the desktop host's way into the game.

#include "FolderInUse.h"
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

/// What nativeStart answers; Launcher.java knows the same numbers.
enum StartOutcome : jint {
    eStarted = 0,
    eCannotStart = 1,
    eSaveFolderInUse = 2,
};

game::AppDelegate& theGame()
{
    static game::AppDelegate delegate;
    return delegate;
}

/// The game, or the window of a game that found its save folder held by another.
Application* running = &theGame();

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

JNIEXPORT jint Java_org_DozyWren_Launcher_nativeStart(JNIEnv*, jclass, jstring assets, jstring saves,
                                                      jstring commandLine, jboolean headless)
{
    if (const char* address = std::getenv("WREN_BACKEND"))
        backend::PlayFabSettings::address = address;
    FileUtils::getInstance()->setAssetRoot(jni::toString(assets));
    game::CommandLineHelper::getInstance()->setCommandLineParams(jni::toString(commandLine));
    // Before the save folder is set, which clears it of drafts that the other game may be writing.
    const std::string saveFolder = jni::toString(saves);
    if (!host::holdSaveFolder(saveFolder)) {
        static host::FolderInUse folderInUse(headless);
        running = &folderInUse;
        // Without a window the log's line is all there is to say.
        return headless || folderInUse.launch() ? eSaveFolderInUse : eCannotStart;
    }
    FileUtils::getInstance()->setWritablePath(saveFolder);
    return (!headless || prepareHeadlessView()) && theGame().launch() ? eStarted : eCannotStart;
}

JNIEXPORT jboolean Java_org_DozyWren_Launcher_nativeRunFrame(JNIEnv*, jclass)
{
    return running->runLoopOnce();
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
    running->terminate();
    // The mixer's thread must find nothing to play while the process ends.
    if (running == &theGame())
        AudioEngine::getInstance()->stopEverything();
}

} // extern "C"
