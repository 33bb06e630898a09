#include "app/SaveRetries.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/scenes/Scene_Basic.h"
#include "gui/scenes/Scene_Transition.h"

#include <atomic>

namespace game {

using namespace engine;

namespace {

constexpr const char* kRetryKey = "save retries";

struct State {
    /// A valuable save failed, and is still kept.
    std::atomic<bool> owed = false;
    /// The player has been told since every save last landed.
    bool told = false;
};

State& state()
{
    static State state;
    return state;
}

/// The screen that can show a message: none while the scenes change, nor while one is leaving.
Scene_Basic* screenOnStage()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty())
        return nullptr;
    auto* screen = dynamic_cast<Scene_Basic*>(scene->getChildren().front().get());
    const bool showsDialogs = screen && !dynamic_cast<Scene_Transition*>(screen) && screen->onCanBeShown(nullptr);
    return showsDialogs ? screen : nullptr;
}

void tellThePlayerIfOwed()
{
    State& now = state();
    if (!now.owed)
        return;
    if (now.told) {
        now.owed = false;
        return;
    }
    Scene_Basic* screen = screenOnStage();
    if (!screen)
        return;
    log("The player is told that progress cannot be saved");
    screen->showProgressNotSaved();
    now.owed = false;
    now.told = true;
}

} // namespace

void SaveRetries::install()
{
    FileUtils::getInstance()->setSaveFailureObserver([](const std::string&, SaveKind kind) {
        if (kind == SaveKind::eValuable)
            state().owed = true;
    });
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule([](float) { retryNow(); }, &state(), kRetrySeconds, kRetryKey);
    scheduler->scheduleUpdate([](float) { tellThePlayerIfOwed(); }, &state());
}

void SaveRetries::retryNow()
{
    FileUtils* files = FileUtils::getInstance();
    if (files->countFailedSaves() > 0 && files->retryFailedSaves() > 0)
        return;
    // Everything has landed, so nothing is lost: a later failure is news again.
    state().owed = false;
    state().told = false;
}

} // namespace game
