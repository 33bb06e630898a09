#include "online/java/CallbackGate.h"

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <algorithm>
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
    /// The save folder is known, so credits wait in the saves from their arrival.
    bool savesKnown = false;
    std::vector<std::function<void()>> heldWork;
    /// Those that the saves do not keep, oldest first: they came before the save folder was known, or it could not be
    /// written.
    std::vector<JavaCredit> unkept;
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

/// With the gate's lock held. The unkept credits go before a newer one, so the saves keep the order of arrival.
void keepUnkept()
{
    if (!gate().savesKnown || gate().unkept.empty())
        return;
    std::vector<JavaCredit> credits = std::move(gate().unkept);
    gate().unkept.clear();
    std::vector<std::string> described;
    described.reserve(credits.size());
    for (const JavaCredit& credit : credits)
        described.push_back(describeJavaCredit(credit));
    // A save that fails is held and tried again, and the saves' reader reads what it holds, so the game still pays
    // such a credit once; only a process that ends before a retry writes it loses it.
    if (KeptCredits::keep(std::move(credits)))
        return;
    const char* const form = gate().phase == Phase::eClosed
                                 ? "Cannot keep %s for the next start: the saves cannot be written"
                                 : "Holding %s until the saves can be written, and paying it meanwhile";
    for (const std::string& what : described)
        log(form, what.c_str());
}

/// With the gate's lock held: after the stop nothing can pay what the saves could not keep.
void dropUnkept()
{
    for (const JavaCredit& credit : gate().unkept)
        log("Cannot keep %s for the next start: the saves cannot be written", describeJavaCredit(credit).c_str());
    gate().unkept.clear();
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

void payKeptCredits(const std::vector<JavaCredit>& kept)
{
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
}

/// Pays what the saves keep and what they could not keep, in that order, and then lets the saves go of what it paid;
/// what comes meanwhile stays for the next frame. A frame after the stop pays nothing, as the saves keep it all.
void payCredits()
{
    std::vector<JavaCredit> kept;
    std::vector<JavaCredit> unkept;
    {
        const std::lock_guard lock(gate().mutex);
        if (gate().phase != Phase::eOpen)
            return;
        kept = KeptCredits::read();
        unkept.swap(gate().unkept);
    }
    payKeptCredits(kept);
    for (const JavaCredit& credit : unkept)
        applyJavaCredit(credit);
    // While a save is kept, the retries might write the emptied file before the profile that holds what it paid; the
    // marks keep the next start from paying it again.
    if (kept.empty() || FileUtils::getInstance()->countFailedSaves() != 0)
        return;
    std::set<std::string> paidMarks;
    for (const JavaCredit& credit : kept)
        paidMarks.insert(credit.mark);
    const std::lock_guard lock(gate().mutex);
    KeptCredits::letGo(paidMarks);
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
    gate().unkept.push_back(std::move(credit));
    keepUnkept();
    switch (gate().phase) {
    case Phase::eHolding: break;
    case Phase::eOpen: onEngineThread(payCredits); break;
    case Phase::eClosed: dropUnkept(); break;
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
    keepUnkept();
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
    payCredits();
    for (const auto& work : heldWork)
        work();
}

void CallbackGate::close()
{
    const std::lock_guard lock(gate().mutex);
    gate().phase = Phase::eClosed;
    gate().heldWork.clear();
    keepUnkept();
    dropUnkept();
}

} // namespace game
