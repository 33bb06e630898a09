/*
 * Checks how a value of one kind reads as another, and how editing turns it into a container.
 */
#include "engine/base/Value.h"

#include <climits>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ValueTest, ConvertsLoosely)
{
    const struct {
        Value value;
        int whole;
        double real;
        bool truth;
        const char* text;
    } cases[] = {
        {Value(), 0, 0.0, false, ""},
        {-7, -7, -7.0, true, "-7"},
        {0u, 0, 0.0, false, "0"},
        {-0.75f, 0, -0.75, true, "-0.75"},
        {1e30, INT_MAX, 1e30, true, "1e+30"},
        {true, 1, 1.0, true, "true"},
        {" +12.5px", 12, 12.5, true, " +12.5px"},
        {"false", 0, 0.0, false, "false"},
        {"0", 0, 0.0, false, "0"},
        {ValueVector{1}, 0, 0.0, false, ""},
    };
    // Fractions are cut towards zero, so -0.75 is 0 as a whole number but still true, and 1e30
    // stops at INT_MAX. Text is read up to the first character that does not fit the number, so "
    // +12.5px" gives 12.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asInt(), c.whole);
        EXPECT_EQ(c.value.asDouble(), c.real);
        EXPECT_EQ(c.value.asBool(), c.truth);
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_TRUE(c.value.asValueMap().empty());
    }
}

TEST(ValueTest, KeepsItsKindUntilItIsEditedAsAContainer)
{
    Value value = 1u;
    EXPECT_EQ(value.getType(), Value::Type::eUnsigned);
    // Equality compares the kind too: an unsigned 1 is not a signed 1.
    EXPECT_FALSE(value == Value(1));

    // Editing replaces the number with a map, and the new entry with a list. The second edit finds
    // both in place and appends.
    value.editValueMap()["list"].editValueVector().emplace_back(2);
    value.editValueMap()["list"].editValueVector().emplace_back(3);
    EXPECT_TRUE(valueAt(value.asValueMap(), "list") == Value(ValueVector{2, 3}));
    EXPECT_TRUE(valueAt(value.asValueMap(), "absent").isNull());
}

} // namespace
} // namespace engine
