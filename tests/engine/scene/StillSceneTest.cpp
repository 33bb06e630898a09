/*
 * Checks that a scene at rest can be updated and drawn without heap allocations. The test shows
 * nodes of many kinds, with an update, a timer and an action running, and then runs two drawn
 * frames. Sanitizer hooks count allocations, and a gauge node copies the count while it is drawn;
 * the test reads only that copy. The first frame may allocate, the second may not.
 */
#include "engine/actions/CompositeActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WidgetTest.h"
#include "engine/render/formats/Png.h"

// Allocations are counted by AddressSanitizer, whose header for this GCC does not ship.
#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace engine {
namespace {

// One count per thread: the hook runs on the thread that allocates, so work on other threads does
// not disturb the reading.
thread_local int allocations = 0;

/// Drawn last, it sees the count before the graphics driver adds its own.
struct AllocationGauge : Node {
    void draw(Renderer&, const Transform&, bool) override { reading = allocations; }
    int reading = 0;
};

using StillSceneTest = WidgetTest;

TEST_F(StillSceneTest, AFrameAllocatesNothing)
{
    addAsset("Font.fnt", "info size=20\ncommon lineHeight=20\npage file=\"Font.png\"\n"
                         "char id=97 width=20 height=20 xadvance=20\n");
    addAsset("Font.png", *png::encode(paint({"W"})));
    const auto sprite = [] { return Sprite::createWithSpriteFrame(frameOf({"R"})); };

    DrawNode* shape = DrawNode::create();
    shape->drawSolidRect({0, 0}, {50, 50}, {1, 1, 1, 1});
    ClippingNode* clipped = show(ClippingNode::create(shape));
    clipped->addChild(Label::createWithBMFont("Font.fnt", "aaa"));
    clipped->addChild(LayerColor::create(ink('B')), -1);
    show(Scale9Sprite::create())->initWithSpriteFrame(frameOf({"G"}));
    show(ProgressTimer::create(sprite()))->setPercentage(50);
    show(Menu::create({MenuItemSprite::create(sprite(), sprite(), nullptr, nullptr)}));
    show(sprite())->setGlobalZOrder(-1);
    root->scheduleUpdate();
    root->schedule([](float) {}, 0.0f, "a timer that fires in every frame");
    // Lasts far longer than the two frames, so an action is in progress in both.
    root->runAction(DelayTime::create(60.0f));
    const AllocationGauge* gauge = show(makeAutoreleased<AllocationGauge>());

    const auto runFrame = [] { Director::getInstance()->runFrame(Director::kDefaultFrameInterval, /*draw=*/true); };
    // Installed after the scene is built, so that setting it up is not counted. The hook must not
    // allocate itself, hence the plain increment.
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                                          [](const volatile void*) {}));
    runFrame();
    EXPECT_GT(gauge->reading, 0) << "the first frame makes room for the later ones";
    // Also drops what the first frame allocated after the gauge was drawn.
    allocations = 0;
    runFrame();
    EXPECT_EQ(gauge->reading, 0);
}

} // namespace
} // namespace engine
#endif
