/*
 * Breaks a plain coloured tile into pieces and flies them apart, with one subclass for each
 * colour. A create() pairs its colour's constant look with initWithLook(), which sizes the node
 * and lays the pieces in a ring. animate() then asks virtual hooks for each piece's delay,
 * rotation and motion and plays them together with a shrink and a fade. The purple and yellow
 * motions start from the pieces' positions, so the look has to be applied before animate() runs.
 */
#include "level/particles/TileEffect_Shatters.h"

#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"

#include <cmath>
#include <numbers>

namespace game {

using namespace engine;

namespace {

// The name becomes part of the pieces' file names, so it stays "Purple" although the tile value is
// ePink.
constexpr S_SHATTER_LOOK kPurple{"Purple", E_GAME_TILE::ePink, {36.0f, 36.0f}, 3, 0.8f};
constexpr S_SHATTER_LOOK kGreen{"Green", E_GAME_TILE::eGreen, {38.0f, 37.5f}, 5, TileEffect::kDefaultSeconds};
constexpr S_SHATTER_LOOK kBlue{"Blue", E_GAME_TILE::eBlue, {36.0f, 36.0f}, 4, TileEffect::kDefaultSeconds};
constexpr S_SHATTER_LOOK kYellow{"Yellow", E_GAME_TILE::eYellow, {33.0f, 37.0f}, 4, TileEffect::kDefaultSeconds};
constexpr S_SHATTER_LOOK kRed{"Red", E_GAME_TILE::eOrange, {35.5f, 35.5f}, 5, TileEffect::kDefaultSeconds};

/// The pieces lie in a ring this far from the middle, in sizes of the box.
constexpr float kRingRadius = 0.25f;

constexpr E_CORNER kPurpleCorners[] = {E_CORNER::eTopLeft, E_CORNER::eTopRight, E_CORNER::eMiddleBottom};
constexpr E_CORNER kYellowCorners[] = {E_CORNER::eTopLeft, E_CORNER::eTopRight, E_CORNER::eBottomLeft,
                                       E_CORNER::eBottomRight};
constexpr float kPurpleShrinkTo = 0.4f;
// Serves both as the wait and as the length of the shrink, so a value above 0.5 would outlast the
// effect.
constexpr float kPurpleShrinkShare = 0.5f;

/// The blue pieces that start late, and the share of the duration after which each starts.
constexpr struct {
    std::size_t piece;
    float from;
    float to;
} kBlueLateStarts[] = {{2, 0.2f, 0.4f}, {3, 0.5f, 0.7f}};

template <class Effect>
Effect* createWith(const S_SHATTER_LOOK& look)
{
    return makeWith<Effect>(&Effect::initWithLook, look);
}

} // namespace

bool TileEffect_Shatter::initWithLook(const S_SHATTER_LOOK& look)
{
    if (!init())
        return false;
    _tileType = look.tile;
    _duration = look.seconds;
    setContentSize(look.size);
    setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorPointForPosition(false);
    initGUI(look.pieceName, look.pieces);

    // Blue has 4 pieces in a 36 by 36 box: the middle is (18, 18), the offsets are 9 long, and the
    // pieces sit at (27, 18), (18, 27), (9, 18) and (18, 9).
    const Vec2 middle(look.size.width / 2.0f, look.size.height / 2.0f);
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(_pieces.size());
        _pieces[i]->setPosition(middle + Vec2(std::cos(angle) * look.size.width, std::sin(angle) * look.size.height) *
                                             kRingRadius);
    }
    return true;
}

void TileEffect_Shatter::animate()
{
    float lastDelay = 0.0f;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        // Kept in a variable because a second call could draw another random delay. The removal
        // below counts from the last piece's delay, not the greatest, so the last piece has to
        // start latest; blue's piece 3 waits at least 0.5 of the duration, piece 2 at most 0.4.
        lastDelay = getPieceDelay(i);
        Action* flight = Spawn::create(getPieceRotation(i), getPieceMotion(i), getRandomEndScale(), getFadeOut());
        _pieces[i]->runAction(Sequence::create(DelayTime::create(lastDelay), flight));
    }
    // The effect goes when its last piece has flown; a piece's own action must not remove the node that holds it.
    runAction(Sequence::create(DelayTime::create(lastDelay + _duration), RemoveSelf::create()));
}

ActionInterval* TileEffect_Shatter::getPieceRotation(std::size_t) const
{
    return getRandomRotation(E_INTENSITY::eModerate);
}

TileEffect_Purple* TileEffect_Purple::create()
{
    return createWith<TileEffect_Purple>(kPurple);
}

void TileEffect_Purple::animate()
{
    TileEffect_Shatter::animate();
    // Waits 0.4 s, then shrinks for 0.4 s, ending with the 0.8 s flight. This scales the parent,
    // on top of each piece's own end scale.
    runAction(Sequence::create(DelayTime::create(_duration * kPurpleShrinkShare),
                               ScaleTo::create(_duration * kPurpleShrinkShare, kPurpleShrinkTo)));
}

ActionInterval* TileEffect_Purple::getPieceMotion(std::size_t index) const
{
    return getRandomExplosionMove(E_INTENSITY::eStrong, kPurpleCorners[index % std::size(kPurpleCorners)],
                                  _pieces[index]->getPosition(), 1.0f);
}

ActionInterval* TileEffect_Purple::getPieceRotation(std::size_t) const
{
    return getRandomRotation(E_INTENSITY::eWild);
}

TileEffect_Green* TileEffect_Green::create()
{
    return createWith<TileEffect_Green>(kGreen);
}

ActionInterval* TileEffect_Green::getPieceMotion(std::size_t index) const
{
    // Pieces 0 to 4 get spread and depth (0, 0), (1, 0), (0, 1), (1, 1) and (0, 0) again.
    return getRandomDropMove(/*spread=*/static_cast<int>(index % 2), /*depth=*/static_cast<int>(index / 2 % 2));
}

TileEffect_Blue* TileEffect_Blue::create()
{
    return createWith<TileEffect_Blue>(kBlue);
}

ActionInterval* TileEffect_Blue::getPieceMotion(std::size_t index) const
{
    return getRandomDropMove(/*spread=*/static_cast<int>(index % 2), /*depth=*/0);
}

float TileEffect_Blue::getPieceDelay(std::size_t index) const
{
    // At 0.6 s, piece 2 starts after 0.12 to 0.24 s and piece 3 after 0.30 to 0.42 s.
    for (const auto& late : kBlueLateStarts) {
        if (late.piece == index)
            return _duration * MathUtils::getRandomFloat(late.from, late.to);
    }
    return 0.0f;
}

TileEffect_Yellow* TileEffect_Yellow::create()
{
    return createWith<TileEffect_Yellow>(kYellow);
}

ActionInterval* TileEffect_Yellow::getPieceMotion(std::size_t index) const
{
    return getRandomExplosionMove(E_INTENSITY::eStrong, kYellowCorners[index % std::size(kYellowCorners)],
                                  _pieces[index]->getPosition(), 1.0f);
}

TileEffect_Red* TileEffect_Red::create()
{
    return createWith<TileEffect_Red>(kRed);
}

ActionInterval* TileEffect_Red::getPieceMotion(std::size_t index) const
{
    // Piece 3 gets spread 3 % 2 = 1 and height 3 / 2 % 2 = 1.
    return getRandomRiseMove(/*spread=*/static_cast<int>(index % 2), /*height=*/static_cast<int>(index / 2 % 2));
}

} // namespace game
