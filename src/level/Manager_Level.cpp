#include "level/Manager_Level.h"

#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/Manager_Grid.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/particles/Manager_Particle.h"
#include "level/quest/Manager_Quest.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "rules/events/Manager_NightlyLevel.h"

namespace game {

Manager_Level::Manager_Level() : _nightlyLevel(engine::makeRef<Data_Level>()) {}

Manager_Level::~Manager_Level() = default;

void Manager_Level::loadDataForLevel(Data_Level* level, int)
{
    _currentLevel = level;
    rebuildGoals();
}

void Manager_Level::loadDataForNightlyLevel()
{
    Manager_NightlyLevel* challenge = Manager_NightlyLevel::getInstance();
    if (const Data_LevelDetail* detail = challenge->getCurrentLevelDetail()) {
        _nightlyLevel->changeWorld(detail->getWorld());
        _nightlyLevel->changeLevel(detail->getLevel());
    }
    // Changing the world and the level has loaded the main map's level of that number.
    _nightlyLevel->setLevelDetail(challenge->getCurrentLevelDetail());
    _nightlyLevel->setIsNightlyLevel(true);
    loadDataForLevel(_nightlyLevel);
}

Data_LevelDetail* Manager_Level::getCurrentLevelDetail() const
{
    return _currentLevel ? _currentLevel->getLevelDetail() : nullptr;
}

void Manager_Level::start()
{
    Data_LevelDetail* detail = getCurrentLevelDetail();

    managerMiniTutorials.reset();
    managerMiniTutorials = std::make_unique<Manager_MiniTutorials>();
    managerMiniTutorials->initWithLevelDetail(detail);

    managerEncounter.reset();
    managerEncounter = std::make_unique<Manager_Encounter>();
    if (detail)
        managerEncounter->initWithLevelDetail(detail);

    managerGrid.reset();
    managerGrid = std::make_unique<Manager_Grid>();
    // The board refuses, with a line in the log, a level that cannot be played; the level screen then goes back.
    if (!managerGrid->initWithLevelDetail(detail))
        managerGrid.reset();

    // The old particles go only now, so that their last effects could finish while the screens changed.
    managerParticle = Manager_Particle::create();

    rebuildGoals();

    managerJewels.reset();
    managerJewels = std::make_unique<Manager_Jewels>();
}

void Manager_Level::end()
{
    managerEncounter.reset();
    managerGrid.reset();
    managerQuest.reset();
    managerMiniTutorials.reset();
    managerJewels.reset();
}

void Manager_Level::rebuildGoals()
{
    managerQuest.reset();
    managerQuest = std::make_unique<Manager_Quest>();
    if (Data_LevelDetail* detail = getCurrentLevelDetail())
        managerQuest->initWithLevelDetail(detail);
}

} // namespace game
