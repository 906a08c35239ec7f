/*
 * Follows one touch at a time from began to ended or cancelled. A began numbers the running
 * scene's visible nodes in draw order, sorts the listeners by it and offers them the touch; those
 * that accept are stored in _claimers, and the later events go to them alone. Loops that call back
 * walk copies holding strong references, so callbacks may add or remove listeners. Registration
 * state is shared with the listeners, which report back here when their node exits or is
 * destroyed.
 */
#include "input/TouchDispatcher.h"

#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace loom {

namespace {

// Numbers every visible node of the running scene in the order it is drawn (as Node::visit
// does: children below zero, the node itself, the other children).
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Returning here leaves the whole subtree without numbers, so orderedListeners finds none of
    // its nodes.
    if (!node->isVisible()) return;
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    // The sort is stable so that children of equal z keep their order in the child list. With
    // children at z -1, 0 and 2 and no deeper nodes, the child at -1 gets 0, the node 1, and the
    // others 2 and 3.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* l, const Node* r) { return l->getLocalZOrder() < r->getLocalZOrder(); });
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

bool visibleUpTheTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

} // namespace

TouchDispatcher& TouchDispatcher::getInstance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::addListenerWithSceneGraphPriority(TouchListener* listener, Node* node) {
    if (!listener || !node) return;
    add(listener, 0, node);
}

void TouchDispatcher::addListenerWithFixedPriority(TouchListener* listener, int priority, Node* node) {
    if (!listener) return;
    add(listener, priority, node);
}

void TouchDispatcher::add(TouchListener* listener, int priority, Node* node) {
    RefPtr<TouchListener> keep = listener;
    // A listener is in the list once at most: adding it again first undoes the old registration,
    // including its claim on a touch in progress. `keep` holds it while the list and the old node
    // let go.
    if (listener->_registered) removeListener(listener);
    listener->_node = node;
    listener->_priority = priority;
    listener->_order = _nextOrder++;
    listener->_registered = true;
    _listeners.push_back(listener);
    if (node) node->addAttachment(listener);
}

void TouchDispatcher::setPriority(TouchListener* listener, int priority) {
    if (listener && listener->_registered) listener->_priority = priority;
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->_registered) return;
    RefPtr<TouchListener> keep = listener;
    listener->_registered = false;
    // A claimer removed in mid-touch hears nothing more of that touch, not even a cancelled.
    dropClaim(listener);
    std::erase_if(_listeners, [listener](const RefPtr<TouchListener>& l) { return l.get() == listener; });
    // The back pointer is cleared before the node is told. If nodeDestroyed has cleared it
    // already, the node's attachment list is not touched.
    if (Node* node = std::exchange(listener->_node, nullptr)) node->removeAttachment(listener);
}

void TouchDispatcher::removeListenersForNode(Node* node) {
    if (!node) return;
    // Collected first, because removeListener erases from _listeners and would invalidate a loop
    // over it.
    std::vector<RefPtr<TouchListener>> doomed;
    for (const auto& l : _listeners)
        if (l->_node == node) doomed.push_back(l);
    for (const auto& l : doomed) removeListener(l.get());
}

bool TouchDispatcher::hasListener(const TouchListener* listener) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [listener](const RefPtr<TouchListener>& l) { return l.get() == listener; });
}

