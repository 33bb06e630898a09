/*
 * Makes the effect nodes for breaking tiles and the random movements that their pieces can be
 * given. The factories choose a class by tile type; the caller then places the node, adds it and
 * calls animate(). The movements are eased in and take their time from `_duration`, so those
 * started together on a piece end together unless a factor shortens or stretches one. Distances
 * are fractions of the content size, which has to be set before a movement is asked for.
 */
#include "level/particles/TileEffect.h"

#include "animations/assets/CacheHelper.h"
#include "core/constants/AssetNames.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "level/particles/TileEffect_Shatters.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace game {

using namespace engine;

namespace {

/// How far a piece flies, in heights of the effect.
constexpr std::pair<float, float> kExplosionReach[] = {{0.05f, 0.1f}, {0.15f, 0.25f}, {0.3f, 0.45f}, {0.9f, 1.2f}};
/// How far a piece turns, in degrees either way.
constexpr float kTurn[] = {50.0f, 140.0f, 320.0f, 740.0f};

/// Degrees clockwise from straight up, towards each corner and edge middle.
constexpr struct {
    E_CORNER corner;
    float from;
    float to;
} kExplosionAngles[] = {
    {E_CORNER::eBottomRight, 125.0f, 145.0f}, {E_CORNER::eBottomLeft, 215.0f, 235.0f},
    {E_CORNER::eTopRight, 35.0f, 55.0f},      {E_CORNER::eTopLeft, 305.0f, 325.0f},
    {E_CORNER::eMiddleLeft, 260.0f, 280.0f},  {E_CORNER::eMiddleTop, -10.0f, 10.0f},
    {E_CORNER::eMiddleRight, 80.0f, 100.0f},  {E_CORNER::eMiddleBottom, 170.0f, 190.0f},
};

// A drop or rise, in heights and widths of the effect.
constexpr std::pair<float, float> kShortFall{0.6f, 0.9f};
constexpr std::pair<float, float> kLongFall{1.0f, 1.2f};
constexpr float kNarrowSpread = 0.1f;
constexpr float kWideSpread = 0.3f;

constexpr std::pair<float, float> kGentleTurnOneWay{15.0f, 50.0f};
// One and a half to two full rounds.
constexpr std::pair<float, float> kWildTurnOneWay{540.0f, 720.0f};
constexpr std::pair<float, float> kEndScale{0.1f, 0.3f};

constexpr float kSmokeLatestStart = 0.1f;
constexpr std::pair<float, float> kSmokeScale{0.7f, 1.0f};
constexpr float kSmokeTurn = 30.0f;
constexpr float kFullTurn = 360.0f;

/// Either way round.
float between(float a, float b)
{
    // The smaller bound goes first. A negative unit would swap them: {0.6, 0.9} times -100 gives
    // -60 and -90.
    return a < b ? MathUtils::getRandomFloat(a, b) : MathUtils::getRandomFloat(b, a);
}

float between(std::pair<float, float> range, float unit = 1.0f)
{
    return between(range.first * unit, range.second * unit);
}

ActionInterval* easedIn(ActionInterval* action)
{
    return Ease::in(Curve::eSine, action);
}

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

} // namespace

TileEffect* TileEffect::getTileEffectFotPowerTile(E_GAME_TILE type)
{
    return TileEffect_Power::createWithType(type);
}

TileEffect* TileEffect::getTileEffectFotCore(E_GAME_TILE type)
{
    return TileEffect_Core::createWithType(type);
}

TileEffect* TileEffect::getTileEffectFotBasicTile(E_GAME_TILE type)
{
    // Pink breaks into the purple effect and orange into the red one; any other type gives null,
    // which the caller has to test.
    switch (type) {
    case E_GAME_TILE::ePink: return TileEffect_Purple::create();
    case E_GAME_TILE::eGreen: return TileEffect_Green::create();
    case E_GAME_TILE::eBlue: return TileEffect_Blue::create();
    case E_GAME_TILE::eYellow: return TileEffect_Yellow::create();
    case E_GAME_TILE::eOrange: return TileEffect_Red::create();
    default: return nullptr;
    }
}

// Frames count from 1 but the list from 0, so `_pieces[0]` shows `Piece_01`. The fixed 0 in the
// name gives two digits for up to nine pieces.
void TileEffect::initGUI(const std::string& name, int count)
{
    for (int i = 1; i <= count; ++i) {
        Sprite* piece = Sprite::createWithSpriteFrameName(format("%sPiece_0%d.png", name.c_str(), i));
        addChild(piece);
        _pieces.emplace_back(piece);
    }
}

