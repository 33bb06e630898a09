/*
 * Checks printf-style formatting at several lengths, and conversions between UTF-8, UTF-16 and
 * code points, including malformed input.
 */
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextTest, FormatsTextsOfAnyLength)
{
    // With the digit added, the results have 1, 255, 256, 257 and 5001 characters, on both sides
    // of 256.
    for (const std::size_t length : {0, 254, 255, 256, 5000}) {
        const std::string text(length, 'z');
        EXPECT_EQ(format("%s%d", text.c_str(), 7), text + "7");
    }
}

TEST(TextTest, ConvertsBetweenEncodings)
{
    // The characters take one, two, three and four bytes in UTF-8, and the last takes a surrogate
    // pair in UTF-16.
    EXPECT_EQ(utf::toCodePoints("aŽ€🐦"), U"aŽ€🐦");
    EXPECT_EQ(utf::fromCodePoints(U"aŽ€🐦"), "aŽ€🐦");
    EXPECT_EQ(utf::toUtf16("aŽ€🐦"), u"aŽ€🐦");
    EXPECT_EQ(utf::fromUtf16(u"aŽ€🐦"), "aŽ€🐦");
}

TEST(TextTest, MalformedTextBecomesReplacementCharacters)
{
    EXPECT_EQ(utf::toCodePoints("a\xffz"), U"a\uFFFDz");
    // A sequence cut short gives one replacement character, not one for each of its bytes.
    EXPECT_EQ(utf::toCodePoints("cut\xF0\x9F"), U"cut\uFFFD");
    EXPECT_EQ(utf::fromUtf16(u"\xDC00z\xD800"), "\uFFFDz\uFFFD");
    EXPECT_EQ(utf::fromCodePoints(U"\x110000"), "\uFFFD");
}

} // namespace
} // namespace engine
