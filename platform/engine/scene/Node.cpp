/*
 * Keeps a tree of reference-counted nodes with their transforms, colours, stage life and drawing.
 * Parents own their children through RefPtr and children point back with a raw pointer, which the
 * destructor and removeChild() clear. Setters mark the transform stale and it is rebuilt when next
 * asked for, while colour changes are pushed down to the children at once. Actions, timers and
 * listeners are registered for the node with the director's managers, which onEnter() resumes and
 * onExit() pauses. A visit sorts the children, then draws those with a negative z, the node itself
 * and the rest.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

ActionManager& actions()
{
    return *Director::getInstance()->getActionManager();
}

Scheduler& scheduler()
{
    return *Director::getInstance()->getScheduler();
}

EventDispatcher& dispatcher()
{
    return *Director::getInstance()->getEventDispatcher();
}

// Counts over all nodes rather than per parent, so no two calls give the same number and siblings
// of equal z still have one definite order.
std::uint64_t nextArrival()
{
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

// An inherited kOpaque leaves the own value as it is, and 0 on either side gives 0. The product is
// formed as an int, so it does not wrap at a byte before the division.
std::uint8_t modulate(std::uint8_t own, std::uint8_t inherited)
{
    return static_cast<std::uint8_t>(own * inherited / kOpaque);
}

ActionManager::Filter hasTag(int tag)
{
    return [tag](const Action& action) { return action.getTag() == tag; };
}

/// Lets a timer's callback remove its own node and carry on.
Scheduler::Callback keepingAlive(Node* node, Scheduler::Callback callback)
{
    // The reference is taken when the callback runs, not when it is made. A RefPtr captured here
    // would keep the node alive for as long as its timer exists.
    return [node, callback = std::move(callback)](float seconds) {
        const RefPtr<Node> alive = node;
        callback(seconds);
    };
}

} // namespace

Node* Node::create()
{
    return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node()
{
    // The callbacks made by keepingAlive() hold a raw pointer to this node, so they have to go
    // before it does.
    scheduler().unscheduleAll(this);
    dispatcher().removeListenersOf(this);
    // A child that something else still references outlives this node and must not keep a pointer
    // to it.
    for (Node* child : _children)
        child->_parent = nullptr;
}

void Node::setPosition(const Vec2& position)
{
    // std::exchange stores the new value and returns the old one. Setting an equal position
    // therefore leaves the cached transform valid.
    if (std::exchange(_position, position) != position)
        markTransformChanged();
}

void Node::setScale(float scaleX, float scaleY)
{
    if (_scaleX == scaleX && _scaleY == scaleY)
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformChanged();
}

void Node::setRotation(float degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        markTransformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (std::exchange(_anchorPoint, anchor) != anchor)
        markTransformChanged();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // Asks the virtual getter rather than the field, so that an override's size counts. A size of
    // 200 by 100 with an anchor of (0.5, 0.5) gives (100, 50).
    const Size& size = getContentSize();
    return {size.width * _anchorPoint.x, size.height * _anchorPoint.y};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (std::exchange(_ignoreAnchorForPosition, ignore) != ignore)
        markTransformChanged();
}

void Node::setContentSize(const Size& size)
{
    if (std::exchange(_contentSize, size) != size)
        markTransformChanged();
}

// Covers the node's own content only; children that reach beyond it are not counted.
Rect Node::getBoundingBox() const
{
    const Rect content({}, getContentSize());
    return getNodeToParentTransform().apply(content);
}

void Node::markTransformChanged()
{
    // There are two flags because they are cleared at different times: this one whenever someone
    // asks for the transform, the other by the next visit, which has to report the move even if
    // the matrix was rebuilt before it.
    _transformStale = true;
    _movedSinceVisit = true;
}

const Transform& Node::getNodeToParentTransform() const
{
    if (!_transformStale)
        return _transform;

    const Vec2 anchor = getAnchorPointInPoints();
    // Degrees count clockwise while sine and cosine turn counter-clockwise with y up, hence the
    // minus. A rotation of 90 gives a cosine of about 0 and a sine of -1, which turns the x axis
    // to point down.
    const float radians = -toRadians(_rotation);
    const float cosine = _rotation == 0.0f ? 1.0f : std::cos(radians);
    const float sine = _rotation == 0.0f ? 0.0f : std::sin(radians);
    _transform = {cosine * _scaleX, sine * _scaleX, -sine * _scaleY, cosine * _scaleY};

    // Puts the anchor on the position, or on position plus anchor when the anchor is ignored. With
    // position (50, 50), an anchor of (50, 50) points and scale 2, the anchor is scaled to (100,
    // 100), so the origin becomes (-50, -50), or (0, 0) when ignored.
    const Vec2 origin = _position + ((_ignoreAnchorForPosition ? anchor : Vec2()) - _transform.apply(anchor));
    _transform.tx = origin.x;
    _transform.ty = origin.y;
    _transformStale = false;
    return _transform;
}

Transform Node::getNodeToWorldTransform() const
{
    // The parent's matrix stands on the left, so a point passes through this node's transform
    // first and the root's last. Only each node's own step is cached; the product is formed anew
    // at every call.
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(const Vec2& point) const
{
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

void Node::setVisible(bool visible)
{
    // Visits pass a hidden node by, so it has missed its ancestors' moves.
    if (std::exchange(_visible, visible) != visible)
        _movedSinceVisit = true;
}

bool Node::isVisibleInTree() const
{
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setOpacity(std::uint8_t opacity)
{
    _opacity = opacity;
    refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    _cascadeOpacity = enabled;
    // The flag alters what the children inherit, not what this node displays, so the refresh
    // starts one level down.
    refreshChildColors();
}

void Node::setColor(const Color3B& color)
{
    _color = color;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled)
{
    _cascadeColor = enabled;
    refreshChildColors();
}

void Node::refreshDisplayedColor()
{
    // The parent's displayed colour already contains what it inherited itself, so looking one
    // level up is enough.
    const Color3B tint = _parent && _parent->_cascadeColor ? _parent->_displayedColor : kWhite;
    const Color3B color{modulate(_color.r, tint.r), modulate(_color.g, tint.g), modulate(_color.b, tint.b)};
    const std::uint8_t opacity =
        modulate(_opacity, _parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : kOpaque);
    // Children depend on the displayed values and the cascade flags, and a flag's setter refreshes
    // them itself, so an unchanged result can end the walk here.
    if (color == _displayedColor && opacity == _displayedOpacity)
        return;

    _displayedColor = color;
    _displayedOpacity = opacity;
    onDisplayedColorChanged();
    if (_cascadeColor || _cascadeOpacity)
        refreshChildColors();
}

void Node::refreshChildColors()
{
    for (Node* child : _children)
        child->refreshDisplayedColor();
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // A null child is a creation that failed, and has been logged as that.
    if (!child)
        return;
    if (child->_parent || child == this) {
        log("A node that has a parent cannot be added to another");
        return;
    }

    // The newcomer has the highest arrival number, so the order holds unless its z is below the
    // last child's. After children at 0 and 5, another 5 keeps the list sorted, while a 3 makes it
    // due for sorting.
    if (!_children.empty() && localZOrder < _children.back()->_localZOrder)
        _childrenSorted = false;
    _children.emplace_back(child);
    _unculledChildrenStale = true;
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_arrival = nextArrival();
    child->_tag = tag;
    child->_movedSinceVisit = true;
    // Has to follow the setting of _parent, through which the inherited colour is read.
    child->refreshDisplayedColor();

    if (_running) {
        // onEnter() may remove the child again and drop its last other reference; this one keeps
        // _running readable afterwards. If this node's own transition has not finished, the child
        // hears of that later, from the walk in onEnterTransitionDidFinish().
        const RefPtr<Node> alive = child;
        child->onEnter();
        if (_enterFinished && child->_running)
            child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child)
        addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->_localZOrder, child->_tag);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->_parent != this || child->_leavingParent)
        return;

    const RefPtr<Node> alive = child;
    // Turns away a second removal of the same child from within its own exit callbacks or
    // cleanup(), which run while it is still in the list and can still reach its parent.
    child->_leavingParent = true;
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    else
        child->autorelease();
    child->_leavingParent = false;

    // What the child did on leaving may have destroyed this node, which then has let go of it already.
    if (child->_parent != this)
        return;
    child->_parent = nullptr;
    _children.erase(std::ranges::find(_children, child, &RefPtr<Node>::get));
    _unculledChildren.clear();
    _unculledChildrenStale = true;
    // With no parent left to inherit from, the child goes back to its own colour and opacity.
    child->refreshDisplayedColor();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // The walk goes over a copy of the list, so a child that an exit callback adds meanwhile
    // stays.
    forEachChild([&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup)
{
    if (_parent)
        _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Of several matches the first in the list's current order is returned, and sorting can change
    // which one that is.
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(const std::string& name) const
{
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

void Node::sortAllChildren()
{
    if (std::exchange(_childrenSorted, true))
        return;
    // Arrival numbers differ between siblings, so an unstable sort still has one possible result:
    // (0, 7) comes before (0, 9), and both before (1, 2).
    std::ranges::sort(_children, {}, [](const Node* child) { return std::pair(child->_localZOrder, child->_arrival); });
    _unculledChildrenStale = true;
}

void Node::setCulled(bool culled)
{
    if (std::exchange(_culled, culled) != culled && _parent)
        _parent->childCullingChanged(*this);
}

void Node::childCullingChanged(Node& child)
{
    // A map culls and shows a few children in most frames in which it moves; each is put in or taken out of the list
    // in drawing order, unless the list is to be made anew anyway.
    if (!_keepsUnculledChildren || _unculledChildrenStale || !_childrenSorted) {
        _unculledChildrenStale = true;
        return;
    }
    const auto drawingOrder = [](const Node* node) { return std::pair(node->_localZOrder, node->_arrival); };
    // As the keys are unique, this finds either the child itself or the place where it belongs.
    // With (0, 1) and (0, 4) listed, a child at (0, 3) lands on (0, 4) and is inserted before it.
    const auto place = std::ranges::lower_bound(_unculledChildren, drawingOrder(&child), {}, drawingOrder);
    const bool listed = place != _unculledChildren.end() && *place == &child;
    if (child._culled && listed)
        _unculledChildren.erase(place);
    else if (!child._culled && !listed)
        _unculledChildren.insert(place, &child);
}

void Node::setKeepsUnculledChildren(bool keeps)
{
    _keepsUnculledChildren = keeps;
    _unculledChildren.clear();
    _unculledChildrenStale = true;
}

// Copies the order of _children as it stands, so the caller sorts first. The reference is to the
// member itself, which a removal empties.
const std::vector<Node*>& Node::unculledChildren()
{
    if (std::exchange(_unculledChildrenStale, false)) {
        _unculledChildren.clear();
        for (const RefPtr<Node>& child : _children) {
            if (!child->_culled)
                _unculledChildren.push_back(child.get());
        }
    }
    return _unculledChildren;
}

void Node::setLocalZOrder(int z)
{
    if (std::exchange(_localZOrder, z) == z)
        return;
    // A changed z counts as a new arrival, so the node draws after siblings that had that z
    // already. The sorting itself waits for the next visit.
    _arrival = nextArrival();
    if (_parent)
        _parent->_childrenSorted = false;
}

void Node::setGlobalZOrder(float z)
{
    _globalZOrder = z;
}

void Node::forEachChild(const std::function<void(Node&)>& function)
{
    // The function may add and remove children.
    const auto children = _children;
    // The copy holds references, so a child removed by an earlier call is still a valid object
    // when its turn comes, and the parent check skips it. If this node is destroyed meanwhile, its
    // destructor has cleared those pointers, which skips the rest.
    for (Node* child : children) {
        if (child->_parent == this)
            function(*child);
    }
}

void Node::onEnter()
{
    // Set before the children enter, so that a child added by one of their callbacks enters
    // through addChild(); the walk below goes over a copy and would miss it.
    _running = true;
    _enterFinished = false;
    // A child's onEnter() may take this node off the stage again. The checks then keep the
    // remaining children from entering and the node from resuming.
    forEachChild([this](Node& child) {
        if (_running)
            child.onEnter();
    });
    if (_running)
        resume();
}

void Node::onEnterTransitionDidFinish()
{
    _enterFinished = true;
    forEachChild(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart()
{
    forEachChild(&Node::onExitTransitionDidStart);
}

void Node::onExit()
{
    pause();
    // Cleared before the children leave, so that a child added by one of their callbacks is not
    // entered on a parent that is going.
    _running = false;
    forEachChild(&Node::onExit);
}

void Node::cleanup()
{
    // Goes through the whole subtree, running or not. Listeners are left in place;
    // removeEventListeners() and the destructor drop those.
    forEachChild(&Node::cleanup);
    unscheduleAllCallbacks();
    stopAllActions();
}

// Changes this node alone: no enter or exit callback is called and the children keep their state.
void Node::setRunning(bool running)
{
    _running = running;
    setHeld(!running);
}

void Node::pause()
{
    setHeld(true);
}

void Node::resume()
{
    setHeld(false);
}

void Node::setHeld(bool held)
{
    actions().setPaused(this, held);
    dispatcher().setListenersPaused(this, held);
    if (held)
        scheduler().pauseTarget(this);
    else
        scheduler().resumeTarget(this);
}

Action* Node::runAction(Action* action)
{
    // An action given to a node that is off stage is added paused, and the resume() in onEnter()
    // sets it going.
    if (action)
        actions().add(action, this, /*paused=*/!_running);
    return action;
}

