/*
 * Manages the jewels a player owns: gaining them, adding collected items, timing their upgrades
 * and telling the player when one needs attention. Starting, hastening and finishing an upgrade
 * only change the jewel's data. A tick each second, begun by onTimeTickStart(), compares every
 * jewel's state with the one remembered from the tick before, sends out the changes and recounts
 * the badge. The jewels themselves belong to the user data, and the pointers handed out here refer
 * to them. merge() passes a jewel's changes to the network handler.
 */
#include "rules/jewels/Logic_Rerirav.h"

#include "core/constants/LocalNotifications.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "online/NetworkHandler.h"
#include "rules/QuietHours.h"
#include "rules/RuleAccess.h"
#include "rules/economy/S_GAME_ITEMS_WIN.h"
#include "rules/time/TimeUtils.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace game {

using namespace engine;

namespace {

using Jewel = Data_UserStateJewel;
using enum E_JEWEL_UPGRADE_STATE;

constexpr const char* kLastSelectedKey = "Logic_Rerirav_LastJewelSelected";
/// An index past the jewels owned shows the last of them.
constexpr SaveRange kJewelIndices{0, INT_MAX};
constexpr const char* kTickKey = "Logic_Rerirav";
constexpr float kTickSeconds = 1.0f;
constexpr std::time_t kAnnouncementPauseSeconds = 300;
/// An upgrade that the player paid to finish ends well in the past.
constexpr std::time_t kHastenedEndSecondsAgo = 1000;

// These two states are the ones that count towards the badge and get announced.
bool waitsForPlayer(E_JEWEL_UPGRADE_STATE state)
{
    return state == eReady || state == eDone;
}

// Needs both the present and the remembered state, so an upgrade started since the last tick, or
// one that upgradeJewelAddCollectible() has hastened, does not count as running.
bool isUpgradeRunning(const Jewel& jewel)
{
    return jewel.getJewelUpgradeState() == eUpgrading && jewel.getJewelUpgradeStateLastTick() == eUpgrading;
}

template <class Predicate>
std::size_t findJewelIndex(Predicate matches)
{
    const JewelList& jewels = userData().jewels;
    const auto found = std::ranges::find_if(jewels, [&](const auto& jewel) { return matches(*jewel); });
    return found != jewels.end() ? static_cast<std::size_t>(found - jewels.begin()) : Logic_Rerirav::kNoJewelIndex;
}

// getJewelByID() hands over search results unchecked and relies on kNoJewelIndex being out of
// range here, which gives null.
Jewel* getJewelAt(std::size_t index)
{
    const JewelList& jewels = userData().jewels;
    return index < jewels.size() ? jewels[index].get() : nullptr;
}

void merge(const Jewel& jewel)
{
    NetworkHandler::getInstance()->mergeJewelSystem(jewel.getJewelCFG().id, jewel.getJewelDiff());
}

void collect(Jewel& jewel, int amount)
{
    jewel.setJewelCollectedStuff(jewel.getJewelCollectedStuff() + amount);
    merge(jewel);
}

// A kind that is not in the map was not collected and counts as 0.
template <class Kind>
int countOf(const std::map<Kind, int>& counts, Kind kind)
{
    const auto found = counts.find(kind);
    return found != counts.end() ? found->second : 0;
}

// A jewel collects either one tile colour or one monster type; other bonus types gain nothing from
// a won level.
int countCollectibles(const S_CFG_JEWEL& jewel, const S_GAME_ITEMS_WIN& win)
{
    switch (jewel.bonusType) {
    case E_JEWEL_BONUS_TYPE::eColour: return countOf(win.destroyedTiles, jewel.passiveTileType);
    case E_JEWEL_BONUS_TYPE::eMonster: return countOf(win.defeatedMonsters, jewel.passiveMonsterType);
    default: return 0;
    }
}

} // namespace

Logic_Rerirav::Logic_Rerirav()
    : _lastSelectedJewel(UserDefault::getInstance()->getIntegerForKey(kLastSelectedKey, 0, kJewelIndices))
{
}

