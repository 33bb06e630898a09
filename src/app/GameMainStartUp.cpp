// How the game's main object takes the game from its launch to the first real scene.

#include "animations/assets/CacheHelper.h"
#include "app/GameMain.h"
#include "app/GameTrackingFacts.h"
#include "app/SaveRetries.h"
#include "app/StartUpChoices.h"
#include "core/CommandLineHelper.h"
#include "core/Manager_FastTimer.h"
#include "core/Manager_Performance.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "data/assets/Data_Languages.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/profile/Data_ABTests.h"
#include "data/profile/Data_UserState.h"
#include "data/worlds/Data_Worlds.h"
#include "data/worlds/WorldDefinitions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "gui/scenes/Scene_SplashScreen.h"
#include "level/GamePlayedLevel.h"
#include "level/GameTutorialLevel.h"
#include "level/Manager_Level.h"
#include "online/BackendProfileListener.h"
#include "online/ForceTouchHelper.h"
#include "online/NetworkHandler.h"
#include "online/java/CallbackGate.h"
#include "online/services/ADsHelpers.h"
#include "online/services/CRMHelper.h"
#include "online/services/FacebookKit.h"
#include "online/services/Tracking.h"
#include "rules/GameOnlineRules.h"
#include "rules/LogicManager.h"
#include "rules/Renew.h"
#include "rules/RuleAccess.h"
#include "rules/RulesProfileListener.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"