void Node::stopAction(Action* action)
{
    // The pointer is only compared, never read, so it need not belong to an action that still
    // exists.
    actions().stopFirst(this, [action](const Action& candidate) { return &candidate == action; });
}

void Node::stopActionByTag(int tag)
{
    actions().stopFirst(this, hasTag(tag));
}

void Node::stopAllActionsByTag(int tag)
{
    actions().stopAll(this, hasTag(tag));
}

void Node::stopAllActions()
{
    actions().stopAll(this, [](const Action&) { return true; });
}

Action* Node::getActionByTag(int tag) const
{
    return actions().find(this, hasTag(tag));
}

int Node::getNumberOfRunningActions() const
{
    return actions().count(this);
}

void Node::update(float) {}

void Node::scheduleUpdate(int priority)
{
    // The lambda calls the virtual update(), so a subclass's override receives the ticks.
    scheduler().scheduleUpdate(keepingAlive(this, [this](float seconds) { update(seconds); }), this, priority,
                               /*paused=*/!_running);
}

void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float intervalSeconds, const std::string& key)
{
    scheduler().schedule(keepingAlive(this, std::move(callback)), this, intervalSeconds, key, /*paused=*/!_running);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delaySeconds, const std::string& key)
{
    scheduler().scheduleOnce(keepingAlive(this, std::move(callback)), this, delaySeconds, key, /*paused=*/!_running);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler().isScheduled(this, key);
}

