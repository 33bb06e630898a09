// The map's touches, its scrolls, the way into the parallel worlds and the back key.

#include "map/Scene_Map.h"

#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/translators/EnumTranslators.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/MapButton.h"
#include "map/widgets/MapGate.h"
#include "map/widgets/MapParalax.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

// Marks that no finger is being followed. onTouchBegan accepts a touch only while _activeTouchId
// has this value.
constexpr int kNoTouch = -1;

/// An arrow looks this share of the screen further along the path for the next gate.
constexpr float kArrowReach = 0.4f;
constexpr float kArrowScrollSeconds = 1.0f;

// Travelling through a gate: the flight to it, then the white fade, then the switch.
constexpr float kGateFlightSeconds = 2.0f;
constexpr float kGateInputOffSeconds = 0.1f;
constexpr float kGateWhiteSeconds = 2.0f;
// The flight ends at 2.0 s, when the white begins to rise. It is opaque after another 0.75 s, at
// 2.75 s, so the scene is switched at 3.0 s behind a full white screen.
constexpr float kGateTravelSeconds = 3.0f;
/// A gate's world starts after at least this many levels of the main map.
constexpr int kLowestGateStart = 2;

constexpr float kWhiteFadeInSeconds = 0.75f;
constexpr float kWhiteFadeOutSeconds = 1.0f;
constexpr int kWhiteLayerZ = C_GAME_ZORDER_POPUP + 2;

/// The exit prompt leaves this much of the screen free on each side.
constexpr float kExitPromptMargin = 2.0f * C_GUI_DEFAULT_EDGE_OFFSET;

/// A world whose definition has no level has no map to show.
bool hasLevels(E_LEVEL_WORLD_TYPE world)
{
    const Data_Worlds* definition = CMain::getInstance()->getWorldDefinition(world);
    if (!definition)
        return false;
    // One chapter with a level is enough; empty chapters before it are passed over.
    for (const RefPtr<Data_World>& chapter : definition->getArrWorlds()) {
        if (!chapter->getArrLevels().empty())
            return true;
    }
    return false;
}

// Each axis is compared on its own. If the threshold were 10, a move of 8 to the side and 8 up
// would still count as a tap, though the finger has travelled more than 11.
bool isDrag(Vec2 from, Vec2 to)
{
    return std::abs(to.x - from.x) > C_GAME_CONFIG_MOVING_TRESHOLD_MAP ||
           std::abs(to.y - from.y) > C_GAME_CONFIG_MOVING_TRESHOLD_MAP;
}

} // namespace

// Follows one finger at a time. Touches are refused while another finger is active, and also while
// the menu is off or the map is not interactive, when a tap can do no more than dismiss the
// companion.
bool Scene_Map::onTouchBegan(Touch* touch, Event* event)
{
    if (_activeTouchId != kNoTouch)
        return false;
    if (!_topMenu->isEnabled() || !_mapInteractive) {
        // While the companion presents a reward, a tap takes away the text first and then the companion.
        if (_rewardAnimation && _rewardAnimation->isDisplayed() && _rewardAnimation->isRevealed()) {
            if (!onTutorialHideMessage())
                hideDuvJewelAnim();
        } else {
            _menuHasTouch = false;
        }
        return false;
    }
    _scrollLayer->onTouchesBegan({touch}, event);
    // The scroll layer and the level menu both get the touch, as it is not yet known whether it
    // will be a tap or a scroll. The flag remembers whether a button was hit.
    _menuHasTouch = _levelMenu && _levelMenu->onTouchBegan(touch, event);
    _touchStartLocation = touch->getLocation();
    _activeTouchId = touch->getId();
    return true;
}

// The scroll layer follows each move, while a pressed button is kept only as long as the finger
// stays near its starting point. Once the press is cancelled the flag is off, so coming back to
// the button does not revive it and onTouchEnded triggers nothing.
void Scene_Map::onTouchMoved(Touch* touch, Event* event)
{
    if (touch->getId() != _activeTouchId)
        return;
    _scrollLayer->onTouchesMoved({touch}, event);
    if (!_menuHasTouch)
        return;
    if (isDrag(_touchStartLocation, touch->getLocation())) {
        _menuHasTouch = false;
        _levelMenu->onTouchCancelled(touch, event);
    } else {
        _levelMenu->onTouchMoved(touch, event);
    }
}

void Scene_Map::onTouchEnded(Touch* touch, Event* event)
{
    if (touch->getId() != _activeTouchId)
        return;
    // Given up before the calls below, so a button callback that runs inside them finds the scene
    // ready for the next touch.
    _activeTouchId = kNoTouch;
    _scrollLayer->onTouchesEnded({touch}, event);
    if (_menuHasTouch && _levelMenu)
        _levelMenu->onTouchEnded(touch, event);
}

void Scene_Map::onTouchCancelled(Touch* touch, Event* event)
{
    if (touch->getId() != _activeTouchId)
        return;
    _activeTouchId = kNoTouch;
    _scrollLayer->onTouchesCancelled({touch}, event);
    if (_menuHasTouch && _levelMenu)
        _levelMenu->onTouchCancelled(touch, event);
}

