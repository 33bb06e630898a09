/*
 * Shows one goal as an icon with a counter and flies pictures towards it. updateWithQuest stores
 * the new state and brings it on screen either at once through updateUI or through animateQuest,
 * whose pulse writes the text at its peak; for a collected piece, flyCollected first sends a
 * picture across the scene. animateQuestIcon is a separate flight that brings in the goal's own
 * icon. Flying pictures and trails are children of the scene, not of the indicator, so the
 * callbacks in each flight must unregister and remove them.
 */
#include "level/hud/QuestIndicator.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/render/BlendFunc.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/hud/BoardPoint.h"
#include "level/quest/Quest.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kCheckMark = "quest_done_check.png";
constexpr float kInGameFontSize = 9.0f;
constexpr float kDialogFontSize = 12.0f;
/// Between icon and counter when they stand side by side.
constexpr float kSideBySideGap = C_GUI_DEFAULT_IN_OFFSET;

// The pulse.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.5f;

// A collected picture's flight from the board.
constexpr int kFlightZOrder = C_GAME_ZORDER_TUTORIAL + 5;
constexpr int kFlightTrailZOrder = kFlightZOrder - 1;
/// The counter changes once the picture has arrived.
constexpr float kPulseAfterFlightSeconds = 2.35f;
constexpr float kTileGrownScale = 1.4f;
constexpr float kObjectGrownScale = 1.5f;
constexpr float kBoardPictureEndScale = 0.6f;
constexpr float kIconGrownScale = 2.0f;
constexpr Vec2 kLift{0.0f, 30.0f};
constexpr float kLiftSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kCurveSeconds = 1.8f;
constexpr float kVanishSeconds = 0.2f;
/// The curve's second control point strays at most this far from the straight way.
constexpr float kCurveSpread = 100.0f;
constexpr float kHalfway = 0.5f;

// The trail behind a flying picture.
constexpr float kTrailFadeSeconds = 0.2f;
constexpr float kIconTrailFadeSeconds = 0.3f;
constexpr float kTrailMinSegment = 1.0f;
constexpr float kTrailStroke = 40.0f;
constexpr int kTrailMinPoints = 4;
constexpr Color3B kSkullTrailColour{128, 128, 128};

// The intro flight of the goal's icon.
constexpr int kIconFlightZOrder = C_GAME_ZORDER_POPUP_ABOVE1;
constexpr int kIconTrailZOrder = kIconFlightZOrder - 1;
constexpr float kIconCurveSeconds = 1.2f;
constexpr float kIconTrailStaysSeconds = 0.2f;
constexpr float kIconLandingSeconds = 0.3f;
constexpr std::uint8_t kIconLandingOpacity = 180;
/// While the scene is paused, the intro flight goes under the dimming layer.
constexpr int kPausedDrop = C_GAME_ZORDER_POPUP_ABOVE1 - C_GAME_ZORDER_FADE + 1;

/// A curve from `from` to `to` whose second control point strays sideways from the midpoint.
BezierPath strayingCurve(Vec2 from, Vec2 to)
{
    // For a way from (0, 0) to (200, 0) the midpoint is (100, 0), and the second control point
    // lands between (100, -100) and (100, 100). The first one coincides with the start.
    const Vec2 direction = (to - from).normalized();
    const Vec2 sideways = direction.perpendicular();
    const float stray = MathUtils::getRandomFloat(-kCurveSpread, kCurveSpread);
    return {from, from.lerp(to, kHalfway) + sideways * stray, to};
}

// Does nothing without a scene or without its list of objects. Whatever is registered here must be
// unregistered before it leaves the scene.
void registerForPause(Scene_Basic* scene, Node* node)
{
    if (IControllerSceneObjects* objects = scene ? scene->getSceneObjects() : nullptr)
        objects->registerObjectForPause(node);
}

void unregisterForPause(Scene_Basic* scene, Node* node)
{
    if (IControllerSceneObjects* objects = scene ? scene->getSceneObjects() : nullptr)
        objects->unregisterObjectForPause(node);
}

