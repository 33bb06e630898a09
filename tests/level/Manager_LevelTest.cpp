/*
 * Checks what the level holder of CMain keeps, replaces or drops while a level is loaded, started
 * and ended. The tests load a small board or a level written as JSON, drive the holder through
 * those steps and look at its manager pointers. Loading brings the level and its goals, start()
 * builds what play needs, and end() lets go of all the checked managers but the particles.
 */
#include "level/battle/Manager_Encounter.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/particles/Manager_Particle.h"
#include "level/quest/Manager_Quest.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using support::BoardTest;

const BoardTest::Picture kBoard = {"pgb", "ygp", "bpo"};

using LevelHolderTest = BoardTest;

TEST_F(LevelHolderTest, KeepsItsLevelAfterTheLevelsOwnerLetsItGo)
{
    Manager_Level& holder = *cmain().managerLevel;
    {
        // The local reference ends with this block, so afterwards only a reference of the holder's
        // own can keep the level alive.
        const auto level = engine::makeRef<Data_Level>();
        level->setLevelDetail(Data_LevelDetail::createWithFile(
            writeScratchFile("level.json", R"({"Q":{"M":1},"G":{"R":1,"C":1,"T":[[{"T":1,"P":0}]]}})"), 0,
            /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap));
        holder.loadDataForLevel(level);
    }
    ASSERT_NE(holder.getCurrentLevel(), nullptr);
    ASSERT_NE(holder.getCurrentLevelDetail(), nullptr);
    EXPECT_EQ(holder.getCurrentLevelDetail()->getGrid()->getCols(), 1);
}

TEST_F(LevelHolderTest, ChoosingTheSameLevelAgainRebuildsOnlyItsGoals)
{
    define(kBoard);
    Manager_Level& holder = *cmain().managerLevel;
    Data_Level* level = holder.getCurrentLevel();
    const Manager_Quest* goals = holder.managerQuest.get();
    ASSERT_NE(goals, nullptr);
    holder.loadDataForLevel(level);
    EXPECT_EQ(holder.getCurrentLevel(), level);
    EXPECT_NE(holder.managerQuest.get(), goals);
    EXPECT_NE(holder.managerQuest, nullptr);
}

TEST_F(LevelHolderTest, StartBuildsEveryManagerAndEndKeepsOnlyTheParticles)
{
    build(kBoard);
    Manager_Level& holder = *cmain().managerLevel;
    EXPECT_TRUE(holder.isPlayable());
    EXPECT_NE(holder.managerEncounter, nullptr);
    EXPECT_NE(holder.managerQuest, nullptr);
    EXPECT_NE(holder.managerMiniTutorials, nullptr);
    EXPECT_NE(holder.managerJewels, nullptr);
    // Holding a reference keeps the old object alive, so the manager that start() builds later
    // cannot get the same address and pass for it.
    const engine::RefPtr<Manager_Particle> particles = holder.managerParticle;
    ASSERT_NE(particles, nullptr);

    holder.end();
    EXPECT_EQ(holder.managerEncounter, nullptr);
    EXPECT_EQ(holder.managerGrid, nullptr);
    EXPECT_EQ(holder.managerQuest, nullptr);
    EXPECT_EQ(holder.managerMiniTutorials, nullptr);
    EXPECT_EQ(holder.managerJewels, nullptr);
    EXPECT_EQ(holder.managerParticle, particles);

    holder.start();
    EXPECT_NE(holder.managerParticle, particles);
    EXPECT_TRUE(holder.isPlayable());
}

TEST_F(LevelHolderTest, ALevelThatCannotBePlayedLeavesNoBoard)
{
    // R and C ask for a board of 2 by 2, but T gives one row with one tile. The goals are still
    // built.
    defineFromJson(R"({"Q":{},"G":{"R":2,"C":2,"T":[[{"T":1,"P":0}]]}})");
    cmain().managerLevel->start();
    EXPECT_FALSE(cmain().managerLevel->isPlayable());
    EXPECT_NE(cmain().managerLevel->managerQuest, nullptr);
}

} // namespace
} // namespace game
