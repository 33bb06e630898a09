/*
 * Builds world maps for chosen states of progress and compares what stands on them with the world
 * definitions and the player's data. A test writes a profile, enters the map and then reads its
 * buttons, chests, gates, friends and scroll position; since a map takes the profile in as it is
 * built, a changed profile shows after the map is entered again. Crates are moved in the shared
 * configuration, which has to happen before the map is built. The closing suites scroll through
 * maps and photograph them at different window sizes, where missing pictures and unresolved texts
 * are looked for.
 */
#include "map/Scene_Map.h"

#include "animations/Spine_Animation.h"
#include "animations/effects/EffectSkeletons.h"
#include "core/CMain.h"
#include "data/config/Rewards.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/sync/NetworkDiff.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "gui/social/PlayerIcon.h"
#include "map/MapTest.h"
#include "map/widgets/Button_MapGate.h"
#include "map/widgets/MapChest.h"
#include "map/widgets/MapGate.h"
#include "rules/LogicManager.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;

// The expected values of the map's layout are repeated here as numbers, so a change of the layout
// has to be made in both places.
constexpr float kLevelButtonScale = 0.7f;
// Free space between a level's button and the icon of a player beside it, in map points and on top
// of the icon's scaled width.
constexpr float kAvatarGap = 15.0f;
/// Room above the last part's bottom that the map can still be scrolled to.
constexpr float kTopMargin = 110.0f;

/// Where a chest stands beside its level's button.
constexpr struct {
    // The position in the crate's configuration that leads to the place described by the rest of
    // the row.
    E_CHEST_POSITION position;
    // Measured from the button's position to the chest's, in map points.
    Vec2 offset;
    float scale;
    // Whether the chest is flipped left to right.
    bool mirrored;
} kChestPlaces[] = {
    {E_CHEST_POSITION::eRight, {30, -15}, 1.0f, false},
    {E_CHEST_POSITION::eDefault, {30, -15}, 1.0f, false},
    {E_CHEST_POSITION::eLeft, {-30, -15}, 1.0f, true},
    {E_CHEST_POSITION::eAbove, {15, 30}, 1.6f, true},
};

/// The round face of a level button, inside its rim, as a share of its icon's width.
constexpr float kButtonFaceRadiusOfWidth = 0.35f;

// Adds to the map fixture what the tests need to compare a built map with its definition and to
// put crates into chosen places.
class MapBuildTest : public MapTest {
protected:
    /// Moves the first crates from the level on into the places of kChestPlaces, one to each; gives their levels.
    static std::vector<int> cratesInEveryPlaceFrom(int from)
    {
        // Its size does double duty: it counts the crates moved so far and is the index of the
        // next free place.
        std::vector<int> levels;
        for (const auto& [level, crate] : LogicManager::getInstance()->mapChests->getMapCrates(World::eMap)) {
            if (level >= from && levels.size() < std::size(kChestPlaces)) {
                // The crate belongs to the game's shared configuration, so the change holds for
                // maps built from now on, and the game has to be running. The first crate found
                // goes to the right, the second to the default place, then left and above.
                const_cast<S_CRATE*>(crate)->chestPosition = kChestPlaces[levels.size()].position;
                levels.push_back(level);
            }
        }
        // Shorter than kChestPlaces when too few crates follow the level, so callers check the
        // size.
        return levels;
    }

    /// The chest at rest may touch the button's rim, but leaves its face and its number whole.
    static void expectClearOfItsButton(const MapChest& chest, const MapButton& button)
    {
        // A newly made skeleton gives the box of the resting pose, whatever the chest on the map
        // is playing at the moment.
        RefPtr<Spine_Chest> resting = Spine_Animation::create<Spine_Chest>();
        ASSERT_NE(resting, nullptr);
        resting->setFlippedX(chest.isMirrored());
        // The chest's own transform brings the box into the map's coordinates, in which the
        // button's icon is measured too.
        const Rect drawn = chest.getNodeToParentTransform().apply(resting->getBoundingBox());

        // The icon is drawn by the batch that the buttons share, so it is the batch's transform
        // that leads to the map, not the button's.
        const Rect icon = button.getBatch()->getNodeToParentTransform().apply(button.iconSprite->getBoundingBox());
        const Vec2 middle = icon.center();
        // Clamping the middle of the face to the box gives the box's point nearest to it. If the
        // middle lies inside the box, that is the middle itself, the distance is 0 and the check
        // fails.
        const Vec2 nearest(std::clamp(middle.x, drawn.minX(), drawn.maxX()),
                           std::clamp(middle.y, drawn.minY(), drawn.maxY()));
        // For an icon 100 wide the chest must keep 35 from the middle.
        EXPECT_GE(nearest.distance(middle), kButtonFaceRadiusOfWidth * icon.size.width)
            << "the chest from " << drawn.minX() << ", " << drawn.minY() << " to " << drawn.maxX() << ", "
            << drawn.maxY() << " covers the face of the button around " << middle.x << ", " << middle.y;

        // The number hangs on the button and the button on its menu, so both transforms are needed
        // to reach the map's coordinates.
        const Transform buttonToMap =
            button.getParent()->getNodeToParentTransform() * button.getNodeToParentTransform();
        EXPECT_FALSE(drawn.intersects(buttonToMap.apply(button.getNumberLabel()->getBoundingBox())));
    }