// In these places the counter stands under the icon and gives way to a check mark; elsewhere the
// two stand side by side and no mark is shown.
bool isStacked(E_GUI_QUEST_TYPE place)
{
    return place == E_GUI_QUEST_TYPE::eInGame || place == E_GUI_QUEST_TYPE::eNightlyLost;
}

/// Goals whose tile itself flies to the indicator, rather than the object it stood on.
bool tileFlies(E_QUEST_TYPE type)
{
    using enum E_QUEST_TYPE;
    return type == eTile || type == eBlack || type == eGears || type == eFlasks;
}

// Null when there is no frame name or the trail cannot be made, so callers must check. `followed`
// needs its position beforehand, because the trail starts there.
MotionStreakWithHeadAndTail* makeTrail(const std::string& frame, float fadeSeconds, const Quest* quest, Node* followed)
{
    if (frame.empty())
        return nullptr;
    // Only a tile goal for black tiles gets the grey tint; white leaves the trail's picture as it
    // is.
    const bool skulls = quest->getQuestType() == E_QUEST_TYPE::eTile && quest->getQuestTile() == E_GAME_TILE::eBlack;
    MotionStreakWithHeadAndTail* trail = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        fadeSeconds, kTrailMinSegment, kTrailStroke, skulls ? kSkullTrailColour : kWhite, frame);
    if (!trail)
        return nullptr;
    trail->setBlendFunc(kBlendPremultiplied);
    trail->setFollowNode(followed);
    trail->setMinPoints(kTrailMinPoints);
    trail->setPosition(followed->getPosition());
    return trail;
}

} // namespace

QuestIndicator* QuestIndicator::createWithQuest(Quest* quest, E_GUI_QUEST_TYPE place)
{
    return makeWith<QuestIndicator>(&QuestIndicator::initWithQuest, quest, place);
}

// Fails unless icon, check mark and counter all exist; the other methods use them without
// checking.
bool QuestIndicator::initWithQuest(Quest* quest, E_GUI_QUEST_TYPE place)
{
    WREN_ASSERT(quest);
    // Set before updateUI, which picks the layout by it.
    _place = place;
    _iconName = EnumTranslators::Quest_QuestSprite(quest);
    _icon = Sprite::createWithSpriteFrameName(_iconName);
    _checkMark = Sprite::createWithSpriteFrameName(kCheckMark);
    _counter = GameText::getLabelWithFont(format("%d", quest->getValue()),
                                          place == E_GUI_QUEST_TYPE::eInGame ? kInGameFontSize : kDialogFontSize);
    if (!_icon || !_checkMark || !_counter)
        return false;
    // Hidden before the first layout, because layOutStacked takes a visible mark as a sign that
    // the finishing sound has been played.
    _checkMark->setVisible(false);
    updateUI();
    addChild(_icon);
    addChild(_counter);
    addChild(_checkMark);
    return true;
}

// Showing the goal's value.

void QuestIndicator::updateWithQuest(GameObject_Tile* tile, Scene_Basic* scene, Quest* quest, bool animated,
                                     bool collected)
{
    // The empty position tells the other overload that there is nowhere to fly from, so the goal
    // at most pulses.
    if (!tile) {
        updateWithQuest({}, E_GAME_OBJECT_TYPE::eNil, E_GAME_TILE::eNil, 1.0f, scene, quest, animated, collected);
        return;
    }
    const Vec2 position = boardPointInScene(tile->getCentre(), scene);
    if (tileFlies(quest->getQuestType())) {
        // The flying picture starts at the scale of the layer on the board, so that it matches the
        // piece it stands for.
        const float scale = tile->getTileLayer() ? tile->getTileLayer()->getScale() : 1.0f;
        const E_GAME_TILE type = tile->getTileType();
        // A destroyed tile flies off; a tile that has just appeared stays where it is.
        if (collected)
            tile->setFallingDown(true);
        updateWithQuest(position, E_GAME_OBJECT_TYPE::eNoCell, type, scale, scene, quest, animated, collected);
        return;
    }
    const float scale = tile->getObjectLayer() ? tile->getObjectLayer()->getScale() : 1.0f;
    updateWithQuest(position, tile->getObjectType(), E_GAME_TILE::eNil, scale, scene, quest, animated, collected);
}

