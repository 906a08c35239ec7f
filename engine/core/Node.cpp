/*
 * Runs the scene tree. Setters mark a cached local matrix as stale, and visit() multiplies these
 * matrices down the tree while it draws in z-order; opacity and colour are instead pushed to the
 * children as soon as they change. Entering or leaving the running scene also walks the tree and
 * resumes or pauses the timers and actions, which the Director's shared scheduler and action
 * manager hold under the node as target. The _running flag ties this together: it decides whether
 * a new child is entered at once and whether new timers and actions start paused.
 */
#include "core/Node.h"

#include "core/Action.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/NodeAttachment.h"
#include "core/NotificationCenter.h"
#include "core/Renderer.h"

#include <algorithm>
#include <numbers>

namespace loom {

namespace {
Scheduler& scheduler() { return Director::getInstance().getScheduler(); }
ActionManager& actions() { return Director::getInstance().getActionManager(); }
} // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    for (NodeAttachment* a : _attachments) a->nodeDestroyed(this);
    _attachments.clear();
    // A child that someone else still owns outlives this node, so its plain back pointer is
    // cleared before the list goes.
    for (Node* child : _children) child->_parent = nullptr;
    scheduler().forgetTarget(this);
    // A layer that forgot to stop observing must not be called after it is gone.
    NotificationCenter::getInstance().removeAllObservers(this);
    // Actions retain their target, so none can be left here but be safe for stopped ones.
    actions().removeAllActionsFromTarget(this);
}

// --- transform ---

void Node::setPosition(Vec2 p) {
    _position = p;
    _transformDirty = true;
}

void Node::setAnchorPoint(Vec2 a) {
    _anchorPoint = a;
    _transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchor = ignore;
    _transformDirty = true;
}

void Node::setContentSize(const Size& s) {
    _contentSize = s;
    _transformDirty = true;
}

void Node::setScale(float s) {
    _scaleX = _scaleY = s;
    _transformDirty = true;
}

void Node::setScaleX(float s) {
    _scaleX = s;
    _transformDirty = true;
}

void Node::setScaleY(float s) {
    _scaleY = s;
    _transformDirty = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transformDirty = true;
}

