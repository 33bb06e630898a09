// The everyday services of the game's main object: scenes, worlds, the user configuration and the kill protection.

#include "app/GameMain.h"

#include "core/device/PlatformGameSupport.h"
#include "core/device/PlatformUtils.h"
#include "core/sound/Manager_Sound.h"
#include "data/assets/Data_Languages.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/worlds/Data_Worlds.h"
#include "data/worlds/WorldDefinitions.h"
#include "engine/base/Clock.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "gui/scenes/Scene_Transition.h"
#include "level/Manager_Level.h"
#include "online/services/StoreHelper.h"
#include "rules/RuleAccess.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"

namespace game {

using namespace engine;

namespace {

// Settings are stored on the device under these names. After a change of name the old entry is no
// longer found, and the setting falls back to its default.
constexpr const char* kLoginKey = "WrenConfigLogin";
constexpr const char* kMusicKey = "WrenConfigMusic";
constexpr const char* kKillProtectionKey = "WrenConfigKillProtection";
constexpr const char* kSoundsKey = "WrenConfigSounds";

} // namespace

// Constructor and destructor are defined here because the header only declares StoreHelper, and a
// unique_ptr needs the full class to delete it.
GameMain::GameMain() = default;

GameMain::~GameMain() = default;

void GameMain::createStore()
{
    // A helper that exists is kept, so createStore() and initStore() can be called in either order
    // and more than once.
    if (!_storeHelper)
        _storeHelper = std::make_unique<StoreHelper>();
}

void GameMain::initStore()
{
    createStore();
    StoreHelper::init();
}

void GameMain::initNativeGameSupport()
{
    PlatformGameSupport* gameSupport = PlatformGameSupport::getInstance();
    if (gameSupport->isEnabled())
        gameSupport->authentificate();
}

void GameMain::showScene(E_GAME_SCENE scene)
{
    // A level file from the command line is played as it is, also by a new player: the main map's first level in its
    // place would silently play another level than the one that was asked for.
    if (scene == E_GAME_SCENE::eGame && !userData().wasGamePlayedBefore() && !_hasCommandLineLevel)
        loadFirstLevel();
    replaceScene(scene);
}

void GameMain::loadFirstLevel()
{
    loadLevel(getFirstLevel(E_LEVEL_WORLD_TYPE::eMap));
}

void GameMain::replaceScene(E_GAME_SCENE scene)
{
    Director::getInstance()->replaceScene(Scene_Transition::createScene(scene));
    // Changes only after createScene() has returned: code that asks for the current scene while
    // the new one is being made still gets the old one.
    _currentScene = scene;
}

Data_Worlds* GameMain::getWorldDefinition(E_LEVEL_WORLD_TYPE kind) const
{
    return WorldDefinitions::get(kind);
}

Data_Level* GameMain::getFirstLevel(E_LEVEL_WORLD_TYPE kind) const
{
    const Data_Worlds* definition = getWorldDefinition(kind);
    // Only the first world of the kind is looked at. If it has no levels the result is null, even
    // when a later world has some.
    if (!definition || definition->getArrWorlds().empty())
        return nullptr;
    const auto& levels = definition->getArrWorlds().front()->getArrLevels();
    return levels.empty() ? nullptr : levels.front().get();
}

void GameMain::loadLevel(Data_Level* level)
{
    // Callers pass the result of a lookup straight on; for null the level manager keeps what it
    // had.
    if (level)
        managerLevel->loadDataForLevel(level);
}

void GameMain::initUserConfiguration()
{
    UserDefault* store = UserDefault::getInstance();
    Manager_Sound* sound = Manager_Sound::getInstance();
    // The range goes along with the read because the cast to the enum checks nothing itself.
    constexpr SaveRange kLoginTypes{toInt(E_LOGIN_TYPE::eNil), toInt(E_LOGIN_TYPE::eFacebook)};
    loginType = static_cast<E_LOGIN_TYPE>(store->getStateForKey(kLoginKey, toInt(E_LOGIN_TYPE::eNil), kLoginTypes));
    // A missing time that was read as now would make gameKillProtectionCheck() take a life for a
    // level that was never played.
    _killProtectionTime = getTimeFromUserDefault(store, kKillProtectionKey, /*nowWhenMissing=*/false);
    // Both values have just come from the store, so they are not written back.
    sound->setMusicEnabled(store->getBoolForKey(kMusicKey, true), /*save=*/false);
    sound->setSoundEnabled(store->getBoolForKey(kSoundsKey, true), /*save=*/false);
}

// Writes all the settings together, so initUserConfiguration() must have run before: otherwise the
// defaults in memory would replace what was stored.
void GameMain::saveUserConfig()
{
    UserDefault* store = UserDefault::getInstance();
    const Manager_Sound* sound = Manager_Sound::getInstance();
    store->setIntegerForKey(kLoginKey, toInt(loginType));
    store->setBoolForKey(kMusicKey, sound->isMusicEnabled());
    store->setStringForKey(kKillProtectionKey, PlatformUtils::convertTimeToString(_killProtectionTime));
    store->setBoolForKey(kSoundsKey, sound->isSoundEnabled());
}

void GameMain::gameKillProtectionActivate()
{
    setKillProtectionTime(Clock::now());
}

void GameMain::gameKillProtectionDeactivate()
{
    setKillProtectionTime(0);
}

// A time that is still set tells of a level that was begun and not closed properly. If a life took
// 1800 seconds to grow back, a time 600 seconds old would cost a life and one exactly 1800 seconds
// old would not.
void GameMain::gameKillProtectionCheck()
{
    if (_killProtectionTime == 0)
        return;
    // A life that was lost longer ago would have grown back by now.
    if (Clock::now() - _killProtectionTime < Data_GameConfig::getInstance()->getCFGTimes().LiveReplenishSeconds)
        managerLife->removeLife();
    // Without this, the next check would charge for the same level again.
    gameKillProtectionDeactivate();
}

// While the nightly level is active the time stays as it was, for setting and clearing alike.
void GameMain::setKillProtectionTime(std::time_t time)
{
    // The nightly challenge costs no life.
    if (Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive())
        return;
    _killProtectionTime = time;
    saveUserConfig();
}

} // namespace game