void Node::unschedule(const std::string& key)
{
    scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks()
{
    scheduler().unscheduleAll(this);
}

void Node::addEventListener(EventListener* listener)
{
    dispatcher().addListener(listener, this);
}

void Node::removeEventListeners()
{
    dispatcher().removeListenersOf(this);
}

void Node::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    // A node passed over here keeps its _movedSinceVisit flag, so its own moves are reported by
    // the next visit that reaches it.
    if (_visible && !_culled)
        visitSelfAndChildren(renderer, updateVisitTransform(parentTransform, parentMoved));
}

void Node::draw(Renderer&, const Transform&, bool) {}

// The flag is exchanged first in the condition because || stops at the first true term: behind
// parentMoved it could stay set and report a move again in the next frame.
bool Node::updateVisitTransform(const Transform& parentTransform, bool parentMoved)
{
    // A visit by hand, say into a texture, passes a transform of its own; the frame's next visit must undo that.
    const bool moved = std::exchange(_movedSinceVisit, false) || parentMoved || parentTransform != _visitedUnder;
    if (moved) {
        _visitedUnder = parentTransform;
        _visitTransform = parentTransform * getNodeToParentTransform();
    }
    return moved;
}

void Node::visitSelfAndChildren(Renderer& renderer, bool moved)
{
    // A culled child is passed over here, as most of a long map's are in every frame.
    const auto visitChild = [&](Node& child) {
        if (!child._culled)
            child.visit(renderer, _visitTransform, moved);
    };
    // Sizes are read at each step: a removal during the walk empties the list, which ends the walk there rather than
    // reach a node that is gone.
    const auto visitInOrder = [&](const auto& children) {
        // Both loops share the index, so the second goes on where the first stopped. With z orders
        // of -2, -1, 0 and 3, two children are visited, then the node draws, then the other two
        // follow.
        std::size_t next = 0;
        for (; next < children.size() && children[next]->_localZOrder < 0; ++next)
            visitChild(*children[next]);
        draw(renderer, _visitTransform, moved);
        for (; next < children.size(); ++next)
            visitChild(*children[next]);
    };
    // Has to come first: the loops expect the negative z orders in front, and unculledChildren()
    // takes over this order.
    sortAllChildren();
    if (_keepsUnculledChildren)
        visitInOrder(unculledChildren());
    else
        visitInOrder(_children);
}

} // namespace engine
