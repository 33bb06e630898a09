#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/OnlineEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/TutorialEnums.h"
#include "core/enums/WorldEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/base/Ref.h"

#include <ctime>
#include <memory>
#include <string>

namespace engine {
class Label;
class Scale9Sprite;
class UserDefault;
} // namespace engine

namespace game {

class Data_Worlds;
class Manager_Level;
class Manager_Life;
class Manager_MapMovements;
class Manager_PetCare;
class Manager_Timer;

/// The game's main object as every floor sees it: it starts the game, owns the long-lived managers, keeps the device's
/// user configuration and switches scenes. The object itself is the start-up's (`GameMain`), which makes and installs
/// it before anything asks; only the texts and the stored times are answered here.
class CMain : public IGeneralNotification {
public:
    /// The object that the start-up installed.
    static CMain* getInstance();
    /// The start-up installs its object once; it lives to the end of the process.
    static void install(CMain* main);

    /// Made and destroyed only by the start-up, where the managers' classes are known.
    ~CMain() override = default;

    // Texts and widgets in the game's look, as GameText gives them. Before initLanguages() a key translates to itself.
    static std::string getTranslation(const std::string& key);
    /// A size of 0 leaves the label at the small font's own size.
    static engine::Label* getLabelWithFont(const std::string& text, float size);
    static engine::Label* getLabelWithFontTranslated(const std::string& key, float size);
    /// A panel of which only a narrow band through the middle stretches.
    static engine::Scale9Sprite* getScale9Sprite(const std::string& name, bool fromSpriteFrame);

    // Launch and termination. init() shows the splash scene, whose event then runs the start-up sequence.
    virtual void init() = 0;
    void onInitMain(Notification* event) override = 0;
    virtual void end() = 0;

    // The steps of the start-up.
    virtual void initSplashScreen() = 0;
    virtual void initDefinitions() = 0;
    virtual void loadWorlds() = 0;
    virtual void initLanguages() = 0;
    virtual void initUserConfiguration() = 0;
    virtual void initManagers() = 0;
    virtual void init3DTouch() = 0;
    virtual void initADs() = 0;
    virtual void countSession() = 0;
    virtual void initFirstScene() = 0;
    /// Each of these gives true when it has shown the scene in which its tutorial goes on.
    virtual bool initFirstScene_tutorialMagicBox() = 0;
    virtual bool initFirstScene_tutorialJewelPassive() = 0;
    virtual bool initFirstScene_tutorialJewelActive() = 0;

    // Services that the world map starts.
    virtual void createStore() = 0;
    virtual void initStore() = 0;
    virtual void initNativeGameSupport() = 0;

    // Scenes and worlds.
    virtual void showScene(E_GAME_SCENE scene) = 0;
    /// Makes the main map's first level the current one.
    virtual void loadFirstLevel() = 0;
    virtual E_GAME_SCENE getCurrentScene() const = 0;
    virtual const std::string& getSplashScreenFile() const = 0;
    /// The gold mine and the nightly challenge share the main map's definition. Null for an unknown kind.
    virtual Data_Worlds* getWorldDefinition(E_LEVEL_WORLD_TYPE kind) const = 0;

    // The user configuration: login, music and sound switches, kill protection.
    virtual void saveUserConfig() = 0;
    /// Reads a time that was stored as text; a missing one is now or 0, as asked, and so is a damaged one, which is
    /// logged.
    static std::time_t getTimeFromUserDefault(engine::UserDefault* store, const std::string& key, bool nowWhenMissing);

    // Kill protection: quitting the app in the middle of a level costs a life at the next start.
    virtual void gameKillProtectionActivate() = 0;
    virtual void gameKillProtectionDeactivate() = 0;
    virtual void gameKillProtectionCheck() = 0;

    // Signing in and out, and starting afresh.
    void onLoggedIn(Notification* event) override = 0;
    void onLoggedOut(Notification* event) override = 0;
    virtual void cancelFacebook() = 0;
    virtual void resetForFacebookLogout() = 0;
    virtual void resetEverything() = 0;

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

protected:
    CMain() = default;
};

} // namespace game
