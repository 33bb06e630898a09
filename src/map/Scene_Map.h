#pragma once

#include "animations/map/IMapViewport.h"
#include "core/enums/EconomyEnums.h"
#include "dialogs/worlds/IWorldGates.h"
#include "engine/actions/PropertyActions.h"
#include "gui/scenes/Scene_Basic.h"
#include "gui/scrolling/ScrollZoomLayer.h"
#include "map/MapContentCulling.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Menu;
class MenuItem;
class SpriteBatchNode;
class TouchListener;
} // namespace engine

namespace game {

class Button_MapGate;
class Data_MapPart;
class DuvJewelAnimation;
class MapButton;
class MapChest;
class MapGate;
class MapParalax;
class PlayerIcon;
class Spine_Tutorial_Active_Jewel;
struct S_CRATE;
struct S_MAP_PART_ANIMATION;

/// The world map: one world shown as a tall picture of stacked map parts that the player scrolls, with a button per
/// level, the closed crates beside their levels, the gates between the chapters, decorations, the player's avatar at
/// the current level and the friends' at theirs. The main map shows the main world; the parallel worlds' maps are
/// subclasses that only set another world kind and their back key.
///
/// When it has come on screen the map starts exactly one thing: a crate earned by the last level, a map tutorial, the
/// first visit's fly-over, or the walk of the avatar to the new level, after which at most one prompt is offered.
class Scene_Map : public Scene_Basic,
                  public IScrollZoomLayerDelegate,
                  public engine::ActionTweenDelegate,
                  public IMapViewport,
                  public IWorldGates {
public:
    static Scene_Map* create();
    Scene_Map();
    ~Scene_Map() override;
    /// The creation step; it also runs the game-kill check once the map stands.
    bool init();

    bool isWorldMap() const override { return true; }
    E_LEVEL_WORLD_TYPE getWorldType() const { return _worldType; }

    // Building the map, once in initGUI(); each step can run again where the map needs it.
    void saveLastPlayedWorld();
    void initUserInterface();
    void initMapButtons();
    void initMapBasic();
    void initMapGates();
    void updateReriravAndMagicBoxAvailability();
    void playCurrentMapMusic();
    /// The text key of the world's name; empty on the main map.
    virtual std::string getWorldNameID() const;
    /// The index of the world section at that height of the map; -1 above them all.
    int getVisibleWorld(float y) const;

    // Entering: the chain that runs when the switch's transition has ended.
    void onEnterTransitionDidFinish() override;
    /// Walks the avatar, scrolls the map and opens the next level's info screen, as the last level left them to do.
    void movePlayerIcon(bool unused);
    void onPlayerIconMoved();
    /// True when a notification link was pending; the list of notifications is emptied either way.
    bool checkDeepLinkActions();
    void doDeepLinkAction(int action);
    bool shouldOpenCrate() const;
    /// No map tutorial of the magic box or the jewels runs.
    bool isFreeToDisplayPopup() const;
    void showNewWorldInfo();
    /// Opens the jewel screen for a jewel that waits to be noticed, unless the player came from another world.
    void reriravNotifyCheckState();
    void updateMapButtonsAndPlayerPosition();

    // The map tutorials.
    void tutorialMagicBox();
    void tutorialJewelPassive();
    void tutorialJewelActive(E_CRATE_REWARD_TYPE type);
    /// A new player's first visit: the logo and a slow fly-over, then level 1.
    void tutorialAnimateMap();
    void tutorialOnAnimationFinished();
    void tutorialDLC_Start();
    void tutorialDLC_End();

    // Touches: the scene feeds the scroll layer and the level menu itself.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void isTouchEnabled(bool enabled) override;
    /// The last dialog has gone; during the flight to a gate the input stays off.
    void onDialogClose() override;

    // Scrolling and the parallel worlds.
    void onScrollZoomLayerDidScroll(ScrollZoomLayer* layer, const engine::Vec2& offset) override;
    void scrollMapToPosition(float from, float to, float duration);
    void updateTweenAction(float value, const std::string& key) override;
    /// The map arrows: to the next gate up or down the path.
    void scrollToUpGate();
    void scrollToDownGate();
    /// The part of the map content that is on screen.
    engine::Rect getScrollLayerVisibleRect() const override;
    /// Leaves what lies far from the screen out of the frame before drawing it.
    void visit(engine::Renderer& renderer, const engine::Transform& parentTransform, bool parentMoved) override;
    /// Flies to the world's gate, fades to white and travels.
    void scrollToAndOpenGate(E_LEVEL_WORLD_TYPE world) override;
    /// Switches to the map of that world.
    void openParallelWord(E_LEVEL_WORLD_TYPE world) override;
    void whiteFadeIn(std::function<void()> completion = {});
    void whiteFadeOut(std::function<void()> completion = {});
    void onButtonBackPressed() override;
    /// Scrolls the whole map slowly from the bottom up.
    void debugMapScroll();

    // Crates and the companion's reward.
    void openCurrentCrate();
    void onTransitionLayerHidden() override;
    void openCrate(MapChest* chest);
    void onOpenCrateFinished();
    void showCrateBonus(const S_CRATE* crate);
    void hideDuvJewelAnim();
    void onTutorialLabelHide() override;
    void setPlayerAndAllFriendsVisibility(bool visible);

    // The map's own buttons.
    /// The sender is the pressed MapButton.
    void onButtonPressedMapButton(engine::Ref* sender);
    void onButtonPressedSettings(engine::Ref* sender);
    void onButtonPressedMailbox(engine::Ref* sender);
    void onButtonPressedVideo(engine::Ref* sender);
    void onButtonPressedSurvey(engine::Ref* sender);
    void onButtonPressedMap(engine::Ref* sender);
    void onButtonPressedMagicBox(engine::Ref* sender);
    void onButtonPressedRerirav(engine::Ref* sender);
    void onButtonPressedNightlyChallenge(engine::Ref* sender);
    void onButtonPressedGoldMineEvent(engine::Ref* sender);
    void onButtonPressedLeaderboard(engine::Ref* sender);
    void onSpecialButtonPressed() override;

    // The debug buttons, while the device's debug switch is on.
    void addDebugButtons();
    void onButtonPressedDEBUGSCENE(engine::Ref* sender);
    void onButtonPressedDEBUGPlayfab(engine::Ref* sender);
    void onButtonPressedDEBUGMenu(engine::Ref* sender);
    void onButtonPressedDEBUGSocialMailSelf(engine::Ref* sender);
    void onButtonPressedDEBUGSocialNotify(engine::Ref* sender);
    void onButtonPressedDEBUGSocialShare(engine::Ref* sender);
    void onButtonPressedDEBUGSocialInvite(engine::Ref* sender);
    void onButtonPressedDEBUGReward1(engine::Ref* sender);
    void onButtonPressedDEBUGReward6(engine::Ref* sender);
    /// The sender is the pressed MapButton.
    void onButtonPressedDEBUGLevel(engine::Ref* sender);
    bool mapEditor_onTouchBegan(engine::Touch* touch, engine::Event* event);
    void mapEditor_onTouchMoved(engine::Touch* touch, engine::Event* event);
    void mapEditor_onTouchEnd(engine::Touch* touch, engine::Event* event);

    // What dialogs report.
    void onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag) override;
    void onButtonPressedMessageBoxCancel(MenuNode* box, unsigned tag) override;
    void onButtonPressedReriravJewel() override;
    void showRedeemCodeDialog() override;