// `_done` and the pending text change at once, whichever way is taken; the screen catches up at
// the next updateUI. Only a collected piece with a scene and a position other than (0, 0) flies,
// any other animated update just pulses.
void QuestIndicator::updateWithQuest(Vec2 position, E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, float scale,
                                     Scene_Basic* scene, Quest* quest, bool animated, bool collected)
{
    _done = quest->getValue() == 0;
    _pendingCounterText = quest->getTranslationValue(_place);
    if (!animated) {
        // The text goes in before the layout, which measures the counter.
        _counter->setString(_pendingCounterText);
        updateUI();
        return;
    }
    if (!scene || position == Vec2{} || !collected) {
        animateQuest();
        return;
    }
    flyCollected(position, object, tile, scale, scene, quest);
    // The delay runs alongside the flight. Lift and shrink take 0.8 seconds, so at 2.35 the curve
    // is 1.55 of 1.8 seconds in, and its quintic easing has already covered more than 99.9 percent
    // of the way. The text follows half a second later, at 2.85, just after the picture has
    // vanished at 2.8.
    runAction(Sequence::create(Ease::out(Curve::eQuintic, DelayTime::create(kPulseAfterFlightSeconds)),
                               CallFunc::create([this] { animateQuest(); })));
}

// Tries the tile's picture, then the object's, then falls back on the goal's own icon. Board
// pictures multiply their scales by the one on the board: a tile at 0.5 starts at 0.5, grows to
// 0.7 and ends at 0.3. The icon ignores `scale` and goes from 1 to 2 and back to 1.
QuestIndicator::FlightPicture QuestIndicator::pictureFor(E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, float scale) const
{
    if (tile != E_GAME_TILE::eNil) {
        std::string frame = EnumTranslators::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::ePassive);
        if (!frame.empty())
            return {std::move(frame), scale, kTileGrownScale * scale, kBoardPictureEndScale * scale};
    }
    const S_OBJECT_SPRITE sprite = EnumTranslators::E_GAME_OBJECT_TYPE_Sprite(object);
    if (!sprite.file.empty()) {
        // For an animated object the file name is a pattern for its frames, and the flight shows
        // frame 1.
        std::string frame = sprite.animated ? format(sprite.file.c_str(), 1) : sprite.file;
        return {std::move(frame), scale, kObjectGrownScale * scale, kBoardPictureEndScale * scale};
    }
    return {_iconName, 1.0f, kIconGrownScale, 1.0f};
}

// A hidden object decides the trail by itself, whatever the goal is. Otherwise tile goals go by
// their tile and the rest by their type. An empty name means no trail.
std::string QuestIndicator::trailFor(const Quest* quest, E_GAME_OBJECT_TYPE object) const
{
    if (isHiddenObject(object))
        return EnumTranslators::E_GAME_OBJECT_TYPE_BeamEffect(object);
    if (quest->getQuestType() == E_QUEST_TYPE::eTile)
        return EnumTranslators::E_GAME_TILE_QuestBeamEffect(quest->getQuestTile());
    return EnumTranslators::E_QUEST_TYPE_BeamEffect(quest->getQuestType());
}

