// How CMain takes the game from its launch to the first real scene.

#include "core/CMain.h"
#include "core/CommandLineHelper.h"
#include "core/Manager_FastTimer.h"
#include "core/Manager_Performance.h"
#include "core/StartUpChoices.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "data/assets/Data_Languages.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "gui/scenes/Scene_SplashScreen.h"
#include "level/Manager_Level.h"
#include "online/ForceTouchHelper.h"

namespace game {

using namespace engine;

void CMain::init()
{
    Random::seedStandard(static_cast<unsigned>(Clock::now()));
    NotificationHelper::getInstance()->registerNotification(this);
    Manager_FastTimer::getInstance()->init();
    Manager_Performance::getInstance()->init();

    Manager_AssetHandler* assets = Manager_AssetHandler::getInstance();
    assets->initResolution(/*fromWindow=*/true);
    assets->initSearchPaths();
    assets->initLevels();
    Image::setPvrHasPremultipliedAlpha(true);

    initSplashScreen();
    Director::getInstance()->replaceScene(Scene_SplashScreen::create());
}

void CMain::initSplashScreen()
{
    _splashScreenFile = chooseSplashPicture(Director::getInstance()->getWinSizeInPixels());
    TextureCache::getInstance()->addImage(_splashScreenFile);
}

void CMain::onInitMain(Notification*)
{
    // PENDING: NetworkHandler::getInstance()->init().
    initDefinitions();
    initLanguages();
    initUserConfiguration();
    initManagers();
    // PENDING: LogicManager::getInstance()->init().
    init3DTouch();
    // PENDING: onTimeTickStart() on LogicManager's Logic_Rerirav.

    // PENDING: addInitialCurrencies() on Data_UserState's data part.
    // PENDING: Data_UserState::getInstance()->ensureBackwardCompatibility().

    initADs();
    // PENDING: CRMHelper::getInstance() and its init().
    if (loginType == E_LOGIN_TYPE::eFacebook) {
        // PENDING: FacebookKit::getInstance()->login(/*interactive=*/false).
    }
    countSession();
    // PENDING: Tracking::getInstance()->init().
    initFirstScene();
}

void CMain::end()
{
    // PENDING: Tracking::getInstance() and Tracking::end().

    // PENDING: managerPetCare->end() when that manager exists.
}

void CMain::initDefinitions()
{
    Data_GameConfig::getInstance()->deserializeFromFile();
    loadWorlds();
    // PENDING: Data_UserState::getInstance()->deserializeFromFile().
    // PENDING: Data_ABTests::getInstance()->deserializeFromFile().
}

void CMain::loadWorlds()
{
    constexpr auto kMain = E_LEVEL_WORLD_TYPE::eMap;
    _worldDefinitions.clear();
    Data_Worlds* mainMap = Data_Worlds::createWithFile(Manager_AssetHandler::getMapDefinition(kMain), kMain);
    _worldDefinitions[kMain] = mainMap;
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds)
        _worldDefinitions[world] = Data_Worlds::createWithData(mainMap, world);
}

void CMain::initLanguages()
{
    _languages = Data_Languages::createWithFile(format("Language_%s.plist", PlatformUtils::getLanguage().c_str()));
    if (!_languages)
        _languages = Data_Languages::createWithFile("Language_en.plist");
}

void CMain::initManagers()
{
    // PENDING: make and init() each of managerLife, managerPetCare, managerTimer and managerMapMovements that is null.

    if (!managerLevel)
        managerLevel = std::make_unique<Manager_Level>();
    loadStartLevel();
}

void CMain::loadStartLevel()
{
    switch (ForceTouchHelper::getInstance()->launchShortcut) {
    case E_LAUNCH_SHORTCUT::ePlayFirstLevel: loadLevel(getFirstLevel(E_LEVEL_WORLD_TYPE::eMap)); break;
    case E_LAUNCH_SHORTCUT::eContinueLastLevel: {
        // PENDING: the level index of getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap) of Data_UserState's data part.
        const unsigned lastOpened = 0;
        loadLevel(getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(lastOpened));
        break;
    }
    default:
        if (const std::string& path = CommandLineHelper::getInstance()->getMapFile(); !path.empty())
            loadCommandLineLevel(path);
    }
}

