/*
 * Draws a monster's hit points with two fills lying on each other: the lower one shows the present
 * value, the upper one what would remain after a previewed move. Blinking the lower one therefore
 * flashes just the part that would be lost. updateWithEncounter() sets the maximum that every
 * width is a share of. updateHP() then starts tweens that come back through updateTweenAction(),
 * which sets the number, the fill and _shownHitPoints, and has updateDmg() fit the preview to
 * them.
 */
#include "level/battle/HealthBar.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_Encounter.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr const char* kFillPicture = "gui_healthbar.png";
constexpr const char* kFramePicture = "gui_healthbar_frame.png";
constexpr const char* kWeaknessMarker = "gui_weakness_icon.png";
constexpr const char* kStrengthMarker = "gui_shield_icon.png";
constexpr const char* kArrowPicture = "arrow_tutorial.png";

// The bar's size: a share of the window's width, and a fixed height.
constexpr float kWidthOfWindow = 0.15f;
constexpr float kHeight = 50.0f;
/// How much wider the frame is than the bar.
constexpr float kFrameExtraWidth = 5.0f;

// The numbers under the bar.
constexpr float kLabelSize = 7.0f;
constexpr Color3B kHitPointColour{186, 185, 196};
constexpr Color3B kDamageColour{255, 0, 0};
/// The damage number stands this far below the hit points.
constexpr float kDamageLabelDrop = 7.0f;

// The row of weak and strong colours beside the bar.
constexpr float kIconScale = 0.65f;
/// A colour that hurts the monster neither more nor less.
constexpr float kPlainMultiplier = 1.0f;
/// Of the fill's height, below its middle.
constexpr float kIconRowDrop = 0.6f;
constexpr int kIconAboveMarkerZ = 1;
// Equal to kMarkerZ: such an icon lies below its marker only because it is added first.
constexpr int kIconBelowMarkerZ = 0;
constexpr int kMarkerZ = 0;

// Running to a new value.
constexpr float kHitPointPause = 0.5f;
// 1.5 - 0.5 = 1 second of running, so that pause and run together last kUpdateSeconds.
constexpr float kHitPointSeconds = HealthBar::kUpdateSeconds - kHitPointPause;
constexpr const char* kScoreKey = "score";
constexpr const char* kDamageKey = "dmg";

// The preview of a move's damage.
constexpr int kBlinkTag = 1;
constexpr int kTintTag = 2;
constexpr float kPreviewFadeSeconds = 0.5f;
constexpr float kBlinkHalfSeconds = 0.5f;

// The tutorial's arrow.
constexpr float kArrowRotation = 90.0f;
constexpr float kArrowScale = 0.3f;
constexpr float kArrowBelowIcon = 3.0f;
constexpr float kArrowShiftX = 2.5f;
constexpr float kArrowFrontZ = 10.0f;
constexpr float kArrowBackZ = 0.0f;
constexpr float kArrowBounce = 10.0f;
constexpr float kArrowBounceSeconds = 0.5f;

std::string numberText(int value)
{
    return std::to_string(value);
}

void runTagged(Node* node, Action* action, int tag)
{
    action->setTag(tag);
    node->runAction(action);
}

float barWidth()
{
    // Rounded down to whole units: a window 1024 wide gives 153.6, hence 153.
    return std::floor(Director::getInstance()->getWinSize().width * kWidthOfWindow);
}

} // namespace

HealthBar* HealthBar::createWithEncounter(Data_Encounter* encounter)
{
    return makeWith<HealthBar>(&HealthBar::initWithEncounter, encounter);
}

bool HealthBar::initWithEncounter(Data_Encounter* encounter)
{
    setContentSize({barWidth(), kHeight});
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
    // The fills come first because the frame and the labels take their place from the fill's
    // position and height. They are added to the bar only after the frame, so that they are drawn
    // over it, and the preview after the fill it has to cover.
    makeFills();
    addFrame();
    addChild(_fill);
    addChild(_previewFill);
    addLabels();
    if (encounter)
        updateWithEncounter(encounter);
    return true;
}

