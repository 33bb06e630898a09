/*
 * Builds a gate piece of the map and, on the main map only, its door, name, progress and portal.
 * Whether the gate is closed and whether a world lies behind it are worked out first, and
 * setState() then chooses the door from these two flags. The portal's swirls turn by endless
 * actions, which setFarOff() stops and later resumes using the action clock.
 */
#include "map/widgets/MapGate.h"

#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_MapPart.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Assert.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr float kNameFontSize = 16.0f;
constexpr float kProgressFontSize = 12.0f;
constexpr float kNameBelowDoor = 80.0f;

constexpr float kPortalScale = 0.95f;
constexpr float kPortalEffectScale = 1.1f;
constexpr float kSlowSwirlDegreesPerSecond = 90.0f;
constexpr float kFastSwirlDegreesPerSecond = 180.0f;
constexpr double kFullTurnDegrees = 360.0;

const char* const kClosedFrame = "map_gate_closed.png";
const char* const kOpenFrame = "map_gate_open.png";
const char* const kPortalFrame = "map_gate_portal.png";
const char* const kPortalEffectFrame = "map_gate_portal_effect.png";
const char* const kNameKeyPrefix = "Various.ID_TXT_MAP_GATE_NAME_";
const char* const kComingSoonKey = "Various.ID_TXT_COMING_SOON";

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

int lastResultIndex(E_LEVEL_WORLD_TYPE world)
{
    int index = -1;
    userData().getLastLevelStateAndIndex(world, index);
    return index;
}

} // namespace

MapGate* MapGate::createWithMapPart(Data_MapPart* part, int gateNumber, E_LEVEL_WORLD_TYPE world)
{
    return makeWith<MapGate>(&MapGate::initWithMapPart, part, gateNumber, world);
}

bool MapGate::initWithMapPart(Data_MapPart* part, int gateNumber, E_LEVEL_WORLD_TYPE world)
{
    WREN_ASSERT(part);
    // The gate itself has no callback; Button_MapGate is the tap area over it.
    if (!initWithCallback({}))
        return false;
    _gateNumber = gateNumber;
    _partSprite = Sprite::create(part->getFile());
    setContentSize(_partSprite->getContentSize());
    _partSprite->setPosition(getContentSize().center());
    addChild(_partSprite);

    // Must come before initMapSettings(), which ends by showing the door that this flag asks for.
    _closed = !isPassed(gateNumber, world);
    // In other worlds the door sprites stay null. setState() then only stores its flag, and the
    // getters for the open door fall back to the gate's own position and an empty size.
    if (world == E_LEVEL_WORLD_TYPE::eMap)
        initMapSettings(*part);
    return true;
}

bool MapGate::isPassed(int gateNumber, E_LEVEL_WORLD_TYPE world)
{
    // Gate 0 is passed from level 40 on, gate 1 from level 80, gate 2 from level 120.
    if (userData().getLastLevelOpened(world).level >= kLevelsPerGate * (gateNumber + 1))
        return true;
    return lastResultIndex(world) == kAllGatesPassedIndex;
}

void MapGate::initMapSettings(const Data_MapPart& part)
{
    // Both doors share one spot, the centre of the piece moved by the part's offset: a centre of
    // (160, 100) and an offset of (20, -10) give (180, 90).
    const Vec2 door = getContentSize().center() + Vec2{part.getOffsetX(), part.getOffsetY()};
    _closedSprite = Sprite::create(kClosedFrame);
    _closedSprite->setPosition(door);
    addChild(_closedSprite);
    _openSprite = Sprite::create(kOpenFrame);
    _openSprite->setPosition(door);
    addChild(_openSprite);

    // Only the parallel worlds that the game knows have a name.
    const bool named = _gateNumber >= 0 && _gateNumber < static_cast<int>(kParallelWorlds.size());
    _nameLabel = named
                     ? GameText::getLabelWithFontTranslated(kNameKeyPrefix + std::to_string(_gateNumber), kNameFontSize)
                     : GameText::getLabelWithFont("", kNameFontSize);
    _nameLabel->setPosition(door.x, door.y - kNameBelowDoor);

    // A gate beyond the configured worlds leads nowhere yet, like a world without levels.
    const auto& worlds = Data_GameConfig::getInstance()->getParallelWorlds();
    const bool listed = _gateNumber >= 0 && _gateNumber < static_cast<int>(worlds.size());
    // The range check comes first, so that a gate number outside the list never indexes it.
    _hasWorld = listed && worlds[_gateNumber].levelCount >= 1;
    if (_hasWorld) {
        const S_CFG_PARALLEL_WORLDS& behind = worlds[_gateNumber];
        // A world without any result would read -1.
        const int done = std::max(lastResultIndex(behind.worldType), 0);
        // A last result of 12 in a world of 40 levels reads "12/40", and a world without results
        // "0/40".
        const std::string progress = std::to_string(done) + "/" + std::to_string(behind.levelCount);
        _progressLabel = GameText::getLabelWithFont(progress, kProgressFontSize);
    } else {
        _progressLabel = GameText::getLabelWithFontTranslated(kComingSoonKey, kProgressFontSize);
    }
    // One label height below the name, so the progress label must already have its text when it is
    // placed.
    _progressLabel->setPosition(_nameLabel->getPosition().x,
                                _nameLabel->getPosition().y - _progressLabel->getContentSize().height);
    addChild(_nameLabel);
    addChild(_progressLabel);

    // Reads _hasWorld and _closed, so it comes after both are known.
    setState(_closed, /*animate=*/false);
}

