/*
 * Checks, by counting live objects, when reference-counted objects die: at a drain of the
 * autorelease pool, or later if a RefPtr still holds them.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Probe : Ref {
    bool init(bool succeed) { return succeed; }
};

struct LeavesAnHeir : Ref {
    ~LeavesAnHeir() override { make<Probe>(/*succeed=*/true); }
};

TEST(RefTest, ACreatedObjectOutlivesTheFrameOnlyWhenHeld)
{
    const auto before = Ref::getLiveCount();
    make<Probe>(/*succeed=*/true);
    RefPtr<Probe> held = make<Probe>(/*succeed=*/true);
    EXPECT_EQ(make<Probe>(/*succeed=*/false), nullptr);
    // The unheld and the held object are both alive until the drain; the one whose init failed is
    // already gone.
    EXPECT_EQ(Ref::getLiveCount(), before + 2);

    drainAutoreleasePool();
    EXPECT_EQ(Ref::getLiveCount(), before + 1);
    held = nullptr;
    EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST(RefTest, DestructorsMayAutoreleaseWhileThePoolDrains)
{
    const auto before = Ref::getLiveCount();
    for (int i = 0; i < 100; ++i)
        makeAutoreleased<LeavesAnHeir>();
    // Each of the 100 destructors makes a new object during this drain, and the same drain must
    // release those too.
    drainAutoreleasePool();
    EXPECT_EQ(Ref::getLiveCount(), before);
}

} // namespace
} // namespace engine