    // Events.
    void onLoggedIn(Notification* event) override;
    void onLoggedOut(Notification* event) override;
    /// Rebuilds the friends' avatars; the build calls it without an event.
    void onUpdateFriendList(Notification* event) override;
    void onUserStateLevelsChanged(Notification* event) override;
    void onUpdateTutorial(Notification* event) override;
    void onLoginError(Notification* event) override;
    void onLoginCancel(Notification* event) override;
    void onNotificationCollertorUpdate(Notification* event) override;
    void onCRMChanged(Notification* event) override;
    void onLoggedInByFacebook(Notification* event) override;
    void onADsChangeAvailability(Notification* event) override;
    void onADsDid_StartSucceeded(Notification* event) override;
    void onADsDid_EndFailed(Notification* event) override;
    void onADsDid_Close(Notification* event) override;
    void onADsDid_EndSucceeded(Notification* event) override;

    // What tests and the widgets read.
    ScrollZoomLayer* getScrollLayer() const { return _scrollLayer; }
    engine::Node* getMapContent() const { return _mapContent; }
    engine::Menu* getLevelMenu() const { return _levelMenu; }
    PlayerIcon* getPlayerIcon() const { return _playerIcon; }
    const std::vector<engine::RefPtr<MapButton>>& getLevelButtons() const { return _levelButtons; }
    const std::vector<engine::RefPtr<MapGate>>& getMapGates() const { return _mapGates; }
    const std::vector<engine::RefPtr<Button_MapGate>>& getGateButtons() const { return _gateButtons; }
    const std::vector<engine::RefPtr<PlayerIcon>>& getFriendIcons() const { return _friendIcons; }
    const std::vector<engine::RefPtr<MapChest>>& getMapChests() const { return _mapChests; }
    const std::map<unsigned, engine::RefPtr<engine::Sprite>>& getPartSprites() const { return _partSprites; }
    engine::SpriteBatchNode* getLevelBatch() const { return _levelBatch; }
    engine::MenuItem* getButtonMagicBox() const { return _buttonMagicBox; }
    engine::MenuItem* getButtonRerirav() const { return _buttonRerirav; }
    engine::MenuItem* getButtonSettings() const { return _buttonSettings; }
    engine::MenuItem* getButtonMailbox() const { return _buttonMailbox; }
    engine::MenuItem* getButtonWorlds() const { return _buttonWorlds; }
    engine::MenuItem* getButtonVideo() const { return _buttonVideo; }
    engine::MenuItem* getButtonSurvey() const { return _buttonSurvey; }
    engine::MenuItem* getButtonNightly() const { return _buttonNightly; }
    engine::MenuItem* getButtonGoldMine() const { return _buttonGoldMine; }
    const std::array<engine::MenuItem*, 2>& getArrows() const { return _arrows; }
    DuvJewelAnimation* getRewardAnimation() const { return _rewardAnimation; }
    bool isMapInteractive() const { return _mapInteractive; }
    bool isCrateOpening() const { return _crateOpening; }
    float getMapScale() const { return _mapScale; }
    int getMusicSection() const { return _musicSection; }

protected:
    void initGUI() override;

