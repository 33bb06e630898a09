#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/OnlineEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/TutorialEnums.h"
#include "core/enums/WorldEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Label;
class Scale9Sprite;
class UserDefault;
} // namespace engine

namespace game {

class Data_Languages;
class Data_Level;
class Data_Worlds;
class Manager_Level;
class Manager_Life;
class Manager_MapMovements;
class Manager_PetCare;
class Manager_Timer;
class StoreHelper;

/// The game's main object. It starts the game, owns the long-lived managers, the world definitions and the language
/// table, keeps the device's user configuration and switches scenes.
class CMain final : public IGeneralNotification, public engine::Singleton<CMain> {
public:
    ~CMain() override;

    // Texts and widgets in the game's look, as GameText gives them. Before initLanguages() a key translates to itself.
    static std::string getTranslation(const std::string& key);
    /// A size of 0 leaves the label at the small font's own size.
    static engine::Label* getLabelWithFont(const std::string& text, float size);
    static engine::Label* getLabelWithFontTranslated(const std::string& key, float size);
    /// A panel of which only a narrow band through the middle stretches.
    static engine::Scale9Sprite* getScale9Sprite(const std::string& name, bool fromSpriteFrame);

    // Launch and termination. init() shows the splash scene, whose event then runs the start-up sequence.
    void init();
    void onInitMain(Notification* event) override;
    void end();

    // The steps of the start-up.
    void initSplashScreen();
    void initDefinitions();
    void loadWorlds();
    void initLanguages();
    void initUserConfiguration();
    void initManagers();
    void init3DTouch();
    void initADs();
    void countSession();
    void initFirstScene();
    /// Each of these gives true when it has shown the scene in which its tutorial goes on.
    bool initFirstScene_tutorialMagicBox();
    bool initFirstScene_tutorialJewelPassive();
    bool initFirstScene_tutorialJewelActive();

    // Services that the world map starts.
    void createStore();
    void initStore();
    void initNativeGameSupport();

    // Scenes and worlds.
    void showScene(E_GAME_SCENE scene);
    /// Makes the main map's first level the current one.
    void loadFirstLevel();
    E_GAME_SCENE getCurrentScene() const { return _currentScene; }
    const std::string& getSplashScreenFile() const { return _splashScreenFile; }
    /// The gold mine and the nightly challenge share the main map's definition. Null for an unknown kind.
    Data_Worlds* getWorldDefinition(E_LEVEL_WORLD_TYPE kind) const;

    // The user configuration: login, music and sound switches, kill protection.
    void saveUserConfig();
    /// Reads a time that was stored as text; a missing one is now or 0, as asked, and so is a damaged one, which is
    /// logged.
    static std::time_t getTimeFromUserDefault(engine::UserDefault* store, const std::string& key, bool nowWhenMissing);

    // Kill protection: quitting the app in the middle of a level costs a life at the next start.
    void gameKillProtectionActivate();
    void gameKillProtectionDeactivate();
    void gameKillProtectionCheck();

    // Signing in and out, and starting afresh.
    void onLoggedIn(Notification* event) override;
    void onLoggedOut(Notification* event) override;
    void cancelFacebook();
    void resetForFacebookLogout();
    void resetEverything();

    // Hooks for development builds; they do nothing here.
    void printEnvironmentValues() {}
    void loadCheats() {}

    // The long-lived managers: null before the start-up sequence, and replaced by the resets.
    std::unique_ptr<Manager_Level> managerLevel;

    std::unique_ptr<Manager_Life> managerLife;
    std::unique_ptr<Manager_Timer> managerTimer;
    std::unique_ptr<Manager_PetCare> managerPetCare;
    std::unique_ptr<Manager_MapMovements> managerMapMovements;

    /// How the player last signed in; kept across restarts.
    E_LOGIN_TYPE loginType = E_LOGIN_TYPE::eNil;

private:
    friend class engine::Singleton<CMain>;
    CMain();

    Data_Level* getFirstLevel(E_LEVEL_WORLD_TYPE kind) const;
    void loadLevel(Data_Level* level);
    void loadStartLevel();
    void loadCommandLineLevel(const std::string& path);
    void replaceScene(E_GAME_SCENE scene);
    bool resumeTutorialIn(E_GAME_SCENE scene);
    bool resumeBoosterTutorial(E_CRATE_REWARD_TYPE tutorial, E_TUTORIAL_JEWEL_ACTIVE_STATE state);
    void setKillProtectionTime(std::time_t time);
    void setLoginType(E_LOGIN_TYPE type);
    void renewMapAndLevelManagers();

    E_GAME_SCENE _currentScene = E_GAME_SCENE::eNil;
    engine::RefPtr<Data_Languages> _languages;
    std::string _splashScreenFile;
    std::unique_ptr<StoreHelper> _storeHelper;
    /// When the level being played had its first match; 0 outside a level.
    std::time_t _killProtectionTime = 0;
    /// The "/d" file was given and holds a level.
    bool _hasCommandLineLevel = false;
};

} // namespace game
