// The picture that covers a change of scene, and the loading screen's widgets.

#include "animations/assets/CacheHelper.h"
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/events/NotificationKinds.h"
#include "core/utils/GlobalMethods.h"
#include "data/levels/Data_Level.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/DecodeAhead.h"
#include "gui/NodeLayout.h"
#include "gui/progress/ProgressBarScale.h"
#include "gui/scenes/LaunchPicture.h"
#include "gui/scenes/Scene_Basic.h"
#include "rules/LogicManager.h"
#include "rules/PlayedLevel.h"
#include "rules/progress/Logic_Tutorials.h"

#include <utility>
#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr float kFastFadeSeconds = 0.3f;
constexpr float kSlowFadeSeconds = 2.0f;
/// On screens less tall than this, in widths, a level's picture is fitted to the width.
constexpr float kRecapPictureRatio = 1.8f;
constexpr float kLoadingBarWidthShare = 0.4f;
constexpr float kLoadingBarHeight = 1.5f * C_GUI_DEFAULT_EDGE_OFFSET;

// Used in both directions: showScene raises a cover to opaque with it and hideTransitionLayer
// lowers one to transparent, each in 0.3 seconds when fast and 2 seconds otherwise.
Action* fadeCoverTo(std::uint8_t opacity, bool fast)
{
    return Ease::in(Curve::eSine, FadeTo::create(fast ? kFastFadeSeconds : kSlowFadeSeconds, opacity));
}

Sprite* createBlackCover(const Size& screen)
{
    Sprite* cover = Sprite::create("blackDot.png");
    // The filter is set only if the picture was found. With nearest filtering the dot is stretched
    // over the screen without blending between texels.
    if (cover->hasPicture())
        cover->getTexture()->setFilter(Texture::Filter::eNearest);
    GlobalMethods::sizeToFit(cover, screen);
    return cover;
}

/// Null without a level, or for one that is in no chapter.
const Data_World* findCurrentChapter()
{
    const Data_Level* level = playedLevel().getCurrentLevel();
    const Data_Worlds* map = level ? CMain::getInstance()->getWorldDefinition(level->getWorldType()) : nullptr;
    // The level's world is an index into the map's chapters, so with five of them 0 to 4 pass,
    // while -1 or 5 gives null instead of reading outside the array.
    if (!map || level->getWorld() < 0 || level->getWorld() >= std::ssize(map->getArrWorlds()))
        return nullptr;
    return map->getArrWorlds()[static_cast<std::size_t>(level->getWorld())];
}

Sprite* createLevelCover(const Size& screen)
{
    const Data_World* chapter = findCurrentChapter();
    if (!chapter)
        return createLaunchPicture(screen);
    Sprite* cover = Sprite::createWithSpriteFrameName(chapter->getBackground()->getQuestRecap());
    // A 1080 by 1920 screen has a ratio of about 1.78 and is fitted by width; 1080 by 2340 gives
    // about 2.17 and is fitted by height.
    if (screen.height / screen.width < kRecapPictureRatio)
        GlobalMethods::sizeToFitWidth(cover, screen.width);
    else
        GlobalMethods::sizeToFitHeight(cover, screen.height);
    return cover;
}

} // namespace

bool Scene_Basic::isMapTutorialRunning()
{
    return LogicManager::getInstance()->tutorials->JewelActive_getTutorialState() ==
           E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap;
}

// Chooses the cover, centers it and already adds it to this scene, so a caller must not add it
// again. It reads _targetScene, which has to be set beforehand, as showScene does.
Node* Scene_Basic::getTransitionLayer(bool levelScreen)
{
    const Size screen = getContentSize();
    // The map tutorial counts both on the way to the map and when this scene is the map itself.
    const bool mapTutorial = (_targetScene == E_GAME_SCENE::eMap || isWorldMap()) && isMapTutorialRunning();

    Sprite* cover = nullptr;
    // Loading comes first and gets the launch picture whatever the target. After that the map
    // tutorial's black cover wins over a level's picture.
    if (_isLoading || (!mapTutorial && !levelScreen))
        cover = createLaunchPicture(screen);
    else
        cover = mapTutorial ? createBlackCover(screen) : createLevelCover(screen);
    cover->setPosition(screen.center());

    // From one level screen to another the cover goes one step below the popups' order, so that
    // they stay visible above it; in other cases it takes the overlay order.
    const bool underDialogs = levelScreen && !mapTutorial && isLevelScreen();
    addChild(cover, underDialogs ? C_GAME_ZORDER_POPUP - 1 : C_GAME_ZORDER_OVERLAY);
    return cover;
}