    static const Data_Worlds& definition(World world) { return *cmain().getWorldDefinition(world); }

    // Adds up the levels of the world's chapters, which is the number of buttons its map should
    // have.
    static std::size_t levelCount(World world)
    {
        std::size_t count = 0;
        for (const auto& chapter : definition(world).getArrWorlds())
            count += chapter->getArrLevels().size();
        return count;
    }

    template <class T>
    static int childrenOfType(const Node* parent)
    {
        // Looks at direct children and not deeper; classes derived from T count as well.
        return static_cast<int>(std::ranges::count_if(
            parent->getChildren(), [](const RefPtr<Node>& child) { return dynamic_cast<T*>(child.get()) != nullptr; }));
    }
};

// A profile without passed levels is that of someone who has never played, for whom the map leaves
// out buttons, icons and bars.
TEST_F(MapBuildTest, ANewPlayerSeesTheBareMapHalfWayUpItsFirstChapter)
{
    // The map as it is built, before the first visit's fly-over moves it.
    startOnMap({});
    // Built beside the map on stage and not shown, so no entry or frame changes it before it is
    // read.
    Scene_Map* map = Scene_Map::create();
    ASSERT_NE(map, nullptr);

    const float firstHeight = definition(World::eMap).getArrWorldHeight().front();
    // The scroll position turns negative as the view moves up the map: with a first chapter 2000
    // high it is -1000.
    EXPECT_FLOAT_EQ(map->getScrollLayer()->getVirtualPosition().y, -0.5f * firstHeight);
    EXPECT_TRUE(map->getLevelButtons().empty());
    EXPECT_TRUE(map->getMapChests().empty());
    EXPECT_TRUE(map->getFriendIcons().empty());
    EXPECT_EQ(map->getPlayerIcon(), nullptr);
    EXPECT_EQ(map->getLevelMenu(), nullptr);
    EXPECT_EQ(map->getButtonSettings(), nullptr);
    EXPECT_EQ(map->getArrows()[0], nullptr);
    // The pieces and the gates stand all the same.
    EXPECT_EQ(map->getMapGates().size(), definition(World::eMap).getArrMapGates().size());
    // The map's pieces are the sprites that hang directly on its content.
    EXPECT_EQ(childrenOfType<Sprite>(map->getMapContent()),
              static_cast<int>(definition(World::eMap).getArrMapParts().size()));
}

TEST_F(MapBuildTest, EveryLevelGetsAButtonAtItsPlaceAndTheOpenLevelIsInTheMiddle)
{
    // Levels 0 to 11 are passed with three stars, and level 12 is the open one, so kPassed is also
    // the index of the open level's button.
    constexpr int kPassed = 12;
    Scene_Map* map = startOnMap({.passed = {{World::eMap, kPassed}}});
    ASSERT_NE(map, nullptr);

    const auto& buttons = map->getLevelButtons();
    ASSERT_EQ(buttons.size(), levelCount(World::eMap));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const Data_Level* level = buttons[i]->getLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getLevel(), static_cast<int>(i));
        EXPECT_EQ(buttons[i]->getPosition(), Vec2(level->getMapPosX(), level->getMapPosY()));
        EXPECT_FLOAT_EQ(buttons[i]->getScale(), kLevelButtonScale);
        EXPECT_EQ(buttons[i]->getStars().size(), i < kPassed ? 3u : 0u);
        // All their pictures draw as one batch.
        EXPECT_EQ(buttons[i]->getBatch(), buttons.front()->getBatch());
    }
    EXPECT_NE(buttons.front()->getBatch(), nullptr);

    const float height = map->getScrollLayer()->getContentSize().height;
    const float scale = map->getMapScale();
    // Puts the open button at half the screen's height. With a height of 800, a button at 1000 and
    // a scale of 1 the position is -600, and the button appears at 1000 - 600 = 400.
    EXPECT_FLOAT_EQ(map->getScrollLayer()->getVirtualPosition().y,
                    height * 0.5f - buttons[kPassed]->getPositionY() * scale);

    const PlayerIcon* avatar = map->getPlayerIcon();
    ASSERT_NE(avatar, nullptr);
    // The player's icon stands left of the button. If it is 100 wide at a scale of 0.5, it stands
    // 50 + 15 = 65 to the left.
    EXPECT_FLOAT_EQ(avatar->getPositionX(), buttons[kPassed]->getPositionX() -
                                                avatar->getContentSize().width * avatar->getScale() - kAvatarGap);
    EXPECT_FLOAT_EQ(avatar->getPositionY(), buttons[kPassed]->getPositionY());
}

