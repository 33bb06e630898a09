/*
 * Plays the skeletal animations of several characters and checks what comes with them: speed,
 * layer, sound, cross-fades, bone followers and the tutorial hand. A node is put on the stage with
 * show(), directly or through its parent, where time has to reach it; step() and advance() then
 * move the clock. Tests that only ask for names, mixes or sounds leave their node off the stage.
 * Sounds are read back from the recorded audio, where effects[0] is the first one started and
 * back() the latest.
 */
#include "animations/AnimationTest.h"
#include "animations/effects/Spine_Star_Effects.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "animations/monsters/BattleMonsters.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"

namespace game {
namespace {

using namespace engine;
using enum E_SPINE_CLEANUP;
using Raccoon = E_SPINE_ANIM_WREN_RACCOON;
using SoundState = support::RecordedAudio::State;
using SpineAnimationTest = support::AnimationTest;

// An arbitrary value; the first test checks that playAnimation() hands it on to getAnimationTag().
constexpr int kTag = 7;

TEST_F(SpineAnimationTest, AnAnimationBringsItsSpeedLayerAndSound)
{
    auto* raccoon = show(Spine_Animation::create<Spine_WrenRaccoon>());
    const auto play = [&](Raccoon kind) {
        return raccoon->playAnimation(kTag, raccoon->getAnimByType(kind), /*loop=*/false, eSpineCleanupNone);
    };

    // playAnimation() returns the sound it started, so kNoSound means that the animation came
    // without one.
    EXPECT_NE(play(Raccoon::eCharge), Manager_Sound::kNoSound);
    EXPECT_EQ(raccoon->getTimeScale(), 1.4f);
    EXPECT_EQ(raccoon->getLocalZOrder(), C_GAME_ZORDER_GRID - 1);
    EXPECT_EQ(raccoon->getAnimationTag(), kTag);
    ASSERT_EQ(audio().playedFiles(), std::vector<std::string>{"Energy_StoneToGlove_01.ogg"});

    // This animation has no sound of its own, yet starting it stops the charging sound. Speed and
    // layer are set anew too: the 1.4 of the charge must not leak into the next animation.
    EXPECT_EQ(play(Raccoon::eEnterIdle), Manager_Sound::kNoSound);
    EXPECT_EQ(audio().effects[0].state, SoundState::eStopped);
    EXPECT_EQ(raccoon->getTimeScale(), 1.0f);
    EXPECT_EQ(raccoon->getLocalZOrder(), C_GAME_ZORDER_POPUP - 1);

    play(Raccoon::eWaving);
    advance(1.0f);
    // The cleanup ends the animation and its sound but does not forget which sound it was, so
    // replaySound() can start the waving sound again afterwards.
    raccoon->cleanupAll();
    EXPECT_EQ(playing(raccoon), "");
    EXPECT_EQ(audio().effects.back().state, SoundState::eStopped);
    EXPECT_NE(raccoon->replaySound(), Manager_Sound::kNoSound);
    EXPECT_EQ(audio().effects.back().file, "RaccoonWaving_01.ogg");
}

TEST_F(SpineAnimationTest, OnlyListedAnimationsCrossFade)
{
    const auto* companion = Spine_Animation::create<Spine_Duv_Popup>();
    // A listed pair fades in both directions, and an animation also fades into itself. A pair that
    // is not listed gives 0, a hard cut.
    EXPECT_EQ(companion->getMix("duv idle", "duv pause"), 0.5f);
    EXPECT_EQ(companion->getMix("duv pause", "duv idle"), 0.5f);
    EXPECT_EQ(companion->getMix("duv idle", "duv idle"), 0.5f);
    EXPECT_EQ(companion->getMix("duv idle", "duv upgrade ready"), 0.0f);
    // The fade time belongs to the character: 0.25 seconds here against 0.5 above.
    EXPECT_EQ(Spine_Animation::create<Spine_Snake>()->getMix("snake idle v.1", "snake hard hit"), 0.25f);

    EXPECT_EQ(companion->getAnimationDebug(0).animationName, "duv about");
    // The size of the list is one past its last index; that yields an empty name instead of an
    // error.
    EXPECT_EQ(companion->getAnimationDebug(companion->getAnimationList().size()).animationName, "");
}

TEST_F(SpineAnimationTest, TimeAndFollowersStandStillUnderAHiddenAncestor)
{
    Node* parent = show(Node::create());
    Node* tile = Node::create();
    auto* wolf = Spine_Animation::create<Spine_Wolf>();
    parent->addChild(wolf);
    parent->addChild(tile);
    wolf->setPosition(100, 50);
    wolf->setScale(2.0f);
    wolf->playAnimation(kTag, wolf->getRandomIdleAnim(), /*loop=*/true, eSpineCleanupAll);

    const std::string bone = wolf->getThrowBone();
    // An unknown bone is reported by the return value and leaves the tile without a bone to
    // follow, so the valid call below can still succeed.
    EXPECT_FALSE(wolf->boneFollow(tile, "no such bone"));
    EXPECT_EQ(wolf->boneGetPosition("no such bone"), Vec2());
    ASSERT_TRUE(wolf->boneFollow(tile, bone));
    // The tile already follows, so a second request for the same node is refused.
    EXPECT_FALSE(wolf->boneFollow(tile, bone));

    parent->setVisible(false);
    // The wolf itself is still visible; its hidden parent alone must keep the time at 0 and the
    // tile at the origin for all five frames.
    step(5);
    EXPECT_EQ(wolf->getCurrent()->time, 0.0f);
    EXPECT_EQ(tile->getPosition(), Vec2());

    parent->setVisible(true);
    step();
    // Exactly one frame has passed, so the five hidden ones are not made up for.
    EXPECT_FLOAT_EQ(wolf->getCurrent()->time, kFrameSeconds);
    const Vec2 followed = tile->getPosition();
    // The bone's position is in the wolf's own space, so scale and position still have to be
    // applied. A bone at (10, 20) would put the tile at (100 + 20, 50 + 40) = (120, 90). This
    // works without further conversion because wolf and tile share a parent.
    EXPECT_EQ(followed, Vec2(100, 50) + wolf->getBoneWorldPosition(*wolf->findBone(bone)) * 2.0f);

    wolf->boneUnfollow(tile);
    wolf->setPosition(0, 0);
    step();
    EXPECT_EQ(tile->getPosition(), followed);
}

TEST_F(SpineAnimationTest, AListenerMayDestroyTheOwnerOfTheNodeAndOfItsFollower)
{
    Node* owner = show(Node::create());
    Node* tile = Node::create();
    auto* wolf = Spine_Animation::create<Spine_Wolf>();
    owner->addChild(wolf);
    owner->addChild(tile);
    wolf->boneFollow(tile, wolf->getThrowBone());
    // Removing the owner takes away both the wolf that is just calling the listener and the tile
    // that follows it. Code that runs after a listener therefore can't count on either of them.
    wolf->setCompleteListener([owner](const skeleton::TrackEntry&) { owner->removeFromParent(); });
    wolf->playAnimation(kTag, wolf->getRandomEscapeAnim(), /*loop=*/false, eSpineCleanupAll);
    // An empty stage shows that the listener ran; the rest of the test is that the frame around it
    // ends without a crash.
    EXPECT_TRUE(advanceUntil([] { return stage()->getChildren().empty(); }));
}

TEST_F(SpineAnimationTest, EachStarHasItsOwnSoundAndAllArePreloaded)
{
    const auto* stars = Spine_Animation::create<Spine_Star_Effects>();
    const auto soundOf = [&](int star) {
        return stars->getAnimByType(E_SPINE_ANIM_STAR_EFFECTS::eStarComing, star).soundName;
    };
    // The sounds must also stand in the sound map in the order of the stars, from 0 to 2.
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(soundOf(star), stars->getSoundMap().at(star));
    EXPECT_EQ(soundOf(1), "Star_Gained_EndScreen_B_01");
    // Numbers out of range at either end, here 5 and -1, take the sound of the last star, 2.
    EXPECT_EQ(soundOf(5), soundOf(2));
    EXPECT_EQ(soundOf(-1), soundOf(2));
}

TEST_F(SpineAnimationTest, TheTutorialHandFollowsUntilItIsGivenAPlace)
{
    auto* hand = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
    hand->tutorialHandPointAt({5, 5}, E_TUTORIAL_HAND_TYPE::eFollow, /*moveToPosition=*/true, /*loop=*/true,
                              /*animate=*/true);
    EXPECT_EQ(hand->getPosition(), Vec2(5, 5));
    EXPECT_EQ(playing(hand), "") << "without a parent it only moves";

    Node* parent = show(Node::create());
    // The middle is at (500, 250), and the moves below are judged by it: x = 600 gives the right
    // hand, x = 400 the left one.
    parent->setContentSize({1000, 500});
    parent->addChild(hand);
    int starts = 0;
    hand->setStartListener([&](const skeleton::TrackEntry&) { ++starts; });

    // The rotations fit 90 degrees at half height plus a share of another 90 for the distance from
    // it: y = 100 lies 150 of 250 units below, so 54 degrees are added and -90 becomes -144. The
    // third move keeps the left hand, so its animation is not started again and the count stays at
    // 2.
    const struct {
        Vec2 position;
        const char* animation;
        float rotation;
        int starts;
    } moves[] = {
        {{600, 250}, "right hand clicking", 90, 1},
        {{400, 250}, "left hand clicking", -90, 2},
        {{300, 100}, "left hand clicking", -144, 2},
    };
    for (const auto& move : moves) {
        // Moving the node is enough: while the hand follows, animation and rotation are chosen
        // anew from the position.
        hand->setPosition(move.position);
        EXPECT_EQ(playing(hand), move.animation);
        EXPECT_FLOAT_EQ(hand->getRotation(), move.rotation);
        EXPECT_EQ(starts, move.starts);
    }

    // The upright type ignores the place: at x = 900, right of the middle, the left hand is still
    // used and the rotation is 0. With animate off the animation is at its end after a single
    // step.
    hand->tutorialHandPointAt({900, 50}, E_TUTORIAL_HAND_TYPE::eUprightRelease, /*moveToPosition=*/true,
                              /*loop=*/false, /*animate=*/false);
    step();
    EXPECT_EQ(playing(hand), "left hand unclick only");
    EXPECT_TRUE(hand->getCurrent()->finished);
    EXPECT_EQ(hand->getRotation(), 0.0f);
}

} // namespace
} // namespace game