// Rebuilds the matrix only after a setter has marked it stale. The translation is chosen so that
// the anchor lands on the position: with position (100, 50), size 40 x 20, anchor (0.5, 0.5),
// scale 2 and no rotation, the anchor point is (20, 10), which gives tx = 100 - 40 = 60 and ty =
// 50 - 20 = 30. A subclass that writes the transform fields directly must set _transformDirty as
// well.
AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    // translate(position) * rotate(clockwise) * scale * translate(-anchor)
    float rad = -_rotation * std::numbers::pi_v<float> / 180.0f;
    // The negated angle makes positive degrees turn clockwise where y points up: 90 gives cs 0 and
    // sn -1, so the node's x axis points down.
    float cs = std::cos(rad), sn = std::sin(rad);
    Vec2 anchor = _ignoreAnchor ? Vec2() : getAnchorPointInPoints();
    AffineTransform t;
    t.a = cs * _scaleX;
    t.b = sn * _scaleX;
    t.c = -sn * _scaleY;
    t.d = cs * _scaleY;
    t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent goes on the left, so a point passes through the node's own transform first. The
    // product is not cached; every call climbs to the root.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    // Rotation can make any corner the outermost one, so all four are compared. A 40 x 20 node
    // turned by 90 degrees yields a box 20 wide and 40 high. Children that stick out are not
    // counted.
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({_contentSize.width, 0}), t.apply({0, _contentSize.height}),
                       t.apply({_contentSize.width, _contentSize.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- colour ---

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    // 255 is the neutral factor: without a cascading parent the node shows its own opacity
    // unchanged.
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is formed as an int and the division drops the fraction: 128 under a parent
    // showing 128 gives 16384 / 255 = 64.
    _displayedOpacity = static_cast<uint8_t>(_opacity * parentOpacity / 255);
    uint8_t handed = _cascadeOpacity ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(handed);
}

void Node::setColor(Color3B color) {
    _color = color;
    Color3B parentColor = (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B{};
    updateDisplayedColor(parentColor);
}

// Works per channel as opacity does: 200 under 100 gives 20000 / 255 = 78. Colour cascading is off
// until enabled, while opacity cascading starts on.
void Node::updateDisplayedColor(Color3B parentColor) {
    _displayedColor = {static_cast<uint8_t>(_color.r * parentColor.r / 255),
                       static_cast<uint8_t>(_color.g * parentColor.g / 255),
                       static_cast<uint8_t>(_color.b * parentColor.b / 255)};
    Color3B handed = _cascadeColor ? _displayedColor : Color3B{};
    for (Node* child : _children) child->updateDisplayedColor(handed);
}

void Node::setCascadeOpacityEnabled(bool on) {
    _cascadeOpacity = on;
    // The flag affects only what is handed down, so the node's own displayed value needs no
    // update.
    for (Node* child : _children) child->updateDisplayedOpacity(on ? _displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    _cascadeColor = on;
    for (Node* child : _children) child->updateDisplayedColor(on ? _displayedColor : Color3B{});
}

// --- children ---

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    // A child that already has a parent is ignored without a message; it must be removed there
    // first.
    if (!child || child->_parent || child == this) return;
    insertChild(child, localZOrder);
    // The child is linked by now, so its onEnter can already use getParent().
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B{});
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the add, so that the child's onEnter can read it.
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    _children.pushBack(child);
    child->_parent = this;
    child->_localZOrder = z;
    // The number breaks ties between equal z-orders. Sorting waits for the next visit(), so many
    // adds in one frame cost a single sort.
    child->_orderOfArrival = ++_arrivalCounter;
    _reorderDirty = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    long index = _children.indexOf(child);
    if (index >= 0) detachChild(child, index, cleanup);
}

// The exit calls and cleanup come before the unlinking, so the child can still reach its parent in
// them. Without cleanup its timers and actions stay registered, paused by onExit if it was
// running, and go on when it is added again.
void Node::detachChild(Node* child, long index, bool cleanup) {
    RefPtr<Node> keep = child;  // the child may lose its last owner below
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    _children.erase(static_cast<size_t>(index));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Goes from the back, so that no remaining entry has to move. It calls detachChild directly, so an
// override of removeChild is not run.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.back(), static_cast<long>(_children.size() - 1), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // A fresh number puts the child in front of siblings with the same z. If A and B arrived as 1
    // and 2 at z 0, reordering A to 0 makes it 3, and it is drawn after B.
    child->_orderOfArrival = ++_arrivalCounter;
    _reorderDirty = true;
}

void Node::setLocalZOrder(int z) {
    // The parent has to learn of the change to sort again. Without one the value is just kept, and
    // addChild(child) uses it later.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// Looks at direct children only. Among several with the same tag the first in the list wins, and
// sorting can change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

void Node::sortChildrenIfNeeded() {
    if (!_reorderDirty) return;
    std::stable_sort(_children.raw().begin(), _children.raw().end(), [](const Node* l, const Node* r) {
        if (l->_localZOrder != r->_localZOrder) return l->_localZOrder < r->_localZOrder;
        return l->_orderOfArrival < r->_orderOfArrival;
    });
    _reorderDirty = false;
}

// --- life ---

void Node::onEnter() {
    // Set first, so that timers and actions started on this node during the calls below are not
    // paused, and a child added by a sibling's onEnter is entered by addChild, since the copy
    // below does not hold it.
    _running = true;
    resume();
    for (NodeAttachment* a : _attachments) a->nodeEntered(this);
    // Copy: a child's onEnter may add or remove siblings.
    RefVector<Node> children = _children;
    // The parent test skips a child that a sibling's onEnter has already taken out.
    for (Node* child : children)
        if (child->_parent == this) child->onEnter();
}

void Node::onExit() {
    _running = false;
    // Timers and actions are only paused here, so a node that enters again carries on; cleanup()
    // is what drops them.
    pause();
    for (NodeAttachment* a : _attachments) a->nodeExited(this);
    RefVector<Node> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    RefVector<Node> children = _children;
    for (Node* child : children) child->cleanup();
}

// --- timers ---

void Node::scheduleUpdate() {
    // The last argument is the paused state: outside the running scene the update waits until
    // onEnter calls resume(). The lambda holds a plain this, which is why the destructor makes the
    // scheduler forget the node.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, !_running);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(SchedulerFunc func, float interval, const std::string& key) {
    scheduler().schedule(std::move(func), this, interval, Scheduler::kRepeatForever, 0, !_running, key);
}

void Node::schedule(SchedulerFunc func, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler().schedule(std::move(func), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(SchedulerFunc func, float delay, const std::string& key) {
    // Repeat 0, unlike kRepeatForever above, leaves a single run after the delay.
    scheduler().schedule(std::move(func), this, 0, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// Affects this node alone; onExit and onEnter are what carry pausing and resuming down the tree.
void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    actions().addAction(action, this, !_running);
    return action;
}

// Unlike the tag versions below, this passes no target, so the action need not belong to this
// node.
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// --- attachments ---

void Node::addAttachment(NodeAttachment* a) {
    // Duplicates are dropped, so an attachment hears each event once.
    if (a && !_attachments.contains(a)) _attachments.pushBack(a);
}

void Node::removeAttachment(NodeAttachment* a) { _attachments.eraseObject(a); }

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // A hidden node hides its whole subtree, but its timers and actions keep running.
    if (!_visible) return;
    sortChildrenIfNeeded();
    AffineTransform world = parentTransform * getNodeToParentTransform();
    size_t i = 0;
    const size_t n = _children.size();
    // The list is sorted, so this loop takes just the children with negative z, which lie behind
    // the node. With z-orders -1, 0 and 2 the drawing order is -1, the node itself, 0, 2.
    for (; i < n && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(renderer, world);
    // Only the node's own drawing is left out when the renderer skips draws; the children are
    // still visited.
    if (!renderer.skipsDraws()) draw(renderer, world);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, world);
}

} // namespace loom
