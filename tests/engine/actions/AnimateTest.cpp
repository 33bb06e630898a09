/*
 * Checks which frame a sprite shows in the course of an animation and that an animation without
 * frames ends at once.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/AnimationCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WidgetTest.h"

namespace engine {
namespace {

using AnimateTest = WidgetTest;

TEST_F(AnimateTest, ShowsEachFrameForItsUnitsInEveryLoopAndKeepsTheLast)
{
    const RefPtr<SpriteFrame> red = frameOf({"R"});
    SpriteFrame* green = frameOf({"G"});
    AnimationCache* cache = AnimationCache::getInstance();
    // One loop has 1 + 1 + 3 units, so two loops at 0.1 seconds a unit last 1 second. The entry
    // without a frame leaves red in place, which gives "rrggg" for each loop.
    cache->addAnimation(Animation::create({{red, 1}, {nullptr, 1}, {green, 3}}, 0.1f, /*loops=*/2), "blink");

    Sprite* sprite = show(Sprite::create());
    EXPECT_FLOAT_EQ(sprite->runAction(Animate::create(cache->getAnimation("blink")))->getDuration(), 1.0f);
    cache->removeAllAnimations();

    std::string seen;
    // The offset of half a unit puts each sample in the middle of a unit; the eleventh falls after
    // the end.
    stepFrames(3);
    for (int tenth = 0; tenth < 11; ++tenth, stepFrames(6))
        seen += sprite->getTexture() == red->getTexture() ? 'r' : 'g';
    EXPECT_EQ(seen, "rrgggrrgggg");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(AnimateTest, AnUnknownOrEmptyAnimationEndsAtOnce)
{
    Sprite* sprite = show(Sprite::create());
    sprite->runAction(Animate::create(AnimationCache::getInstance()->getAnimation("unknown")));
    sprite->runAction(Animate::create(Animation::create({}, 1.0f)));
    stepFrames(2);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

} // namespace
} // namespace engine
