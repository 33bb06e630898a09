#pragma once

#include "core/CMain.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <ctime>
#include <memory>
#include <string>

namespace game {

class Data_Languages;
class Data_Level;
class StoreHelper;

/// The game's main object: what CMain declares for every floor, made here on the start-up's floor, where the
/// managers' classes and the content are known. Its start-up is in GameMainStartUp.cpp, signing in and the resets
/// in GameMainAccount.cpp.
class GameMain final : public CMain, public engine::Singleton<GameMain> {
public:
    ~GameMain() override;

    using engine::Singleton<GameMain>::getInstance;

    // Launch and termination.
    void init() override;
    void onInitMain(Notification* event) override;
    void end() override;

    // The steps of the start-up.
    void initSplashScreen() override;
    void initDefinitions() override;
    void loadWorlds() override;
    void initLanguages() override;
    void initUserConfiguration() override;
    void initManagers() override;
    void init3DTouch() override;
    void initADs() override;
    void countSession() override;
    void initFirstScene() override;
    bool initFirstScene_tutorialMagicBox() override;
    bool initFirstScene_tutorialJewelPassive() override;
    bool initFirstScene_tutorialJewelActive() override;

    // Services that the world map starts.
    void createStore() override;
    void initStore() override;
    void initNativeGameSupport() override;

    // Scenes and worlds.
    void showScene(E_GAME_SCENE scene) override;
    void loadFirstLevel() override;
    E_GAME_SCENE getCurrentScene() const override { return _currentScene; }
    const std::string& getSplashScreenFile() const override { return _splashScreenFile; }
    Data_Worlds* getWorldDefinition(E_LEVEL_WORLD_TYPE kind) const override;

    // The user configuration and the kill protection.
    void saveUserConfig() override;
    void gameKillProtectionActivate() override;
    void gameKillProtectionDeactivate() override;
    void gameKillProtectionCheck() override;

    // Signing in and out, and starting afresh.
    void onLoggedIn(Notification* event) override;
    void onLoggedOut(Notification* event) override;
    void cancelFacebook() override;
    void resetForFacebookLogout() override;
    void resetEverything() override;

private:
    friend class engine::Singleton<GameMain>;
    GameMain();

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