void MapGate::setState(bool closed, bool animate)
{
    if (_closedSprite && _openSprite) {
        if (animate) {
            NodeAnimator::nodeFade(_closedSprite, /*in=*/closed, /*animated=*/true);
            NodeAnimator::nodeFade(_openSprite, /*in=*/!closed, /*animated=*/true);
        } else if (_hasWorld && !_closed) {
            _closedSprite->setVisible(false);
            _openSprite->setVisible(true);
            addPortal();
        } else {
            _closedSprite->setVisible(true);
            _openSprite->setVisible(false);
        }
    }
    _closed = closed;
}

// Lays a still portal picture under two copies of the effect picture, which turn once in 4 s and
// once in 2 s. The different speeds make them slide over each other.
void MapGate::addPortal()
{
    const struct {
        const char* frame;
        float scale;
        float degreesPerSecond; ///< 0 stands still.
    } layers[] = {
        {kPortalFrame, kPortalScale, 0.0f},
        {kPortalEffectFrame, kPortalEffectScale, kSlowSwirlDegreesPerSecond},
        {kPortalEffectFrame, kPortalEffectScale, kFastSwirlDegreesPerSecond},
    };
    for (const auto& layer : layers) {
        Sprite* sprite = Sprite::create(layer.frame);
        sprite->setPosition(_openSprite->getPosition());
        sprite->setScale(layer.scale);
        if (layer.degreesPerSecond > 0.0f) {
            _swirls.push_back({sprite, layer.degreesPerSecond});
            // While the gate rests the swirl is only recorded; setFarOff(false) starts it.
            if (!_restingSince)
                startSwirl(_swirls.back());
        }
        addChild(sprite);
    }
}

void MapGate::startSwirl(const Swirl& swirl)
{
    // One second per step makes the angle equal to the speed. The turning is even, without easing,
    // and setFarOff() relies on that when it works out the missed angle.
    swirl.sprite->runAction(RepeatForever::create(RotateBy::create(1.0f, swirl.degreesPerSecond)));
}

void MapGate::setFarOff(bool farOff)
{
    setCulled(farOff);
    const double now = Director::getInstance()->getActionManager()->getSteppedSeconds();
    // The optional marks the resting state, so repeated calls with the same value neither restart
    // the swirls nor move the start of the rest. A clock reading of 0 still counts as resting.
    if (farOff && !_restingSince) {
        _restingSince = now;
        for (const Swirl& swirl : _swirls)
            swirl.sprite->stopAllActions();
    } else if (!farOff && _restingSince) {
        // Takes the start of the rest and clears it in one step, which ends the resting state.
        const double missed = now - *std::exchange(_restingSince, std::nullopt);
        for (const Swirl& swirl : _swirls) {
            // A swirl at 30 degrees with 90 degrees per second that rested for 10 s gets 30 + 900
            // = 930, which is 210 after whole turns are taken off. The sum is made in double, and
            // the remainder keeps the stored float small and precise after a long rest.
            const double turned = swirl.sprite->getRotation() + swirl.degreesPerSecond * missed;
            swirl.sprite->setRotation(static_cast<float>(std::fmod(turned, kFullTurnDegrees)));
            startSwirl(swirl);
        }
    }
}

Vec2 MapGate::getGatePosition() const
{
    return _openSprite ? getPosition() + _openSprite->getPosition() : getPosition();
}

Size MapGate::getGateContentSize() const
{
    return _openSprite ? _openSprite->getContentSize() : Size{};
}

} // namespace game
