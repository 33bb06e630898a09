#include "core/device/PlatformUtils.h"

#include "core/constants/JavaClasses.h"
#include "core/device/ValueMarshalling.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kNoArguments = "()V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kGivesText = "()Ljava/lang/String;";

/// The Java side counts versions in hundredths.
constexpr double kVersionCodesPerVersion = 100.0;

template <class Result = void, class... Args>
Result callJava(const char* method, const char* signature, const Args&... arguments)
{
    return jni::callStatic<Result>(kJavaClassPlatformUtils, method, signature, arguments...);
}

std::string getVersionCodeText()
{
    const std::optional<jint> code = jni::tryCallStatic<jint>(kJavaClassPlatformUtils, "getVersionCode", "()I");
    return code ? format("%.2f", *code / kVersionCodesPerVersion) : std::string();
}

std::vector<std::string> listAssetFolder(std::string path)
{
    if (path.ends_with('/') || path.ends_with('\\'))
        path.pop_back();
    return callJava<std::vector<std::string>>("getFolderContent", "(Ljava/lang/String;)[Ljava/lang/String;", path);
}

} // namespace

void PlatformUtils::initAds()
{
    callJava("initAds", kNoArguments);
}

void PlatformUtils::initPush(bool on)
{
    callJava("initPush", "(Z)V", on);
}

void PlatformUtils::enableTracking(bool on)
{
    callJava("enableTracking", "(Z)V", on);
}

void PlatformUtils::setPlayfabID(const std::string& id)
{
    callJava("setPlayfabID", kTakesText, id);
}

std::string PlatformUtils::getAppVersion(E_GAME_VERSION kind)
{
    std::string code = getVersionCodeText();
    std::string name = callJava<std::string>("getVersionName", kGivesText);
    switch (kind) {
    case E_GAME_VERSION::eCode: return code;
    case E_GAME_VERSION::eName: return name;
    case E_GAME_VERSION::eCodeAndName: return format("%s (%s)", code.c_str(), name.c_str());
    case E_GAME_VERSION::eForFileName: {
        std::string text = format("%s_%s", code.c_str(), name.c_str());
        std::ranges::replace(text, '.', '_');
        return text;
    }
    }
    return {};
}

std::string PlatformUtils::getLanguage()
{
    return callJava<std::string>("getLanguage", kGivesText);
}

std::string PlatformUtils::getDeviceName()
{
    return callJava<std::string>("getDeviceName", kGivesText);
}

std::string PlatformUtils::createNewUniqueID()
{
    return callJava<std::string>("createNewUniqueID", kGivesText);
}

void PlatformUtils::exitApp()
{
    callJava("exitApp", kNoArguments);
}

std::string PlatformUtils::getDocumnetFolder()
{
    return FileUtils::getInstance()->getWritablePath();
}

std::string PlatformUtils::getAppSupportFolder()
{
    return getDocumnetFolder();
}

std::vector<std::string> PlatformUtils::getFolderContent(const std::string& path, bool fromAssets, bool withPrefix)
{
    std::vector<std::string> names = fromAssets ? listAssetFolder(path) : FileUtils::getInstance()->listDirectory(path);
    if (withPrefix) {
        for (std::string& name : names)
            name.insert(0, path);
    }
    return names;
}

std::string PlatformUtils::convertTimeToString(std::time_t time)
{
    return callJava<std::string>("convertTimeToString", "(J)Ljava/lang/String;", static_cast<jlong>(time));
}

std::time_t PlatformUtils::convertStringToTime(const std::string& text)
{
    return callJava<jlong>("convertStringToTime", "(Ljava/lang/String;)J", text);
}

int PlatformUtils::getTimezoneHoursOffset()
{
    return callJava<jint>("getTimezoneHoursOffset", "()I");
}

void PlatformUtils::scheduleLocalNotification(int delay, const std::string& text, int tag, const ValueMap& extras)
{
    callJava("scheduleLocalNotification", "(ILjava/lang/String;ILjava/util/HashMap;)V", delay, text, tag,
             stdMapToHashMap(extras));
}

void PlatformUtils::unscheduleLocalNotificationsWithTag(int tag)
{
    callJava("unscheduleLocalNotificationsWithTag", "(I)V", tag);
}

void PlatformUtils::unscheduleLocalNotifications()
{
    callJava("unscheduleLocalNotifications", kNoArguments);
}

void PlatformUtils::openURLInExternalBrowser(const std::string& url)
{
    callJava("openURLInExternalBrowser", kTakesText, url);
}

void PlatformUtils::sendEmail(const std::string& subject, const std::string& body, const std::string& recipient)
{
    callJava("sendEmail", kTakesThreeTexts, subject, body, recipient);
}

void PlatformUtils::showRateUsDialog(const std::string& storeAppId)
{
    callJava("showRateUsDialog", kTakesText, storeAppId);
}

void PlatformUtils::shareSocial(const std::string& title, const std::string& message, const std::string& pictureUrl)
{
    callJava("shareSocial", kTakesThreeTexts, title, message, pictureUrl);
}

void PlatformUtils::showSystemDialog(const std::string& message)
{
    callJava("showSystemDialog", kTakesText, message);
}

bool PlatformUtils::isSurveyAvailable()
{
    return callJava<bool>("isSurveyAvailable", "()Z");
}

void PlatformUtils::showSurvey()
{
    callJava("showSurvey", kNoArguments);
}

} // namespace game
