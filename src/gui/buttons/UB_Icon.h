#pragma once

#include "core/enums/SkeletonEnums.h"
#include "gui/buttons/UniversalButton.h"

namespace game {

class Spine_Animation;

/// A button that is just a picture. It takes no margin.
class UB_Icon : public UniversalButton {
public:
    void setIcon(const std::string& frame);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Sprite> iconSprite;
};

/// A button that is just a skeletal animation. It takes no margin.
class UB_Spine : public UniversalButton {
public:
    void setAnimation(E_SPINE_ANIMATION type);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    /// Null until one is set.
    engine::RefPtr<Spine_Animation> animation;
};

} // namespace game