void HealthBar::makeFills()
{
    const float width = getContentSize().width;
    _fill = GameText::getScale9Sprite(kFillPicture, true);
    _previewFill = GameText::getScale9Sprite(kFillPicture, true);
    // Must be read before setFillWidth() changes the content size, since it is the limit between
    // stretching and scaling there.
    _naturalFillWidth = _fill->getContentSize().width;
    for (Scale9Sprite* fill : {_fill.get(), _previewFill.get()}) {
        fill->setAnchorPoint(kAnchorRight);
        // Anchored at the right end, a fill loses its length from the left. Its top edge touches
        // the top of the bar.
        fill->setPosition(width, kHeight - fill->getContentSize().height / 2);
        fill->setScaleX(0.0f);
    }
    _previewFill->setVisible(false);
}

void HealthBar::addFrame()
{
    Scale9Sprite* frame = GameText::getScale9Sprite(kFramePicture, true);
    const float width = getContentSize().width;
    frame->setAnchorPoint(kAnchorCenter);
    frame->setPosition(width / 2, fillY());
    frame->setContentSize({width + kFrameExtraWidth, frame->getContentSize().height});
    addChild(frame);
}

void HealthBar::addLabels()
{
    const float width = getContentSize().width;
    _hitPointLabel = GameText::getLabelWithFont("0", kLabelSize);
    _hitPointLabel->setColor(kHitPointColour);
    _hitPointLabel->setAnchorPoint(kAnchorTopRight);
    _hitPointLabel->setPosition(width, fillY() - fillHeight());
    addChild(_hitPointLabel);

    _damageLabel = GameText::getLabelWithFont("", kLabelSize);
    _damageLabel->setColor(kDamageColour);
    _damageLabel->setAnchorPoint(kAnchorTopRight);
    _damageLabel->setPosition(width, fillY() - fillHeight() - kDamageLabelDrop);
    addChild(_damageLabel);
}

float HealthBar::fillY() const
{
    return _fill->getPositionY();
}

float HealthBar::fillHeight() const
{
    return _fill->getContentSize().height;
}

void HealthBar::updateWithEncounter(Data_Encounter* encounter)
{
    _encounter = encounter;
    removeIcons();
    addIcons();
    // Takes the full hit points, not the current ones; a caller whose monster is already hurt
    // follows with updateHP(). Without a monster both values are 0 and the bar is empty.
    _shownHitPoints = _maxHitPoints = encounter ? encounter->getHitPoints() : 0;
    // The new monster is drawn at once, not with the last one's number and fill until the pause is over.
    updateTweenAction(static_cast<float>(_shownHitPoints), kScoreKey);
    // The difference is 0 here, so this clears the red number and stops a run still under way for
    // the last monster.
    updateHP(_shownHitPoints);
}

void HealthBar::removeIcons()
{
    for (const auto& icon : _tileIcons)
        icon->removeFromParent();
    for (const auto& marker : _markers)
        marker->removeFromParent();
    _tileIcons.clear();
    _markers.clear();
    // Cleared with the row, so that the tutorial's arrow cannot be aimed at an icon that has left
    // the bar.
    _weaknessIcon = nullptr;
    _strengthIcon = nullptr;
}

void HealthBar::addIcons()
{
    if (!_encounter)
        return;
    float x = getContentSize().width + C_GUI_DEFAULT_EDGE_OFFSET / 2;
    const float y = fillY() - kIconRowDrop * fillHeight();
    bool weaknessShown = false;
    for (const auto& weakness : _encounter->getWeaknesses()) {
        if (weakness->getMultiplier() == kPlainMultiplier)
            continue;
        Sprite* icon = Sprite::create(EnumTranslators::Quest_TileSprite(weakness->getTile()));
        icon->setScale(kIconScale);
        icon->setAnchorPoint(kAnchorLeft);
        icon->setPosition(x, y);

        const bool isWeakness = weakness->getMultiplier() > kPlainMultiplier;
        Sprite* marker = Sprite::create(isWeakness ? kWeaknessMarker : kStrengthMarker);
        (isWeakness ? _weaknessIcon : _strengthIcon) = icon;
        weaknessShown = weaknessShown || isWeakness;
        const float iconWidth = icon->getContentSize().width;
        // The icon hangs from its left edge, so its middle is half its scaled width further on: an
        // icon 40 wide has its marker at x + 13, and the next icon starts at x + 26.
        marker->setPosition(x + iconWidth / 2 * kIconScale, y);

        addChild(icon, weaknessShown ? kIconAboveMarkerZ : kIconBelowMarkerZ);
        addChild(marker, kMarkerZ);
        _tileIcons.emplace_back(icon);
        _markers.emplace_back(marker);
        x += iconWidth * kIconScale;
    }
}

