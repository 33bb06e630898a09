/*
 * Takes the lock that gives one process sole use of a save folder, and shows a window with a
 * notice in the process that comes second. holdSaveFolder tries the lock and keeps a held one in a
 * function-local static; its answer tells the caller whether to go on to the game. After a false,
 * FolderInUse stands in for the game: its onLaunch builds a single scene from the launch picture
 * and a standing notice, and closing that notice calls terminate().
 */
#include "FolderInUse.h"

#include "Notice.h"
#include "core/CMain.h"
#include "core/CommandLineHelper.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FolderLock.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/scenes/LaunchPicture.h"

#include <memory>

using namespace engine;

namespace host {
namespace {

constexpr const char* kWindowTitle = "My Game";
constexpr float kFrameSeconds = 1.0f / 60.0f;
/// Where the notice finds its font and the launch picture, without the game's search order.
const std::vector<std::string> kOwnAssetFolders = {"fonts", "LaunchScreen"};

/// Lives as long as the process, and lets go of the folder only when the process ends.
std::unique_ptr<FolderLock>& heldFolder()
{
    static std::unique_ptr<FolderLock> lock;
    return lock;
}

// A view that already has a context counts as success and is left at its present size.
bool openWindowIfNone()
{
    View* view = View::getInstance();
    if (view->hasContext())
        return true;
    view->setFrameSize(game::CommandLineHelper::getInstance()->getWindowResolution());
    return view->openWindow(kWindowTitle);
}

} // namespace

bool holdSaveFolder(const std::string& folder)
{
    // Comes before the lock, so that a first start has a folder to lock.
    FileUtils::getInstance()->createDirectory(folder);
    auto lock = std::make_unique<FolderLock>(folder);
    switch (lock->outcome()) {
    // Moved to the static, since the local pointer would destroy the lock on return.
    case FolderLock::Outcome::eHeld: heldFolder() = std::move(lock); return true;
    case FolderLock::Outcome::eInUse:
        log("Another game is running on the save folder \"%s\": this one ends without saving", folder.c_str());
        return false;
    case FolderLock::Outcome::eUnavailable:
        log("Cannot lock the save folder \"%s\" (%s): the game starts without the lock", folder.c_str(),
            lock->problem().c_str());
        return true;
    }
    return true;
}

const char* FolderInUse::getText()
{
    return "Dozy Wren is already running on this save folder.\nClose the other game first: this one ends without "
           "saving anything.";
}

bool FolderInUse::onLaunch()
{
    if (!_headless && !openWindowIfNone())
        return false;
    Director* director = Director::getInstance();
    director->setFrameInterval(kFrameSeconds);
    // Set before the splash screen and the picture are made, so that their files are looked up in
    // these folders.
    FileUtils::getInstance()->setSearchResolutionsOrder(kOwnAssetFolders);
    game::CMain::getInstance()->initSplashScreen();

    Scene* scene = Scene::create();
    const Size screen = director->getWinSize();
    Sprite* picture = game::createLaunchPicture(screen);
    picture->setPosition(screen.center());
    scene->addChild(picture);
    // The callback keeps `this`, so this object must outlive the scene; nativeStart holds it in a
    // static.
    showStandingNotice(scene, getText(), [this] { terminate(); });
    director->replaceScene(scene);
    return true;
}

} // namespace host
