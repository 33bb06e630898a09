#pragma once

#include "core/constants/GameConstants.h"
#include "engine/nodes/MenuItem.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class AniNodes_Label;
class Data_UserStateJewel;
class ReriravJewel;
class UB_Value;

/// The panel that the jewel screen shows in its lower right; one at a time.
enum class E_RERIRAV_NODE : int {
    eNil = 0,
    eJewelDetail = 1,     ///< A jewel below its highest level.
    eJewelDetailFull = 2, ///< A jewel at its highest level.
    eJewelProgress = 3,   ///< A running or finished upgrade.
};

// The tags of the companion's animations at the forge, as getRacoonAnimation() gives them. The idle animation has
// C_SPINE_AUTO_ANIMATION.
inline constexpr int kForgeStartTag = 1;
inline constexpr int kForgeDoneTag = 2;

/// Decides everything on the jewel screen: which panel the current jewel calls for, when an upgrade starts and
/// ends, which animation plays. The screen and its panels only forward presses and events to it.
class IReriravDelegate {
public:
    virtual ~IReriravDelegate() = default;

    virtual void init() = 0;
    /// A jewel came to rest in the middle of the necklace.
    virtual void onNecklaceSelected(Data_UserStateJewel* jewel) = 0;
    virtual void onNecklaceCellPressed() = 0;
    virtual void onButtonPressedUpgrade() = 0;
    virtual void onButtonPressedFinishNow() = 0;
    /// The companion took the jewel into the forge, or the upgraded jewel landed on the necklace.
    virtual void onReriravAnimationFinished() = 0;
    virtual void onSceneTouch() = 0;
    virtual void isTouchEnabled(bool enabled) = 0;
    virtual void onCurrentNodeChanged() = 0;
    virtual void onCurrencyButtonPressed() = 0;
    /// The companion's next animation at the forge (an E_SPINE_ANIM_WREN_RACCOON) and its tag.
    virtual void getRacoonAnimation(int& animation, int& tag) = 0;
    /// A new picture of the current jewel at its level.
    virtual ReriravJewel* getNewJewelIcon() = 0;
    virtual void animateJewelFlyToNecklace(ReriravJewel* picture) = 0;
    /// Brings the screen in line with the current jewel's state; true when it started an animation.
    virtual bool reriravCheckState() = 0;
};

/// The jewel screen as its panels see it. They reach the controller of the moment through it, so that a new
/// controller needs no rewiring.
class IReriravScene {
public:
    virtual ~IReriravScene() = default;
    /// Null while the screen has none.
    virtual IReriravDelegate* getCurrentController() = 0;
};

/// The base of the three panels. A panel starts hidden, is centred on its position and builds itself in init().
class IReriravNode : public engine::Node {
public:
    virtual bool init(const engine::Size& size, const engine::Vec2& position, IReriravScene* scene);

    virtual void updateWithJewel(Data_UserStateJewel* jewel, float scale, bool animated) = 0;
    virtual void isTouchEnabled(bool enabled) = 0;
    /// The panel's main button; null when it has none.
    virtual UB_Value* getActionButton() = 0;
    virtual void setScene(IReriravScene* scene) { _scene = scene; }
    virtual void onBeforeShow() { setVisible(true); }
    virtual void onAfterHide() { setVisible(false); }
    virtual void initGUI() = 0;

    /// A description line, anchored at its bottom middle and wrapped at the description width.
    engine::Label* getDescLabel() const;

protected:
    /// Two description lines that fade out and then in when the text changes.
    AniNodes_Label* createDescription() const;
    /// The green main button with that text key, at least the inner width wide, at the panel's bottom middle; the
    /// caller adds it to its menu.
    UB_Value* createActionButton(const char* textKey, const engine::MenuCallback& onPress);
    /// Null without a scene or a controller.
    IReriravDelegate* getController() const;

    IReriravScene* _scene = nullptr;
    /// The panel's width less the inner margins, at most 165.
    float _descriptionWidth = 0.0f;
    /// The description width less the glow on both sides.
    float _innerWidth = 0.0f;
};

} // namespace game
