#pragma once

#include "core/device/GlobalSettings.h"
#include "core/enums/TutorialEnums.h"
#include "core/enums/WorldEnums.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "data/worlds/Data_Worlds.h"
#include "gui/scenes/Scene_Transition.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapButton.h"
#include "rules/LogicManager.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/prompts/Logic_NewWorldInfo.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace support {

/// The game on a world map. A test describes the player's progress in a MapProfile, starts the game with it and gets
/// the map of the world it asks for, once that map's entry transition has ended.
///
///     Scene_Map* map = startOnMap({.passed = {{World::eMap, 12}}});
///     tap(map->getLevelButtons()[12]);
class MapTest : public GameTest {
public:
    using World = game::E_LEVEL_WORLD_TYPE;

    /// The time that a map needs after its scene switch to be on screen and take touches.
    static constexpr float kEntrySeconds = 1.0f;
    /// The longest wait for a scene switch.
    static constexpr float kSwitchSeconds = 10.0f;

    /// The player's progress. A player who has passed no level of the main map has never played, whatever else he has.
    struct MapProfile {
        /// Per world, how many levels are passed from level 0 on, each with `result`; the level after them is open.
        std::map<World, int> passed;
        game::E_MAP_ITEM_STATE result = game::E_MAP_ITEM_STATE::eThreeStars;
        /// Crates are recorded as opened on the passed levels and closed beyond them, except at these level indexes,
        /// whose crates go the other way.
        std::map<World, std::set<int>> cratesTheOtherWay;
        game::E_TUTORIAL_MAGICBOX_STATE magicBox = game::E_TUTORIAL_MAGICBOX_STATE::eNotStarted;
        game::E_TUTORIAL_JEWEL_PASSIVE_STATE passiveJewel = game::E_TUTORIAL_JEWEL_PASSIVE_STATE::eNotStarted;
        game::E_TUTORIAL_JEWEL_ACTIVE_STATE hammer = game::E_TUTORIAL_JEWEL_ACTIVE_STATE::eNotStarted;
        game::E_TUTORIAL_JEWEL_ACTIVE_STATE spawnPower = game::E_TUTORIAL_JEWEL_ACTIVE_STATE::eNotStarted;
        /// Every parallel world counts as announced, so that no new-world info opens by itself.
        bool worldsAnnounced = true;
        /// Offer baskets may open by themselves as the map is entered. Without, the store is switched off, as on a
        /// device that has none, and the entry offers none.
        bool offers = false;
    };

    /// Starts the game with the push prompt answered, writes the profile and enters the map of `world`. Null when the
    /// map did not come.
    game::Scene_Map* startOnMap(const MapProfile& profile, World world = World::eMap)
    {
        startGame();
        game::GlobalSettings::getInstance()->pushOptIn = true;
        game::GlobalSettings::getInstance()->pushAskedByUser = true;
        applyProfile(profile);
        return enterMap(world);
    }

    /// Replaces the progress of every map in the running game's profile, crates and tutorials included, and puts every
    /// map's avatar at its last open level, with no walk pending. A map on stage shows it only when it is entered
    /// again.
    static void applyProfile(const MapProfile& profile)
    {
        game::GlobalSettings::getInstance()->storeFeature = profile.offers;
        game::Data_UserState& state = *game::Data_UserState::getInstance();
        game::Data_UserStateData& data = *state.getUserData();
        for (const World world : kMaps) {
            data.levels[world].clear();
            data.highestLoadedLevel[world] = kNoLevel;
            const int count = passedIn(profile, world);
            for (int level = 0; level < count; ++level)
                data.setStateForLevel(world, level, {profile.result, 1});
            data.setStateForLevel(world, count, {game::E_MAP_ITEM_STATE::eOpen, 0});
        }
        recordCrates(profile);

        game::Data_UserStateTutorial& tutorials = *state.getUserTutorial();
        tutorials.setTutorialStateMagicBox(profile.magicBox);
        tutorials.setTutorialStateJewelPassive(profile.passiveJewel);
        tutorials.setTutorialStateJewelActiveHammer(profile.hammer);
        tutorials.setTutorialStateJewelActiveSpawnPower(profile.spawnPower);
        if (profile.worldsAnnounced) {
            for (const World world : kMaps) {
                if (world != World::eMap)
                    game::LogicManager::getInstance()->newWorldInfo->setWorldShown(world);
            }
        }
        cmain().managerMapMovements->init();
    }

    /// Switches from the screen on stage to the map of `world`, as the game's own buttons do, and waits until it has
    /// come on screen. Null when it did not come.
    static game::Scene_Map* enterMap(World world)
    {
        game::Scene_Basic* before = screen();
        if (!before)
            return nullptr;
        before->showScene(game::EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
        const bool arrived = advanceUntil(
            [&] {
                const game::Scene_Map* now = map();
                return now && now != before && now->getWorldType() == world;
            },
            kSwitchSeconds);
        if (!arrived)
            return nullptr;
        advance(kEntrySeconds);
        return map();
    }

    /// Takes the levels out of a parallel world's configuration, as an older configuration might have it, and rebuilds
    /// the world definitions, so that the world has no map from then on.
    static void emptyParallelWorld(World world)
    {
        auto& worlds = const_cast<std::vector<game::S_CFG_PARALLEL_WORLDS>&>(
            game::Data_GameConfig::getInstance()->getParallelWorlds());
        for (game::S_CFG_PARALLEL_WORLDS& configured : worlds) {
            if (configured.worldType == world)
                configured.levelCount = 0;
        }
        cmain().loadWorlds();
        ASSERT_TRUE(cmain().getWorldDefinition(world)->getArrWorlds().empty());
    }

    /// The map on stage; null while another screen or the switch's transition is there.
    static game::Scene_Map* map() { return dynamic_cast<game::Scene_Map*>(screen()); }

    /// The level button of that level index on the map on stage; null without one.
    static game::MapButton* levelButton(int index)
    {
        const game::Scene_Map* shown = map();
        if (!shown || index < 0 || index >= static_cast<int>(shown->getLevelButtons().size()))
            return nullptr;
        return shown->getLevelButtons()[static_cast<std::size_t>(index)];
    }

    /// The worlds that have a map: the main one and the parallel ones.
    static constexpr World kMaps[] = {World::eMap, World::eForest, World::eMountains, World::eDesert,
                                      World::eSea, World::eCircus, World::eClockwork, World::eScience};

private:
    static constexpr int kNoLevel = -1;

    static int passedIn(const MapProfile& profile, World world)
    {
        const auto found = profile.passed.find(world);
        return found == profile.passed.end() ? 0 : found->second;
    }

    static void recordCrates(const MapProfile& profile)
    {
        const auto otherWay = [&](World world, int level) {
            const auto found = profile.cratesTheOtherWay.find(world);
            return found != profile.cratesTheOtherWay.end() && found->second.contains(level);
        };
        game::Data_UserStateData& data = *game::Data_UserState::getInstance()->getUserData();
        data.openedCrates.clear();
        for (const World world : kMaps) {
            for (const auto& [level, crate] : game::LogicManager::getInstance()->mapChests->getMapCrates(world)) {
                if ((level < passedIn(profile, world)) != otherWay(world, level))
                    data.openedCrates[world].insert(crate->crateId);
            }
        }
    }
};

} // namespace support
