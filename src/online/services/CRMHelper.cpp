/*
 * Opens the support screens through static Java calls, after checking that the support feature is
 * on. Help, feedback and inbox first run init(), so that Java holds the player's current balances
 * and progress when the screen opens. The last unread count is remembered between calls for the
 * times when Java gives no answer.
 */
#include "online/services/CRMHelper.h"

#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "engine/jni/Jni.h"
#include "online/services/CRMUserDataCollection.h"

namespace game {

using namespace engine;

namespace {

bool isOn()
{
    return GlobalSettings::getInstance()->supportFeature;
}

// Null for a category without an article of its own, which includes `eNil`.
const char* articleId(E_CRM_CATEGORY category)
{
    switch (category) {
    case E_CRM_CATEGORY::eHowDoIWin: return "1";
    case E_CRM_CATEGORY::eHowToPlay: return "10";
    case E_CRM_CATEGORY::ePrivacy: return "PRIVACY";
    case E_CRM_CATEGORY::eTerms: return "TERMS";
    default: return nullptr;
    }
}

} // namespace

void CRMHelper::init()
{
    if (isOn())
        jni::callStatic(kJavaClassCRM, "initMetadata", "(Ljava/lang/String;)V",
                        CRMUserDataCollection::getStringListOfParams());
}

void CRMHelper::showHelp(E_CRM_CATEGORY category, int)
{
    const char* article = articleId(category);
    // A missing article is fine for `eNil` alone, which goes on to the full list; another category
    // without one opens nothing.
    if (!isOn() || (!article && category != E_CRM_CATEGORY::eNil))
        return;

    init();
    const std::string player = CRMUserDataCollection::getStringListOfParams();
    if (article)
        jni::callStatic(kJavaClassCRM, "showSingleFAQ", "(Ljava/lang/String;Ljava/lang/String;)V", article, player);
    else
        jni::callStatic(kJavaClassCRM, "showFAQ", "(Ljava/lang/String;)V", player);
}

void CRMHelper::showFeedback()
{
    if (!isOn())
        return;
    init();
    // The remembered count is reset only when the call succeeds.
    if (jni::invokeStatic(kJavaClassCRM, "showFeedback", "()V", {}))
        _lastUnreadCount = 0;
}

void CRMHelper::showInbox()
{
    if (!isOn())
        return;
    init();
    jni::callStatic(kJavaClassCRM, "showInbox", "()V");
}

void CRMHelper::showInAppMessageIfExist()
{
    jni::callStatic(kJavaClassCRM, "showInAppMessageIfExist", "()V");
}

int CRMHelper::getMailCountUnreaded()
{
    if (!isOn())
        return 0;
    // If 3 was the last answer and Java now gives none, 3 is returned and stays remembered.
    _lastUnreadCount =
        jni::tryCallStatic<jint>(kJavaClassCRM, "getMailCountUnreaded", "()I").value_or(_lastUnreadCount);
    return _lastUnreadCount;
}

} // namespace game