void HealthBar::updateHP(unsigned hitPoints)
{
    // Both sides are made signed first, as an unsigned subtraction would wrap: from 30 to 20 the
    // difference is -10, shown in red. A gain or no change leaves the red number empty.
    const int diff = static_cast<int>(hitPoints) - static_cast<int>(_shownHitPoints);
    _damageLabel->setString(diff < 0 ? numberText(diff) : "");
    // Starts from what is on the screen. If a run from 100 to 50 is cut short at 80 by a new
    // target of 40, the next one runs from 80 and the red number says -40.
    const auto shown = static_cast<float>(_shownHitPoints);
    const auto target = static_cast<float>(hitPoints);
    // Stops the actions of the bar itself; the preview's blinking and tinting run on _fill and go
    // on.
    stopAllActions();
    // The red number stands still for the pause, then counts back to 0 while the hit points run.
    // The closing tween of no length sets the exact target once more after the eased run.
    runAction(Sequence::create(
        DelayTime::create(kHitPointPause),
        Ease::out(Curve::eExponential,
                  Spawn::create(ActionTween::create(kHitPointSeconds, kScoreKey, shown, target),
                                ActionTween::create(kHitPointSeconds, kDamageKey, static_cast<float>(diff), 0.0f))),
        ActionTween::create(0.0f, kScoreKey, target, target)));
}

void HealthBar::updateTweenAction(float value, const std::string& key)
{
    if (key == kDamageKey) {
        _damageLabel->setString(value < 0.0f ? numberText(static_cast<int>(value)) : "");
        return;
    }
    if (key != kScoreKey)
        return;
    _hitPointLabel->setString(numberText(static_cast<int>(value)));
    // A monster without hit points has an empty bar.
    const float share = _maxHitPoints > 0 ? value / static_cast<float>(_maxHitPoints) : 0.0f;
    setFillWidth(_fill, getContentSize().width * share);
    // Rounded, while the label above cuts the fraction off: 12.6 gives 13 here and 12 on the
    // label, until the run ends on a whole number.
    _shownHitPoints = value > 0.0f ? static_cast<unsigned>(std::lround(value)) : 0;
    // The preview is measured from _shownHitPoints, so it has to follow each step of the run.
    updateDmg();
}

void HealthBar::setFillWidth(Scale9Sprite* fill, float width) const
{
    // With a natural width of 20, a width of 50 sets the content to 50 at scale 1, while a width
    // of 5 keeps the content at 20 and scales it by 0.25. Both branches set size and scale,
    // because a fill may cross the limit in either direction.
    if (width > _naturalFillWidth) {
        fill->setContentSize({width, fill->getContentSize().height});
        fill->setScaleX(1.0f);
        return;
    }
    fill->setContentSize({_naturalFillWidth, fill->getContentSize().height});
    fill->setScaleX(_naturalFillWidth > 0.0f ? width / _naturalFillWidth : 0.0f);
}

void HealthBar::showDmg(unsigned damage)
{
    // Kept after hideDmg() as well: the hidden preview goes on being measured with it until the
    // next call.
    _pendingDamage = damage;
    updateDmg();
    // Called again while a preview is on, the old actions must go first, or several blinks would
    // drive the same fill.
    _fill->stopAllActionsByTag(kBlinkTag);
    _fill->stopAllActionsByTag(kTintTag);
    runTagged(_fill, TintTo::create(kPreviewFadeSeconds, kDamageColour), kTintTag);
    runTagged(
        _fill,
        RepeatForever::create(Sequence::create(FadeOut::create(kBlinkHalfSeconds), FadeIn::create(kBlinkHalfSeconds))),
        kBlinkTag);
    _previewFill->setVisible(true);
    _damageLabel->setString(damage == 0 ? "" : numberText(-static_cast<int>(damage)));
}

