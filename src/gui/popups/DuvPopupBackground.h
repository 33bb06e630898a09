#pragma once

#include "core/enums/SceneEnums.h"
#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace game {

class Spine_Duv_Popup;
enum class E_SPINE_ANIM_DUV_POPUP : int;

/// The frame of a dialog: two halves, and in the companion kinds a middle strip with a niche on top. The companion is
/// one skeleton that passes from frame to frame, unless the kind asks for one of its own.
class DuvPopupBackground : public engine::Node {
public:
    static DuvPopupBackground* create(E_DUV_POPUP_TYPE type);
    bool init(E_DUV_POPUP_TYPE type);
    ~DuvPopupBackground() override;

    // Layout. The sizes are those of the dialog's inner rectangle; `center` is the middle of the whole frame.
    void fitToInnerSize(engine::Size size, engine::Vec2 center);
    engine::Size getMinSize() const;
    engine::Size getMaxSize() const;
    /// Its height is how far the inner rectangle's middle lies below the frame's.
    engine::Size getTopPartSize() const;

    // The companion. animationPlay() fetches it; the others do nothing while it sits in another frame.
    void animationPlay(E_SPINE_ANIM_DUV_POPUP pose);
    void animationBlend(E_SPINE_ANIM_DUV_POPUP pose);
    void setDuvAnimationPosition();
    void animationStop();
    void animationPause();
    void animationResume();
    /// The shared one is null until the preloading has made it.
    Spine_Duv_Popup* getDuvAnimation() const;

private:
    void initGUI();
    void fitToInnerSize_Duv(engine::Size size);
    void fitToInnerSize_Normal(engine::Size size);
    bool hasNiche() const;
    bool holdsCompanion() const;

    engine::RefPtr<engine::Sprite> _top;
    engine::RefPtr<engine::Scale9Sprite> _bottom;
    engine::RefPtr<engine::Scale9Sprite> _left;
    engine::RefPtr<engine::Scale9Sprite> _right;
    /// Its own, or the shared one once it has been here.
    engine::RefPtr<Spine_Duv_Popup> _companion;
    E_DUV_POPUP_TYPE _type = E_DUV_POPUP_TYPE::eNil;
};

} // namespace game
