/*
 * Checks the random ranges, wrapping, grid bounds, cell rectangles and the stream cipher at the
 * values where an off-by-one would show. The random tests first replace the engine's shared source
 * with a constant, which makes each result exact.
 */
#include "core/utils/MathUtils.h"

#include "core/constants/ProductSettings.h"
#include "core/utils/Crypt.h"
#include "core/utils/RectI.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace game {
namespace {

// The source is shared and stays in place until the next call replaces it.
void alwaysDraw(int value)
{
    engine::Random::setStandardSource([value] { return value; });
}

TEST(MathUtilsTest, RandomNumbersStayInTheirRange)
{
    alwaysDraw(0);
    EXPECT_EQ(MathUtils::getRandomFloat(8, 15), 8);
    alwaysDraw(1 << 30);
    // The draw is half of the source's range, so the result is 8 + 7 / 2.
    EXPECT_FLOAT_EQ(MathUtils::getRandomFloat(8, 15), 11.5f);
    alwaysDraw(INT_MAX);
    // Even the largest draw must stay below the upper end.
    EXPECT_LT(MathUtils::getRandomFloat(0, 100), 100);
    EXPECT_EQ(MathUtils::getRandomFloat(3, 3), 3);

    alwaysDraw(19);
    EXPECT_EQ(MathUtils::getRandomUint(5, 5), 5u);
    // The range holds ten values, so 19 % 10 = 9 and 1 + 9 = 10.
    EXPECT_EQ(MathUtils::getRandomUint(1, 10), 10u);
    // This range holds 2^32 values, a count that wraps to 0 in 32 bits and cannot serve as a
    // divisor.
    EXPECT_EQ(MathUtils::getRandomUint(0, UINT_MAX), 19u);
}

TEST(MathUtilsTest, WrapsAndLimits)
{
    // Wraps over the nine values 0 to 8: -10 + 18 = 8 and 20 - 18 = 2.
    for (const auto& [value, wrapped] : {std::pair{-1, 8u}, {-9, 0u}, {-10, 8u}, {8, 8u}, {9, 0u}, {20, 2u}})
        EXPECT_EQ(MathUtils::getUintOverfow(value, 8), wrapped) << value;
    EXPECT_EQ(MathUtils::fitUint32ToRange(12, 1, 9), 9u);
    EXPECT_EQ(MathUtils::fitUint32ToRange(5, 9, 1), 9u);
}

TEST(MathUtilsTest, TellsEdgesFromCorners)
{
    EXPECT_TRUE(MathUtils::isEdgeCoord(0, 4, 9, 7));
    EXPECT_FALSE(MathUtils::isCornerCoord(0, 4, 9, 7));
    EXPECT_TRUE(MathUtils::isCornerCoord(8, 6, 9, 7));
    EXPECT_FALSE(MathUtils::isEdgeCoord(6, 4, 9, 7));
    EXPECT_TRUE(MathUtils::isInBounds(8, 6, 9, 7));
    EXPECT_FALSE(MathUtils::isInBounds(0, 7, 9, 7));
}

TEST(RectITest, EndsAtItsLastCell)
{
    // Covers columns 2 to 5 and rows 3 to 4. Merged with the cell at the origin it spans 0 to 5
    // and 0 to 4, hence 6 by 5.
    RectI rect{2, 3, 4, 2};
    EXPECT_TRUE(rect.containsPoint({5, 4}));
    EXPECT_FALSE(rect.containsPoint({6, 4}));
    EXPECT_TRUE(rect.intersectsRect({5, 4, 3, 3}));
    EXPECT_FALSE(rect.intersectsRect({6, 0, 2, 10}));
    rect.merge({0, 0, 1, 1});
    EXPECT_EQ(rect, (RectI{0, 0, 6, 5}));
}

TEST(CryptTest, AStreamComesBackHoweverItIsCut)
{
    const std::vector<unsigned char> plain(100, 0xA5);
    auto bytes = plain;
    Crypt* crypt = Crypt::getInstance();
    crypt->EncryptSend(bytes.data(), 3);
    // Without the reset, the next stream would start three bytes into the key.
    crypt->resetOffset();

    bytes = plain;
    crypt->EncryptSend(bytes.data(), 10);
    crypt->EncryptSend(bytes.data() + 10, 90);
    // Each byte is mixed with the encrypted one before it, so position and last byte must carry
    // over between calls. Decrypting in cuts of 61 and 39 checks this against 10 and 90.
    EXPECT_EQ(bytes[21], static_cast<unsigned char>((0xA5 ^ kScramblerKey[1]) + bytes[20]));
    crypt->DecryptRecv(bytes.data(), 61);
    crypt->DecryptRecv(bytes.data() + 61, 39);
    EXPECT_EQ(bytes, plain);
}

} // namespace
} // namespace game
