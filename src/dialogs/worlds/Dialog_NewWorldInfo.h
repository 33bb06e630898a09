#pragma once

#include "core/enums/WorldEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Sprite;
}

namespace game {

class UB_Value;

/// Tells the player that a parallel world has opened: an open gate with a turning portal and a travel button, which
/// marks the world as announced and sends the map to its gate. Closed any other way, the world is announced again.
class Dialog_NewWorldInfo : public Dialog_BasicPopupDuv {
public:
    static Dialog_NewWorldInfo* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_NewWorldInfo() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eNewWorldInfo) {}

    void onButtonPressedGo(engine::Ref* sender);

    // What tests and the layout read.
    E_LEVEL_WORLD_TYPE getWorldToShow() const { return _worldToShow; }
    UB_Value* getGoButton() const { return _goButton; }
    engine::Sprite* getGate() const { return _gate; }

protected:
    void initGUI(bool scroll) override;

private:
    void addGoButton();
    void addGate();
    void fitAndPlace();

    E_LEVEL_WORLD_TYPE _worldToShow = E_LEVEL_WORLD_TYPE::eForest;
    engine::RefPtr<UB_Value> _goButton;
    engine::RefPtr<engine::Sprite> _mask;
    engine::RefPtr<engine::Sprite> _gate;
    engine::RefPtr<engine::Sprite> _portal;
    engine::RefPtr<engine::Sprite> _slowSwirl;
    engine::RefPtr<engine::Sprite> _fastSwirl;
};

} // namespace game
