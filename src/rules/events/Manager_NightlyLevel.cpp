/*
 * Offers one challenge level an evening and remembers in the key-value settings which day was won,
 * which goals were drawn and whether the first notification was scheduled. Days are compared as
 * text made from the local date, so nothing needs clearing at midnight: yesterday's key simply
 * stops matching. getCurrentLevelDetail() loads a randomly chosen level file and gives it the
 * goals from getTodaysGoals(), which draws and stores them on the day's first request and reads
 * them back afterwards.
 */
#include "rules/events/Manager_NightlyLevel.h"

#include "core/constants/LocalNotifications.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/MathUtils.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "rules/PlayedLevel.h"
#include "rules/RuleAccess.h"
#include "rules/time/TimeUtils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr const char* kLastDayWonKey = "Logic_NightlyLevel_LastDayWon";
constexpr const char* kLastDayGeneratedKey = "Logic_NightlyLevel_LastDayGenerated";
constexpr const char* kGoalsKey = "Logic_NightlyLevel_Quests";
constexpr const char* kIntroducedKey = "Logic_NightlyLevel_WasIntroduced";

constexpr int kOpeningHour = 18;
constexpr std::size_t kGoalsPerDay = 3;
constexpr std::size_t kFieldsPerGoal = 2;
constexpr std::int16_t kPlainTilesToCollect = 30;
constexpr std::int16_t kPowerTilesToCollect = 2;

using enum E_GAME_TILE;
// Serves both for drawing goals and for checking stored ones, so a tile removed here makes stored
// goals that use it invalid. It needs at least kGoalsPerDay different tiles, or drawing would
// never end.
constexpr std::array kGoalTiles = {
    ePink, ePinkPower, eGreen, eGreenPower, eBlue, eBluePower, eYellow, eYellowPower, eOrange, eOrangePower,
};

} // namespace

Manager_NightlyLevel::Manager_NightlyLevel() : _introduced(UserDefault::getInstance()->getBoolForKey(kIntroducedKey)) {}

bool Manager_NightlyLevel::getIsNightlyLevelActive() const
{
    // There may be no current level, which counts as not playing the challenge.
    const Data_Level* level = playedLevel().getCurrentLevel();
    return level && level->getIsNightlyLevel();
}

bool Manager_NightlyLevel::getIsLevelAvailable() const
{
    // No closing hour is needed: at midnight the hour drops to 0, which is below the opening hour.
    return Clock::toLocal(Clock::now()).tm_hour >= kOpeningHour &&
           UserDefault::getInstance()->getStringForKey(kLastDayWonKey) != getTodayKey();
}

void Manager_NightlyLevel::setTodayLevelWon()
{
    UserDefault::getInstance()->setStringForKey(kLastDayWonKey, getTodayKey());
}

// Stored keys count the month from 0 and the year from 1900.
std::string Manager_NightlyLevel::getTodayKey() const
{
    const std::tm today = Clock::toLocal(Clock::now());
    // The first of January therefore starts with "1_0_".
    return format("%d_%d_%d", today.tm_mday, today.tm_mon, today.tm_year);
}

int Manager_NightlyLevel::getTimeRemaining() const
{
    // One clock reading serves both the target and the subtraction, so the two cannot disagree by
    // a second.
    const std::time_t now = Clock::now();
    return static_cast<int>(getNextMidnight(now) - now);
}

std::string Manager_NightlyLevel::getTimeRemainingString() const
{
    return GlobalMethods::formatTimeRemaining(getTimeRemaining(), "00:00", /*twoDigits=*/false);
}

int Manager_NightlyLevel::getTimeToNextNC() const
{
    const std::time_t now = Clock::now();
    return static_cast<int>(getNextFullHour(now, kOpeningHour) - now);
}

Data_LevelDetail* Manager_NightlyLevel::getCurrentLevelDetail()
{
    Goals goals = getTodaysGoals();
    // A configured count of 0 still asks for level1.txt instead of giving the random draw an
    // upside-down range.
    const int fileCount = std::max(gameConfig().getArrNightlyChallengeWin().variationCount, 1);
    const std::string file = format("level%u.txt", MathUtils::getRandomUint(1, fileCount));
    Data_LevelDetail* level =
        Data_LevelDetail::createWithFile(file, 0, /*pathIsFull=*/false, E_LEVEL_WORLD_TYPE::eNightlyChallenge);
    if (level)
        level->getQuest()->tileGoals = std::move(goals);
    return level;
}