void Scene_Basic::hideTransitionLayer(bool fast)
{
    // The member is emptied before the fade starts, so a second call finds no cover and does
    // nothing.
    if (const RefPtr<Node> cover = std::exchange(_transitionLayer, nullptr))
        cover->runAction(Sequence::create(fadeCoverTo(kTransparent, fast), RemoveSelf::create(),
                                          CallFunc::create([this] { onTransitionLayerHidden(); })));
}

void Scene_Basic::showScene(E_GAME_SCENE scene, bool fast)
{
    _targetScene = scene;
    const bool toLevel = scene == E_GAME_SCENE::eGame;
    CMain* main = CMain::getInstance();
    // The level's cover is looked up through the current level, so one is loaded before the cover
    // is made.
    if (toLevel && !playedLevel().getCurrentLevel())
        main->loadFirstLevel();

    // The cover comes once its picture is decoded, so that the screen goes on moving meanwhile.
    Node* cover = getTransitionLayer(toLevel);
    cover->setOpacity(kTransparent);
    // The pictures are collected before the cover is hidden. It then stays hidden until decodeThen
    // calls back, reappears still transparent and fades in.
    std::vector<RefPtr<Texture>> pictures = packedPicturesShownBy(*cover);
    cover->setVisible(false);
    decodeThen(*cover, std::move(pictures), [this, cover, fast] {
        cover->setVisible(true);
        cover->runAction(
            Sequence::create(fadeCoverTo(kOpaque, fast), CallFunc::create([this] { onTransitionLayerFinised(); })));
    });
    isTouchEnabled(false);
}

void Scene_Basic::onTransitionLayerFinised()
{
    CMain::getInstance()->showScene(_targetScene);
}

void Scene_Basic::reloadLoadingBar(const Size& size)
{
    if (_loadingBar)
        _loadingBar->removeFromParent();
    _loadingBar =
        ProgressBarScale::createWithSize(CMain::getScale9Sprite("loadingBackground.png", /*fromSpriteFrame=*/false),
                                         CMain::getScale9Sprite("loadingInfill.png", /*fromSpriteFrame=*/false), size);
    placeAt(_loadingBar, kAnchorBottom, Vec2(widthOf(this) / 2, 2 * C_GUI_DEFAULT_EDGE_OFFSET + C_NEW_UI_GLOW_OFFSET));
    addChild(_loadingBar, C_GAME_ZORDER_OVERLAY);
}

void Scene_Basic::reloadLoadingAwards()
{
    if (_loadingAward)
        _loadingAward->removeFromParent();
    _loadingAward = Sprite::create("award_best_art.png");
    addChild(_loadingAward, C_GAME_ZORDER_OVERLAY);
    GlobalMethods::positionNodeToCornerScreen(_loadingAward, E_CORNER::eBottomLeft, C_GUI_DEFAULT_IN_OFFSET);

    reloadLoadingBar(Size(widthOf(this) * kLoadingBarWidthShare, kLoadingBarHeight));
    // The badge must be placed before this: the bar's height on the screen is derived from it and
    // replaces the one that reloadLoadingBar set. On a scene 1080 wide the bar is 432 wide.
    _loadingBar->setPositionY(_loadingAward->getPositionY() + heightOf(_loadingAward) + C_GUI_DEFAULT_IN_OFFSET);
}

void Scene_Basic::onCacheHelper_Start(Notification*)
{
    if (!_loadingBar)
        return;
    _loadingBar->updateTextOutside(CMain::getTranslation("Various.ID_TXT_LOADING"));
    _loadingBar->updateTextInside(CMain::getTranslation("Various.ID_TXT_LOADING_ASSETS"));
    _loadingBar->updateProgress(0.0f);
    _loadingBar->setProgressVisibility(true);
}

// The scene with the bar is what drives the preloading, one item for each step that it has shown.
void Scene_Basic::onCacheHelper_Update(Notification* event)
{
    // Returning here also skips the request for the next item, so a scene without a bar does not
    // advance the loading.
    if (!_loadingBar)
        return;
    const float progress = Notification_onCacheHelper_Update::read(event);
    _loadingBar->updateProgress(progress);
    // The cast cuts off the fraction: 0.456 shows as 45%, and 100% appears only when the progress
    // reaches 1.
    _loadingBar->updateTextInside(format("%d%%", static_cast<int>(progress * 100)));
    CacheHelper::getInstance()->loadCommonStuffNextItem();
}

} // namespace game
