#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <string>
#include <vector>

namespace game {

class Data_LevelDetail;
class Data_QuestTile;

/// The nightly challenge: one level a day, from 18:00 until midnight, with three tile goals that hold for the day.
class Manager_NightlyLevel : public engine::Singleton<Manager_NightlyLevel> {
public:
    using Goals = std::vector<engine::RefPtr<Data_QuestTile>>;

    /// Whether the level manager's current level is the challenge.
    bool getIsNightlyLevelActive() const;
    bool getIsLevelAvailable() const;
    void setTodayLevelWon();

    // The local day.
    std::string getTodayKey() const;
    /// Seconds until midnight.
    int getTimeRemaining() const;
    std::string getTimeRemainingString() const;
    /// Seconds until a challenge next opens.
    int getTimeToNextNC() const;

    /// A level file drawn anew at each call, with today's goals. Null when the file cannot be loaded.
    Data_LevelDetail* getCurrentLevelDetail();

    // Goals, and the text in which they are stored: "tile|amount|tile|amount|tile|amount".
    static bool getQuestsFromString(const std::string& text, Goals& goals);
    static std::string getStringFromQuests(const Goals& goals);
    /// Appends a goal for a tile that the list does not ask for yet.
    static void generateRandomQuest(Goals& goals);

    // The notification that the next challenge is ready.
    /// Only the first call on a device counts.
    void notification_scheduleFirstRun();
    void notification_scheduleNCPlayed() const;

private:
    friend class engine::Singleton<Manager_NightlyLevel>;
    Manager_NightlyLevel();

    Goals getTodaysGoals() const;

    bool _introduced = false;
};

} // namespace game