Logic_Rerirav::~Logic_Rerirav()
{
    // The scheduled callback holds this pointer, so it must not outlive the object.
    Director::getInstance()->getScheduler()->unscheduleAll(this);
}

void Logic_Rerirav::gainJewel(int id)
{
    const S_CFG_JEWEL& definition = gameConfig().getJewelCFGByID(id);
    // A jewel is owned at most once, and a definition that carries kNoJewelId is never added.
    if (getJewelByID(id) || definition.id == kNoJewelId)
        return;
    userData().addJewel(std::make_unique<Jewel>(definition));
    // The new jewel has been moved into the user data, so it is looked up there again.
    merge(*getJewelByID(id));
}

Jewel* Logic_Rerirav::getJewelByID(int id)
{
    return getJewelAt(getJewelIndexFromId(id));
}

std::size_t Logic_Rerirav::getJewelIndexFromId(int id)
{
    return findJewelIndex([id](const Jewel& jewel) { return jewel.getJewelCFG().id == id; });
}

// Depends on the order of the enum's values from eUpgrading to eDone. Gives the first such jewel
// in the owned order, or null.
Jewel* Logic_Rerirav::getAnotherJewelInProgress()
{
    return getJewelAt(
        findJewelIndex([](const Jewel& jewel) { return isBetween(jewel.getJewelUpgradeState(), eUpgrading, eDone); }));
}

// Monster jewels act when their monster is the one fought, colour jewels when their tile is among
// the given colours. The result keeps the owned order and names no jewel twice.
std::vector<Jewel*> Logic_Rerirav::getJewelsForAttack(const std::set<E_GAME_TILE>& colours, E_GAME_ENCOUNTER monster)
{
    std::vector<Jewel*> acting;
    for (const auto& jewel : userData().jewels) {
        const S_CFG_JEWEL& definition = jewel->getJewelCFG();
        if ((definition.bonusType == E_JEWEL_BONUS_TYPE::eMonster && definition.passiveMonsterType == monster) ||
            (definition.bonusType == E_JEWEL_BONUS_TYPE::eColour && colours.contains(definition.passiveTileType)))
            acting.push_back(jewel.get());
    }
    return acting;
}

void Logic_Rerirav::sortJewelArray(std::vector<Jewel*>& jewels)
{
    // Stable, so jewels that compare as equal keep their order.
    std::ranges::stable_sort(jewels, compareJewels);
}

bool Logic_Rerirav::compareJewels(const Jewel* a, const Jewel* b)
{
    return Jewel::isShownBefore(a, b);
}

std::set<E_BONUS_TYPE> Logic_Rerirav::getArrUnlockedBonuses()
{
    const int progress = getReachedLevel();
    std::set<E_BONUS_TYPE> unlocked;
    for (const S_SHOP_BONUS_ITEM& item : gameConfig().getArrShopBonusItems()) {
        // Reaching exactly the unlock level is enough.
        if (item.unlockLevel <= progress)
            unlocked.insert(item.type);
    }
    return unlocked;
}

void Logic_Rerirav::upgradeJewelStart(Jewel* jewel, bool buyMissing)
{
    if (jewel->isJewelMaxed())
        return;
    // Topping up comes before merge(), so the items and the new times go out together.
    if (buyMissing)
        jewel->setJewelCollectedStuff(jewel->getJewelCollectedStuff() + jewel->getMissingCollectiblesCount());

    // The time belongs to the level being reached: a jewel at level 3 takes the value of level 4.
    // The check for a maxed jewel above ensures that there is a next level.
    const int duration = jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).timeToUpgrade;
    const std::time_t start = Clock::now();
    jewel->setJewelUpgradeTimeStart(start);
    jewel->setJewelUpgradeTimeEnd(start + duration);
    merge(*jewel);

    const int id = jewel->getJewelCFG().id;
    // The player has acted on this jewel, so it no longer needs announcing.
    removeJewelToBeNotify(id);
    addJewelToBeAnimated(id);
    setJewelToBeForcedScroll(id);
    scheduleUpgradeDoneNotification(duration);
}