// With all levels but the last passed, the open level is near the top, where centring it would
// scroll past the end of the map.
TEST_F(MapBuildTest, TheTopOfTheMapIsAsFarAsTheFirstScrollGoes)
{
    startGame();
    applyProfile({.passed = {{World::eMap, static_cast<int>(levelCount(World::eMap)) - 1}}});
    Scene_Map* map = enterMap(World::eMap);
    ASSERT_NE(map, nullptr);

    const ScrollZoomLayer& layer = *map->getScrollLayer();
    // The lowest position the layer may take: with a view of 800 on a map of 5000 it is -4200,
    // which brings the map's top to the view's top.
    EXPECT_FLOAT_EQ(layer.getVirtualPosition().y, layer.getContentSize().height - layer.getVirtualSize().height);
    const Data_Worlds& world = definition(World::eMap);
    // Most of the last part lies out of reach. For a total of 5000 with a last part of 1000, the
    // map scrolls up to 4000 + 110 = 4110, times the scale.
    EXPECT_FLOAT_EQ(layer.getVirtualSize().height,
                    (world.getMapTotalHeight() - world.getArrMapParts().back()->getPartHeight() + kTopMargin) *
                        map->getMapScale());
}

// The game starts first, so that there are crates to move; then the crates are moved, the profile
// is written and the map entered, as the chests are made when the map is built.
TEST_F(MapBuildTest, ClosedCratesStandBesideTheirLevelsInTheirPlaces)
{
    constexpr int kPassed = 20;
    const auto& places = kChestPlaces;
    startGame();
    const std::vector<int> levels = cratesInEveryPlaceFrom(kPassed);
    // Makes sure that all four places are in use, as the loop below pairs levels and places by
    // index.
    ASSERT_EQ(levels.size(), std::size(places));
    // The second of them is opened already.
    applyProfile({.passed = {{World::eMap, kPassed}}, .cratesTheOtherWay = {{World::eMap, {levels[1]}}}});
    Scene_Map* map = enterMap(World::eMap);
    ASSERT_NE(map, nullptr);

    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        const MapButton* button = levelButton(levels[i]);
        ASSERT_NE(button, nullptr);
        // Its crate lies beyond the passed levels and would be closed, but the profile turns it
        // the other way, so its button must be without a chest.
        if (i == 1) {
            EXPECT_EQ(button->attachedChest, nullptr);
            continue;
        }
        const MapChest* chest = button->attachedChest;
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->getState(), E_MAP_CRATE_STATE::eClosed);
        EXPECT_EQ(button->attachedCrateState, E_MAP_CRATE_STATE::eClosed);
        // Both stand in the same coordinates, so the offset can be added as it is.
        EXPECT_EQ(chest->getPosition(), button->getPosition() + places[i].offset);
        EXPECT_FLOAT_EQ(chest->getScale(), places[i].scale);
        EXPECT_EQ(chest->isMirrored(), places[i].mirrored);
        expectClearOfItsButton(*chest, *button);
    }
    // The passed levels' crates are open, so every chest on the map stands beyond them.
    for (const auto& chest : map->getMapChests())
        EXPECT_GE(chest->getCrate()->level, kPassed);
}