void HealthBar::updateDmg()
{
    // Damage beyond what is left counts as 0 instead of wrapping. With 100 of 200 shown and 40
    // pending, 60 remain and the preview is 0.3 of the bar's width.
    const unsigned remaining = _pendingDamage < _shownHitPoints ? _shownHitPoints - _pendingDamage : 0;
    const float share = _maxHitPoints > 0 ? static_cast<float>(remaining) / static_cast<float>(_maxHitPoints) : 0.0f;
    setFillWidth(_previewFill, getContentSize().width * share);
}

void HealthBar::hideDmg(bool clearLabel)
{
    _fill->stopAllActionsByTag(kBlinkTag);
    _fill->stopAllActionsByTag(kTintTag);
    // The fill returns to opaque and white before the preview is hidden, since the callback comes
    // after both fades. Stopping the blink alone would leave it at some half-faded opacity.
    runTagged(_fill,
              Sequence::create(
                  Spawn::create(FadeIn::create(kPreviewFadeSeconds), TintTo::create(kPreviewFadeSeconds, kWhite)),
                  CallFunc::create([this] { onDmgHide(); })),
              kBlinkTag);
    if (clearLabel)
        _damageLabel->setString("");
}

void HealthBar::onDmgHide()
{
    _previewFill->setVisible(false);
}

void HealthBar::pointArrowAtWeakness(bool front)
{
    if (!_weaknessIcon)
        return;
    // The icon's position is its left edge, so the middle has to come from the box. The arrow is
    // placed 3 units below the icon's lower edge.
    const Rect box = _weaknessIcon->getBoundingBox();
    pointArrowAt({box.midX(), _weaknessIcon->getPositionY() - box.size.height / 2 - kArrowBelowIcon}, front);
}

void HealthBar::pointArrowAtStrength(bool front)
{
    if (!_strengthIcon)
        return;
    const Rect box = _strengthIcon->getBoundingBox();
    pointArrowAt({box.midX(), _strengthIcon->getPositionY() - box.size.height / 2 - kArrowBelowIcon}, front);
}

void HealthBar::pointArrowAt(Vec2 point, bool front)
{
    if (!_arrow) {
        _arrow = Sprite::create(kArrowPicture);
        _arrow->setRotation(kArrowRotation);
        _arrow->setAnchorPoint(kAnchorTop);
        _arrow->setScale(kArrowScale);
        addChild(_arrow);
    }
    _arrow->setVisible(true);
    // Ends the last bounce before the new position is set; otherwise its remaining moves would
    // shift the arrow and a second loop would run beside the new one.
    _arrow->stopAllActions();
    _arrow->setGlobalZOrder(front ? kArrowFrontZ : kArrowBackZ);
    _arrow->setPosition(point.x + kArrowShiftX, point.y);
    doArrowAnimWhileVisible();
}

void HealthBar::doArrowAnimWhileVisible()
{
    if (!_arrow || !_arrow->isVisible())
        return;
    // Each round goes 10 down and 10 up, so the arrow does not drift. The callback starts the next
    // round only while the arrow is visible, which is how hideArrow() ends the loop.
    _arrow->runAction(
        Sequence::create(Ease::inOut(Curve::eQuadratic, MoveBy::create(kArrowBounceSeconds, {0, -kArrowBounce})),
                         Ease::inOut(Curve::eQuadratic, MoveBy::create(kArrowBounceSeconds, {0, kArrowBounce})),
                         CallFunc::create([this] { doArrowAnimWhileVisible(); })));
}

void HealthBar::hideArrow()
{
    // The sprite is kept, and pointArrowAt() shows it again.
    if (_arrow)
        _arrow->setVisible(false);
}

} // namespace game
