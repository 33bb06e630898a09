#pragma once

#include "level/particles/TileEffect.h"

namespace game {

/// What sets one colour's pieces apart from another's, before they move.
struct S_SHATTER_LOOK {
    const char* pieceName = "";
    E_GAME_TILE tile = E_GAME_TILE::eNil;
    engine::Size size;
    int pieces = 0;
    float seconds = 0.0f;
};

/// The pieces of a plain colour tile, flying apart in that colour's own way. Purple is the pink tile, red the orange.
class TileEffect_Shatter : public TileEffect {
public:
    bool initWithLook(const S_SHATTER_LOOK& look);
    void animate() override;

protected:
    /// One piece's way out, before it shrinks and fades.
    virtual engine::ActionInterval* getPieceMotion(std::size_t index) const = 0;
    virtual engine::ActionInterval* getPieceRotation(std::size_t index) const;
    /// Before a piece starts.
    virtual float getPieceDelay(std::size_t /*index*/) const { return 0.0f; }
};

/// Pieces that burst towards the corners, spinning wildly.
class TileEffect_Purple : public TileEffect_Shatter {
public:
    static TileEffect_Purple* create();
    /// Shrinks as a whole while its pieces fly.
    void animate() override;

protected:
    engine::ActionInterval* getPieceMotion(std::size_t index) const override;
    engine::ActionInterval* getPieceRotation(std::size_t index) const override;
};

/// Pieces that drop, at two spreads and two depths.
class TileEffect_Green : public TileEffect_Shatter {
public:
    static TileEffect_Green* create();

protected:
    engine::ActionInterval* getPieceMotion(std::size_t index) const override;
};

/// Pieces that drop at two spreads, some of them late.
class TileEffect_Blue : public TileEffect_Shatter {
public:
    static TileEffect_Blue* create();

protected:
    engine::ActionInterval* getPieceMotion(std::size_t index) const override;
    float getPieceDelay(std::size_t index) const override;
};

/// Pieces that burst towards the corners.
class TileEffect_Yellow : public TileEffect_Shatter {
public:
    static TileEffect_Yellow* create();

protected:
    engine::ActionInterval* getPieceMotion(std::size_t index) const override;
};

/// Pieces that rise, at two spreads and two heights.
class TileEffect_Red : public TileEffect_Shatter {
public:
    static TileEffect_Red* create();

protected:
    engine::ActionInterval* getPieceMotion(std::size_t index) const override;
};

} // namespace game