// Ends the running upgrade at once by moving its end into the past. Remembering eDone as well
// keeps the next tick from seeing the change to eDone as news and announcing it.
void Logic_Rerirav::upgradeJewelAddCollectible(Jewel* jewel)
{
    jewel->setJewelUpgradeTimeEnd(Clock::now() - kHastenedEndSecondsAgo);
    jewel->setJewelUpgradeStateLastTick(eDone);
}

// Zero times mark the jewel as having no upgrade, which reworkUpgradesSetAhead() relies on. The
// remembered state is left alone, so the next tick can report the change.
void Logic_Rerirav::upgradeJewelFinished(Jewel* jewel, bool)
{
    jewel->setJewelLevel(jewel->getJewelLevel() + 1);
    jewel->setJewelUpgradeTimeStart(0);
    jewel->setJewelUpgradeTimeEnd(0);
    merge(*jewel);
    removeJewelToBeNotify(jewel->getJewelCFG().id);
    unscheduleUpgradDoneNotification();
}

void Logic_Rerirav::applyWinItems(const S_GAME_ITEMS_WIN& win)
{
    for (const auto& jewel : userData().jewels) {
        // Jewels that gained nothing are skipped, which spares them a merge.
        if (const int count = countCollectibles(jewel->getJewelCFG(), win); count != 0)
            collect(*jewel, count);
    }
}

void Logic_Rerirav::applyStoreReward(const S_MAGIC_BOX_REWARD& reward)
{
    if (Jewel* jewel = getJewelByID(reward.itemId))
        collect(*jewel, reward.amount);
}

// Unlike a store reward, the amount comes from the jewel's present level and not from the reward.
void Logic_Rerirav::applyMBReward(const S_MAGIC_BOX_REWARD& reward)
{
    if (Jewel* jewel = getJewelByID(reward.itemId))
        collect(*jewel, jewel->getJewelLevelValues().dropInMagicBox);
}

// An end further away than the whole upgrade takes cannot come from a start in the past, so the
// upgrade begins again now. An hour's upgrade that seems to end ten days ahead will end an hour
// from now. The result tells whether the user data needs saving.
bool Logic_Rerirav::reworkUpgradesSetAhead()
{
    const std::time_t now = Clock::now();
    bool reworked = false;
    for (const auto& jewel : userData().jewels) {
        const std::time_t end = jewel->getJewelUpgradeTimeEnd();
        // A maxed jewel has no next level to look up, and an end of 0 means that no upgrade is
        // under way.
        if (jewel->isJewelMaxed() || end == 0)
            continue;
        const std::chrono::seconds duration(jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).timeToUpgrade);
        if (!liesBeyondItsWait(end, duration, now))
            continue;
        logSetByAClockAhead(format("The upgrade of jewel %d", jewel->getJewelCFG().id), end, duration, now);
        jewel->setJewelUpgradeTimeStart(now);
        jewel->setJewelUpgradeTimeEnd(now + duration.count());
        merge(*jewel);
        scheduleUpgradeDoneNotification(static_cast<int>(duration.count()));
        reworked = true;
    }
    return reworked;
}

void Logic_Rerirav::onTimeTickStart()
{
    // Comes before the states are noted, so that they rest on the corrected times.
    if (reworkUpgradesSetAhead())
        saveUserData(/*upload=*/false);
    _badgeCount = 0;
    // Remembers the starting states without reporting them; otherwise the first tick would take
    // them for changes.
    for (const auto& jewel : userData().jewels)
        noteState(*jewel, jewel->getJewelUpgradeState());
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onTimeTick(dt); }, this, kTickSeconds,
                                                      kTickKey);
}

void Logic_Rerirav::onTimeTick(float)
{
    // The count is built up again from zero by noteState() as the jewels are watched, and the old
    // one is kept for the comparison below.
    const int oldBadgeCount = std::exchange(_badgeCount, 0);
    for (const auto& jewel : userData().jewels)
        watchJewel(*jewel);
    if (_badgeCount != oldBadgeCount)
        NotificationHelper::getInstance()->onBadgeChange(E_BADGE_TYPE::eJewels);
}