TEST_F(MapBuildTest, TheWorldsButtonComesWithTheFortiethLevel)
{
    startGame();
    // The two sides of the border: with 39 passed the fortieth level is open but not won, with 40
    // it is won. The game runs on between the cases, and entering the map anew builds it from the
    // new profile.
    for (const auto& [passed, shown] : {std::pair{39, false}, std::pair{40, true}}) {
        SCOPED_TRACE(passed);
        applyProfile({.passed = {{World::eMap, passed}}});
        Scene_Map* map = enterMap(World::eMap);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getButtonWorlds() != nullptr, shown);
        // The settings button is there in both cases, so a missing worlds button does not come
        // from a missing bar.
        EXPECT_NE(map->getButtonSettings(), nullptr);
    }
}

TEST_F(MapBuildTest, TheMagicBoxAndJewelButtonsFollowTheirTutorials)
{
    using Box = E_TUTORIAL_MAGICBOX_STATE;
    using Jewel = E_TUTORIAL_JEWEL_PASSIVE_STATE;
    // The jewel tutorial brings both buttons, even if the magic box tutorial has not begun; the
    // magic box tutorial brings its own button alone.
    const struct {
        Box box;
        Jewel jewel;
        bool magicBoxButton;
        bool jewelButton;
    } cases[] = {
        {Box::eNotStarted, Jewel::eNotStarted, false, false},
        {Box::eDone, Jewel::eNotStarted, true, false},
        {Box::eNotStarted, Jewel::eDone, true, true},
    };
    startGame();
    for (const auto& c : cases) {
        // Both states in one number for the failure message, the box in the tens.
        SCOPED_TRACE(toInt(c.box) * 10 + toInt(c.jewel));
        applyProfile({.passed = {{World::eMap, 30}}, .magicBox = c.box, .passiveJewel = c.jewel});
        Scene_Map* map = enterMap(World::eMap);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getButtonMagicBox() != nullptr, c.magicBoxButton);
        EXPECT_EQ(map->getButtonRerirav() != nullptr, c.jewelButton);
    }

    // Buttons that come while the top bar is off stay off and unseen; those that must go, go.
    Scene_Map* shown = map();
    ASSERT_NE(shown, nullptr);
    // Despite its name this is a setter; it switches the map's touches and top bar off.
    shown->isTouchEnabled(false);
    // The last case left the jewel tutorial done. Set back, neither tutorial asks for a button, so
    // the update has to remove both.
    Data_UserState::getInstance()->getUserTutorial()->setTutorialStateJewelPassive(Jewel::eNotStarted);
    shown->updateReriravAndMagicBoxAvailability();
    EXPECT_EQ(shown->getButtonMagicBox(), nullptr);
    EXPECT_EQ(shown->getButtonRerirav(), nullptr);
    // The tutorial need not be done: its map state is enough to bring both buttons back.
    Data_UserState::getInstance()->getUserTutorial()->setTutorialStateJewelPassive(Jewel::eMap);
    shown->updateReriravAndMagicBoxAvailability();
    // The buttons are made while the bar is off and have to take over its state, or they would
    // show and react ahead of the rest.
    for (const MenuItem* button : {shown->getButtonMagicBox(), shown->getButtonRerirav()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(button->isVisible());
    }
}

TEST_F(MapBuildTest, RebuildingTheGatesLeavesOneGatePerEntry)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 85}}});
    ASSERT_NE(map, nullptr);
    const std::size_t gates = definition(World::eMap).getArrMapGates().size();
    // The test needs two gates that the player can have passed.
    ASSERT_GE(gates, 2u);

    // The first round checks the map as it was entered, the second the same map after its gates
    // were built again.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        EXPECT_EQ(map->getMapGates().size(), gates);
        EXPECT_EQ(childrenOfType<MapGate>(map->getMapContent()), static_cast<int>(gates));
        // The two passed gates lead to their worlds.
        EXPECT_EQ(map->getGateButtons().size(), 2u);
        // The buttons of the gates hang on the level menu and not on the map's content, so they
        // are counted separately: they too must go before new ones come.
        EXPECT_EQ(childrenOfType<Button_MapGate>(map->getLevelMenu()), 2);
        // Runs on a map that already has its gates. Without clearing the old ones the next round
        // would count them twice, four buttons instead of two, for example.
        map->initMapGates();
    }
}

