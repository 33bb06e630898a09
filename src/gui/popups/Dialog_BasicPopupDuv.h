#pragma once

#include "core/events/IGeneralNotification.h"
#include "gui/popups/MenuNode.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class DuvPopupBackground;
class Manager_PopupDialogs;
class Spine_LoadingIndicator;
class Spine_MagicBoxEffects;
class Spine_ReriravEffects;
struct S_MAGIC_BOX_REWARD;
enum class ADS_PLACEMENT : int;
enum class E_SPINE_ANIM_DUV_POPUP : int;
enum class E_SPINE_ANIM_MAGICBOX_EFFECTS : int;

/// What a dialog makes of the store's purchases.
enum class E_PURCHASE_MODE : int { eIgnore = 0, eStayOpen = 1, eCloseWhenDone = 2 };

/// One icon of a dialog's reward row.
struct S_NC_REWARD_UI {
    E_SPINE_ANIM_MAGICBOX_EFFECTS effect{};
    engine::RefPtr<engine::Label> amount;
    /// A jewel has the sprite, any other reward the skeleton.
    engine::RefPtr<engine::Sprite> sprite;
    engine::RefPtr<Spine_MagicBoxEffects> skeleton;
    engine::RefPtr<Spine_ReriravEffects> sparkle;
};

/// The base of the popup dialogs: the frame with its companion, the road through the scene's dialog stack, and the
/// `template…` steps from which a dialog's initGUI(bool) builds its content. It starts with its type's settings from
/// DialogTable. A dialog that wants events listens to the bus through `_subscription` from a show hook until a hide
/// hook, so that a dialog that is hidden or covered hears nothing.
class Dialog_BasicPopupDuv : public IGeneralNotification, public MenuNode {
public:
    /// Of some nodes at their scales.
    struct NodeSizes {
        engine::Size sum;
        engine::Size largest;
    };

    explicit Dialog_BasicPopupDuv(E_DIALOG_TYPE type);
    ~Dialog_BasicPopupDuv() override;
    bool initNode(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);

    /// The body of every dialog's `create`.
    template <class Dialog>
    static Dialog* makeDialog(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
    {
        return engine::makeWith<Dialog>(
            [=](Dialog& dialog) { return dialog.initNode(menuDelegate, transitionDelegate); });
    }

    E_DIALOG_TYPE getDialogType() const { return _dialogType; }

    // Closing, which happens once.
    void closeDialog() override;
    /// Tells the stack and, unless kept, leaves the scene. The dialog then lives to the end of the frame.
    void cleanDialogFromParent();
    /// Set by the stack on a dialog that it hides under another.
    void setKept(bool kept) { _kept = kept; }
    bool isKept() const { return _kept; }
    /// For the hide hooks, which also run when the dialog is merely covered. They, like the show hooks, can repeat.
    bool isReallyClosing() const { return !_kept; }

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Waiting for the store.
    virtual void showConnecting(bool show, bool animated);
    /// True when that was a change.
    virtual bool updateShopping(bool busy);
    bool isShopping() const { return _shopping; }
    /// The connecting overlay's spinner, whose first child is its caption; null without the overlay.
    Spine_LoadingIndicator* getLoadingIndicator() const { return _loadingIndicator.get(); }
    void onStoreItemsPurchaseStarted(Notification* event) override;
    void onStoreItemsPurchaseCompleted(Notification* event) override;
    void onStoreItemsPurchaseFailed(Notification* event) override;

    /// Null entries are skipped in the vector, and end the list.
    static NodeSizes getNodeSizes(const std::vector<engine::Node*>& nodes);
    static NodeSizes getNodeSizes(std::initializer_list<engine::Node*> nodes);
    /// Room for a column of those nodes: the widest with `sideEdges` edge offsets beside it, by their summed height
    /// with `heightEdges` edge offsets for the gaps.
    static engine::Size sizeAround(const NodeSizes& parts, float sideEdges, float heightEdges);

protected:
    using MenuNode::initGUI;
    /// The first step of every dialog's initGUI(bool).
    void initGUI(E_DUV_POPUP_TYPE frameType, bool scroll);
    /// Null without a scene.
    Manager_PopupDialogs* getPopupManager() const;

    // The frame. The inner rectangle is the menu node's touch rectangle.
    void templateAddCaption(const std::string& text, float fontSize, bool translate);
    /// Within the frame's limits; does nothing without a frame.
    void templateFitDialogSize(const engine::Size& size);
    void templateUpdateDialogPosition();
    void templatePositionNode(engine::Node* node, E_CORNER corner, float offset) const;
    void templateDuvBlendToAnimation(E_SPINE_ANIM_DUV_POPUP pose);

    // The reward row, which is centred in the window.
    void templateRewardIcons_Add(const std::vector<S_MAGIC_BOX_REWARD>& rewards, float scale, float spacing,
                                 int zOrder);
    /// Only the height counts.
    void templateRewardIcons_SetPositions(const engine::Vec2& position);
    void templateRewardIcons_SetVisible(bool visible);

    /// A rewarded video asked for by a button, after its sound: without the player's consent to ads the scene asks for
    /// it. Otherwise the dialog's buttons are switched off and the dialog pauses until an ad event resumes it; a video
    /// that cannot start is reported at once as failed, so that one handler serves both failures.
    void templateWatchVideo(ADS_PLACEMENT placement, const std::function<void()>& disableButtons);

    /// Builds the overlay of showConnecting(), visible and still.
    void templateAddLoadinNode(const std::string& captionKey, const engine::Vec2& position);

    engine::RefPtr<engine::Label> _caption;
    engine::RefPtr<engine::Sprite> _leftStars;
    engine::RefPtr<engine::Sprite> _rightStars;
    engine::RefPtr<DuvPopupBackground> _frame;
    /// Played at every show; 0 for none.
    E_SPINE_ANIM_DUV_POPUP _companionPose{};
    engine::RefPtr<Spine_LoadingIndicator> _loadingIndicator;
    engine::RefPtr<engine::Node> _connectingOverlay;
    std::vector<S_NC_REWARD_UI> _rewardRow;
    engine::Size _rewardRowSize;
    /// For dialogs that shrink their content on tall screens.
    float _contentScale = 1.0f;
    E_PURCHASE_MODE _purchaseMode = E_PURCHASE_MODE::eIgnore;
    BusSubscription _subscription{this};

private:
    S_NC_REWARD_UI addRewardIcon(const S_MAGIC_BOX_REWARD& reward, float scale, int zOrder);
    bool followsPurchases() const { return getIsActive() && _purchaseMode != E_PURCHASE_MODE::eIgnore; }

    const E_DIALOG_TYPE _dialogType;
    bool _kept = false;
    bool _closing = false;
    bool _shopping = false;
};

} // namespace game
