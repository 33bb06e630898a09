#pragma once

#include "core/enums/WorldEnums.h"
#include "gui/buttons/UB_Icon_Value.h"

namespace game {

/// A world's entry in the list of worlds: its icon, its name and the levels done.
class UB_WorldTransfer : public UB_Icon_Value {
public:
    /// For the main map or a parallel world. Disables the entry of a world that the player has not reached.
    void updateWithWorldType(E_LEVEL_WORLD_TYPE world);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    E_LEVEL_WORLD_TYPE worldType = E_LEVEL_WORLD_TYPE::eNil;
    engine::RefPtr<engine::Label> progressLabel;
};

} // namespace game
