#pragma once

#include "core/enums/LayoutEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/SoundEnums.h"
#include "engine/input/Event.h"
#include "engine/scene/Node.h"
#include "gui/ITransitionDelegate.h"

namespace engine {
class LayerColor;
class Menu;
class Touch;
} // namespace engine

namespace game {

class IMenuNodeDelegate;
class ScrollZoomLayer;

/// How a menu node comes and goes.
enum class E_NODE_ANIMATION : int { eNil = 0, eFade = 1, eScale = 2, eMove = 3 };

/// What going back means to a menu node; it is only stored.
enum class E_BACK_ACTION : int { eNil = 0, eClose = 2 };

/// The base of every dialog: a node with a menu that animates itself in and out and tells its scene. It takes input
/// only from the start of its show to the start of its hide.
class MenuNode : public engine::Node, public ITransitionDelegate {
public:
    /// Builds the node, hidden and deaf, through initGUI(false).
    bool initNode(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate, const engine::Size& size);
    /// For a scene that is going away before this node does.
    void clearDelegates();
    void setContentSize(const engine::Size& size) override;

    // Coming and going. A node that slides in does so even when asked not to animate.
    virtual void show(bool animated);
    virtual void hide(bool animated);
    virtual void closeDialog() = 0;
    virtual void onButtonBackPressed() { closeDialog(); }
    virtual void touchEnabled() { enableInput(true); }
    virtual void touchDisabled() { enableInput(false); }
    virtual void reloadData() {}

    // Its manners.
    virtual E_NODE_ANIMATION getNodeAnimation() const { return _nodeAnimation; }
    virtual bool getIsWebViewPage() const { return _isWebViewPage; }
    virtual bool getIsClosingOutside() const { return _isClosingOutside; }
    virtual bool getIsClosingInside() const { return _isClosingInside; }
    virtual bool getIsMainNode() const { return _isMainNode; }
    virtual E_BACK_ACTION getBackAction() const { return _backAction; }
    virtual bool getIsActive() const { return _isActive; }
    virtual bool getIsPopUpNode() const { return _isPopUpNode; }
    virtual E_SCENE_ELEMENTS_MASK getElementMask() const { return _elementMask; }
    virtual bool getPauseMainScene() const { return _pauseMainScene; }
    virtual E_SOUND_TYPE getSoundTypeOpen() const { return _soundTypeOpen; }
    virtual E_SOUND_TYPE getSoundTypeClose() const { return _soundTypeClose; }

    engine::Menu* getMenu() const { return _menu; }
    /// What counts as inside for a tap, in the window.
    engine::Rect getTouchRect() const { return {_touchCenter - _touchSize.center(), _touchSize}; }

    // The hooks of its own animations, which it passes on to the scene.
    bool onCanBeShown(engine::Node*) override { return true; }
    void onBeforeShow(engine::Node* node) override;
    void onAfterShow(engine::Node* node) override;
    void onBeforeHide(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;

    // Input; no touch is swallowed.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

protected:
    /// Makes the menu and, with `scroll`, a vertically scrolling layer with a menu of its own.
    virtual void initGUI(bool scroll);
    virtual void initGUIWithColor(const engine::Color4B& color);

    E_NODE_ANIMATION _nodeAnimation = E_NODE_ANIMATION::eMove;
    E_SIDE _showSide = E_SIDE::eLeft;
    E_SIDE _hideSide = E_SIDE::eLeft;
    /// With either of these the back key closes the node as well.
    bool _isClosingOutside = false;
    bool _isClosingInside = false;
    bool _isWebViewPage = false;
    bool _isMainNode = false;
    bool _isPopUpNode = false;
    E_BACK_ACTION _backAction = E_BACK_ACTION::eNil;

    // What the scene does while this node is on top.
    E_SCENE_ELEMENTS_MASK _elementMask = E_SCENE_ELEMENTS_MASK::eNil;
    bool _pauseMainScene = true;
    E_SOUND_TYPE _soundTypeOpen = E_SOUND_TYPE::ePopupOpen;
    E_SOUND_TYPE _soundTypeClose = E_SOUND_TYPE::ePopupClose;

    /// The scene; both are null once it is being destroyed.
    IMenuNodeDelegate* _menuDelegate = nullptr;
    ITransitionDelegate* _transitionDelegate = nullptr;

    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<engine::LayerColor> _colorLayer;
    engine::RefPtr<ScrollZoomLayer> _scrollLayer;
    engine::RefPtr<engine::Menu> _scrollMenu;

    engine::Size _touchSize;
    engine::Vec2 _touchCenter;

private:
    void listenForInput();
    void addMenu();
    void addScrollLayer();
    void enableInput(bool enabled);

    bool _isActive = false;
    bool _isTouchEnabled = false;
};

} // namespace game
