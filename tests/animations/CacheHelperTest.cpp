/*
 * Runs the cache's common stage and its loading for a level, and checks which skeletons, sheets
 * and sounds are held afterwards. The fixture listens to the cache's notifications: it records
 * each progress report and answers it with a request for the next item, until the end is reported.
 * The common stage runs before a level is loaded, and the performance modes are set before that
 * stage, as it already acts on them.
 */
#include "animations/assets/CacheHelper.h"

#include "animations/AnimationTest.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/Manager_Performance.h"
#include "core/constants/AssetNames.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/actions/Animate.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/GamePlayedLevel.h"
#include "level/Manager_Level.h"
#include "rules/PlayedLevel.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;

constexpr const char* kPowerSheet = "TilesPower.plist";

/// Stands in for the loading scene.
class CacheHelperTest : public support::AnimationTest, public IGeneralNotification {
public:
    CacheHelperTest()
    {
        cmain().initDefinitions();
        cmain().managerLevel = std::make_unique<Manager_Level>();
        // The cache reads the level in play as the started game would.
        setPlayedLevel(std::make_unique<GamePlayedLevel>());
        NotificationHelper::getInstance()->registerNotification(this);
    }
    // The played level is set outside the fixture, so it is taken away here and no later test
    // finds it.
    ~CacheHelperTest() override { setPlayedLevel(nullptr); }

    void onCacheHelper_Update(Notification* event) override
    {
        progress.push_back(Notification_onCacheHelper_Update::read(event));
        // The listener drives the stage: each report is answered by asking for the next item,
        // which leads to the next report.
        cache.loadCommonStuffNextItem();
    }
    void onCacheHelper_End(Notification*) override { ++ends; }

    void runCommonStage()
    {
        // The reports start anew for each run, while ends goes on counting.
        progress.clear();
        ASSERT_TRUE(cache.loadCommonStuff());
        step();
    }

    /// Makes the first level the current one, with these monsters.
    static Data_LevelDetail& chooseLevel(std::initializer_list<E_GAME_ENCOUNTER> monsters)
    {
        Data_Level* level = cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(0);
        cmain().managerLevel->loadDataForLevel(level);
        // The detail is changed in place, so the current level itself has these monsters, and a
        // caller can set more on the returned reference.
        Data_LevelDetail& detail = *level->getLevelDetail();
        detail.encounters.clear();
        for (E_GAME_ENCOUNTER monster : monsters) {
            detail.encounters.push_back(makeRef<Data_Encounter>());
            detail.encounters.back()->setType(monster);
        }
        return detail;
    }

    static bool hasSheet(const std::string& file)
    {
        return SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(file);
    }
    bool hasSound(const std::string& name) { return audio().loadedEffects.contains(name + ".ogg"); }
    bool hasLevelSounds() { return hasSound(Manager_Sound::getSoundFile(E_SOUND_TYPE::eThunder, false)); }

    CacheHelper& cache = *CacheHelper::getInstance();
    std::vector<float> progress;
    int ends = 0;
};