// This profile leaves the parallel worlds unannounced, unlike the default, so that entering the
// forest has something to settle.
TEST_F(MapBuildTest, EnteringAWorldStoresItAsTheLastPlayedAndAnnouncesItNoMore)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 45}}, .worldsAnnounced = false});
    ASSERT_NE(map, nullptr);
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    EXPECT_EQ(data.lastWorldPlayed, World::eMap);

    ASSERT_NE(enterMap(World::eForest), nullptr);
    EXPECT_EQ(data.lastWorldPlayed, World::eForest);
    // Having been in the new world counts as having been told of it, so no announcement is due
    // afterwards.
    EXPECT_FALSE(LogicManager::getInstance()->newWorldInfo->shouldShow());

    ASSERT_NE(enterMap(World::eMap), nullptr);
    EXPECT_EQ(data.lastWorldPlayed, World::eMap);
}

TEST_F(MapBuildTest, TheMusicIsThatOfTheSectionInTheMiddleOfTheScreen)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 45}}});
    ASSERT_NE(map, nullptr);
    const Data_Worlds& world = definition(World::eMap);
    // Turns the scroll position back into a height on the map: at position -600 in a view of 800
    // the middle is at 600 + 400 = 1000.
    const float middle =
        -map->getScrollLayer()->getVirtualPosition().y + map->getScrollLayer()->getContentSize().height * 0.5f;
    const int section = map->getVisibleWorld(middle);
    // Below zero would mean that no section is there, and the index could not be used below.
    ASSERT_GE(section, 0);
    EXPECT_EQ(map->getMusicSection(), section);
    ASSERT_FALSE(audio().startedTracks.empty());
    // The last track started is the one playing now. A part of its name is compared, since the
    // started track may be given with more than the section's own entry.
    EXPECT_THAT(audio().startedTracks.back(),
                testing::HasSubstr(world.getArrWorlds()[static_cast<std::size_t>(section)]->getMusicMap()));

    // Sections end where the gates stand; above the last one there is none.
    const std::vector<float>& heights = world.getArrWorldHeight();
    EXPECT_EQ(map->getVisibleWorld(0.0f), 0);
    // The heights are the upper ends of the sections, and an end already belongs to the next
    // section: exactly at the first one, section 1 begins.
    EXPECT_EQ(map->getVisibleWorld(heights.front()), 1);
    EXPECT_EQ(map->getVisibleWorld(heights.back()), -1);
}

TEST_F(MapBuildTest, FriendsStandRightOfTheHighestLevelTheyReached)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(map, nullptr);
    Data_UserStateFriends& friends = *Data_UserState::getInstance()->getUserFriends();
    friends.updateOrAddFriendSocial("Ann", "ann", "");
    friends.updateOrAddFriendSocial("Bob", "bob", "");
    // No button has this index, as the last one is the size less one. Progress like this can come
    // from a friend whose map has more levels.
    const int beyondTheMap = static_cast<int>(map->getLevelButtons().size()) + 5;
    RefPtr<NetworkDiff> answer = NetworkDiff::create();
    // Grouped by world, then by level index, with the players who have a result there. Ann appears
    // at levels 2 and 4, and the higher one has to win although its stars and score are lower.
    answer->mergeFriendsProgress({{World::eMap,
                                   {{2, {{.stars = 3, .score = 900, .playerId = "ann"}}},
                                    {4, {{.stars = 1, .score = 100, .playerId = "ann"}}},
                                    {beyondTheMap, {{.stars = 2, .score = 500, .playerId = "bob"}}}}}});
    friends.updateFromNetworkDiff(answer);
    // The map is given a step to take up the new list before its icons are read.
    step();

    // Ann at her highest level, Bob at the last level there is.
    const auto& icons = map->getFriendIcons();
    ASSERT_EQ(icons.size(), 2u);
    // In the order in which the friends were added, which the icons are expected to keep.
    const MapButton* buttons[] = {levelButton(4), map->getLevelButtons().back()};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        const PlayerIcon& icon = *icons[i];
        EXPECT_EQ(icon.getParent(), map->getMapContent());
        // Friends stand on the other side of the button than the player's own icon, so that both
        // find room at the same level.
        EXPECT_FLOAT_EQ(icon.getPositionX(),
                        buttons[i]->getPositionX() + icon.getContentSize().width * icon.getScale() + kAvatarGap);
        EXPECT_FLOAT_EQ(icon.getPositionY(), buttons[i]->getPositionY());
    }

    // A second list replaces the first.
    friends.updateFromNetworkDiff(answer);
    step();
    EXPECT_EQ(map->getFriendIcons().size(), 2u);
    // The two friends and the player's own icon. If the first list's icons had been left on the
    // map, there would be five.
    EXPECT_EQ(childrenOfType<PlayerIcon>(map->getMapContent()), 3);
}

