#pragma once
// The scene-graph node: a transform, a colour and opacity that cascade to the
// children, a z-ordered child list, per-node updates, timers and actions.
#include "core/Geometry.h"
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "core/RefVector.h"
#include "core/Scheduler.h"

#include <functional>
#include <string>

namespace loom {

class Action;
class NodeAttachment;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init() { return true; }

    // --- transform ---
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const { return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height}; }
    // When false (layers, scenes) the anchor does not move the node's origin.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    // As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    // The content rectangle in the parent's space (axis-aligned hull).
    Rect getBoundingBox() const;

    // --- colour and visibility ---
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return _color; }
    Color3B getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // --- identity ---
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setUserObject(Ref* obj) { _userObject = obj; }
    Ref* getUserObject() const { return _userObject.get(); }

    // --- children, drawn by z-order, then by order of arrival ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup stops the child's actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const RefVector<Node>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    // --- life in the running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit();
    // Stops actions and timers of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- updates and timers (they run only while the node is in the running scene) ---
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(SchedulerFunc func, float interval, const std::string& key);
    void schedule(SchedulerFunc func, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerFunc func, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's timers and actions.
    void pause();
    void resume();

    // --- actions ---
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- attachments (touch listeners and the like) ---
    void addAttachment(NodeAttachment* a);
    void removeAttachment(NodeAttachment* a);

    // --- drawing ---
    // Draws this node and its children; parentTransform maps the parent's space to the design screen.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws this node alone, with its node-to-screen transform.
    virtual void draw(Renderer& renderer, const AffineTransform& transform) { (void)renderer; (void)transform; }

public:
    Node();

protected:
    ~Node() override;

    // Called after the displayed colour or opacity changed (sprites refresh their vertices).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);
    void sortChildrenIfNeeded();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, long index, bool cleanup);

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchor = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    uint8_t _opacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _color;
    Color3B _displayedColor;
    bool _cascadeOpacity = true;
    bool _cascadeColor = false;
    bool _visible = true;

    int _tag = kInvalidTag;
    std::string _name;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;

    RefVector<Node> _children;
    Node* _parent = nullptr;
    int _localZOrder = 0;
    unsigned _orderOfArrival = 0;
    unsigned _arrivalCounter = 0;  // hands out _orderOfArrival to children
    bool _reorderDirty = false;

    bool _running = false;
    RefVector<NodeAttachment> _attachments;
};

} // namespace loom
