#pragma once

#include "core/events/NotificationKinds.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/io/UserDefault.h"
#include "rules/LogicManager.h"
#include "rules/Renew.h"
#include "rules/RuleAccess.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace support {

/// The started game of a new player, with the means to set up a state of the rules and to restart them.
class RunningRulesTest : public GameTest {
protected:
    // Jewels of the sample content, in display order.
    static constexpr int kPinkJewel = 1;
    static constexpr int kBlueJewel = 3;
    static constexpr int kOrangeJewel = 5;
    static constexpr int kSpiderJewel = 6;
    static constexpr int kUnknownJewel = 999;

    void SetUp() override { startGame(); }

    static game::LogicManager& rules() { return *game::LogicManager::getInstance(); }
    static engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
    static std::time_t seconds(std::chrono::seconds duration) { return duration.count(); }

    /// Loads these sections over the sample configuration.
    static void configure(std::string_view json)
    {
        game::Data_GameConfig::getInstance()->deserialize(engine::json::parse(json));
    }

    /// Opens a record of the configuration, so that a test can work with figures of its own.
    template <class Record>
    static Record& tune(const Record& record)
    {
        return const_cast<Record&>(record);
    }

    /// Forgets whatever the profile and the rules have not saved. The configuration stays as tuned.
    static void restartRules()
    {
        engine::UserDefault::getInstance()->reload();
        game::Data_UserState::getInstance()->deserializeFromFile();
        game::renew(cmain().managerLife, cmain().managerTimer, cmain().managerPetCare);
        rules().init();
        rules().rerirav->onTimeTickStart();
    }

    /// Passes every level before the one with this index.
    static void reachLevel(int index, game::E_LEVEL_WORLD_TYPE world = game::E_LEVEL_WORLD_TYPE::eMap)
    {
        for (int level = 0; level < index; ++level) {
            game::userData().setStateForLevel(world, level, {game::E_MAP_ITEM_STATE::eOneStar, /*score=*/100});
            game::userData().unlockNextLevel(world, level);
        }
        game::saveUserData(/*upload=*/false);
    }

    static game::Data_UserStateJewel* gainJewel(int id)
    {
        game::Logic_Rerirav::gainJewel(id);
        return game::Logic_Rerirav::getJewelByID(id);
    }

    /// Counted from the start of the local day, so 24 hours are the coming midnight.
    static void setLocalTime(std::chrono::seconds sinceMidnight)
    {
        std::tm local = engine::Clock::toLocal(engine::Clock::now());
        local.tm_hour = local.tm_min = 0;
        local.tm_sec = static_cast<int>(sinceMidnight.count());
        setClock(engine::Clock::fromLocal(local));
    }

    /// The local notifications that wait under a tag.
    static std::vector<ScheduledNotification> notificationsTagged(int tag)
    {
        std::vector<ScheduledNotification> scheduled = getScheduledNotifications();
        std::erase_if(scheduled, [tag](const ScheduledNotification& each) { return each.tag != tag; });
        return scheduled;
    }

    /// The delays of the local notifications that wait under a tag.
    static std::vector<int> scheduledDelays(int tag)
    {
        std::vector<int> delays;
        for (const ScheduledNotification& notification : getScheduledNotifications()) {
            EXPECT_THAT(notification.text, testing::Not(testing::HasSubstr("ID_TXT")));
            if (notification.tag == tag)
                delays.push_back(notification.delay);
        }
        return delays;
    }
};

} // namespace support