TEST_F(CacheHelperTest, TheCommonStageRunsOnceUntilAPurge)
{
    runCommonStage();
    ASSERT_EQ(progress.size(), 134u);
    EXPECT_EQ(progress.front(), 0.0f);
    // The reports count the items done before: the first is 0 / 134 and the last 133 / 134, never
    // 1. The end comes as its own notification.
    EXPECT_FLOAT_EQ(progress.back(), 133.0f / 134.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(cache.getDuvPopup() && cache.getInfoWinLoose());
    EXPECT_TRUE(hasSound("RaccoonWaving_01"));
    EXPECT_FALSE(cache.getParticleDefinition(E_PARTICLE_TYPE::eParallelWorldsScene).empty());
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
    // With the stage done, a second call refuses until the purge below.
    EXPECT_FALSE(cache.loadCommonStuff());

    cache.purgeCache();
    EXPECT_FALSE(cache.getDuvPopup());
    EXPECT_FALSE(hasSheet(kPowerSheet));
    runCommonStage();
    // The 134 reports of the full run less the 24 kept definitions make 110.
    EXPECT_EQ(progress.size(), 110u) << "the 24 particle definitions stay";
    EXPECT_TRUE(hasSheet(kPowerSheet));
}

TEST_F(CacheHelperTest, ALevelBringsItsMonstersAndSheetsAndTakesThemAway)
{
    using enum E_GAME_ENCOUNTER;
    runCommonStage();
    // With the last encounter infinite, an index beyond the list means the last one: 10 gives the
    // spider at 2.
    chooseLevel({eWolf, eNil, eSpider}).setInfiniteLastEncounter(true);
    const std::string sheet =
        cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getWorldWithID(0)->getrArrCache().at(0);

    cache.load_InGameSpine();
    EXPECT_EQ(cache.getEncounter(0)->getSpineType(), E_SPINE_ANIMATION::eWolf);
    EXPECT_EQ(cache.getEncounter(2)->getSpineType(), E_SPINE_ANIMATION::eSpider);
    EXPECT_NE(cache.getEncounter(2), cache.getEncounter(1));
    EXPECT_EQ(cache.getEncounter(10), cache.getEncounter(2));
    EXPECT_TRUE(hasSheet(sheet) && hasSound("Wolf_Enter"));
    EXPECT_NEAR(cache.getAnimation(C_ANIMATION_KEY_TILE_SMOKE)->getAnimation()->getDuration(), 0.49f, 0.001f);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());

    cache.unload_InGameSpine();
    EXPECT_EQ(cache.getEncounter(0), nullptr);
    EXPECT_FALSE(hasSheet(sheet) || hasSound("Wolf_Enter"));

    // Infinite but without monsters: there is no last encounter to repeat, so the answer has to be
    // null.
    chooseLevel({}).setInfiniteLastEncounter(true);
    cache.load_InGameSpine();
    EXPECT_EQ(cache.getEncounter(0), nullptr);
}

TEST_F(CacheHelperTest, TheModesDecideWhenLevelSoundsAndPowerTilesAreHeld)
{
    // Each row tells whether the assets are held after the common stage, while the level is loaded
    // and after it is unloaded.
    const struct {
        E_GAME_CACHE_TYPE mode;
        bool atStart, inLevel, afterLevel;
    } cases[] = {
        {E_GAME_CACHE_TYPE::eNil, false, false, false},
        {E_GAME_CACHE_TYPE::eOnStartApp, true, true, true},
        {E_GAME_CACHE_TYPE::eOnFirstLevel, false, true, true},
        {E_GAME_CACHE_TYPE::eOnEveryLevel, false, true, false},
    };
    chooseLevel({});
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.mode));
        const auto expectHeld = [&](bool held) {
            EXPECT_EQ(hasLevelSounds(), held);
            EXPECT_EQ(hasSheet(kPowerSheet), held);
        };
        // eOnStartApp and eOnFirstLevel leave both kinds of assets held at the end, so each round
        // clears the sheets and the sounds first.
        cache.purgeCache();
        cache.loadInGameSounds(/*load=*/false);
        // Both modes get the same value, so one flag can serve for the sounds and the sheet.
        Manager_Performance::getInstance()->levelSoundsMode = c.mode;
        Manager_Performance::getInstance()->powerTileSheetMode = c.mode;

        runCommonStage();
        expectHeld(c.atStart);
        cache.load_InGameSpine();
        expectHeld(c.inLevel);
        cache.unload_InGameSpine();
        expectHeld(c.afterLevel);
    }
}

TEST_F(CacheHelperTest, ASkeletonThatIsNotPreloadedIsMadeOnRequestAndKept)
{
    Manager_Performance::getInstance()->preloadCompanionAnimation = false;
    runCommonStage();
    EXPECT_FALSE(hasSound("RaccoonWaving_01"));

    const Spine_WrenRaccoon* raccoon = cache.getRaccoon();
    EXPECT_TRUE(hasSound("RaccoonWaving_01"));
    step();
    // A step has passed since the request, so the same pointer shows that the cache holds on to
    // the skeleton beyond the frame.
    EXPECT_EQ(cache.getRaccoon(), raccoon);
}

} // namespace
} // namespace game
