/*
 * Shows an icon and a flash at a slightly random place, both as children that start out invisible.
 * The icon's action sequence sets the course: it plays the sound, grows the icon, shrinks it and
 * then removes the whole effect. As the actions run on the two children, the pause and resume
 * events are passed on to them.
 */
#include "level/effects/RuneIconEffect.h"

#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Sprite.h"
#include "level/effects/EffectActions.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFlashZ = 0;
constexpr int kIconZ = 1;
constexpr float kIconInSeconds = 1.0f;
constexpr float kIconScale = 1.5f;
constexpr float kIconOutSeconds = 2.5f;
constexpr float kFlashDelay = 0.8f;
constexpr float kFlashScale = 5.0f;
// How far the rune may lie from its point, in icon widths.
constexpr float kScatter = 0.4f;
// Less than to the other side, so the rune leans to the right of its point.
constexpr float kScatterLeft = 0.1f;

} // namespace

RuneIconEffect* RuneIconEffect::createWithIcon(const std::string& iconFrame, const std::string& flashFrame,
                                               Vec2 position, const std::string& soundName)
{
    return make<RuneIconEffect>(iconFrame, flashFrame, position, soundName);
}

RuneIconEffect::RuneIconEffect()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

bool RuneIconEffect::init(const std::string& iconFrame, const std::string& flashFrame, Vec2 position,
                          const std::string& soundName)
{
    Sprite* icon = Sprite::create(iconFrame);
    Sprite* flash = Sprite::create(flashFrame);
    // Checked before either sprite is added or animated.
    if (!icon->hasPicture() || !flash->hasPicture())
        return false;

    // Size and anchor come first: placeNear scatters by the width, and addAtMiddle takes the
    // middle from both.
    setContentSize(icon->getContentSize());
    setAnchorPoint(kAnchorCenter);
    placeNear(position);
    addAtMiddle(icon, kIconZ);
    addAtMiddle(flash, kFlashZ);

    // The effect lasts 1.0 + 2.5 = 3.5 s. The sound is part of the sequence, so it starts with the
    // animation and not during init.
    icon->runAction(
        Sequence::create(CallFunc::create([soundName] { Manager_Sound::getInstance()->soundPlay(soundName); }),
                         burstIn(kIconInSeconds, kIconScale), dwindle(kIconOutSeconds),
                         CallFunc::create([this] { removeFromParent(); })));
    // The flash begins at 0.8 s, shortly before the icon is fully grown at 1.0 s, and goes with
    // the parent when the icon's sequence ends.
    flash->runAction(flashAfter(kFlashDelay, kFlashScale));
    return true;
}

void RuneIconEffect::onGamePaused(Notification*)
{
    // Pausing this node alone would not stop actions that belong to its children.
    for (Node* child : getChildren())
        child->pause();
}

void RuneIconEffect::onGameResumed(Notification*)
{
    for (Node* child : getChildren())
        child->resume();
}

void RuneIconEffect::addAtMiddle(Sprite* sprite, int zOrder)
{
    sprite->setPosition(getAnchorPointInPoints());
    shrinkToNothing(sprite);
    addChild(sprite, zOrder);
}

void RuneIconEffect::placeNear(Vec2 position)
{
    const float width = getContentSize().width;
    // An icon 100 wide at (200, 200) lands between 190 and 240 across and between 160 and 240 in
    // height. The width sets both ranges.
    const float x = MathUtils::getRandomFloat(position.x - kScatterLeft * width, position.x + kScatter * width);
    const float y = MathUtils::getRandomFloat(position.y - kScatter * width, position.y + kScatter * width);
    setPosition(x, y);
}

} // namespace game
