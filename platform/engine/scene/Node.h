#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class EventListener;
class Renderer;

/// One element of the scene graph: a transform, a colour, children, and the actions and timers that run on it.
/// y points up and rotations are degrees clockwise.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // Placement. The shorthands go through the virtual setters; an override brings them along with a `using`.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Vec2(getPosition().x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setScale(float scaleX, float scaleY);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float scale) { setScale(scale, _scaleY); }
    void setScaleY(float scale) { setScale(_scaleX, scale); }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position is that of the bottom-left corner; scaling and turning still go about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorForPosition; }

    /// The unscaled size.
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    /// The box around the node in its parent's space.
    virtual Rect getBoundingBox() const;

    // Spaces.
    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& point) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;

    // Look. Colour and opacity reach the children only while cascading is on.
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    /// True when this node and all of its ancestors are visible.
    bool isVisibleInTree() const;
    /// A culled node is left out of drawing, with its children, but keeps its visibility: for an owner that knows the
    /// node is off screen and wants the frame not to walk it.
    void setCulled(bool culled);
    bool isCulled() const { return _culled; }
    /// For a parent of many children of which most are culled, such as a long map's level buttons: it keeps a list of
    /// the children that are not culled, so that a frame does not look at each culled one. The list follows every
    /// change of the children; a child's visit must not add or remove its siblings then.
    void setKeepsUnculledChildren(bool keeps);

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _opacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // The tree. Children with a negative z draw before their parent, equal ones in order of arrival.
    virtual void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child);
    /// Without clean-up the child keeps its actions and timers, and stays alive until the end of the frame.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return _parent; }
    const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// Brings the children into drawing order, if they are not.
    void sortAllChildren();

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    /// Orders this node's own drawing against the whole scene; children do not inherit it.
    void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZOrder; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }

    // Life on stage. Overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and timers of this node and of everything below it.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    /// Holds this node's own actions, timers and input listeners; children go on.
    virtual void pause();
    virtual void resume();

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Timers. The callback is given the seconds since it last ran.
    virtual void update(float deltaSeconds);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, float intervalSeconds, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delaySeconds, const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();

    // Input. Listeners hear while the node is on stage and not paused.
    void addEventListener(EventListener* listener);
    void removeEventListeners();

    // Drawing. `moved` tells that the transform differs from the one of the previous visit.
    virtual void visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved);
    virtual void draw(Renderer& renderer, const Transform& transform, bool moved);

protected:
    /// Lets a node that is not on stage run its actions at once.
    void setRunning(bool running);

    /// Called after the displayed colour or opacity changed.
    virtual void onDisplayedColorChanged() {}

    // The steps of visit(), for overrides that wrap them.
    /// Brings getVisitTransform() up to date and tells whether it changed.
    bool updateVisitTransform(const Transform& parentTransform, bool parentMoved);
    const Transform& getVisitTransform() const { return _visitTransform; }
    void visitSelfAndChildren(Renderer& renderer, bool moved);

private:
    void markTransformChanged();
    void refreshDisplayedColor();
    void refreshChildColors();
    void setHeld(bool held);
    void forEachChild(const std::function<void(Node&)>& function);
    void childCullingChanged(Node& child);
    const std::vector<Node*>& unculledChildren();

    Vec2 _position;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorForPosition = false;
    mutable Transform _transform;
    mutable bool _transformStale = false;
    Transform _visitTransform;
    Transform _visitedUnder;
    bool _movedSinceVisit = true;

    bool _visible = true;
    bool _culled = false;
    std::uint8_t _opacity = kOpaque;
    std::uint8_t _displayedOpacity = kOpaque;
    Color3B _color = kWhite;
    Color3B _displayedColor = kWhite;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    bool _childrenSorted = true;
    bool _keepsUnculledChildren = false;
    bool _unculledChildrenStale = true;
    /// In drawing order. It holds no reference, so a removal empties it.
    std::vector<Node*> _unculledChildren;
    int _localZOrder = 0;
    std::uint64_t _arrival = 0;
    float _globalZOrder = 0.0f;
    int _tag = kNoTag;
    std::string _name;
    bool _running = false;
    bool _enterFinished = false;
    bool _leavingParent = false;
};

} // namespace engine