ActionInterval* TileEffect::getRandomExplosionMove(E_INTENSITY intensity, E_CORNER corner, Vec2 from,
                                                   float durationFactor) const
{
    const float height = getContentSize().height;
    const auto level = static_cast<std::size_t>(toInt(intensity));
    // The cast turns a negative intensity into a huge number, so one comparison covers both ends;
    // outside the table the piece stays at `from`.
    const float distance = level < std::size(kExplosionReach) ? between(kExplosionReach[level], height) : 0.0f;
    float degrees = 0.0f;
    for (const auto& row : kExplosionAngles) {
        if (row.corner == corner)
            degrees = between(row.from, row.to);
    }
    // Angles run clockwise from straight up, hence sine for x and cosine for y. At a height of
    // 100, the second intensity flies 15 to 25 units; towards the right middle at 90 degrees, 20
    // units give (20, 0). A corner that is not in the table leaves 0 degrees, straight up. The
    // target is absolute, so `from` has to be the piece's place in its parent.
    const Vec2 target = from + Vec2(std::sin(radians(degrees)), std::cos(radians(degrees))) * distance;
    return easedIn(MoveTo::create(_duration * durationFactor, target));
}

// The arguments work as switches, zero or not. In an effect of 100 by 100, (0, 1) drifts up to 10
// units to either side and falls 100 to 120.
ActionInterval* TileEffect::getRandomDropMove(int spread, int depth) const
{
    const Size& size = getContentSize();
    const float x = between(-1.0f, 1.0f) * (spread != 0 ? kWideSpread : kNarrowSpread) * size.width;
    const float y = -between(depth != 0 ? kLongFall : kShortFall, size.height);
    return easedIn(MoveBy::create(_duration, {x, y}));
}

// The drop mirrored upwards, with the same ranges.
ActionInterval* TileEffect::getRandomRiseMove(int spread, int height) const
{
    const Size& size = getContentSize();
    const float x = between(-1.0f, 1.0f) * (spread != 0 ? kWideSpread : kNarrowSpread) * size.width;
    const float y = between(height != 0 ? kLongFall : kShortFall, size.height);
    return easedIn(MoveBy::create(_duration, {x, y}));
}

ActionInterval* TileEffect::getRandomRotation(E_INTENSITY intensity) const
{
    const auto level = static_cast<std::size_t>(toInt(intensity));
    const float turn = level < std::size(kTurn) ? kTurn[level] : 0.0f;
    // Direction and size come from one draw, so a piece may hardly turn at all; the one-way turns
    // have a least angle.
    return easedIn(RotateBy::create(_duration, between(-turn, turn)));
}

ActionInterval* TileEffect::getRandomRotationLeft(int wild) const
{
    return easedIn(RotateBy::create(_duration, -between(wild != 0 ? kWildTurnOneWay : kGentleTurnOneWay)));
}

ActionInterval* TileEffect::getRandomRotationRight(int wild) const
{
    return easedIn(RotateBy::create(_duration, between(wild != 0 ? kWildTurnOneWay : kGentleTurnOneWay)));
}

// A final scale, not a factor: a piece ends at 0.1 to 0.3 whatever scale it began with.
ActionInterval* TileEffect::getRandomEndScale() const
{
    return easedIn(ScaleTo::create(_duration, between(kEndScale)));
}

ActionInterval* TileEffect::getFadeOut() const
{
    return easedIn(FadeOut::create(_duration));
}

TileEffect_Power* TileEffect_Power::createWithType(E_GAME_TILE type)
{
    return makeWith<TileEffect_Power>(&TileEffect_Power::initWithType, type);
}

bool TileEffect_Power::initWithType(E_GAME_TILE type)
{
    _tileType = type;
    return init();
}

void TileEffect_Power::animate()
{
    const std::string key = EnumTranslators::E_GAME_TILE_PowerAnimation(_tileType);
    if (key.empty()) {
        // Without an animation the node still has to leave, or it would stay on the board.
        runAction(RemoveSelf::create());
        return;
    }
    runAction(Sequence::create(CacheHelper::getInstance()->getAnimation(key), RemoveSelf::create()));
}

TileEffect_Core* TileEffect_Core::createWithType(E_GAME_TILE type)
{
    return makeWith<TileEffect_Core>(&TileEffect_Core::initWithType, type);
}

bool TileEffect_Core::initWithType(E_GAME_TILE type)
{
    _tileType = type;
    if (!init())
        return false;
    // Hidden until its random wait is over, so the still picture does not show before the smoke
    // starts.
    setVisible(false);
    return true;
}

void TileEffect_Core::animate()
{
    Action* appear = CallFunc::create([this] {
        setRotation(MathUtils::getRandomFloat(0.0f, kFullTurn));
        setScale(between(kSmokeScale));
        setVisible(true);
    });
    // Each puff waits up to 0.1 s of its own, so tiles that break together do not smoke in step.
    // The removal follows the smoke animation, not the turn below, which is cut off if it takes
    // longer.
    runAction(Sequence::create(DelayTime::create(MathUtils::getRandomFloat(0.0f, kSmokeLatestStart)), appear,
                               CacheHelper::getInstance()->getAnimation(C_ANIMATION_KEY_TILE_SMOKE),
                               RemoveSelf::create()));
    runAction(easedIn(RotateBy::create(_duration, between(-kSmokeTurn, kSmokeTurn))));
}

} // namespace game