// The file takes the place of its world's first level. One that cannot be played changes nothing.
void CMain::loadCommandLineLevel(const std::string& path)
{
    const E_LEVEL_WORLD_TYPE world = getWorldOfLevelPath(path);
    Data_Level* level = getFirstLevel(world);
    if (!level) {
        log("Cannot play \"%s\": its world has no level whose place it could take", path.c_str());
        return;
    }
    if (!Data_LevelDetail::createWithFile(path, level->getWorld(), /*pathIsFull=*/true, world)) {
        log("Cannot play \"%s\": the file is missing or is not a level", path.c_str());
        return;
    }

    level->setCmdForcedLevel(path);
    // PENDING: make `world` the last world played of Data_UserState's data part, and save that part without upload.
    level->setWorldType(world);
    if (Data_LevelDetail* detail = level->getLevelDetail())
        detail->setWorldType(world);
    loadLevel(level);
    _hasCommandLineLevel = true;
}

void CMain::init3DTouch()
{
    ForceTouchHelper::getInstance()->registerForceTouchShortcuts();
}

void CMain::initADs()
{
    // PENDING: ADsHelpers::getInstance()->init().
}

void CMain::countSession()
{
    // PENDING: raise the session count of Data_UserState's data part by one.
    // PENDING: when its player-since time is 0, set it to now and pass it to NetworkHandler's mergePlayerSince().
    // PENDING: NetworkHandler::getInstance()->mergeSessionsPlayed(1).
    // PENDING: save Data_UserState's data part without upload.
}

void CMain::initFirstScene()
{
    const bool launchedByShortcut = ForceTouchHelper::getInstance()->launchShortcut != E_LAUNCH_SHORTCUT::eNil;
    const CommandLineHelper* commandLine = CommandLineHelper::getInstance();
    commandLine->loadAndApplyCheats();

    if (_hasCommandLineLevel) {
        showScene(commandLine->getCommandLineScene());
        return;
    }
    if (initFirstScene_tutorialMagicBox() || initFirstScene_tutorialJewelPassive() ||
        initFirstScene_tutorialJewelActive())
        return;

    // PENDING: the last world played of Data_UserState's data part.
    const E_LEVEL_WORLD_TYPE lastWorld = E_LEVEL_WORLD_TYPE::eMap;
    showScene(launchedByShortcut ? E_GAME_SCENE::eGame : EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(lastWorld));
}

bool CMain::initFirstScene_tutorialMagicBox()
{
    // PENDING: getTutorialStateMagicBox() of Data_UserState's tutorial part.
    const auto state = E_TUTORIAL_MAGICBOX_STATE::eNotStarted;
    return resumeTutorialIn(getSceneToResume(state));
}

bool CMain::initFirstScene_tutorialJewelPassive()
{
    // PENDING: getTutorialStateJewelPassive() of Data_UserState's tutorial part.
    const auto state = E_TUTORIAL_JEWEL_PASSIVE_STATE::eNotStarted;
    return resumeTutorialIn(getSceneToResume(state));
}

bool CMain::initFirstScene_tutorialJewelActive()
{
    // PENDING: getTutorialStateJewelActiveHammer() and ...SpawnPower() of Data_UserState's tutorial part.
    const auto hammer = E_TUTORIAL_JEWEL_ACTIVE_STATE::eNotStarted;
    const auto spawnPower = E_TUTORIAL_JEWEL_ACTIVE_STATE::eNotStarted;
    return resumeBoosterTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer, hammer) ||
           resumeBoosterTutorial(E_CRATE_REWARD_TYPE::eTutorialSpawnPower, spawnPower);
}

bool CMain::resumeTutorialIn(E_GAME_SCENE scene)
{
    if (scene == E_GAME_SCENE::eNil)
        return false;
    replaceScene(scene);
    return true;
}

bool CMain::resumeBoosterTutorial([[maybe_unused]] E_CRATE_REWARD_TYPE tutorial, E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    if (!isBetween(state, E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap, E_TUTORIAL_JEWEL_ACTIVE_STATE::eBonusShop))
        return false;
    // PENDING: setCurrentTutorial(tutorial) on LogicManager's Logic_Tutorials.

    const E_GAME_SCENE scene = getSceneToResume(state);
    if (scene != E_GAME_SCENE::eGame)
        return resumeTutorialIn(scene);

    // PENDING: the level id in the configuration record of Logic_Tutorials' current tutorial.
    const unsigned tutorialLevel = 0;
    loadLevel(getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(tutorialLevel));
    showScene(scene);
    return true;
}

} // namespace game
