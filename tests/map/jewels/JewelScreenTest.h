#pragma once

#include "core/constants/ProfileKeys.h"
#include "core/device/GlobalSettings.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/base/Clock.h"
#include "engine/io/PropertyList.h"
#include "map/MapTest.h"
#include "map/jewels/Scene_ReriravUpgrade.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/Dialogs.h"

#include <chrono>
#include <functional>
#include <optional>

namespace support {

/// The game on the jewel screen, entered from the main map with jewels in given states.
class JewelScreenTest : public MapTest {
public:
    using State = game::E_JEWEL_UPGRADE_STATE;
    using Panel = game::E_RERIRAV_NODE;

    static constexpr int kPink = 1;
    static constexpr int kSpider = 6;
    /// Far enough on the main map for every jewel, and away from the passive-jewel tutorial's level.
    static constexpr int kPlayedLevels = 60;
    /// The slide of a panel, the forge's start and the flights, with room to spare.
    static constexpr float kAnimationSeconds = 8.0f;

    /// Starts the game on the map (or goes back to it), lets `prepare` set the jewels up, and switches to the jewel
    /// screen. Jewels that wait for the player are not announced unless `announce`. Null when the screen did not come.
    /// `progress` is asked once the game runs, so that it may read the configuration.
    game::Scene_ReriravUpgrade* open(const std::function<void()>& prepare,
                                     const std::function<MapProfile()>& progress = {}, bool announce = false)
    {
        if (!screen()) {
            startGame();
            game::GlobalSettings::getInstance()->pushOptIn = true;
            game::GlobalSettings::getInstance()->pushAskedByUser = true;
        }
        MapProfile profile = progress ? progress() : MapProfile{};
        if (profile.passed.empty())
            profile.passed = {{World::eMap, kPlayedLevels}};
        // The map would switch to the jewel screen by itself to announce a jewel.
        rerirav().setNotifyTimer();
        applyProfile(profile);
        enterMap(World::eMap);
        prepare();
        if (!announce)
            rerirav().setNotifyTimer();
        screen()->showScene(game::E_GAME_SCENE::eReriravUpgrade, /*fast=*/true);
        if (!advanceUntil([] { return jewelScreen() != nullptr; }, kSwitchSeconds))
            return nullptr;
        advance(kEntrySeconds);
        return jewelScreen();
    }

    /// Owns the jewel at level 1 in that state; an upgrade that runs has a quarter of its time behind it. The
    /// bookkeeping of a started upgrade (forced into view, to be animated) is cleared, as after its animation.
    static game::Data_UserStateJewel* own(int id, State state)
    {
        game::Logic_Rerirav::gainJewel(id);
        game::Data_UserStateJewel* jewel = game::Logic_Rerirav::getJewelByID(id);
        jewel->setJewelLevel(1);
        jewel->setJewelUpgradeTimeStart(0);
        jewel->setJewelUpgradeTimeEnd(0);
        jewel->setJewelCollectedStuff(0);
        if (state != State::eCollecting)
            jewel->setJewelCollectedStuff(jewel->getMissingCollectiblesCount());
        if (state == State::eUpgrading || state == State::eDone) {
            rerirav().upgradeJewelStart(jewel, /*buyMissing=*/false);
            const std::time_t end = jewel->getJewelUpgradeTimeEnd();
            const std::time_t now = engine::Clock::now();
            if (state == State::eDone)
                jewel->setJewelUpgradeTimeEnd(now - 1);
            else
                jewel->setJewelUpgradeTimeStart(now - (end - now) / 3);
            rerirav().setJewelToBeForcedScroll(0);
            rerirav().removeJewelToBeAnimated(id);
        }
        jewel->setJewelUpgradeStateLastTick(jewel->getJewelUpgradeState());
        return jewel;
    }

    static game::Data_UserStateJewel* ownMaxed(int id)
    {
        game::Data_UserStateJewel* jewel = own(id, State::eCollecting);
        jewel->setJewelLevel(game::Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel);
        return jewel;
    }

    /// The jewel's level and upgrade end as the profile file holds them.
    struct SavedJewel {
        int level = 0;
        double timeEnd = 0;
    };
    std::optional<SavedJewel> saved(int id) const
    {
        const engine::ValueMap profile = engine::PropertyList::readMap(saveFolder() + "UserState.plist");
        const auto jewels = profile.find(game::C_UD_KEY_JEWEL_SYSTEM);
        if (jewels == profile.end())
            return std::nullopt;
        for (const engine::Value& entry : jewels->second.asValueVector()) {
            const engine::ValueMap& jewel = entry.asValueMap();
            if (jewel.at(game::C_UD_KEY_JEWEL_SYSTEM_ID).asInt() == id)
                return SavedJewel{jewel.at(game::C_UD_KEY_JEWEL_SYSTEM_LEVEL).asInt(),
                                  jewel.at(game::C_UD_KEY_JEWEL_SYSTEM_TIME_END).asDouble()};
        }
        return std::nullopt;
    }

    static game::Scene_ReriravUpgrade* jewelScreen() { return dynamic_cast<game::Scene_ReriravUpgrade*>(screen()); }
    static game::Logic_Rerirav& rerirav() { return *game::LogicManager::getInstance()->rerirav; }
    static game::Logic_Tutorials& tutorials() { return *game::LogicManager::getInstance()->tutorials; }
    static game::Data_UserStateData& data() { return *game::Data_UserState::getInstance()->getUserData(); }
    static int tutorialLevel()
    {
        return game::Data_GameConfig::getInstance()->getTutorialJewelPassive().introduceLevel;
    }
    static int tutorialJewel() { return game::Data_GameConfig::getInstance()->getTutorialJewelPassive().tutorialJewel; }
};

} // namespace support
