/*
 * Tests skeleton playback with a small skeleton written byte by byte, so that poses, events and
 * pixels can be worked out by hand. The fixture saves the skeleton, its atlas and a one-pixel page
 * as scratch files, loads them and lets the listeners append to one list, heard. Tests advance the
 * node with heardIn(), which also empties that list, or put it on the stage and let frames run.
 */
#include "skeleton/SkeletonAnimation.h"

#include "engine/render/Image.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace skeleton {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Bytes {
    std::string data;

    template <class T>
    Bytes& put(std::initializer_list<T> values)
    {
        // The value goes in as it lies in memory, so the file has the byte order of the machine
        // that runs the test.
        for (const T value : values)
            data.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    Bytes& u8(std::initializer_list<std::uint8_t> values) { return put(values); }
    Bytes& i16(std::initializer_list<std::int16_t> values) { return put(values); }
    Bytes& f32(std::initializer_list<float> values) { return put(values); }
    Bytes& text(const std::string& value)
    {
        // A text is its length in 16 bits followed by its characters, with no closing zero.
        i16({static_cast<std::int16_t>(value.size())}).data += value;
        return *this;
    }
};

/// A root with a hand 40 units to its right, which holds a red square of 40. In a second, "reach" moves the hand 80
/// further and has an event half way; "turn" turns the root by a quarter.
std::string armFile()
{
    constexpr auto kTranslate = static_cast<std::uint8_t>(Property::eTranslate);
    constexpr auto kRotate = static_cast<std::uint8_t>(Property::eRotate);
    constexpr auto kLinear = static_cast<std::uint8_t>(Curve::eLinear);

    Bytes file{"WSKL"};
    file.i16({1, 2}).text("root").i16({kNone}).f32({0, 0, 0, 1, 1}).text("hand").i16({0}).f32({40, 0, 0, 1, 1});
    file.i16({1}).text("red square").f32({0, 0, 0, 40, 40});
    file.i16({1, 1, 0}).u8({255, 255, 255, 255, 0});
    file.i16({2}).text("reach").f32({1}).i16({1}).u8({kTranslate}).i16({1, 2});
    // A key is a time, a curve and the values: the offset is 0, 0 at time 0 and 80, 0 at time 1.
    // After the keys comes the number of events, here one at 0.5.
    file.f32({0}).u8({kLinear}).f32({0, 0, 1}).u8({kLinear}).f32({80, 0}).i16({1}).f32({0.5f}).text("grab");
    file.text("turn").f32({1}).i16({1}).u8({kRotate}).i16({0, 2});
    file.f32({0}).u8({kLinear}).f32({0, 1}).u8({kLinear}).f32({90}).i16({0});
    return file.data;
}

class SkeletonAnimationTest : public support::EngineTest {
protected:
    static constexpr Color4B kRed{255, 0, 0, 255};

    SkeletonAnimationTest()
    {
        Image page(1, 1);
        page.setPixel(0, 0, kRed);
        atlas = writeScratchFile("arm.atlas", "page arm.png\nregion 0 0 1 1 red square\n");
        page.savePng(scratchFolder() + "arm.png");
        // At this scale the hand rests at 40 * 0.25 = 10 and can reach 30, and the square is 10
        // wide. The atlas and its page must be on disk before this call.
        arm = SkeletonAnimation::createWithBinaryFile(writeScratchFile("arm.skel", armFile()), atlas, 0.25f);

        arm->setStartListener(recorder("start "));
        arm->setCompleteListener(recorder("complete "));
        arm->setEndListener(recorder("end "));
        arm->setEventListener([this](const TrackEntry&, const Event& event) { heard.push_back(event.name); });
    }

    SkeletonAnimation::EntryListener recorder(const std::string& what)
    {
        return [this, what](const TrackEntry& entry) { heard.push_back(what + entry.animation->name); };
    }
    std::vector<std::string> heardIn(float seconds)
    {
        arm->update(seconds);
        return std::exchange(heard, {});
    }
    Vec2 hand() const { return arm->getBoneWorldPosition(*arm->findBone("hand")); }

    std::string atlas;
    RefPtr<SkeletonAnimation> arm;
    std::vector<std::string> heard;
};

TEST_F(SkeletonAnimationTest, AnAnimationCompletesOnceAndEndsOnlyWhenCleared)
{
    arm->setAnimation("reach", /*loop=*/false);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start reach"));
    EXPECT_FALSE(arm->setAnimation("unknown", /*loop=*/false));
    EXPECT_THAT(heardIn(0.75f), ElementsAre("grab"));
    EXPECT_THAT(heardIn(0.75f), ElementsAre("complete reach"));
    EXPECT_THAT(heardIn(5.0f), IsEmpty());

    arm->clearTracks();
    EXPECT_THAT(heard, ElementsAre("end reach"));
    // Clearing the tracks leaves the last pose in place, (40 + 80) * 0.25 = 30, until the setup
    // pose is asked for.
    EXPECT_EQ(hand(), Vec2(30, 0));
    arm->setToSetupPose();
    EXPECT_EQ(hand(), Vec2(10, 0));
}

