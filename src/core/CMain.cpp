// The everyday services of CMain. Its start-up is in CMainStartUp.cpp, signing in and the resets in CMainAccount.cpp.

#include "core/CMain.h"

#include "core/constants/TimeUnits.h"
#include "core/device/PlatformGameSupport.h"
#include "core/device/PlatformUtils.h"
#include "core/sound/Manager_Sound.h"
#include "data/assets/Data_Languages.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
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

constexpr const char* kLoginKey = "WrenConfigLogin";
constexpr const char* kMusicKey = "WrenConfigMusic";
constexpr const char* kKillProtectionKey = "WrenConfigKillProtection";
constexpr const char* kSoundsKey = "WrenConfigSounds";

constexpr float kBigFontFromSize = 20.0f;
constexpr float kMediumFontFromSize = 14.0f;
constexpr float kStretchBandPoints = 2.0f;

const char* getFontForSize(float size)
{
    if (size >= kBigFontFromSize)
        return "BoldShadow_Big.fnt";
    return size >= kMediumFontFromSize ? "BoldShadow_Medium.fnt" : "BoldShadow_Small.fnt";
}

} // namespace

CMain::CMain() = default;

CMain::~CMain() = default;

std::string CMain::getTranslation(const std::string& key)
{
    const Data_Languages* languages = getInstance()->_languages;
    return languages ? languages->getTranslation(key) : key;
}

Label* CMain::getLabelWithFont(const std::string& text, float size)
{
    Label* label = Label::createWithBMFont(getFontForSize(size), text);
    if (size != 0.0f)
        label->setFontSize(size);
    return label;
}

Label* CMain::getLabelWithFontTranslated(const std::string& key, float size)
{
    return getLabelWithFont(getTranslation(key), size);
}

Scale9Sprite* CMain::getScale9Sprite(const std::string& name, bool fromSpriteFrame)
{
    Scale9Sprite* panel = fromSpriteFrame ? Scale9Sprite::createWithSpriteFrameName(name) : Scale9Sprite::create(name);
    const float sides = (panel->getContentSize().width - kStretchBandPoints) / 2;
    const float ends = (panel->getContentSize().height - kStretchBandPoints) / 2;
    panel->setInsets({.left = sides, .right = sides, .top = ends, .bottom = ends});
    return panel;
}

void CMain::createStore()
{
    if (!_storeHelper)
        _storeHelper = std::make_unique<StoreHelper>();
}

void CMain::initStore()
{
    createStore();
    StoreHelper::init();
}

void CMain::initNativeGameSupport()
{
    PlatformGameSupport* gameSupport = PlatformGameSupport::getInstance();
    if (gameSupport->isEnabled())
        gameSupport->authentificate();
}

void CMain::showScene(E_GAME_SCENE scene)
{
    // A level file from the command line is played as it is, also by a new player: the main map's first level in its
    // place would silently play another level than the one that was asked for.
    if (scene == E_GAME_SCENE::eGame && !userData().wasGamePlayedBefore() && !_hasCommandLineLevel)
        loadFirstLevel();
    replaceScene(scene);
}

void CMain::loadFirstLevel()
{
    loadLevel(getFirstLevel(E_LEVEL_WORLD_TYPE::eMap));
}

void CMain::replaceScene(E_GAME_SCENE scene)
{
    Director::getInstance()->replaceScene(Scene_Transition::createScene(scene));
    _currentScene = scene;
}

Data_Worlds* CMain::getWorldDefinition(E_LEVEL_WORLD_TYPE kind) const
{
    using enum E_LEVEL_WORLD_TYPE;
    const auto found = _worldDefinitions.find(kind == eGoldMine || kind == eNightlyChallenge ? eMap : kind);
    return found != _worldDefinitions.end() ? found->second.get() : nullptr;
}

Data_Level* CMain::getFirstLevel(E_LEVEL_WORLD_TYPE kind) const
{
    const Data_Worlds* definition = getWorldDefinition(kind);
    if (!definition || definition->getArrWorlds().empty())
        return nullptr;
    const auto& levels = definition->getArrWorlds().front()->getArrLevels();
    return levels.empty() ? nullptr : levels.front().get();
}

void CMain::loadLevel(Data_Level* level)
{
    if (level)
        managerLevel->loadDataForLevel(level);
}

void CMain::initUserConfiguration()
{
    UserDefault* store = UserDefault::getInstance();
    Manager_Sound* sound = Manager_Sound::getInstance();
    constexpr SaveRange kLoginTypes{toInt(E_LOGIN_TYPE::eNil), toInt(E_LOGIN_TYPE::eFacebook)};
    loginType = static_cast<E_LOGIN_TYPE>(store->getStateForKey(kLoginKey, toInt(E_LOGIN_TYPE::eNil), kLoginTypes));
    _killProtectionTime = getTimeFromUserDefault(store, kKillProtectionKey, /*nowWhenMissing=*/false);
    sound->setMusicEnabled(store->getBoolForKey(kMusicKey, true), /*save=*/false);
    sound->setSoundEnabled(store->getBoolForKey(kSoundsKey, true), /*save=*/false);
}

void CMain::saveUserConfig()
{
    UserDefault* store = UserDefault::getInstance();
    const Manager_Sound* sound = Manager_Sound::getInstance();
    store->setIntegerForKey(kLoginKey, toInt(loginType));
    store->setBoolForKey(kMusicKey, sound->isMusicEnabled());
    store->setStringForKey(kKillProtectionKey, PlatformUtils::convertTimeToString(_killProtectionTime));
    store->setBoolForKey(kSoundsKey, sound->isSoundEnabled());
}

std::time_t CMain::getTimeFromUserDefault(UserDefault* store, const std::string& key, bool nowWhenMissing)
{
    const auto missing = [&] { return nowWhenMissing ? Clock::now() : 0; };
    const std::string text = store->getStringForKey(key);
    if (text.empty())
        return missing();

    const char* readsAs = nowWhenMissing ? "now" : "none";
    const std::time_t time = PlatformUtils::convertStringToTime(text);
    // The Java side reads any text that is no time as 1970, so only the game's own text of 1970 is taken for it.
    if (time == 0 && text != PlatformUtils::convertTimeToString(0)) {
        store->reportDamaged(key, format("\"%s\" is no time; it reads as %s", text.c_str(), readsAs));
        return missing();
    }
    if (time < 0 || time > kLastStoredTime) {
        store->reportDamaged(
            key, format("\"%s\" lies outside 1970 to the year 9999; it reads as %s", text.c_str(), readsAs));
        return missing();
    }
    return time;
}

void CMain::gameKillProtectionActivate()
{
    setKillProtectionTime(Clock::now());
}

void CMain::gameKillProtectionDeactivate()
{
    setKillProtectionTime(0);
}

void CMain::gameKillProtectionCheck()
{
    if (_killProtectionTime == 0)
        return;
    // A life that was lost longer ago would have grown back by now.
    if (Clock::now() - _killProtectionTime < Data_GameConfig::getInstance()->getCFGTimes().LiveReplenishSeconds)
        managerLife->removeLife();
    gameKillProtectionDeactivate();
}

void CMain::setKillProtectionTime(std::time_t time)
{
    // The nightly challenge costs no life.
    if (Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive())
        return;
    _killProtectionTime = time;
    saveUserConfig();
}

} // namespace game
