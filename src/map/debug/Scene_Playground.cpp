/*
 * Builds one looping skeleton between a profiler start and stop, then listens for touches. All
 * four touch handlers end in clear, which empties the scene; nothing here puts the skeleton back.
 */
#include "map/debug/Scene_Playground.h"

#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/constants/GameConstants.h"
#include "core/utils/ProfilerHelper.h"
#include "engine/input/EventListener.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSkeletonX = 0.5f;
constexpr float kSkeletonY = 0.1f;
constexpr float kSkeletonScale = 0.5f;

} // namespace

Scene_Playground* Scene_Playground::create()
{
    return make<Scene_Playground>();
}

void Scene_Playground::initGUI()
{
    Scene_Basic::initGUI();
    const Size screen = getContentSize();

    ProfilerHelper::profileStart(/*unused=*/true);
    // Without a skeleton the scene is still set up and takes touches. On a screen of 1000 by 800
    // the skeleton is placed at (500, 80).
    if (Spine_Animation* skeleton = Spine_Animation::createAnimationWithType(E_SPINE_ANIMATION::eDuvPopup,
                                                                             E_MONSTER_SIZE::eMonsterSizeNormal)) {
        skeleton->setPosition({screen.width * kSkeletonX, screen.height * kSkeletonY});
        skeleton->setScale(kSkeletonScale);
        // The setup pose shows nothing of the companion; the first pose of his list shows him in his window.
        skeleton->playAnimation(C_SPINE_AUTO_ANIMATION, skeleton->getAnimationDebug(0), /*loop=*/true,
                                E_SPINE_CLEANUP::eSpineCleanupAll);
        addChild(skeleton);
    }
    // Outside the condition, so the measurement started above is closed even when no skeleton was
    // made.
    ProfilerHelper::profileStop("Spine");

    TouchListener* listener = TouchListener::createFor(this);
    listener->setSwallowTouches(false);
    addEventListener(listener);
}

void Scene_Playground::clear()
{
    // Takes the children added by Scene_Basic as well. On an emptied scene it does nothing, so
    // repeated calls do no harm.
    removeAllChildren();
}

bool Scene_Playground::onTouchBegan(Touch*, Event*)
{
    clear();
    return true;
}

void Scene_Playground::onTouchMoved(Touch*, Event*)
{
    clear();
}

void Scene_Playground::onTouchEnded(Touch*, Event*)
{
    clear();
}

void Scene_Playground::onTouchCancelled(Touch*, Event*)
{
    clear();
}

} // namespace game
