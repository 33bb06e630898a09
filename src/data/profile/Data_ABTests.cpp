/*
 * Creates, saves and rereads the one difficulty record. Saving and reset work on an existing
 * record, so a load or the setter comes first.
 */
#include "data/profile/Data_ABTests.h"

namespace game {

void Data_ABTests::deserializeFromFile()
{
    _difficulty = std::make_unique<Data_ABTestDDifficulty>();
    _difficulty->deserializeFromDisk();
}

void Data_ABTests::serializeToDisk() const
{
    _difficulty->serializeToDisk();
}

void Data_ABTests::reset()
{
    _difficulty->reset();
    _difficulty->deserializeFromDisk();
}

} // namespace game
