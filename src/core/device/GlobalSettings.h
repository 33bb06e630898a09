#pragma once

#include "engine/base/Singleton.h"

#include <string>

namespace game {

/// The switches that belong to the device and not to the player's account. Whoever changes a stored one calls
/// serialize(); the rules that tie the opt-ins together are in PlatformUtils.
class GlobalSettings : public engine::Singleton<GlobalSettings> {
public:
    void deserialize();
    void serialize() const;
    std::string getPath() const;

    bool hasAnyOptIn() const { return serverOptIn || adsOptIn || pushOptIn; }

    // What the player has allowed or chosen; stored.
    bool adsOptIn = false;
    bool serverOptIn = false;
    bool pushOptIn = false;
    bool pushAskedByUser = false;
    bool stoneTiles = false;

    // The services that exist in this build; not stored.
    bool adsFeature = true;
    bool backendFeature = true;
    bool supportFeature = true;
    bool facebookFeature = true;
    bool storeFeature = true;
    /// Shows the debug indicators in every scene and the debug buttons on the map.
    bool debugTools = false;

private:
    friend class engine::Singleton<GlobalSettings>;
    GlobalSettings();
};

} // namespace game
