#pragma once

#include "core/enums/TutorialEnums.h"
#include "data/profile/IUserState.h"
#include "data/profile/OneTimeFlags.h"

namespace game {

/// The part of the profile that holds the tutorials' progress and the one-time flags. Its setters only store: the
/// rules record a change for the backend and save it.
class Data_UserStateTutorial final : public IUserState, public OneTimeFlags {
public:
    // Storing.
    void serializeToDisk() override;
    /// Puts an interrupted tutorial back to its checkpoint.
    void deserializeFromDisk() override;
    void reset() override;
    void updateFromNetworkDiff(NetworkDiff* answer) override;
    std::string getPath() const override;

    // The state of each tutorial.
    E_TUTORIAL_MAGICBOX_STATE getTutorialStateMagicBox() const { return _magicBox; }
    void setTutorialStateMagicBox(E_TUTORIAL_MAGICBOX_STATE state) { _magicBox = state; }
    E_TUTORIAL_JEWEL_PASSIVE_STATE getTutorialStateJewelPassive() const { return _passiveJewel; }
    void setTutorialStateJewelPassive(E_TUTORIAL_JEWEL_PASSIVE_STATE state) { _passiveJewel = state; }
    E_TUTORIAL_JEWEL_ACTIVE_STATE getTutorialStateJewelActiveHammer() const { return _hammer; }
    void setTutorialStateJewelActiveHammer(E_TUTORIAL_JEWEL_ACTIVE_STATE state) { _hammer = state; }
    E_TUTORIAL_JEWEL_ACTIVE_STATE getTutorialStateJewelActiveSpawnPower() const { return _spawnPower; }
    void setTutorialStateJewelActiveSpawnPower(E_TUTORIAL_JEWEL_ACTIVE_STATE state) { _spawnPower = state; }

    /// Whether an answer of the backend has been merged in this run.
    bool getUpdatedFromNet() const { return _updatedFromNet; }

private:
    bool mergeStates(const NetworkDiff& answer);

    E_TUTORIAL_MAGICBOX_STATE _magicBox{};
    E_TUTORIAL_JEWEL_PASSIVE_STATE _passiveJewel{};
    E_TUTORIAL_JEWEL_ACTIVE_STATE _hammer{};
    E_TUTORIAL_JEWEL_ACTIVE_STATE _spawnPower{};
    bool _updatedFromNet = false;
};

} // namespace game