/// Every chapter of the main map and every parallel world, drawn for the eye, with every picture found.
class MapPicturesTest : public LooksTest<MapBuildTest> {};

// Goes through the chapters of the main map and then the parallel worlds in one run of the game,
// so that the closing check covers the pictures of them all.
TEST_P(MapPicturesTest, EveryChapterAndWorldDrawsWithAllItsPictures)
{
    const float windowWidth = Director::getInstance()->getView()->getFrameSize().width;
    // The window's width goes into the file names, so that the runs at different sizes do not
    // overwrite each other's pictures.
    const std::string suffix = "_" + std::to_string(static_cast<int>(windowWidth));
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 279}}});
    ASSERT_NE(map, nullptr);

    const int chapters = static_cast<int>(definition(World::eMap).getArrWorlds().size());
    for (int chapter = 0; chapter < chapters; ++chapter) {
        // The middle of the chapter, and its gate at the top.
        for (const int level : {chapter * Data_Worlds::kLevelsPerChapter + Data_Worlds::kLevelsPerChapter / 2,
                                (chapter + 1) * Data_Worlds::kLevelsPerChapter - 1}) {
            // Scrolls the level's button to half the screen's height, with the same sum that the
            // map uses for the open level on entry.
            const float height = map->getScrollLayer()->getContentSize().height;
            map->updateTweenAction(height * 0.5f - levelButton(level)->getPositionY() * map->getMapScale(), "");
            advance(0.5f);
            // Indexes count from 0, and the file names carry the level's number, counted from 1.
            saveScreenshot("map_level_" + std::to_string(level + 1) + suffix);
            EXPECT_THAT(textsOf(map), testing::Not(testing::HasSubstr("ID_TXT")));
        }
    }
    // The first press brings up the prompt for the picture; the second is given a second to take
    // effect before the tour of the worlds begins.
    pressBack();
    advance(1.0f);
    saveScreenshot("map_back_prompt" + suffix);
    EXPECT_THAT(textsOf(map), testing::Not(testing::HasSubstr("ID_TXT")));
    pressBack();
    advance(1.0f);

    for (const World world : kMaps) {
        if (world == World::eMap)
            continue;
        // The pointer to the previous map is not used again after this, since the switch replaces
        // that screen.
        Scene_Map* parallel = enterMap(world);
        ASSERT_NE(parallel, nullptr);
        saveScreenshot("map_world_" + std::to_string(toInt(world)) + suffix);
        EXPECT_THAT(textsOf(parallel), testing::Not(testing::HasSubstr("ID_TXT")));
        const float height = parallel->getScrollLayer()->getContentSize().height;
        // The position that shows the upper end of the map, the view's height less that of the
        // whole map.
        parallel->updateTweenAction(height - parallel->getScrollLayer()->getVirtualSize().height, "");
        advance(0.5f);
        saveScreenshot("map_world_" + std::to_string(toInt(world)) + "_top" + suffix);
    }
    // Asked once at the end, when all the maps above have been drawn.
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MapPicturesTest,
                         testing::Values(EngineTest::kDesktopWindowHeight, kPhoneWindowHeight));

/// A closed chest in each of its places, drawn for the eye.
class ChestPicturesTest : public LooksTest<MapBuildTest> {};

// Shows for the eye what the test of the closed crates measures, with the same crates moved to the
// same places.
TEST_P(ChestPicturesTest, ClosedChestsStandBesideTheirButtons)
{
    constexpr int kPassed = 20;
    startGame();
    // Has to come before the map is entered, which builds the chests from the crates' places as
    // they are then.
    const std::vector<int> levels = cratesInEveryPlaceFrom(kPassed);
    ASSERT_EQ(levels.size(), std::size(kChestPlaces));
    applyProfile({.passed = {{World::eMap, kPassed}}});
    Scene_Map* map = enterMap(World::eMap);
    ASSERT_NE(map, nullptr);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const float height = map->getScrollLayer()->getContentSize().height;
        // Brings the chest's level to the middle of the screen, so that chest and button are in
        // the picture together at each window height.
        map->updateTweenAction(height * 0.5f - levelButton(levels[i])->getPositionY() * map->getMapScale(), "");
        advance(0.5f);
        // Named after the place and the level's number, which keeps the four pictures of a run
        // apart.
        photographNow("map_chest_" + std::to_string(toInt(kChestPlaces[i].position)) + "_level_" +
                      std::to_string(levels[i] + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChestPicturesTest, everyWindowHeight());

} // namespace
} // namespace game
