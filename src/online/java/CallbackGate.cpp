#include "online/java/CallbackGate.h"

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

using namespace engine;

namespace {

enum class Phase { eHolding, eOpen, eClosed };

struct Gate {
    std::mutex mutex;
    Phase phase = Phase::eHolding;
    /// The save folder is known, so credits that cannot be paid yet wait in the saves.
    bool savesKnown = false;
    std::vector<std::function<void()>> heldWork;
    /// Those not paid yet, oldest first; while the game runs, a frame pays them.
    std::deque<JavaCredit> credits;
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

void onEngineThread(std::function<void()> work)
{
    Director::getInstance()->getScheduler()->runOnEngineThread(std::move(work));
}

std::deque<JavaCredit> takeCredits()
{
    const std::lock_guard lock(gate().mutex);
    return std::exchange(gate().credits, {});
}

/// Pays what has come since; a frame after the stop finds nothing, as the stop kept it.
void payWaitingCredits()
{
    for (const JavaCredit& credit : takeCredits())
        applyJavaCredit(credit);
}

/// The marks of the credits that the saves let go of have done their work: one that they still keep tells that it
/// was paid before a cut, or in a run whose saves failed, and all others can go.
void forgetSpentMarks(const std::vector<JavaCredit>& kept)
{
    std::set<std::string>& marks = Data_UserState::getInstance()->getUserData()->creditedTransactions;
    std::erase_if(marks, [&](const std::string& mark) {
        return KeptCredits::isMark(mark) && std::ranges::find(kept, mark, &JavaCredit::mark) == kept.end();
    });
}

/// With the gate's lock held.
void keepWaitingCredits()
{
    if (!gate().credits.empty())
        KeptCredits::keep({gate().credits.begin(), gate().credits.end()});
    gate().credits.clear();
}

void payKeptCredits()
{
    const std::vector<JavaCredit> kept = KeptCredits::read();
    forgetSpentMarks(kept);
    const std::set<std::string>& paid = Data_UserState::getInstance()->getUserData()->creditedTransactions;
    for (const JavaCredit& credit : kept) {
        const std::string what = describeJavaCredit(credit);
        if (paid.contains(credit.mark)) {
            log("Not paying %s again, which the saves kept: it was paid before they could let go of it", what.c_str());
            continue;
        }
        log("Paying %s, which the saves kept", what.c_str());
        applyJavaCredit(credit);
    }
    // While a save is kept, the retries might write the emptied file before the profile that holds what it paid; the
    // marks keep the next start from paying it again.
    if (!kept.empty() && FileUtils::getInstance()->countFailedSaves() == 0)
        KeptCredits::clear();
}

} // namespace

void CallbackGate::post(std::function<void()> work)
{
    const std::lock_guard lock(gate().mutex);
    switch (gate().phase) {
    case Phase::eHolding: gate().heldWork.push_back(std::move(work)); break;
    case Phase::eOpen: onEngineThread(std::move(work)); break;
    case Phase::eClosed: break;
    }
}

void CallbackGate::credit(JavaCredit credit)
{
    // The lock also keeps two credits from writing the saves at once.
    const std::lock_guard lock(gate().mutex);
    switch (gate().phase) {
    case Phase::eHolding:
        if (gate().savesKnown)
            KeptCredits::keep({std::move(credit)});
        else
            gate().credits.push_back(std::move(credit));
        break;
    case Phase::eOpen:
        gate().credits.push_back(std::move(credit));
        onEngineThread(payWaitingCredits);
        break;
    case Phase::eClosed: KeptCredits::keep({std::move(credit)}); break;
    }
}

bool CallbackGate::isOpen()
{
    const std::lock_guard lock(gate().mutex);
    return gate().phase == Phase::eOpen;
}

void CallbackGate::takeSaveFolder()
{
    const std::lock_guard lock(gate().mutex);
    gate().savesKnown = true;
    keepWaitingCredits();
}

void CallbackGate::open()
{
    std::vector<std::function<void()>> heldWork;
    {
        const std::lock_guard lock(gate().mutex);
        WREN_ASSERT(gate().phase == Phase::eHolding);
        gate().phase = Phase::eOpen;
        heldWork.swap(gate().heldWork);
    }
    payKeptCredits();
    payWaitingCredits();
    for (const auto& work : heldWork)
        work();
}

void CallbackGate::close()
{
    const std::lock_guard lock(gate().mutex);
    gate().phase = Phase::eClosed;
    gate().heldWork.clear();
    keepWaitingCredits();
}

} // namespace game
