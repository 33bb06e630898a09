#pragma once

#include "core/enums/WorldEnums.h"
#include "engine/scene/Node.h"

namespace game {

class Spine_Chest;
class Spine_Duv_Popup;
struct S_CRATE;

/// A crate beside a level button on the map: it idles while closed, and when opened the companion jumps out of it.
class MapChest : public engine::Node {
public:
    /// The crate belongs to the configuration.
    static MapChest* create(const S_CRATE* crate);
    bool initWithCrate(const S_CRATE* crate);

    void updateWithState(E_MAP_CRATE_STATE state);
    /// Flips the chest, and the companion too, left to right.
    void mirror();
    /// Also for both skeletons.
    void setGlobalZOrder(float z);

    const S_CRATE* getCrate() const { return _crate; }
    E_MAP_CRATE_STATE getState() const { return _state; }
    bool isMirrored() const { return _mirrored; }
    /// The map listens to it for the end of the opening.
    Spine_Chest* getChestSkeleton() const { return _chest; }
    /// Null until the chest opens.
    Spine_Duv_Popup* getCompanionSkeleton() const { return _companion; }

private:
    void playAnimForState(E_MAP_CRATE_STATE state);
    void playOpening();
    void playIdle();

    const S_CRATE* _crate = nullptr;
    E_MAP_CRATE_STATE _state = E_MAP_CRATE_STATE::eOpened;
    engine::RefPtr<Spine_Chest> _chest;
    engine::RefPtr<Spine_Duv_Popup> _companion;
    bool _mirrored = false;
};

} // namespace game
