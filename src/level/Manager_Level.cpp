#include "level/Manager_Level.h"

#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "level/board/Manager_Grid.h"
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
    // PENDING: replace Manager_MiniTutorials and Manager_Encounter, in this order.
    managerGrid = std::make_unique<Manager_Grid>();
    // PENDING: without a board, the level screen goes back to the map at no cost in lives.
    if (!managerGrid->initWithLevelDetail(getCurrentLevelDetail()))
        managerGrid.reset();
    // PENDING: replace Manager_Particle.
    rebuildGoals();
    // PENDING: replace Manager_Jewels.
}

void Manager_Level::end()
{
    managerGrid.reset();
    // PENDING: drop the encounter, quest, mini-tutorial and jewel managers.
}

void Manager_Level::rebuildGoals()
{
    // PENDING: replace Manager_Quest with one initialised from getCurrentLevelDetail().
}

} // namespace game
