#pragma once

#include "core/enums/OnlineEnums.h"
#include "engine/base/Singleton.h"

namespace game {

/// Opens the customer support's screens in the Java layer, telling it who the player is. With the support feature off,
/// only in-app messages still show.
class CRMHelper : public engine::Singleton<CRMHelper> {
public:
    /// Hands over the player's description.
    static void init();

    /// `eNil` opens the list of all articles.
    static void showHelp(E_CRM_CATEGORY category, int /*unused*/ = 0);
    static void showFeedback();
    static void showInbox();
    static void showInAppMessageIfExist();
    static int getMailCountUnreaded();

private:
    /// Answers for a Java layer that cannot.
    static inline int _lastUnreadCount = 0;
};

} // namespace game