// The remembered state has to be read before noteState() overwrites it at the end. A changed state
// is reported once, while an upgrade that simply continues reports its progress on each tick.
void Logic_Rerirav::watchJewel(Jewel& jewel)
{
    const int id = jewel.getJewelCFG().id;
    const E_JEWEL_UPGRADE_STATE last = jewel.getJewelUpgradeStateLastTick();
    const E_JEWEL_UPGRADE_STATE state = jewel.getJewelUpgradeState();
    if (state != last) {
        if (waitsForPlayer(state))
            addJewelToBeNotify(id, state);
        NotificationHelper::getInstance()->onJewelStateChanged(id, last, state);
    } else if (state == eUpgrading) {
        NotificationHelper::getInstance()->onJewelProgressTimeChanged(id);
    }
    noteState(jewel, state);
}

// Adds to the badge count, so a caller must set it to zero before going through the jewels, and
// note each jewel once per pass.
void Logic_Rerirav::noteState(Jewel& jewel, E_JEWEL_UPGRADE_STATE state)
{
    jewel.setJewelUpgradeStateLastTick(state);
    if (waitsForPlayer(state))
        ++_badgeCount;
}

// Lists every jewel that is waiting now, whereas the tick adds only those whose state has just
// changed.
void Logic_Rerirav::updateJewelNotifyList()
{
    for (const auto& jewel : userData().jewels) {
        if (const E_JEWEL_UPGRADE_STATE state = jewel->getJewelUpgradeState(); waitsForPlayer(state))
            addJewelToBeNotify(jewel->getJewelCFG().id, state);
    }
}

void Logic_Rerirav::setNotifyTimer()
{
    _lastAnnouncementTime = Clock::now();
}

// Stays silent for 300 seconds after setNotifyTimer() and while an upgrade is running. Otherwise
// it gives the first listed jewel that is still owned, without taking it off the list.
Jewel* Logic_Rerirav::getJewelToBeNotify() const
{
    if (Clock::now() - _lastAnnouncementTime < kAnnouncementPauseSeconds)
        return nullptr;
    if (findJewelIndex(isUpgradeRunning) != kNoJewelIndex)
        return nullptr;
    for (const int id : _jewelsToAnnounce) {
        if (Jewel* jewel = getJewelByID(id))
            return jewel;
    }
    return nullptr;
}

// A forced jewel comes first, then the first one waiting for the player, then the last selected.
// The index is cut to the list: with five jewels, a remembered 7 shows index 4.
std::size_t Logic_Rerirav::getJewelIndexToShow() const
{
    // With no jewel owned this wraps around, and so limits nothing.
    const std::size_t lastIndex = userData().jewels.size() - 1;
    // An id of 0 means that no jewel is forced.
    if (_forcedScrollJewel != 0)
        return std::min(getJewelIndexFromId(_forcedScrollJewel), lastIndex);

    const std::size_t waiting =
        findJewelIndex([](const Jewel& jewel) { return waitsForPlayer(jewel.getJewelUpgradeState()); });
    return waiting != kNoJewelIndex ? waiting : std::min(static_cast<std::size_t>(_lastSelectedJewel), lastIndex);
}

void Logic_Rerirav::setLastSelectedJewel(long index)
{
    _lastSelectedJewel = index;
    UserDefault::getInstance()->setIntegerForKey(kLastSelectedKey, static_cast<int>(index));
}

void Logic_Rerirav::scheduleUpgradeDoneNotification(int seconds)
{
    // Cancelling first leaves at most one such notification pending, the one for the latest call.
    unscheduleUpgradDoneNotification();
    PlatformUtils::scheduleLocalNotification(delayPastQuietHours(seconds),
                                             GameText::getTranslation("Notifications.ID_TXT_NOTIFY_JWL_UP_DONE"),
                                             C_LOCAL_NOTIFY_UPGRADE_DONE);
}

void Logic_Rerirav::unscheduleUpgradDoneNotification()
{
    PlatformUtils::unscheduleLocalNotificationsWithTag(C_LOCAL_NOTIFY_UPGRADE_DONE);
}

} // namespace game
