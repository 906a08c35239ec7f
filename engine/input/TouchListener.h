#pragma once
// A single-touch listener. It lives beside a node (as the node's attachment) and hears
// touches through the TouchDispatcher while that node is in the running scene and visible.
// onTouchBegan returns true to claim the touch; only the claimer hears moved, ended and
// cancelled. A swallowing claimer keeps the touch from the listeners after it.
#include "core/NodeAttachment.h"
#include "input/Touch.h"

#include <functional>

namespace loom {

class TouchListener : public NodeAttachment {
public:
    static TouchListener* create();

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    // A disabled listener is passed over as if it were not there.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // The node it belongs to; null for a listener added without a node, or once the node died.
    Node* getNode() const { return _node; }
    int getPriority() const { return _priority; }
    bool isRegistered() const { return _registered; }

    void nodeExited(Node* node) override;
    void nodeDestroyed(Node* node) override;

    bool init() { return true; }

private:
    friend class TouchDispatcher;

    Node* _node = nullptr;  // not owned: the node owns this listener through its attachments
    int _priority = 0;
    unsigned _order = 0;    // registration order, the last tie-break
    bool _swallow = false;
    bool _enabled = true;
    bool _registered = false;
};

} // namespace loom