// Despite its name this sets the state. Scroll layer and level menu are switched along with the
// scene, and are checked because either may not exist yet.
void Scene_Map::isTouchEnabled(bool enabled)
{
    Scene_Basic::isTouchEnabled(enabled);
    // The end of a touch may have been missed while the input was off. If its id were kept,
    // onTouchBegan would refuse every later touch.
    if (enabled)
        _activeTouchId = kNoTouch;
    if (_scrollLayer)
        _scrollLayer->setIsActive(enabled);
    if (_levelMenu)
        _levelMenu->setEnabled(enabled);
}

void Scene_Map::onDialogClose()
{
    Scene_Basic::onDialogClose();
    // The new-world info that sent the map on its way slides out during the flight.
    if (_travellingToGate)
        isTouchEnabled(false);
}

// The parallax layers follow from the very first scroll, but the music waits until the map is
// built.
void Scene_Map::onScrollZoomLayerDidScroll(ScrollZoomLayer*, const Vec2& offset)
{
    for (const RefPtr<MapParalax>& layer : _paralaxLayers) {
        if (layer)
            layer->scroll(offset.y);
    }
    if (!_mapBuilt)
        return;
    // The offset is negative further up the map, so the sign is turned to get a height: -1200
    // becomes 1200.
    _musicScrollPos = -offset.y;
    playCurrentMapMusic();
}

// Runs a tween on the scene itself, which hands each intermediate value to updateTweenAction. From
// and to are virtual y positions, and the caller supplies the current one as the start.
void Scene_Map::scrollMapToPosition(float from, float to, float duration)
{
    runAction(Ease::inOut(Curve::eCubic, ActionTween::create(duration, "", from, to)));
}

void Scene_Map::updateTweenAction(float value, const std::string&)
{
    // Not animated, because the tween already provides the motion. The x position is kept.
    _scrollLayer->setVirtualPosition({_scrollLayer->getVirtualPosition().x, value}, /*animated=*/false);
}

// Looks for the first stop that lies more than 0.4 of the screen further up. At position -1000 on
// a layer 1000 high the target is -1400; with scale 1 a button at y 1400 is passed over and one at
// 1500 is taken. If there is none the map stays where it is.
void Scene_Map::scrollToUpGate()
{
    if (_levelButtons.empty())
        return;
    const float current = _scrollLayer->getVirtualPosition().y;
    const float target = current - kArrowReach * _scrollLayer->getContentSize().height;
    const float firstHeight = _levelButtons.front()->getContentSize().height;
    const int count = static_cast<int>(_levelButtons.size());
    // The first button, then the last of each stretch that a gate closes.
    for (int k = 0; k * MapGate::kLevelsPerGate <= count; ++k) {
        // If a gate closed 20 levels, 45 buttons would give the indices 0, 19 and 39.
        const int index = k == 0 ? 0 : k * MapGate::kLevelsPerGate - 1;
        const float y = -(_levelButtons[static_cast<std::size_t>(index)]->getPositionY() * _mapScale);
        if (target > y) {
            scrollAlongPathTo(y + firstHeight * 0.5f * _mapScale);
            return;
        }
    }
}

// The mirror of scrollToUpGate: it walks from the top down and takes the first stop that lies more
// than 0.4 of the screen below the current position.
void Scene_Map::scrollToDownGate()
{
    if (_levelButtons.empty())
        return;
    const float current = _scrollLayer->getVirtualPosition().y;
    const float target = current + kArrowReach * _scrollLayer->getContentSize().height;
    const float firstHeight = _levelButtons.front()->getContentSize().height;
    const int count = static_cast<int>(_levelButtons.size());
    // The last button, then one gate's stretch lower each time, down to the first button.
    for (int index = count - 1;; index -= MapGate::kLevelsPerGate) {
        // The index can drop below zero on the last round. With 40 buttons and 20 levels to a gate
        // it runs 39, 19, -1, and the last one is read as the first button.
        const int at = std::max(index, 0);
        const float y = -(_levelButtons[static_cast<std::size_t>(at)]->getPositionY() * _mapScale);
        if (target < y) {
            scrollAlongPathTo(y + firstHeight * 0.5f * _mapScale);
            return;
        }
        if (index < MapGate::kLevelsPerGate - 1)
            return;
    }
}

void Scene_Map::scrollAlongPathTo(float y)
{
    // The gate's level may lie beyond the map's end, where the arrow can only bring the end into view.
    const float top = _scrollLayer->getContentSize().height - _scrollLayer->getVirtualSize().height;
    // With a layer of 1000 and a map of 5000 the range is -4000 to 0, so -4200 becomes -4000. A
    // map shorter than the layer makes top positive; the inner min then lowers it to 0, since
    // std::clamp needs its lower bound not to exceed the upper.
    const float bounded = std::clamp(y, std::min(top, 0.0f), 0.0f);
    const float current = _scrollLayer->getVirtualPosition().y;
    if (bounded != current)
        scrollMapToPosition(current, bounded, kArrowScrollSeconds);
}