bool TouchDispatcher::canHear(const TouchListener& listener) {
    if (!listener._registered || !listener._enabled) return false;
    if (!listener._node) return true;
    return listener._node->isRunning() && visibleUpTheTree(listener._node);
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::orderedListeners() const {
    std::unordered_map<const Node*, int> drawOrder;
    // Without a running scene the map stays empty, and only listeners without a node can be
    // returned.
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        int next = 0;
        numberInDrawOrder(scene, drawOrder, next);
    }
    struct Entry {
        RefPtr<TouchListener> listener;
        int drawIndex;  // -1: no node
    };
    std::vector<Entry> entries;
    for (const auto& l : _listeners) {
        if (!canHear(*l)) continue;
        int drawIndex = -1;
        if (l->_node) {
            auto it = drawOrder.find(l->_node);
            if (it == drawOrder.end()) continue;  // running, but not under the running scene
            drawIndex = it->second;
        }
        entries.push_back({l, drawIndex});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // For example, priority -1 comes before 0; within priority 0, draw index 7 comes before 3,
        // and both before -1, the listeners without a node.
        if (a.listener->_priority != b.listener->_priority) return a.listener->_priority < b.listener->_priority;
        if (a.drawIndex != b.drawIndex) return a.drawIndex > b.drawIndex;  // on top first; no node last
        return a.listener->_order < b.listener->_order;
    });
    std::vector<RefPtr<TouchListener>> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.listener));
    return out;
}

void TouchDispatcher::dropClaim(TouchListener* listener) {
    std::erase_if(_claimers, [listener](const RefPtr<TouchListener>& l) { return l.get() == listener; });
}

void TouchDispatcher::handleTouchBegan(Vec2 location) {
    // A second began without an end (a lost mouse-up): the old touch is over.
    if (_touchActive) finishTouch(true);
    _touch = Touch(0, location);
    _touchActive = true;
    _claimers.clear();
    for (const auto& listener : orderedListeners()) {
        // An earlier callback may have removed, disabled or hidden this one.
        if (!canHear(*listener) || !listener->onTouchBegan) continue;
        auto began = listener->onTouchBegan;  // a copy: the callback may replace itself
        if (!began(_touch)) continue;
        // The callback may return true after removing its own listener or ending the touch;
        // recording a claim then would leave a stale entry in _claimers.
        if (!listener->_registered || !_touchActive) continue;
        _claimers.push_back(listener);
        // Swallowing counts only for a listener that claimed: one that returned false lets the
        // search go on.
        if (listener->_swallow) break;
    }
}

void TouchDispatcher::handleTouchMoved(Vec2 location) {
    if (!_touchActive) return;
    _touch.moveTo(location);
    std::vector<RefPtr<TouchListener>> claimers = _claimers;
    for (const auto& listener : claimers) {
        // Still claimed: a claimer that was removed or left the scene is gone from the list.
        if (std::find(_claimers.begin(), _claimers.end(), listener) == _claimers.end()) continue;
        if (auto moved = listener->onTouchMoved) moved(_touch);
    }
}

void TouchDispatcher::handleTouchEnded(Vec2 location) {
    if (!_touchActive) return;
    // The final position is recorded as a move, so getDelta in the last callback covers the step
    // since the previous event.
    _touch.moveTo(location);
    finishTouch(false);
}

void TouchDispatcher::handleTouchCancelled(Vec2 location) {
    if (!_touchActive) return;
    _touch.moveTo(location);
    finishTouch(true);
}

void TouchDispatcher::finishTouch(bool cancelled) {
    // The touch is over before anyone hears of it, so a callback that starts a new one is safe.
    std::vector<RefPtr<TouchListener>> claimers;
    // Taking the claimers out of the member leaves it free for a touch begun inside a callback.
    // dropClaim can no longer reach this local list, so registration and the node's running state
    // are checked in the loop instead.
    claimers.swap(_claimers);
    _touchActive = false;
    // A copy, since a callback that begins a new touch overwrites _touch.
    const Touch touch = _touch;
    for (const auto& listener : claimers) {
        if (!listener->_registered) continue;
        if (listener->_node && !listener->_node->isRunning()) continue;  // left the scene meanwhile
        auto fn = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (fn) fn(touch);
    }
}

void TouchDispatcher::reset() {
    // Claims are dropped before the listeners are removed, and no cancelled is sent for a touch in
    // progress.
    _claimers.clear();
    _touchActive = false;
    std::vector<RefPtr<TouchListener>> all = _listeners;
    for (const auto& l : all) removeListener(l.get());
    _nextOrder = 0;
}

} // namespace loom