    E_LEVEL_WORLD_TYPE _worldType = E_LEVEL_WORLD_TYPE::eMap;

private:
    // Helpers of the build, the scrolling and the parallel worlds (Scene_Map.cpp, Scene_Map_Interface.cpp,
    // Scene_Map_Scrolling.cpp).
    void addScrollLayer();
    void addMapPart(Data_MapPart* part, unsigned index);
    void addDecoration(const S_MAP_PART_ANIMATION& decoration);
    void addChestBeside(MapButton* button, const S_CRATE& crate);
    void addPlayerIcon();
    void addLevelMenu();
    void addTouchListener();
    void addCircleButtons();
    void addArrows();
    void addEventButtons();
    void showWorldName();
    void scrollToFirstPosition();
    /// The level button at that index, clamped to the last one; null without buttons.
    MapButton* levelButtonAt(int index) const;
    /// The top bar and the settings button are enabled and no dialog is open.
    bool isFreeForBackKey() const;
    /// An arrow's scroll, kept within the map.
    void scrollAlongPathTo(float y);
    /// The parallel maps answer the back key under the same condition.
    template <E_LEVEL_WORLD_TYPE>
    friend class Scene_MapParallel;

    // Helpers of the entry chain, the tutorials and the crates (Scene_Map_Entry.cpp, Scene_Map_Crates.cpp).
    /// Shows the hand of a map tutorial at a top-bar button.
    void pointTutorialHandAt(engine::MenuItem* button, bool fadeIn);
    /// Gives the player the map back when a presentation has nothing to show.
    void giveControlBack();
    void grantPassiveTutorialJewel();
    // The steps of the entry chain; those that answer tell whether they have ended it.
    bool startMapTutorial();
    void startNormalFlow();
    void offerOnePrompt();
    bool offerSocialPrompt();
    bool offerHardLevelShare();
    /// The info screen of the level that the current booster tutorial is played in.
    void showBoosterTutorialLevelInfo();
    /// A new presentation in place of any earlier one, remembering what it will show.
    void addRewardAnimation(E_MAGIC_BOX_REWARD shown);
    void presentCrateReward(const S_CRATE& crate);
    /// Where the player goes once the companion has left.
    void goOnAfterPresentation();
    engine::RefPtr<Spine_Tutorial_Active_Jewel> _mapTutorialHand;