Rect Scene_Map::getScrollLayerVisibleRect() const
{
    // Moving the content down by 1200 shows what lies 1200 up the map, hence the subtraction.
    const Vec2 at = getPosition() - _scrollLayer->getVirtualPosition();
    const Size size = getContentSize();
    return {at.x, at.y, size.width, size.height};
}

void Scene_Map::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    // Done before the children are visited, so that what is drawn matches this frame's scroll
    // position.
    _culling.cull();
    Scene_Basic::visit(renderer, parentTransform, parentMoved);
}

// Flies to the gate and then changes to its world. The three delayed steps run beside the flight
// on their own timers. A world without levels, or one whose start level has no button on this map,
// is ignored.
void Scene_Map::scrollToAndOpenGate(E_LEVEL_WORLD_TYPE world)
{
    if (!_scrollLayer || !hasLevels(world))
        return;
    const int start = EnumTranslators::E_PARALLEL_WORLD_TO_MAP_LEVEL_START(world);
    if (start < kLowestGateStart || start - 1 >= static_cast<int>(_levelButtons.size()))
        return;

    const float firstHeight = _levelButtons.front()->getContentSize().height;
    const float gateY = _levelButtons[static_cast<std::size_t>(start - 1)]->getPositionY();
    // Level numbers start at 1 and indices at 0, so level 20 is button 19. With scale 1, a button
    // at y 3000 and a first button 60 high the flight ends at 30 - 3000 = -2970.
    scrollMapToPosition(_scrollLayer->getVirtualPosition().y, firstHeight * 0.5f * _mapScale - gateY * _mapScale,
                        kGateFlightSeconds);
    // Set for onDialogClose: a dialog that closes during the flight would otherwise turn the input
    // on again.
    _travellingToGate = true;
    runAction(
        Sequence::create(DelayTime::create(kGateInputOffSeconds), CallFunc::create([this] { isTouchEnabled(false); })));
    runAction(Sequence::create(DelayTime::create(kGateWhiteSeconds), CallFunc::create([this] { whiteFadeIn(); })));
    runAction(Sequence::create(DelayTime::create(kGateTravelSeconds),
                               CallFunc::create([this, world] { openParallelWord(world); })));
}

void Scene_Map::openParallelWord(E_LEVEL_WORLD_TYPE world)
{
    // Only the main world and the parallel ones have a map.
    const bool hasMap = world == E_LEVEL_WORLD_TYPE::eMap || isParallelWorld(world);
    if (world == _worldType || !hasMap || !hasLevels(world))
        return;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
}

// The layer is created on first use and kept for later fades. Stopping its actions also drops the
// completion of a fade that has not finished.
void Scene_Map::whiteFadeIn(std::function<void()> completion)
{
    if (!_whiteLayer) {
        _whiteLayer = LayerColor::create(withAlpha(kWhite, kOpaque));
        addChild(_whiteLayer, kWhiteLayerZ);
    }
    _whiteLayer->stopAllActions();
    _whiteLayer->setOpacity(kTransparent);
    _whiteLayer->setVisible(true);
    ActionInterval* fade = FadeIn::create(kWhiteFadeInSeconds);
    if (completion)
        _whiteLayer->runAction(Sequence::create(fade, CallFunc::create(std::move(completion))));
    else
        _whiteLayer->runAction(fade);
}

// Needs the layer from an earlier whiteFadeIn; without it the call returns and the completion is
// not run. The layer starts opaque whatever state the last fade left it in.
void Scene_Map::whiteFadeOut(std::function<void()> completion)
{
    if (!_whiteLayer)
        return;
    _whiteLayer->stopAllActions();
    _whiteLayer->setVisible(true);
    _whiteLayer->setOpacity(kOpaque);
    // Hidden at the end but not removed, so the next fade can use it again. The completion comes
    // after the hiding.
    std::vector<Action*> steps{FadeOut::create(kWhiteFadeOutSeconds), Hide::create()};
    if (completion)
        steps.push_back(CallFunc::create(std::move(completion)));
    _whiteLayer->runAction(Sequence::create(steps));
}

// The exit prompt may come up only when the menu and the settings button can be used and no dialog
// is open. This keeps it out of the tutorials that switch the menu off.
bool Scene_Map::isFreeForBackKey() const
{
    return _topMenu->isEnabled() && _buttonSettings && _buttonSettings->isEnabled() &&
           _popupManager->getCurrentDialog() == nullptr;
}

void Scene_Map::onButtonBackPressed()
{
    Scene_Basic::onButtonBackPressed();
    if (!isFreeForBackKey())
        return;
    auto* box = _popupManager->getDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
    if (!box)
        return;
    // The margin is twice the edge offset and counts on both sides. With an offset of 10 and a
    // screen 320 wide the box is 320 - 40 = 280 wide.
    box->showBasic("OtherPopups.ID_TXT_POP_HEAD_ANDROID_BACK_MAP", "OtherPopups.ID_TXT_POP_BODY_ANDROID_BACK_MAP",
                   C_MSGBOX_TAG_KILL_APP, E_MESSAGEBOX_TYPE::eOkCancel,
                   getContentSize().width - 2.0f * kExitPromptMargin);
}

} // namespace game
