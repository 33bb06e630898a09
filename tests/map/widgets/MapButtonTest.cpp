/*
 * Drives map level buttons, and the chest that can stand beside one, through their states and
 * reads back pictures, labels, stars and running animations. The helpers at the top supply levels
 * from the map world and build buttons from them. A button made without a batch holds its icon,
 * flare and stars as its own children; with a batch they sit in the batch, so position, scale and
 * visibility have to be passed on to them by the button. The last test lays both kinds out side by
 * side and compares the whole picture.
 */
#include "map/widgets/MapButton.h"
#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "gui/WidgetTest.h"
#include "map/widgets/MapChest.h"
#include "skeleton/SkeletonData.h"

namespace game {
namespace {

using namespace engine;
using MapButtonTest = support::WidgetTest;
using State = E_MAP_ITEM_STATE;

// The index counts from zero. The level comes from the world definition shared through CMain, so a
// test that needs different data changes a deep copy instead.
Data_Level* mapLevel(int index)
{
    return CMain::getInstance()->getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(index);
}

/// A copy, so that a test may change it.
Data_Level* hardLevel()
{
    // The copy has to include the level detail as well: the hard level test also builds a button
    // from the plain level 3 and expects no mark on it, which a shared detail would break.
    Data_Level* level = mapLevel(3)->createDeepCopyWithOffset(0, 0, 0, E_LEVEL_WORLD_TYPE::eMap);
    level->getLevelDetail()->setLevelDifficultyType(HARD_LEVEL_MARK_LEVEL_DIFFICULTY);
    return level;
}

// The batch decides who becomes the parent of the button's parts; leaving it out gives a button
// that carries them itself. The last argument, the callback, stays empty because no test here taps
// a button.
MapButton* button(Data_Level* level, State state, SpriteBatchNode* batch = nullptr)
{
    return MapButton::createWithLevel(batch, level, state, {});
}

// Gives an empty string when no track is running or the track has no animation, so a stopped
// skeleton can be compared with "" without a null check in the test.
std::string playing(const Spine_Animation& skeleton)
{
    const skeleton::TrackEntry* entry = skeleton.getCurrent();
    return entry && entry->animation ? entry->animation->name : "";
}

// One button goes through the states in sequence, so the checks also cover what a state has to
// clear away from the one before, such as the flare after the first result and the stars on
// locking.
TEST_F(MapButtonTest, ResultsMoveTheButtonFromLockedToThreeStars)
{
    MapButton* map = show(button(mapLevel(0), State::eOpen));
    EXPECT_TRUE(map->isEnabled());
    ASSERT_NE(map->getFlare(), nullptr);
    EXPECT_EQ(map->getFlare()->getParent(), map);
    EXPECT_TRUE(shows(map->iconSprite, "level_active.png"));
    EXPECT_TRUE(map->getStars().empty());

    map->updateWithState(State::eOneStar);
    EXPECT_EQ(map->getFlare(), nullptr);
    EXPECT_EQ(map->getStars().size(), 1u);

    map->updateWithState(State::eThreeStars);
    // The same state is set twice on purpose: an update has to replace the stars, so three are
    // expected and not six.
    map->updateWithState(State::eThreeStars);
    ASSERT_EQ(map->getStars().size(), 3u);
    for (Sprite* star : map->getStars())
        EXPECT_EQ(star->getParent(), map);
    EXPECT_GT(map->getStars()[1]->getScale(), map->getStars()[0]->getScale());
    // The stars are ordered from left to right. The outer two lean by the same angle in opposite
    // directions, and the middle one is larger.
    EXPECT_EQ(map->getStars()[0]->getRotation(), 25.0f);
    EXPECT_EQ(map->getStars()[2]->getRotation(), -25.0f);
    EXPECT_LT(map->getStars()[0]->getPosition().x, map->getStars()[2]->getPosition().x);

    map->updateWithState(State::eLocked);
    EXPECT_TRUE(map->getStars().empty());
    EXPECT_FALSE(map->isEnabled());
    EXPECT_TRUE(shows(map->iconSprite, "level_locked.png"));

    // A level on its way to open keeps the picture it had, and nothing is reported missing.
    map->updateWithState(State::eUnlocking);
    EXPECT_TRUE(map->isEnabled());
    EXPECT_TRUE(shows(map->iconSprite, "level_locked.png"));
    EXPECT_EQ(map->getFlare(), nullptr);
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
}

TEST_F(MapButtonTest, TheNumberCountsFromOneInTheLevelsOwnRun)
{
    // The level holds two numbers at once, index 4 on the map and 2 in the gold mine, and its
    // world type picks the one shown: 4 + 1 = 5 first, then 2 + 1 = 3 after the switch.
    Data_Level* level = mapLevel(4)->createDeepCopyWithOffset(0, 0, 0, E_LEVEL_WORLD_TYPE::eMap);
    level->setLevelGoldMine(2);
    EXPECT_EQ(button(level, State::eOpen)->getNumberLabel()->getString(), "5");
    level->setWorldType(E_LEVEL_WORLD_TYPE::eGoldMine);
    EXPECT_EQ(button(level, State::eOpen)->getNumberLabel()->getString(), "3");
}

TEST_F(MapButtonTest, AHardLevelWearsBlackHornsWhileLocked)
{
    MapButton* hard = show(button(hardLevel(), State::eLocked));
    ASSERT_NE(hard->getHardLevelMark(), nullptr);
    EXPECT_TRUE(shows(hard->getHardLevelMark(), "hard_level_horns_black.png"));

    hard->updateWithState(State::eTwoStars);
    EXPECT_TRUE(shows(hard->getHardLevelMark(), "hard_level_horns.png"));
    // Both mark pictures are counted, so a black mark left behind when the coloured one was added
    // would give 2.
    const auto marks = std::ranges::count_if(hard->getChildren(), [](const RefPtr<Node>& child) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        return sprite && (shows(sprite, "hard_level_horns.png") || shows(sprite, "hard_level_horns_black.png"));
    });
    EXPECT_EQ(marks, 1);

