#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Value.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The forms of the app's version text.
enum class E_GAME_VERSION {
    eCode = 1,        // 1.23
    eName = 2,        // 2.1.0
    eCodeAndName = 3, // 1.23 (2.1.0)
    eForFileName = 4, // 1_23_2_1_0
};

/// What the device's calls ask of the game above it: signing in and out, and crediting a survey's reward. The online
/// floor implements it (`OnlinePlatformHooks`) and the start-up installs it.
class IPlatformGameHooks {
public:
    virtual ~IPlatformGameHooks() = default;

    virtual void enableServer(bool on) = 0;
    /// May come on any thread.
    virtual void onSurveyReward(int amount) = 0;
};

/// The game's door to the device, by way of the Java class of the same name. Where the Java side lacks a method the
/// call is skipped and its result is empty, 0 or false.
class PlatformUtils : public engine::Singleton<PlatformUtils> {
public:
    // The player's opt-ins: these change GlobalSettings and start or stop the services concerned.
    /// Starts what the player allowed earlier; only the first call counts.
    static void initThirdPartySDK();
    static void enableAds(bool on);
    static void enablePush(bool on);
    /// Installed by the start-up before the first call from Java.
    static void setGameHooks(std::unique_ptr<IPlatformGameHooks> hooks);
    /// Signs in or out; the server opt-in follows when the backend has answered. This and onSurveyReward ask the
    /// installed hooks.
    static void enableServer(bool on);
    static void onServerEnabled();

    // Third-party services.
    static void initAds();
    static void initPush(bool on = true);
    static void enableTracking(bool on);
    static void setPlayfabID(const std::string& id);

    // The app and the device.
    static std::string getAppVersion(E_GAME_VERSION kind);
    static std::string getLanguage();
    static std::string getDeviceName();
    static std::string getPlatformID() { return "Android"; }
    static int getDeviceMemory() { return 0; }
    static std::string createNewUniqueID();
    static void exitApp();

    // Folders. Both of the game's own are the save folder, with a trailing separator.
    static std::string getDocumnetFolder();
    static std::string getAppSupportFolder();
    /// The names in a folder of the packaged assets or of the file system; `withPrefix` puts `path` before each.
    static std::vector<std::string> getFolderContent(const std::string& path, bool fromAssets, bool withPrefix);

    // Times, in seconds since the epoch, and the text in which they are stored.
    static std::string convertTimeToString(std::time_t time);
    static std::time_t convertStringToTime(const std::string& text);
    static int getTimezoneHoursOffset();

    // Local notifications; a tag is one of the C_LOCAL_NOTIFY constants.
    static void scheduleLocalNotification(int delay, const std::string& text, int tag,
                                          const engine::ValueMap& extras = {});
    static void unscheduleLocalNotificationsWithTag(int tag);
    static void unscheduleLocalNotifications();
    static bool isNotificationEnabled() { return true; }

    // Screens of the system and of other apps.
    static void openURLInExternalBrowser(const std::string& url);
    static void sendEmail(const std::string& subject, const std::string& body, const std::string& recipient);
    static void showRateUsDialog(const std::string& storeAppId);
    static void shareSocial(const std::string& title, const std::string& message, const std::string& pictureUrl);
    static void showSystemDialog(const std::string& message);

    // Surveys, which pay diamonds.
    static bool isSurveyAvailable();
    static void showSurvey();
    static void onSurveyReward(int amount);

    // Nothing to do on this platform.
    static void sendLocalImageToCameraFolder(const std::string&) {}
    static void initTrackingPlatforms() {}
    static void registerPushNotifications() {}
};

} // namespace game
