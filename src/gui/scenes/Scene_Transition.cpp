#include "gui/scenes/Scene_Transition.h"

#include "animations/assets/CacheHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Assert.h"
#include "engine/scene/DecodeAhead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/NodeAnimator.h"
#include "gui/progress/ProgressBarScale.h"
#include "rules/PlayedLevel.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

E_GAME_SCENE lastLoadedSceneType = E_GAME_SCENE::eNil;

Scene_Transition::ScreenMaker& installedScreenMaker()
{
    static Scene_Transition::ScreenMaker maker = nullptr;
    return maker;
}

void swapLevelSkeletons(E_GAME_SCENE target)
{
    if (std::exchange(lastLoadedSceneType, target) == target)
        return;
    if (target == E_GAME_SCENE::eGame)
        CacheHelper::getInstance()->load_InGameSpine();
    else
        CacheHelper::getInstance()->unload_InGameSpine();
}

/// Playing the very first level brings its tutorial back until the player leaves the level screen.
void updateReplayTutorial(E_GAME_SCENE target)
{
    Data_UserStateData* profile = Data_UserState::getInstance()->getUserData();
    const Data_Level* level = playedLevel().getCurrentLevel();
    if (target != E_GAME_SCENE::eGame)
        profile->setReplayTutorial(false);
    else if (level && level->getLevel() == 0)
        profile->replayTutorial();
}

} // namespace

Scene* Scene_Transition::createScene(E_GAME_SCENE target)
{
    return createSceneAround(create(target));
}

Scene* Scene_Transition::createSceneAround(Scene_Basic* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

void Scene_Transition::setScreenMaker(ScreenMaker maker)
{
    installedScreenMaker() = maker;
}

Scene* Scene_Transition::getSceneWithtype(E_GAME_SCENE type)
{
    const ScreenMaker maker = installedScreenMaker();
    WREN_ASSERT(maker != nullptr);
    return createSceneAround(maker(type));
}

Scene_Transition* Scene_Transition::create(E_GAME_SCENE target)
{
    return make<Scene_Transition>(target);
}

bool Scene_Transition::init(E_GAME_SCENE target)
{
    _isLoading = CacheHelper::getInstance()->loadCommonStuff();
    if (_isLoading)
        _sceneFlags = kWithLoadingBar;
    _targetScene = target;
    return Scene_Basic::init();
}

void Scene_Transition::onCacheHelper_End(Notification*)
{
    if (_loadingBar)
        NodeAnimator::nodeFadeOut(_loadingBar, nullptr, /*animated=*/true);
    // The first screen after the loading one decodes its pictures in its first frame, with the engine's thread
    // helping the workers, which brings it sooner than waiting for the workers alone.
    Director::getInstance()->replaceScene(loadNewScene());
}

void Scene_Transition::onEnterTransitionDidFinish()
{
    Scene_Basic::onEnterTransitionDidFinish();
    if (!_isLoading)
        runAction(CallFunc::create([this] { showNewSceneWhenDecoded(); }));
}

void Scene_Transition::showNewSceneWhenDecoded()
{
    // Between two screens the cover stays up while the workers decode what the next one shows first, so that none
    // of its frames waits for a picture.
    const RefPtr<Scene> next = loadNewScene();
    decodeThen(*this, packedPicturesShownBy(*next), [next] { Director::getInstance()->replaceScene(next); });
}

Scene* Scene_Transition::loadNewScene()
{
    Manager_Sound::getInstance()->soundStopAll();
    swapLevelSkeletons(_targetScene);
    updateReplayTutorial(_targetScene);
    return getSceneWithtype(_targetScene);
}

} // namespace game