    // Helpers of the controls and the events (Scene_Map_Controls.cpp, Scene_Map_Debug.cpp).
    /// Shows the video button while videos are available, unless the map's video has been closed.
    void updateVideoButton();
    /// Set when the map's video closes: its button stays away until the map is built again.
    bool _videoClosed = false;

    /// Before any section's music has played.
    static constexpr int kNoMusicSection = -1;
    int _musicSection = kNoMusicSection;
    bool _mapBuilt = false;
    engine::RefPtr<ScrollZoomLayer> _scrollLayer;
    engine::RefPtr<engine::Node> _mapContent;
    engine::RefPtr<engine::Menu> _levelMenu;
    engine::RefPtr<PlayerIcon> _playerIcon;
    engine::Vec2 _touchStartLocation;
    bool _menuHasTouch = false;
    int _activeTouchId = -1;
    float _musicScrollPos = 0.0f;
    std::map<unsigned, engine::RefPtr<engine::Sprite>> _partSprites;
    std::vector<engine::RefPtr<MapGate>> _mapGates;
    std::vector<engine::RefPtr<Button_MapGate>> _gateButtons;
    std::vector<engine::RefPtr<MapButton>> _levelButtons;
    std::vector<engine::RefPtr<PlayerIcon>> _friendIcons;
    std::vector<engine::RefPtr<MapChest>> _mapChests;
    engine::RefPtr<engine::MenuItem> _buttonMagicBox;
    engine::RefPtr<engine::MenuItem> _buttonRerirav;
    engine::RefPtr<engine::MenuItem> _buttonSettings;
    engine::RefPtr<engine::MenuItem> _buttonMailbox;
    engine::RefPtr<engine::MenuItem> _buttonWorlds;
    engine::RefPtr<engine::MenuItem> _buttonVideo;
    engine::RefPtr<engine::MenuItem> _buttonSurvey;
    engine::RefPtr<engine::MenuItem> _buttonNightly;
    engine::RefPtr<engine::MenuItem> _buttonGoldMine;
    std::array<engine::MenuItem*, 2> _arrows{};
    bool _mapInteractive = false;
    engine::RefPtr<DuvJewelAnimation> _rewardAnimation;
    /// The reward that the companion presents, for the follow-up when it leaves.
    E_MAGIC_BOX_REWARD _shownReward{};
    engine::RefPtr<MapChest> _openingChest;
    engine::RefPtr<engine::LayerColor> _whiteLayer;
    std::array<engine::RefPtr<MapParalax>, 2> _paralaxLayers;
    engine::RefPtr<engine::SpriteBatchNode> _levelBatch;
    engine::RefPtr<engine::TouchListener> _touchListener;
    bool _crateOpening = false;
    /// From the start of the flight to a parallel world's gate until the switch.
    bool _travellingToGate = false;
    MapContentCulling _culling{*this};
    bool _worldChanged = false;
    float _mapScale = 1.0f;
    /// Set by nothing in the game; while it is off the map editor's touch hooks take touches and do nothing.
    bool _mapEditorActive = false;
};

} // namespace game
