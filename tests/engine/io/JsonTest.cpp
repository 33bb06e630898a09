/*
 * Checks how JSON is read through getters that never fail: a number out of range is clamped, and
 * what is missing or unusable gives a fallback. Parsing must also survive broken and extremely
 * deep input.
 */
#include "engine/io/Json.h"

#include <cfloat>
#include <climits>
#include <gtest/gtest.h>

namespace engine::json {
namespace {

TEST(JsonTest, ReadsEveryType)
{
    // The big number is 2^53 + 1, which a double cannot hold, so it must not pass through one. The
    // text contains an escaped null character and has three characters.
    const auto root = parse(R"({"n":-2.75,"big":9007199254740993,"on":true,"text":"a\u0000b","list":[4,{"x":5}]})");
    EXPECT_EQ(getInt(root, "n"), -2);
    EXPECT_EQ(getFloat(root, "n"), -2.75f);
    EXPECT_EQ(getInt64(root, "big"), 9007199254740993);
    EXPECT_EQ(getInt(root, "big"), INT_MAX);
    EXPECT_TRUE(getBool(root, "on"));
    EXPECT_EQ(getString(root, "text"), std::string("a\0b", 3));
    ASSERT_EQ(getArray(root, "list").size(), 2u);
    EXPECT_EQ(getInt(getArray(root, "list")[1], "x"), 5);
    EXPECT_EQ(serialize(getMember(root, "list")), R"([4,{"x":5}])");
}

TEST(JsonTest, ANumberBeyondTheRangeOfItsTypeReadsAsTheNearestEnd)
{
    // The parser makes the last one infinite.
    const auto root = parse(R"({"wide": 6.7e38, "low": -1e39, "beyond": 2.5e308})");
    // FLT_MAX is about 3.4e38, so 6.7e38 fits a double but not a float.
    EXPECT_EQ(getFloat(root, "wide"), FLT_MAX);
    EXPECT_EQ(getFloat(root, "low"), -FLT_MAX);
    EXPECT_EQ(getDouble(root, "beyond"), DBL_MAX);
    EXPECT_EQ(getInt(root, "beyond"), INT_MAX);
}

TEST(JsonTest, AnythingUnexpectedGivesTheDefault)
{
    // A million open brackets would exhaust the stack of a parser that recursed without a limit.
    const std::string bottomless(1'000'000, '[');
    for (const char* text : {"", "{", "[1]", "7", "{}", R"({"k":null})", R"({"k":{}})", bottomless.c_str()}) {
        // Shortened so that a failure does not print the million brackets.
        SCOPED_TRACE(std::string(text).substr(0, 20));
        const auto root = parse(text);
        EXPECT_EQ(getInt(root, "k", 3), 3);
        EXPECT_EQ(getFloat(root, "k", 0.5f), 0.5f);
        EXPECT_EQ(getString(root, "k", "none"), "none");
        EXPECT_TRUE(getArray(root, "k").empty());
        EXPECT_TRUE(asMembers(getMember(root, "k")).empty());
    }
    EXPECT_TRUE(parse("").HasParseError());
}

TEST(JsonTest, NestingThatCouldNotBeWrittenAgainIsRefused)
{
    const auto nested = [](std::size_t depth) {
        return R"({"k":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    EXPECT_EQ(serialize(parse(nested(100))), nested(100));

    // The text is well formed, so it is refused for its depth alone; the result is then written as
    // null.
    const auto refused = parse(nested(200'000));
    EXPECT_TRUE(refused.HasParseError());
    EXPECT_EQ(serialize(refused), "null");
}

TEST(JsonTest, OnlyTrueIsTrue)
{
    const auto root = parse(R"({"one":1,"word":"true","null":null})");
    // A value of another type reads as false even when the default is true. The default counts
    // only for a null or missing member, and a null counts as missing.
    EXPECT_FALSE(getBool(root, "one", true));
    EXPECT_FALSE(getBool(root, "word", true));
    EXPECT_TRUE(getBool(root, "null", true));
    EXPECT_FALSE(has(root, "null"));
}

} // namespace
} // namespace engine::json
