/*
 * Keeps the segment and the overridden parameters in one flat property list, with the segment
 * under a key of its own.
 */
#include "data/profile/Data_ABTestDDifficulty.h"

#include "data/profile/ProfileFile.h"
#include "engine/io/PropertyList.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSegmentKey = "dDiffSegment";

} // namespace

std::string Data_ABTestDDifficulty::getPath() const
{
    return profile::getPathOf("UserStateABTestDDifficulty.plist");
}

void Data_ABTestDDifficulty::serializeToDisk() const
{
    ValueMap stored(values.begin(), values.end());
    // Written after the parameters are copied, so the segment wins over a parameter with the same
    // key.
    stored[kSegmentKey] = segment;
    PropertyList::save(getPath(), std::move(stored));
}

void Data_ABTestDDifficulty::deserializeFromDisk()
{
    SaveReader file(getPath());
    // Entries are laid over the values in memory: a key that the file lacks keeps its old value
    // unless reset ran before.
    for (const auto& [key, value] : file.entries())
        (key == kSegmentKey ? segment : values[key]) = file.text(value, key);
    // What was read is saved at once, so that the damage is told once.
    if (file.hasRepairs())
        serializeToDisk();
}

void Data_ABTestDDifficulty::reset()
{
    values.clear();
    segment.clear();
}

} // namespace game