void QuestIndicator::flyCollected(Vec2 position, E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, float scale,
                                  Scene_Basic* scene, const Quest* quest)
{
    const FlightPicture look = pictureFor(object, tile, scale);
    // The picture's own action ends the flight; it holds neither node, which the scene holds.
    Sprite* picture = Sprite::createWithSpriteFrameName(look.frameName);
    picture->setPosition(position);
    picture->setScale(look.startScale);
    scene->addChild(picture, kFlightZOrder);
    registerForPause(scene, picture);

    MotionStreakWithHeadAndTail* trail = makeTrail(trailFor(quest, object), kTrailFadeSeconds, quest, picture);
    if (trail) {
        scene->addChild(trail, kFlightTrailZOrder);
        registerForPause(scene, trail);
    }

    const Vec2 raised = position + kLift;
    // The icon's position is in the indicator's space and the picture moves in the scene's, so it
    // goes through world space. It is read once, at the start of the flight.
    const Vec2 target = scene->convertToNodeSpace(convertToWorldSpace(_icon->getPosition()));
    // The action runs on the picture and may outlast other holders of the indicator; this
    // reference keeps the indicator alive for the last callback.
    RefPtr<QuestIndicator> self(this);
    Action* flight = Sequence::create(
        Spawn::create(ScaleTo::create(kLiftSeconds, look.grownScale), MoveTo::create(kLiftSeconds, raised)),
        ScaleTo::create(kShrinkSeconds, look.endScale),
        Ease::out(Curve::eQuintic, BezierTo::create(kCurveSeconds, strayingCurve(raised, target))),
        FadeOut::create(kVanishSeconds), CallFunc::create([self, scene, trail, picture] {
            if (trail) {
                // The trail lets go of the picture before either is removed, so that it never
                // follows a node that is gone.
                trail->setFollowNode(nullptr);
                unregisterForPause(scene, trail);
                trail->removeFromParent();
            }
            unregisterForPause(scene, picture);
            picture->removeFromParent();
            self->_flightRunning = false;
        }));
    picture->runAction(flight);
    _flightRunning = true;
}

// Text and layout change while the icon is at its largest. The callback takes the pending text of
// that moment: if the goal drops to 4 and then to 3 before the first pulse peaks, that pulse
// already shows 3.
void QuestIndicator::animateQuest()
{
    // A pulse cut short loses its callbacks too, but the new one writes the same pending text and
    // brings the scale back to 1 from wherever it was.
    _icon->stopAllActions();
    _pulseRunning = true;
    _icon->runAction(Sequence::create(Ease::in(Curve::eExponential, ScaleTo::create(kPulseSeconds, kPulseScale)),
                                      CallFunc::create([this] {
                                          _counter->setString(_pendingCounterText);
                                          updateUI();
                                      }),
                                      Ease::out(Curve::eExponential, ScaleTo::create(kPulseSeconds, 1.0f)),
                                      CallFunc::create([this] { _pulseRunning = false; })));
}

// Layout.

void QuestIndicator::hideIconAndCounter()
{
    // Only the visibility changes. The icon keeps its position, which animateQuestIcon reads as
    // the end of the flight.
    _icon->setVisible(false);
    _counter->setVisible(false);
}

// Must run after each change of the counter's text or of `_done`, as the sizes and the check mark
// depend on them.
void QuestIndicator::updateUI()
{
    if (isStacked(_place))
        layOutStacked();
    else
        layOutSideBySide();
}

// Icon on top, counter below, as wide as the icon alone. An icon of 40 by 40 over a counter 10
// high gives a node 50 high, with the icon's centre at 30 and the counter's at 5.
void QuestIndicator::layOutStacked()
{
    const Size icon = _icon->getContentSize();
    const Size counter = _counter->getContentSize();
    const Size size(icon.width, counter.height + icon.height);
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    _icon->setAnchorPoint(kAnchorCenter);
    _icon->setPosition({size.width / 2, size.height - icon.height / 2});
    // During the intro flight the counter stays hidden, since the landing fades it in.
    if (!_iconFlightRunning)
        _counter->setVisible(!_done);
    // Asked before the mark is shown, so the sound plays on the change to done and not at each
    // later layout.
    if (_done && !_checkMark->isVisible())
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eQuestFinished);
    _checkMark->setVisible(_done);
    _counter->setAnchorPoint(kAnchorCenter);
    _counter->setPosition({size.width / 2, counter.height / 2});
    _checkMark->setPosition(_counter->getPosition());
}

// Both parts are anchored at their left edge, so x is where each begins: the icon at 0, the
// counter after the icon and the gap. The node is as high as the taller of the two.
void QuestIndicator::layOutSideBySide()
{
    const Size icon = _icon->getContentSize();
    const Size counter = _counter->getContentSize();
    const Size size(counter.width + kSideBySideGap + icon.width, std::max(icon.height, counter.height));
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    _icon->setAnchorPoint(kAnchorLeft);
    _icon->setPosition({0.0f, size.height / 2});
    _counter->setAnchorPoint(kAnchorLeft);
    _counter->setPosition({icon.width + kSideBySideGap, size.height / 2});
    _checkMark->setVisible(false);
}

