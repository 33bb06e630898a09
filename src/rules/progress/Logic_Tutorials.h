#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/TutorialEnums.h"

#include <string>

namespace game {

struct S_CFG_TUTORIAL_JEWEL_ACTIVE;

/// Steps the tutorials of the magic box, the passive jewels and the two boosters ("active jewels"). Every step is
/// stored in the profile, merged into the pending difference and saved.
class Logic_Tutorials {
public:
    void init() {}
    void reset() {}

    // The magic box.
    E_TUTORIAL_MAGICBOX_STATE MagicBox_getTutorialState() const;
    void MagicBox_setTutorialState(E_TUTORIAL_MAGICBOX_STATE state);
    /// Only a running tutorial advances.
    void MagicBox_setNextTutorialState();
    bool MagicBox_isActive() const;
    /// Whether the win screen shows the tutorial's first step, or is about to.
    bool MagicBox_getIsTutorialActiveWinScreen(bool atTutorialLevel) const;
    bool MagicBox_getIsTutorialActiveMagicBoxScreen() const;
    /// Whether results in this main-map level earn tokens.
    bool MagicBox_giveTokensInLevel(int level) const;
    std::string MagicBox_getTutorialMagicBoxScreenText() const;
    /// Skips the tutorial, and gives its jewel, for a player who is already past its level.
    void fixBackwardCompatibility();

    // The passive jewel.
    E_TUTORIAL_JEWEL_PASSIVE_STATE JewelPaasive_getTutorialState() const;
    void JewelPaasive_setTutorialState(E_TUTORIAL_JEWEL_PASSIVE_STATE state);
    /// Also starts the tutorial.
    void JewelPaasive_setNextTutorialState();
    bool JewelPaasive_isActive() const;

    // Choosing the current booster tutorial, by the reward of the crate that starts it. Other kinds are ignored.
    void setCurrentTutorial(E_CRATE_REWARD_TYPE kind);
    void JewelActive_activate(E_CRATE_REWARD_TYPE kind);
    E_CRATE_REWARD_TYPE getCurrentTutorialKind() const { return _currentKind; }
    /// Null when no booster tutorial is current.
    const S_CFG_TUTORIAL_JEWEL_ACTIVE* getCurrentTutorial() const;

    // The current booster tutorial. When there is none, it reads as done.
    E_TUTORIAL_JEWEL_ACTIVE_STATE JewelActive_getTutorialState() const;
    E_TUTORIAL_JEWEL_ACTIVE_STATE JewelActive_getTutorialState(E_CRATE_REWARD_TYPE kind) const;
    /// A tutorial that is done stops being the current one.
    void JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE state);
    /// Only a running tutorial advances.
    void JewelActive_setNextTutorialState();
    /// Changes the profile in memory only: nothing is merged or saved.
    void setCurrentActiveTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE state);
    bool JewelActive_isActive() const;
    /// The booster that the running tutorial teaches.
    E_BONUS_TYPE getActiveTutorialRelatedBonus() const;

    // Downloadable content has no tutorial.
    bool DLC_getIsTutorialActive() const { return false; }
    void DLC_setVisited() {}

private:
    E_CRATE_REWARD_TYPE _currentKind = E_CRATE_REWARD_TYPE::eNil;
};

} // namespace game
