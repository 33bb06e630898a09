#include "gui/popups/MenuNode.h"

#include "core/constants/ZOrders.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeAnimator.h"
#include "gui/scrolling/ScrollZoomLayer.h"

namespace game {

using namespace engine;

bool MenuNode::initNode(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate, const Size& size)
{
    listenForInput();
    setAnchorPoint(kAnchorCenter);
    setContentSize(size);
    setPosition(size.center());
    setVisible(false);
    _menuDelegate = menuDelegate;
    _transitionDelegate = transitionDelegate;
    initGUI(/*scroll=*/false);
    touchDisabled();
    return true;
}

void MenuNode::listenForInput()
{
    addEventListener(TouchListener::createFor(this));
    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyReleased = std::bind_front(&MenuNode::onKeyReleased, this);
    addEventListener(keys);
}

void MenuNode::clearDelegates()
{
    _menuDelegate = nullptr;
    _transitionDelegate = nullptr;
}

void MenuNode::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    if (_colorLayer)
        _colorLayer->setContentSize(size);
}

void MenuNode::initGUI(bool scroll)
{
    if (scroll)
        addScrollLayer();
    addMenu();
}

void MenuNode::initGUIWithColor(const Color4B& color)
{
    addMenu();
    _colorLayer = LayerColor::create(color, getContentSize().width, getContentSize().height);
    addChild(_colorLayer);
}

void MenuNode::addMenu()
{
    _menu = Menu::create();
    _menu->setPosition(Vec2());
    addChild(_menu, C_GAME_ZORDER_MENU);
    _touchCenter = getPosition();
    _touchSize = getContentSize();
}

void MenuNode::addScrollLayer()
{
    _scrollLayer = ScrollZoomLayer::create(nullptr);
    _scrollLayer->setContentSize(getContentSize());
    _scrollLayer->setPosition(Vec2());
    _scrollLayer->setVirtualSize(getContentSize());
    _scrollLayer->setScrollDirection(E_SCROLL_DIRECTION::eVertical);
    _scrollLayer->setIsActive(false);
    _scrollLayer->setIsScissorsEnabled(true);
    _scrollLayer->setProgressType({E_CAROUSEL_PROGRESS_TYPE::eContinuous, "gui_badge_bg.png"});

    _scrollMenu = Menu::create();
    _scrollMenu->setEnabled(false);
    _scrollMenu->setPosition(Vec2());
    _scrollLayer->addChild(_scrollMenu);
    addChild(_scrollLayer);
}

void MenuNode::show(bool animated)
{
    switch (_nodeAnimation) {
    case E_NODE_ANIMATION::eFade:
        setOpacity(kTransparent);
        NodeAnimator::nodeFadeIn(this, this, animated);
        break;
    case E_NODE_ANIMATION::eScale:
        setScale(0.0f);
        NodeAnimator::nodeScaleIn(this, this, animated);
        break;
    case E_NODE_ANIMATION::eMove: NodeAnimator::nodeMoveOnScreen(this, _showSide, this, /*animated=*/true); break;
    default: break;
    }
}

void MenuNode::hide(bool animated)
{
    stopAllActions();
    switch (_nodeAnimation) {
    case E_NODE_ANIMATION::eFade: NodeAnimator::nodeFadeOut(this, this, animated); break;
    case E_NODE_ANIMATION::eScale: NodeAnimator::nodeScaleOut(this, this, animated); break;
    case E_NODE_ANIMATION::eMove: NodeAnimator::nodeMoveOutOfScreen(this, _hideSide, this, animated); break;
    default: break;
    }
}

void MenuNode::onBeforeShow(Node* node)
{
    _isActive = true;
    touchEnabled();
    if (_transitionDelegate)
        _transitionDelegate->onBeforeShow(node);
}

void MenuNode::onAfterShow(Node* node)
{
    if (_transitionDelegate)
        _transitionDelegate->onAfterShow(node);
}

void MenuNode::onBeforeHide(Node* node)
{
    _isActive = false;
    touchDisabled();
    if (_transitionDelegate)
        _transitionDelegate->onBeforeHide(node);
}

void MenuNode::onAfterHide(Node* node)
{
    if (_transitionDelegate)
        _transitionDelegate->onAfterHide(node);
}

void MenuNode::enableInput(bool enabled)
{
    _menu->setEnabled(enabled);
    if (_scrollLayer) {
        _scrollMenu->setEnabled(enabled);
        _scrollLayer->setIsActive(enabled);
    }
    _isTouchEnabled = enabled;
}

bool MenuNode::onTouchBegan(Touch* touch, Event*)
{
    if (!isVisible())
        return false;
    const bool inside = getTouchRect().contains(touch->getLocation());
    const bool claimed = inside && _isTouchEnabled;
    if (_menu->isEnabled() && (inside ? _isClosingInside : _isClosingOutside))
        onButtonBackPressed();
    return claimed;
}

void MenuNode::onKeyReleased(KeyCode key, Event*)
{
    const bool isBackKey = key == KeyCode::eBack || key == KeyCode::eBackspace;
    if (isBackKey && _menu->isEnabled() && isVisible() && (_isClosingOutside || _isClosingInside))
        onButtonBackPressed();
}

} // namespace game