// The intro flight.

void QuestIndicator::animateQuestIcon(Quest* quest, Vec2 startPosition, Scene_Basic* scene,
                                      std::function<void()> landed)
{
    // A call during a running flight, or without a scene, is dropped, and `landed` is not called
    // for it.
    if (_iconFlightRunning || !scene)
        return;
    _iconFlightRunning = true;
    hideIconAndCounter();

    // `startPosition` is in world space, unlike the position that updateWithQuest takes, which is
    // already in the scene's.
    const Vec2 start = scene->convertToNodeSpace(startPosition);
    const Vec2 end = scene->convertToNodeSpace(convertToWorldSpace(_icon->getPosition()));
    Sprite* picture = Sprite::createWithSpriteFrameName(_iconName);
    picture->setPosition(start);
    scene->addChild(picture, kIconFlightZOrder);
    registerForPause(scene, picture);
    // Listed so that pause and resume can move it; dropFlyingNode takes it off again.
    _flyingNodes.push_back(picture);

    const std::string trailFrame = quest->getQuestType() == E_QUEST_TYPE::eTile
                                       ? EnumTranslators::E_GAME_TILE_QuestBeamEffect(quest->getQuestTile())
                                       : EnumTranslators::E_QUEST_TYPE_BeamEffect(quest->getQuestType());
    MotionStreakWithHeadAndTail* trail = makeTrail(trailFrame, kIconTrailFadeSeconds, quest, picture);
    if (trail) {
        scene->addChild(trail, kIconTrailZOrder);
        registerForPause(scene, trail);
        _flyingNodes.push_back(trail);
    }

    RefPtr<QuestIndicator> self(this);
    // The curve takes 1.2 seconds, the trail stays 0.2 more, and the picture fades for 0.3 before
    // the real icon replaces it, 1.7 seconds in all.
    Action* flight = Sequence::create(BezierTo::create(kIconCurveSeconds, strayingCurve(start, end)),
                                      DelayTime::create(kIconTrailStaysSeconds), CallFunc::create([self, scene, trail] {
                                          if (!trail)
                                              return;
                                          trail->setFollowNode(nullptr);
                                          self->dropFlyingNode(trail, scene);
                                      }),
                                      FadeTo::create(kIconLandingSeconds, kIconLandingOpacity),
                                      CallFunc::create([self, scene, picture, landed = std::move(landed)] {
                                          self->dropFlyingNode(picture, scene);
                                          // Cleared before `landed` runs, so the callback finds
                                          // the flight finished and can start another.
                                          self->_iconFlightRunning = false;
                                          self->_counter->setVisible(true);
                                          self->_counter->setOpacity(kTransparent);
                                          self->_counter->runAction(FadeIn::create(kIconLandingSeconds));
                                          self->_icon->setVisible(true);
                                          if (landed)
                                              landed();
                                      }));
    picture->runAction(flight);
}

// Leaves the list first, so that a later pause cannot reach a removed node, and the parent last,
// as that may release the node.
void QuestIndicator::dropFlyingNode(Node* node, Scene_Basic* scene)
{
    std::erase(_flyingNodes, node);
    unregisterForPause(scene, node);
    node->removeFromParent();
}

// Pausing.

void QuestIndicator::pause()
{
    // The picture drops from C_GAME_ZORDER_POPUP_ABOVE1 to one below C_GAME_ZORDER_FADE and the
    // trail to two below, so their own order stays. Pictures sent by flyCollected are not in the
    // list and keep their place.
    moveFlyingNodes(-kPausedDrop);
}

void QuestIndicator::resume()
{
    moveFlyingNodes(kPausedDrop);
}

// The shift is relative, so each pause needs exactly one resume; two pauses in a row would lower
// the nodes twice.
void QuestIndicator::moveFlyingNodes(int byZ)
{
    for (Node* node : _flyingNodes)
        node->setLocalZOrder(node->getLocalZOrder() + byZ);
}

} // namespace game
