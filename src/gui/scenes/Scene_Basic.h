#pragma once

#include "core/IMenuNodeDelegate.h"
#include "core/enums/LayoutEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "gui/ITransitionDelegate.h"
#include "gui/tutorial/S_TUTORIAL_MESSAGE.h"

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class LayerColor;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine

namespace game {

class Controller_SceneObjects;
class CurrencyButton;
class IControllerSceneObjects;
class ProgressBarScale;
class RefillLiveButton;
class Spine_Tutorial_Active_Jewel;
class TutorialBubble;
class TutorialLabel;

/// A price; only its first amount that is not 0 is paid.
struct S_CURRENCY {
    int soft = 0;
    int hard = 0;
    int rare = 0;
};

/// The base of every screen: the picture that covers scene changes, the top bar, the dialog stack with its dimming, the
/// tutorial overlays, and the common answers to dialogs and events. A screen sets the protected settings in its
/// constructor, and its initGUI() calls the base's first.
class Scene_Basic : public engine::Layer,
                    public IMenuNodeDelegate,
                    public ITransitionDelegate,
                    public IGeneralNotification {
public:
    Scene_Basic();
    ~Scene_Basic() override;
    bool init();

    // What kind of screen this is.
    /// The main map or a parallel world's.
    virtual bool isWorldMap() const { return false; }
    virtual bool isLevelScreen() const { return false; }

    // Life on stage.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void pause() override;
    void resume() override;
    IControllerSceneObjects* getSceneObjects() const;

    // Input.
    /// A setter, despite its name: switches the top menu as a whole.
    virtual void isTouchEnabled(bool enabled);
    virtual void onButtonBackPressed() {}
    virtual void onSpecialButtonPressed() {}
    void onKeyPressed(engine::KeyCode key, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Changing scenes. A slow fade takes two seconds.
    void showScene(E_GAME_SCENE scene, bool fast) override;
    void onPlayLevel(bool fast) override { showScene(E_GAME_SCENE::eGame, fast); }
    void hideTransitionLayer(bool fast);
    virtual void onTransitionLayerHidden() {}
    void onCacheHelper_Start(Notification* event) override;
    void onCacheHelper_Update(Notification* event) override;

    // The dialog stack, and what it and its dialogs report.
    Manager_PopupDialogs* getPopupManager() override { return _popupManager.get(); }
    /// The first dialog is about to open.
    virtual void onDialogPopUp();
    /// The last dialog has gone.
    virtual void onDialogClose();
    bool onCanBeShown(engine::Node*) override { return !_isLeaving; }
    void onBeforeShow(engine::Node* dialog) override;
    void onBeforeHide(engine::Node* dialog) override;

    // The dim layer, in the scenes that use one.
    void fadeIn(bool animated);
    void fadeOut();
    /// Null until the first dimming.
    engine::LayerColor* getDimLayer() const { return _dimLayer; }

    // The top menu: the top bar's counters, called elements, and the screen's own buttons.
    engine::Menu* getTopMenu() const { return _topMenu; }
    /// Null for anything but one element of a scene that has the top bar.
    engine::MenuItem* getSceneElement(E_SCENE_ELEMENTS_MASK element) const;
    bool isSceneElement(const engine::Node* node) const;
    void switchElementMask(E_SCENE_ELEMENTS_MASK mask, bool animated) override;
    /// Disabled buttons fade out, or with `half` only dim.
    void enableNonSceneElements(bool enable, bool half);
    /// The counter stops following the player's balance for good.
    void fakeElementValue(E_SCENE_ELEMENTS_MASK element, int value) override;
    /// Each icon that arrives raises the counter by one.
    void animateElementValue(engine::Vec2 from, E_SCENE_ELEMENTS_MASK element, int count) override;
    virtual void onButtonPressedHardCurrency(engine::Ref* sender);
    virtual void onButtonPressedSoftCurrency(engine::Ref* sender);
    virtual void onButtonPressedRareCurrency(engine::Ref* sender);
    virtual void onButtonPressedRefillLives(engine::Ref* sender);

    // Money.
    void showShop(E_SHOP_ORIGIN origin, E_CURRENCY_TYPE currency, int amount) override;
    bool haveEnoughMoney(E_SHOP_ORIGIN origin, E_CURRENCY_TYPE currency, int price, int shown) override;
    /// Pays, or offers the shop and gives false.
    bool purchaseWithCurrency(const S_CURRENCY& price);

    // Dialog openers.
    void onButtonPressedAbout() override { openDialog(E_DIALOG_TYPE::eAbout); }
    void onOutOfLifes() override;
    void showRefillLivesWithType(E_REFILL_TYPE type);
    void showHowDoIWin() { openDialog(E_DIALOG_TYPE::eHowDoIWin); }
    void showClaimOffer(const S_CFG_RETENTION_OFFER& offer) override;
    void showHeroBasket() override { openDialog(E_DIALOG_TYPE::eHeroBasket); }
    void showDreamBasket() override { openDialog(E_DIALOG_TYPE::eDreamBasket); }
    void showLoyaltyBasket() override { openDialog(E_DIALOG_TYPE::eLoyaltyBasket); }
    void showWelcomeBasket() override { openDialog(E_DIALOG_TYPE::eWelcomeBasket); }
    void showMountainsBasket() override { openDialog(E_DIALOG_TYPE::eMountainsBasket); }
    void showDesertBasket() override { openDialog(E_DIALOG_TYPE::eDesertBasket); }
    void showSeaBasket() override { openDialog(E_DIALOG_TYPE::eSeaBasket); }
    void showCircusBasket() override { openDialog(E_DIALOG_TYPE::eCircusBasket); }
    void showClockworldBasket() override { openDialog(E_DIALOG_TYPE::eClockworldBasket); }
    void showScienceBasket() override { openDialog(E_DIALOG_TYPE::eScienceBasket); }
    void showSocialMailbox() override { openDialog(E_DIALOG_TYPE::eSocialMailbox); }
    void showSocialAskForLife() override { openDialog(E_DIALOG_TYPE::eSocialAskForLife); }
    void showSocialInvite() override { openDialog(E_DIALOG_TYPE::eSocialInvite); }
    void showSocialSignIn() override { openDialog(E_DIALOG_TYPE::eSignInEncouragement); }
    void showRateUs() override { openDialog(E_DIALOG_TYPE::eRateUs); }
    void showPrivacySetting() override { openDialog(E_DIALOG_TYPE::ePrivacy); }
    void showEnableAds() override { openDialog(E_DIALOG_TYPE::eEnableAds); }
    void showWorldTransition() override { openDialog(E_DIALOG_TYPE::eWorldsTransfer); }
    void showAllowNotify() override;
    void showShareAchievement(int level, int score) override;
    void showRewardScreen(const S_MAGIC_BOX_REWARD& reward, bool doubleByVideo, bool dreamPrize) override;
    void showRewardScreen(const std::vector<S_MAGIC_BOX_REWARD>& rewards, bool doubleByVideo, bool dreamPrize) override;

    // The common message boxes.
    using IGeneralNotification::onStoreItemsPurchaseFailed;
    using IGeneralNotification::onStoreItemsUpdateFailed;
    void onADsEnabled() override;
    void onAdsFailure(bool secondWording) override;
    void onDisplayFacebookLoggedIn() override;
    void onButtonPressedLogout() override;
    void onButtonPressedDissableAds() override;
    void onButtonPressedDissablePush() override;
    void onButtonPressedDissableServer() override;
    void showRequestSent() override;
    /// Tells the player that what they have paid and played for cannot be saved on this device for now.
    void showProgressNotSaved();
    void onStoreItemsPurchaseFailed() override;
    void onStoreItemsUpdateFailed() override;

    // Events. Of the answers about push notifications only the first after a request from here is shown.
    void setPushRequestedByUser(bool requested) override { _pushRequestedByUser = requested; }
    void onPushNotificationGranted(Notification* event) override;
    void onPushNotificationNotGranted(Notification* event) override;
    void onADsEnabled(Notification* event) override;
    void onEngagementAccepted(Notification* event) override;
    void onEngagementEnded(Notification* event) override;
    void onEngagementStarted(Notification* event) override;
    void onJewelStateChanged(Notification* event) override;
    void onStoreItemsPurchaseCompleted(Notification* event) override;
    void onReward(Notification* event) override;
    void onLoginRemoved(Notification* event) override;

    // Tutorials. The label, the bubble and the hand do nothing until they are loaded.
    void tutorialLoadElement(E_TUTORIAL_GIRL_TYPE type);
    void onTutorialShowMessage(const S_TUTORIAL_MESSAGE& message) override;
    bool onTutorialHideMessage() override;
    /// The message has finished hiding.
    virtual void onTutorialLabelHide() {}
    void onTutorialHandShow(engine::Vec2 at, E_TUTORIAL_HAND_TYPE type, bool moveToPosition) override;
    void onTutorialHandHide() override;
    void tutorialArrowPointAt(engine::Node* node, E_SIDE side);
    void tutorialArrowHide();
    /// Switches every item of the top menu, and the exceptions the other way. A null pointer ends a list of them.
    void tutorialEnableMenu(bool enable, const std::set<engine::Node*>& exceptions = {});
    void tutorialEnableMenu(bool enable, std::initializer_list<engine::Node*> exceptions);

    /// A new sprite, placed at the top of the screen, for the caller to add.
    static engine::Sprite* getGameLogo();
    void debugSceneScreenshot();

protected:
    // The bits of _sceneFlags.
    static constexpr unsigned kWithTopBar = 0x40;
    static constexpr unsigned kWithLoadingBar = 0x100;

    virtual void initGUI();
    /// Opens a dialog that needs no filling.
    void openDialog(E_DIALOG_TYPE type);
    /// Makes a picture that covers the screen, and adds it.
    engine::Node* getTransitionLayer(bool levelScreen);
    void onTransitionLayerFinised();
    void reloadLoadingBar(const engine::Size& size);
    void reloadLoadingAwards();
    static void switchElementMaskOne(engine::MenuItem* item, bool was, bool shall, bool animated);

    // Settings.
    bool _useDimLayer = false;
    unsigned _sceneFlags = 0;
    /// The counters that show while no dialog is open.
    E_SCENE_ELEMENTS_MASK _elementMask = E_SCENE_ELEMENTS_MASK::eNil;
    E_SHOP_ORIGIN _shopOrigin = E_SHOP_ORIGIN::eNil;
    bool _stopMusicOnExit = true;
    /// The cover fades out once the screen is on stage; a screen that gives way while its cover is up clears this.
    bool _fadeCoverOnEntering = true;
    /// Below 1 on tall screens.
    float _guiScale = 1.0f;

    E_GAME_SCENE _targetScene = E_GAME_SCENE::eNil;
    bool _isLoading = false;
    bool _isLeaving = false;
    bool _pushRequestedByUser = false;

    /// Null once it has started to fade.
    engine::RefPtr<engine::Node> _transitionLayer;
    engine::RefPtr<engine::LayerColor> _dimLayer;
    engine::RefPtr<ProgressBarScale> _loadingBar;
    engine::RefPtr<engine::Sprite> _loadingAward;

    engine::RefPtr<engine::Menu> _topMenu;
    engine::RefPtr<CurrencyButton> _goldButton;
    engine::RefPtr<CurrencyButton> _diamondButton;
    engine::RefPtr<CurrencyButton> _tokenButton;
    engine::RefPtr<RefillLiveButton> _livesButton;

    E_TUTORIAL_GIRL_TYPE _tutorialGirlType = E_TUTORIAL_GIRL_TYPE::eNil;
    engine::RefPtr<Spine_Tutorial_Active_Jewel> _tutorialHand;
    engine::RefPtr<TutorialLabel> _tutorialLabel;
    engine::RefPtr<TutorialBubble> _tutorialBubble;
    engine::RefPtr<engine::Sprite> _tutorialArrow;

    std::unique_ptr<Manager_PopupDialogs> _popupManager;
    std::unique_ptr<Controller_SceneObjects> _sceneObjects;

private:
    struct SceneElement {
        engine::MenuItem* item = nullptr;
        E_SCENE_ELEMENTS_MASK bit{};
    };

    void listenForKeys();
    void addTopBar();
    void addSceneElement(engine::MenuItem* item, E_CORNER corner, E_SCENE_ELEMENTS_MASK bit);
    void addDebugIndicators();
    void switchElements(E_SCENE_ELEMENTS_MASK from, E_SCENE_ELEMENTS_MASK to, bool animated);
    std::vector<engine::MenuItem*> getTopMenuItems() const;
    E_SCENE_ELEMENTS_MASK getTopDialogMask() const;
    static bool isMapTutorialRunning();

    std::vector<SceneElement> _sceneElements;
    /// From init until the scene leaves the stage.
    BusSubscription _subscription{this};
};

} // namespace game
