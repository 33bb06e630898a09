#pragma once

namespace game {

/// Random numbers from the standard generator, and tests of board coordinates.
class MathUtils {
public:
    MathUtils() = delete;

    // Chance.
    /// From `min` up to, but never, `max`; `min` when the two are equal.
    static float getRandomFloat(float min, float max);
    /// Both ends included.
    static unsigned getRandomUint(unsigned min, unsigned max);

    // Ranges.
    /// `min` wins when the bounds cross.
    static unsigned fitUint32ToRange(unsigned value, unsigned min, unsigned max);
    /// Wraps into 0 to `max`, in both directions.
    static unsigned getUintOverfow(int value, unsigned max);

    // Cells of a board of the given size.
    static bool isInBounds(int x, int y, int width, int height);
    static bool isEdgeCoord(int x, int y, int width, int height);
    static bool isCornerCoord(int x, int y, int width, int height);
};

} // namespace game
