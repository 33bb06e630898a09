#pragma once

#include <memory>

namespace game {

/// Hears the changes of the profile that the game's rules follow up. The start-up installs the rules as the
/// listener; until then the profile changes alone.
class IProfileRulesListener {
public:
    virtual ~IProfileRulesListener() = default;

    // A profile that an older version saved.
    /// It kept no tokens, so the tokens that its stored results earned are owed once.
    virtual void onOldTokensOwed() = 0;
    /// Asked after every load, for the states that older versions kept otherwise.
    virtual void onOldVersionsChecked() = 0;

    // The backend's answer, merged into the profile.
    virtual void onLevelsMerged() = 0;
    /// Levels or opened crates changed.
    virtual void onProgressMerged() = 0;
};

/// Replaces the installed listener; null removes it.
void setProfileRulesListener(std::unique_ptr<IProfileRulesListener> listener);
/// The installed listener, or one that hears nothing while none is installed.
IProfileRulesListener& profileRulesListener();

} // namespace game