// Falls through to drawing new goals when the stored ones are from another day, missing or
// unreadable. Both the day and the goals are then stored, so later calls that day return the same
// three.
Manager_NightlyLevel::Goals Manager_NightlyLevel::getTodaysGoals() const
{
    UserDefault* store = UserDefault::getInstance();
    const std::string today = getTodayKey();
    Goals goals;
    if (store->getStringForKey(kLastDayGeneratedKey) == today) {
        const std::string stored = store->getStringForKey(kGoalsKey);
        if (getQuestsFromString(stored, goals))
            return goals;
        // Missing text is not reported as damage, only text that fails to parse.
        if (!stored.empty())
            store->reportDamaged(kGoalsKey, "no three goals that the level can ask for; new ones are drawn");
    }

    // A failed parse leaves the list empty, so the draw begins from nothing and no half-read goals
    // are mixed in.
    while (goals.size() < kGoalsPerDay)
        generateRandomQuest(goals);
    store->setStringForKey(kLastDayGeneratedKey, today);
    store->setStringForKey(kGoalsKey, getStringFromQuests(goals));
    return goals;
}

// All or nothing: the list's former content is dropped, and it is filled only if all three pairs
// are valid. Three goals of two fields each make exactly six fields; any other number is refused.
bool Manager_NightlyLevel::getQuestsFromString(const std::string& text, Goals& goals)
{
    goals.clear();
    const std::vector<std::string> fields = GlobalMethods::split(text, '|');
    if (fields.size() != kGoalsPerDay * kFieldsPerGoal)
        return false;
    for (std::size_t i = 0; i < fields.size(); i += kFieldsPerGoal) {
        const int tile = Value(fields[i]).asInt();
        const int amount = Value(fields[i + 1]).asInt();
        // The amount is checked while it is still an int, because the later cast to 16 bits would
        // change a value such as 40000, which is above the limit of 32767.
        if (std::ranges::find(kGoalTiles, static_cast<E_GAME_TILE>(tile)) == kGoalTiles.end() || amount <= 0 ||
            !std::in_range<std::int16_t>(amount)) {
            goals.clear();
            return false;
        }
        goals.emplace_back(
            Data_QuestTile::createWithValues(static_cast<E_GAME_TILE>(tile), static_cast<std::int16_t>(amount)));
    }
    return true;
}

std::string Manager_NightlyLevel::getStringFromQuests(const Goals& goals)
{
    std::string text;
    for (const Data_QuestTile* goal : goals) {
        if (!text.empty())
            text += '|';
        text += format("%d|%d", toInt(goal->getTile()), goal->getAmount());
    }
    return text;
}

// Draws again until the tile is new to the list, so the list must not already hold every tile in
// kGoalTiles. A colour and its power tile count as different, so both can be asked for on one day.
void Manager_NightlyLevel::generateRandomQuest(Goals& goals)
{
    const auto isTaken = [&](E_GAME_TILE tile) {
        return std::ranges::any_of(goals, [tile](const Data_QuestTile* goal) { return goal->getTile() == tile; });
    };
    E_GAME_TILE tile{};
    do {
        tile = kGoalTiles[MathUtils::getRandomUint(0, kGoalTiles.size() - 1)];
    } while (isTaken(tile));

    // A tile that stays the same without its power is a plain one: ePink asks for 30, ePinkPower
    // for 2.
    const bool isPlain = tile == EnumTranslators::E_GAME_TILE_NoPower(tile);
    goals.emplace_back(Data_QuestTile::createWithValues(tile, isPlain ? kPlainTilesToCollect : kPowerTilesToCollect));
}

void Manager_NightlyLevel::notification_scheduleFirstRun()
{
    // The member mirrors the stored flag that the constructor read, so a restart does not schedule
    // this again.
    if (_introduced)
        return;
    notification_scheduleNCPlayed();
    _introduced = true;
    UserDefault::getInstance()->setBoolForKey(kIntroducedKey, true);
}

// The opening hour never falls in the quiet hours.
void Manager_NightlyLevel::notification_scheduleNCPlayed() const
{
    PlatformUtils::scheduleLocalNotification(getTimeToNextNC(),
                                             GameText::getTranslation("Notifications.ID_TXT_NOTIFY_N_CHALLENGE_READY"),
                                             C_LOCAL_NOTIFY_NIGHTLY_CH);
}

} // namespace game
