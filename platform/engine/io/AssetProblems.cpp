/*
 * Logs assets that are missing or damaged, and remembers their names in one shared set that is
 * touched only under its mutex.
 */
#include "engine/io/AssetProblems.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

#include <mutex>
#include <set>

namespace engine {
namespace {

struct Reported : Singleton<Reported> {
    std::mutex mutex;
    std::set<std::string> names;
};

bool isFirstReport(const std::string& name)
{
    auto& reported = *Reported::getInstance();
    const std::lock_guard lock(reported.mutex);
    // Both kinds of report share the set, so a name logged as missing is not logged again as
    // damaged until clear() empties it. The lock is released before the caller logs.
    return reported.names.insert(name).second;
}

} // namespace

void AssetProblems::reportMissing(const std::string& name)
{
    if (isFirstReport(name))
        log("Missing asset \"%s\"", name.c_str());
}

void AssetProblems::reportDamaged(const std::string& name, const std::string& reason)
{
    if (isFirstReport(name))
        log("Damaged asset \"%s\": %s", name.c_str(), reason.c_str());
}

std::vector<std::string> AssetProblems::getNames()
{
    auto& reported = *Reported::getInstance();
    const std::lock_guard lock(reported.mutex);
    return {reported.names.begin(), reported.names.end()};
}

void AssetProblems::clear()
{
    auto& reported = *Reported::getInstance();
    const std::lock_guard lock(reported.mutex);
    reported.names.clear();
}

} // namespace engine