namespace game {

using namespace engine;

namespace {

/// A new profile's starting balances land in its one write before the amounts that they leave for the backend, as a
/// purchase's rewards do: a kill between the two leaves the profile ahead of the amounts, which the next start takes
/// in, where the other order would count them again beside a profile that is still new.
void addStartingBalances()
{
    // The hold lasts until the end of the function and must keep its name: an unnamed temporary
    // would be gone before the balances are added.
    const NetworkHandler::ConsumablesHold consumables{*NetworkHandler::getInstance()};
    userData().addInitialCurrencies();
}

/// What the lower floors ask of the higher ones, through what they declare.
void installListeners()
{
    // Installed from init(), before onInitMain() reads the profile, so that the lower floors have
    // their listeners by the time there is something to report.
    Tracking::getInstance()->setFacts(std::make_unique<GameTrackingFacts>());
    setProfileListener(std::make_unique<BackendProfileListener>());
    setProfileRulesListener(std::make_unique<RulesProfileListener>());
    setPlayedLevel(std::make_unique<GamePlayedLevel>());
    setTutorialLevel(std::make_unique<GameTutorialLevel>());
    setOnlineRules(std::make_unique<GameOnlineRules>());
    // The sound manager gets a function to call and need not know CacheHelper. The function
    // captures nothing, so it depends on no object's lifetime here.
    Manager_Sound::getInstance()->setEffectCheck(
        [](const std::string& name) { CacheHelper::getInstance()->checkSoundCache(name); });
    SaveRetries::install();
}

} // namespace

void GameMain::init()
{
    // The clock counts whole seconds, so two starts within the same second get the same sequence.
    Random::seedStandard(static_cast<unsigned>(Clock::now()));
    CallbackGate::takeSaveFolder();
    // Registered before the splash scene is shown, so that the notification that leads to
    // onInitMain() finds its receiver.
    NotificationHelper::getInstance()->registerNotification(this);
    installListeners();
    Manager_FastTimer::getInstance()->init();
    Manager_Performance::getInstance()->init();

    Manager_AssetHandler* assets = Manager_AssetHandler::getInstance();
    // Resolution and search paths have to be settled before initSplashScreen() loads a picture by
    // its name.
    assets->initResolution(/*fromWindow=*/true);
    assets->initSearchPaths();
    assets->initLevels();
    // Set before the splash picture is loaded, so that the setting already holds for it.
    Image::setPvrHasPremultipliedAlpha(true);

    initSplashScreen();
    // The launch ends here with the splash scene. The heavier loading waits for onInitMain(), so
    // the player has something to look at meanwhile.
    Director::getInstance()->replaceScene(Scene_SplashScreen::create());
}

void GameMain::initSplashScreen()
{
    // Needs the view's final size, which onLaunch() has settled before it calls init().
    _splashScreenFile = chooseSplashPicture(Director::getInstance()->getView()->getFrameSize());
    // A worker decodes it while the first frame opens the renderer.
    if (Texture* picture = TextureCache::getInstance()->addImage(_splashScreenFile))
        Texture::decodeInBackground({&picture, 1});
}

void GameMain::onInitMain(Notification*)
{
    // Comes first because initDefinitions() already asks the handler for unrecorded changes.
    NetworkHandler::getInstance()->init();
    initDefinitions();
    initLanguages();
    // Reads loginType, on which the Facebook login below depends.
    initUserConfiguration();
    initManagers();
    // Has to precede the steps that use its parts: rerirav just below, and the cheats and
    // tutorials in initFirstScene().
    LogicManager::getInstance()->init();
    init3DTouch();
    LogicManager::getInstance()->rerirav->onTimeTickStart();

    // The stored profile was read in initDefinitions(); balances added before that would be lost
    // when it was loaded.
    addStartingBalances();
    Data_UserState::getInstance()->ensureBackwardCompatibility();

    initADs();
    CRMHelper::init();
    // A player who was signed in at the last start is signed in again without being asked.
    if (loginType == E_LOGIN_TYPE::eFacebook)
        FacebookKit::getInstance()->login(/*interactive=*/false);
    // Counted before the tracking starts, so that it sees the number of this session and not of
    // the last one.
    countSession();
    Tracking::getInstance()->init();
    initFirstScene();
    // Last, so that a cheat file's balances cannot replace what a purchase brought.
    CallbackGate::open();
}

void GameMain::end()
{
    // Closed first, so that no callback comes in while the services behind it are shutting down.
    CallbackGate::close();
    Tracking::getInstance()->end();

    // The game can end while the splash scene is still up, before initManagers() has made the
    // manager.
    if (managerPetCare)
        managerPetCare->end();
}

void GameMain::initDefinitions()
{
    Data_GameConfig::getInstance()->deserializeFromFile();
    loadWorlds();
    Data_UserState::getInstance()->deserializeFromFile();
    // Works on the profile that was read just above. Called earlier, its changes would be
    // overwritten by that read.
    NetworkHandler::getInstance()->takeUnrecordedChanges();
    Data_ABTests::getInstance()->deserializeFromFile();
}

void GameMain::loadWorlds()
{
    WorldDefinitions::load();
}

void GameMain::initLanguages()
{
    // For the language "de" this is "Language_de.plist"; a language without a file gets English.
    _languages = Data_Languages::createWithFile(format("Language_%s.plist", PlatformUtils::getLanguage().c_str()));
    if (!_languages)
        _languages = Data_Languages::createWithFile("Language_en.plist");
    // The translator holds its own reference to the table, so the table lives as long as the
    // translator does. If the English file is missing too, a text is shown as its key.
    GameText::setTranslator(
        [languages = _languages](const std::string& key) { return languages ? languages->getTranslation(key) : key; });
}

void GameMain::initManagers()
{
    // Makes only the managers that do not exist yet; those already there keep their state.
    makeMissing(managerLife, managerPetCare, managerTimer, managerMapMovements);
    if (!managerLevel)
        managerLevel = std::make_unique<Manager_Level>();
    // Must follow the making of the level manager, which loadLevel() uses without a check.
    loadStartLevel();
}

void GameMain::loadStartLevel()
{
    switch (ForceTouchHelper::getInstance()->launchShortcut) {
    case E_LAUNCH_SHORTCUT::ePlayFirstLevel: loadFirstLevel(); break;
    case E_LAUNCH_SHORTCUT::eContinueLastLevel: {
        const int lastOpened = userData().getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap).level;
        // Should no level be found for the number, loadLevel() ignores the null and nothing is
        // loaded.
        loadLevel(getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(lastOpened));
        break;
    }
    default:
        // The map file counts only when neither shortcut above was used; with one of them
        // _hasCommandLineLevel stays false.
        if (const std::string& path = CommandLineHelper::getInstance()->getMapFile(); !path.empty())
            loadCommandLineLevel(path);
    }
}

// The file takes the place of its world's first level. One that cannot be played changes nothing.
void GameMain::loadCommandLineLevel(const std::string& path)
{
    const E_LEVEL_WORLD_TYPE world = getWorldOfLevelPath(path);
    Data_Level* level = getFirstLevel(world);
    if (!level) {
        log("Cannot play \"%s\": its world has no level whose place it could take", path.c_str());
        return;
    }
    // A trial read: its result is only tested, so that an unusable file is found before the level
    // or the profile is changed.
    if (!Data_LevelDetail::createWithFile(path, level->getWorld(), /*pathIsFull=*/true, world)) {
        log("Cannot play \"%s\": the file is missing or is not a level", path.c_str());
        return;
    }

    // Set before getLevelDetail() and loadLevel() below, so that both meet the level with its new
    // file.
    level->setCmdForcedLevel(path);
    // Outlasts this run: a later start without a file opens the map of this world, provided that
    // it has a level.
    userData().lastWorldPlayed = world;
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    level->setWorldType(world);
    if (Data_LevelDetail* detail = level->getLevelDetail())
        detail->setWorldType(world);
    loadLevel(level);
    // Set only once the level is loaded, since showScene() and initFirstScene() rely on it to
    // leave that level in place.
    _hasCommandLineLevel = true;
}