    EXPECT_EQ(button(mapLevel(3), State::eOpen)->getHardLevelMark(), nullptr);
    Data_Level* missingFile = hardLevel();
    // Without a detail there is no difficulty to read, so the button has to come up without a mark
    // instead of failing. This is a second copy, since the first one belongs to the button above.
    missingFile->setLevelDetail(nullptr);
    EXPECT_EQ(button(missingFile, State::eLocked)->getHardLevelMark(), nullptr);
}

TEST_F(MapButtonTest, PartsInTheBatchFollowTheButton)
{
    SpriteBatchNode* batch = show(SpriteBatchNode::create("8888_Set_02.pvr.ccz"));
    MapButton* map = show(button(mapLevel(0), State::eOpen, batch));
    ASSERT_EQ(map->iconSprite->getParent(), batch);
    EXPECT_EQ(map->getFlare()->getParent(), batch);

    map->setPosition(100, 200);
    map->setScale(2.0f);
    // The icon sits at an offset of (2, -9) from the button, and the offset grows with the scale:
    // 100 + 2 * 2 = 104 and 200 - 9 * 2 = 182.
    EXPECT_EQ(map->iconSprite->getPosition(), Vec2(104, 182));
    EXPECT_EQ(map->iconSprite->getScale(), 2.0f);
    EXPECT_EQ(map->getFlare()->getPosition(), Vec2(104, 182));
    EXPECT_EQ(map->getFlare()->getScale(), 2.0f);

    // The stars are made after the button was moved and scaled, so this checks that new parts take
    // over the current position and scale, not just that later changes reach existing parts.
    map->updateWithState(State::eTwoStars);
    ASSERT_EQ(map->getStars().size(), 2u);
    EXPECT_EQ(map->getStars()[0]->getParent(), batch);
    EXPECT_FLOAT_EQ(map->getStars()[0]->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(map->getStars()[0]->getPosition().y, map->getStars()[1]->getPosition().y);
    // Two stars stand evenly around a point one unit right of the button: 100 + 1 * 2 = 102.
    const float middle = (map->getStars()[0]->getPosition().x + map->getStars()[1]->getPosition().x) / 2;
    EXPECT_FLOAT_EQ(middle, 102.0f);
}

TEST_F(MapButtonTest, HidingAButtonHidesItsPartsAndAChestUnlessItsCrateIsOpened)
{
    SpriteBatchNode* batch = show(SpriteBatchNode::create("8888_Set_02.pvr.ccz"));
    MapButton* map = show(button(mapLevel(0), State::eThreeStars, batch));
    MapChest* chest = show(MapChest::create(nullptr));
    map->attachedChest = chest;

    map->setVisible(false);
    EXPECT_FALSE(map->iconSprite->isVisible());
    EXPECT_FALSE(chest->isVisible());
    for (Sprite* star : map->getStars())
        EXPECT_FALSE(star->isVisible());

    // The order matters. The first case leaves the chest shown, so in the second one
    // setVisible(true) has to hide it actively, although the button itself is already visible. A
    // chest still hidden from the earlier setVisible(false) could not prove that.
    const struct {
        E_MAP_CRATE_STATE recorded;
        bool chestShown;
    } cases[] = {{E_MAP_CRATE_STATE::eClosed, true}, {E_MAP_CRATE_STATE::eOpening, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.recorded));
        map->attachedCrateState = c.recorded;
        map->setVisible(true);
        EXPECT_TRUE(map->iconSprite->isVisible());
        EXPECT_TRUE(map->getStars().back()->isVisible());
        EXPECT_EQ(chest->isVisible(), c.chestShown);
    }
}

TEST_F(MapButtonTest, AMirroredChestLetsAMirroredCompanionOut)
{
    MapChest* chest = show(MapChest::create(nullptr));
    ASSERT_NE(chest, nullptr);
    // Mirroring and the global order are set before the companion exists. It is created on opening
    // and has to take both over from the chest at that moment.
    chest->mirror();
    EXPECT_TRUE(chest->getChestSkeleton()->isFlippedX());
    EXPECT_EQ(chest->getCompanionSkeleton(), nullptr);

    chest->setGlobalZOrder(4.0f);
    chest->updateWithState(E_MAP_CRATE_STATE::eOpening);
    Spine_Duv_Popup* companion = chest->getCompanionSkeleton();
    ASSERT_NE(companion, nullptr);
    EXPECT_TRUE(companion->isFlippedX());
    EXPECT_EQ(companion->getLocalZOrder(), -10);
    EXPECT_EQ(companion->getGlobalZOrder(), 4.0f);
    EXPECT_EQ(playing(*companion), "duv chest opening");
    EXPECT_EQ(playing(*chest->getChestSkeleton()), "chest open v.1");
    EXPECT_FLOAT_EQ(chest->getChestSkeleton()->getTimeScale(), 1.2f);

    // Once opened, the chest has no current animation, which the helper reports as an empty name.
    chest->updateWithState(E_MAP_CRATE_STATE::eOpened);
    EXPECT_EQ(playing(*chest->getChestSkeleton()), "");
}

TEST_F(MapButtonTest, AClosedChestIdlesWithinASecondAndAnUnknownStateOnlyRestoresOpacity)
{
    MapChest* chest = show(MapChest::create(nullptr));
    chest->updateWithState(E_MAP_CRATE_STATE::eClosed);
    advance(1.0f);
    // Either idle variant is accepted, because the test does not fix which one the chest picks.
    EXPECT_THAT(playing(*chest->getChestSkeleton()), testing::AnyOf("chest idle v.1", "chest idle v.2"));
    EXPECT_TRUE(chest->getChestSkeleton()->getCurrent()->loop);

    chest->setOpacity(40);
    // No state has the value between opened and closed.
    constexpr auto kUnknownState = static_cast<E_MAP_CRATE_STATE>(1);
    // The opacity of 40 is set first so that the restoring can be seen. The idle animation must go
    // on, and no companion may appear.
    chest->updateWithState(kUnknownState);
    EXPECT_EQ(chest->getOpacity(), kOpaque);
    EXPECT_THAT(playing(*chest->getChestSkeleton()), testing::AnyOf("chest idle v.1", "chest idle v.2"));
    EXPECT_EQ(chest->getCompanionSkeleton(), nullptr);
}

TEST_F(MapButtonTest, ButtonsOfEveryStateAndAChest)
{
    SpriteBatchNode* batch = show(SpriteBatchNode::create("8888_Set_02.pvr.ccz"));
    // As on the map, the buttons' numbers and marks stand over the batch.
    for (const RefPtr<Node>& child : stage()->getChildren())
        if (dynamic_cast<Menu*>(child.get()))
            child->setLocalZOrder(1);
    // The index runs on across both kinds of button, so the five states use levels 0 to 9 and the
    // picture shows ten different numbers.
    int index = 0;
    for (State state : {State::eLocked, State::eOpen, State::eOneStar, State::eTwoStars, State::eThreeStars}) {
        MapButton* inBatch = button(mapLevel(index++), state, batch);
        // A scale other than 1 makes parts in the batch that fail to follow their button stand out
        // in the picture.
        inBatch->setScale(1.2f);
        lay(inBatch);
        lay(button(mapLevel(index++), state));
    }
    lay(button(hardLevel(), State::eLocked));
    lay(button(hardLevel(), State::eThreeStars));
    // A skeleton has no size to lay out by.
    MapChest* chest = show(MapChest::create(nullptr));
    chest->setPosition(winSize().width / 4, winSize().height / 2);
    chest->updateWithState(E_MAP_CRATE_STATE::eClosed);
    advance(0.5f);
    expectCompletePicture("map_buttons");
}

} // namespace
} // namespace game
