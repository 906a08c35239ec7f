#pragma once
// Hands the one finger (or the mouse) to the single-touch listeners.
//
// Order: lower priority value first. Within one priority, listeners whose node is drawn on
// top go first (the reverse of the scene graph's draw order); listeners without a node come
// after those, in the order they were added. A listener whose node is not in the running
// scene, or is hidden by itself or an ancestor, is passed over.
//
// The first listeners that return true from onTouchBegan claim the touch and hear its moved,
// ended and cancelled; a swallowing claimer ends the search. Listeners may be added or removed
// from inside any callback.
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "input/Touch.h"
#include "input/TouchListener.h"

#include <vector>

namespace loom {

class Node;

class TouchDispatcher {
public:
    static TouchDispatcher& getInstance();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Priority 0, ordered by the node's place in the draw order. The listener becomes the
    // node's attachment, so it goes away with the node.
    void addListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
    // An explicit priority; node may be null for a listener that hears every touch.
    void addListenerWithFixedPriority(TouchListener* listener, int priority, Node* node = nullptr);
    void setPriority(TouchListener* listener, int priority);
    void removeListener(TouchListener* listener);
    void removeListenersForNode(Node* node);
    bool hasListener(const TouchListener* listener) const;
    size_t getListenerCount() const { return _listeners.size(); }

    // --- entry points for the hosts, in design units ---
    void handleTouchBegan(Vec2 location);
    void handleTouchMoved(Vec2 location);
    void handleTouchEnded(Vec2 location);
    void handleTouchCancelled(Vec2 location);

    // True between a began and its ended or cancelled.
    bool isTouchActive() const { return _touchActive; }

    // Forgets every listener and the touch in progress (tests, shutdown).
    void reset();

private:
    TouchDispatcher() = default;
    void add(TouchListener* listener, int priority, Node* node);
    // The listeners that may hear a began, in dispatch order.
    std::vector<RefPtr<TouchListener>> orderedListeners() const;
    static bool canHear(const TouchListener& listener);
    void dropClaim(TouchListener* listener);
    void finishTouch(bool cancelled);

    friend class TouchListener;

    std::vector<RefPtr<TouchListener>> _listeners;
    std::vector<RefPtr<TouchListener>> _claimers;  // in the order they claimed
    Touch _touch;
    bool _touchActive = false;
    unsigned _nextOrder = 0;
};

} // namespace loom