TEST_F(SkeletonAnimationTest, ALoopCompletesEveryRoundAndAHugeStepOnlyOnce)
{
    arm->setAnimation("reach", /*loop=*/true);
    EXPECT_THAT(heardIn(1.25f), ElementsAre("start reach", "grab", "complete reach"));
    // This step runs from 1.25 to 2.75 and meets the event at 1.5, the end of a round at 2 and the
    // event at 2.5.
    EXPECT_THAT(heardIn(1.5f), ElementsAre("grab", "complete reach", "grab"));
    arm->setTimeScale(1'000'000.0f);
    EXPECT_THAT(heardIn(1.0f), ElementsAre("complete reach", "grab"));
}

TEST_F(SkeletonAnimationTest, AReplacedAnimationFadesOutAndEndsWithoutCompleting)
{
    arm->setMix("reach", "turn", 0.5f);
    arm->setAnimation("reach", /*loop=*/false);
    heardIn(0.75f);

    arm->setAnimation("turn", /*loop=*/false);
    EXPECT_THAT(heardIn(0.25f), ElementsAre("start turn"));
    // Half of the mix time has passed, so both animations weigh half: reach has the hand at 30 and
    // turn leaves it at 10, which gives 20. The turn itself stands at 22.5 degrees after a quarter
    // of a second, and half of that is 11.25.
    EXPECT_NEAR(hand().length(), 20.0f, 0.001f);
    EXPECT_NEAR(toDegrees(hand().angle()), 11.25f, 0.001f);
    EXPECT_THAT(heardIn(0.25f), ElementsAre("end reach"));
    EXPECT_THAT(heardIn(0.5f), ElementsAre("complete turn"));
}

TEST_F(SkeletonAnimationTest, ListenersMayPlayReplaceThemselvesAndDestroyTheNode)
{
    arm->setEventListener([this](const TrackEntry&, const Event&) {
        // This may destroy the running lambda while the next line still needs its captured
        // pointer, so the node has to keep the listener alive during the call.
        arm->setEventListener(nullptr);
        arm->setAnimation("turn", /*loop=*/false);
    });
    arm->setAnimation("reach", /*loop=*/false);
    EXPECT_THAT(heardIn(2.0f), ElementsAre("start reach", "start turn"));

    // The temporary pointer holds the node until the removal returns; after that the node may die
    // in the middle of its own update.
    arm->setCompleteListener([this](const TrackEntry&) { std::exchange(arm, nullptr)->removeFromParent(); });
    show(arm.get());
    EXPECT_TRUE(advanceUntil([] { return stage()->getChildren().empty(); }));
}

TEST_F(SkeletonAnimationTest, TicksAgainAfterARemovalWithCleanUp)
{
    show(arm.get())->removeFromParent();
    show(arm.get())->setAnimation("reach", /*loop=*/false);
    advance(0.5f);
    EXPECT_NEAR(hand().x, 20.0f, 0.5f);
}

TEST_F(SkeletonAnimationTest, DrawsWhereItsBoundingBoxIs)
{
    show(arm.get())->setPosition(100, 100);
    arm->setScale(2.0f);
    // The hand lies 10 * 2 = 20 to the right of the node and the square is 10 * 2 = 20 wide, so it
    // covers 110 to 130. Mirrored, it covers 70 to 90.
    EXPECT_EQ(arm->getBoundingBox(), Rect(110, 90, 20, 20));
    EXPECT_EQ(pixelAt({120, 100}), kRed);

    arm->setFlippedX(true);
    arm->setOpacity(128);
    EXPECT_EQ(arm->getBoundingBox(), Rect(70, 90, 20, 20));
    EXPECT_NEAR(pixelAt({80, 100}).r, 128, 2);
    EXPECT_EQ(pixelAt({120, 100}).r, 0);
}

TEST_F(SkeletonAnimationTest, DamagedFilesGiveAnEmptySkeleton)
{
    const std::string whole = armFile();
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(SkeletonData::parse(whole.substr(0, length))) << length;

    // Whatever a changed byte still lets through must be safe to pose.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        changed[at] = '\x7f';
        const auto data = SkeletonData::parse(changed);
        for (const Animation& animation : data ? data->animations : std::vector<Animation>())
            Pose().setToAnimation(*data, animation, 0.5f);
    }

    const std::string cut = writeScratchFile("cut.skel", whole.substr(0, 40));
    // A file that does not parse still gives a node, but one with no animation and an empty box,
    // and its path is reported as missing.
    SkeletonAnimation* empty = show(SkeletonAnimation::createWithBinaryFile(cut, atlas, 1.0f));
    EXPECT_FALSE(empty->setAnimation("reach", /*loop=*/true));
    EXPECT_EQ(empty->getBoundingBox().size, Size());
    EXPECT_THAT(missingAssets(), ElementsAre(cut));
}

} // namespace
} // namespace skeleton
