/*
 * Builds a plain screen from two pictures and hands over to the start-up sequence with one delayed
 * call to NotificationHelper. The pictures are optional and are added independently of each other,
 * so a missing one leaves a gap but does not hold up the start.
 */
#include "gui/scenes/Scene_SplashScreen.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/events/NotificationHelper.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/CompositeActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "gui/scenes/LaunchPicture.h"

namespace game {

using namespace engine;

namespace {

/// Long enough for one frame to be drawn before the slow start-up begins.
constexpr float kStartUpDelaySeconds = 0.02f;

} // namespace

Scene_SplashScreen* Scene_SplashScreen::create()
{
    return make<Scene_SplashScreen>();
}

bool Scene_SplashScreen::init()
{
    addLaunchPicture();
    addBadge();
    runAction(callAfter(kStartUpDelaySeconds, [] { NotificationHelper::getInstance()->onInitMain(); }));
    return true;
}

void Scene_SplashScreen::addLaunchPicture()
{
    const Size screen = Director::getInstance()->getWinSize();
    Sprite* picture = createLaunchPicture(screen);
    // A picture that was not found does not become a child of the scene; init goes on and still
    // succeeds.
    if (!picture->hasPicture())
        return;
    picture->setPosition(Vec2(screen.width / 2, screen.height / 2));
    addChild(picture, C_GAME_ZORDER_OVERLAY);
}

void Scene_SplashScreen::addBadge()
{
    Sprite* badge = Sprite::create("award_best_art.png");
    if (!badge->hasPicture())
        return;
    addChild(badge, C_GAME_ZORDER_OVERLAY);
    GlobalMethods::positionNodeToCornerScreen(badge, E_CORNER::eBottomLeft, C_GUI_DEFAULT_IN_OFFSET);
}

} // namespace game