void GameMain::init3DTouch()
{
    ForceTouchHelper::getInstance()->registerForceTouchShortcuts();
}

void GameMain::initADs()
{
    ADsHelpers::getInstance()->init();
}

void GameMain::countSession()
{
    Data_UserStateData& data = userData();
    data.setSessionCount(data.getSessionCount() + 1);
    // Zero means that no date has been set, so only the first counted session sets it.
    if (data.getPlayerSince() == 0)
        data.setPlayerSince(Clock::now());
    // Passes on the increase and not the total: when the count goes from 4 to 5, this is still 1.
    NetworkHandler::getInstance()->mergeSessionsPlayed(1);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
}

void GameMain::initFirstScene()
{
    const bool launchedByShortcut = ForceTouchHelper::getInstance()->launchShortcut != E_LAUNCH_SHORTCUT::eNil;
    const CommandLineHelper* commandLine = CommandLineHelper::getInstance();
    // Applied before the tutorials and the last world are read, because cheats can change the
    // profile on which those choices rest.
    commandLine->loadAndApplyCheats();

    // A level file goes before the tutorials, also when a shortcut's level was loaded in its place.
    const E_GAME_SCENE requested = commandLine->getCommandLineScene();
    // A scene from the command line alone is not enough: without a level from a file or a
    // shortcut, the start goes on to the tutorials and the map.
    if (requested != E_GAME_SCENE::eNil && (_hasCommandLineLevel || launchedByShortcut)) {
        showScene(requested);
        return;
    }
    // The order is the priority. The first tutorial that can be resumed has already set its scene,
    // so the others are not tried and no other scene may follow.
    if (initFirstScene_tutorialMagicBox() || initFirstScene_tutorialJewelPassive() ||
        initFirstScene_tutorialJewelActive())
        return;

    // A world that has lost its levels since it was played has no map to return to.
    const E_LEVEL_WORLD_TYPE played = userData().lastWorldPlayed;
    const E_LEVEL_WORLD_TYPE lastWorld = getFirstLevel(played) ? played : E_LEVEL_WORLD_TYPE::eMap;
    // Goes through showScene(), so that a new player who is sent to the game scene gets the first
    // level.
    showScene(launchedByShortcut ? E_GAME_SCENE::eGame : EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(lastWorld));
}

bool GameMain::initFirstScene_tutorialMagicBox()
{
    return resumeTutorialIn(getSceneToResume(userTutorial().getTutorialStateMagicBox()));
}

bool GameMain::initFirstScene_tutorialJewelPassive()
{
    return resumeTutorialIn(getSceneToResume(userTutorial().getTutorialStateJewelPassive()));
}

// The hammer goes first; while it is being resumed, the other tutorial waits for a later start.
bool GameMain::initFirstScene_tutorialJewelActive()
{
    const auto hammer = userTutorial().getTutorialStateJewelActiveHammer();
    const auto spawnPower = userTutorial().getTutorialStateJewelActiveSpawnPower();
    return resumeBoosterTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer, hammer) ||
           resumeBoosterTutorial(E_CRATE_REWARD_TYPE::eTutorialSpawnPower, spawnPower);
}

bool GameMain::resumeTutorialIn(E_GAME_SCENE scene)
{
    // eNil stands for a tutorial with nothing to resume; false lets the caller try the next one.
    if (scene == E_GAME_SCENE::eNil)
        return false;
    replaceScene(scene);
    return true;
}

bool GameMain::resumeBoosterTutorial(E_CRATE_REWARD_TYPE tutorial, E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    // Outside these states the tutorial is not under way, and the current tutorial must stay
    // untouched.
    if (!isBetween(state, E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap, E_TUTORIAL_JEWEL_ACTIVE_STATE::eBonusShop))
        return false;
    Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
    // Set before the scene is made and before getCurrentTutorial() below, which would otherwise
    // give another tutorial's level.
    tutorials.setCurrentTutorial(tutorial);

    const E_GAME_SCENE scene = getSceneToResume(state);
    // Only the game scene needs a level loaded beforehand; the other scenes can be opened
    // directly.
    if (scene != E_GAME_SCENE::eGame)
        return resumeTutorialIn(scene);

    const int tutorialLevel = tutorials.getCurrentTutorial()->introduceLevel;
    loadLevel(getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(tutorialLevel));
    showScene(scene);
    return true;
}

} // namespace game
