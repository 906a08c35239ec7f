#include "input/TouchListener.h"

#include "input/TouchDispatcher.h"

namespace loom {

TouchListener* TouchListener::create() { return createAutoreleased<TouchListener>(); }

void TouchListener::nodeExited(Node*) {
    // A node that leaves the screen mid-touch no longer hears the rest of it.
    TouchDispatcher::getInstance().dropClaim(this);
}

void TouchListener::nodeDestroyed(Node*) {
    // The node is clearing its attachments: forget it without touching its list.
    _node = nullptr;
    TouchDispatcher::getInstance().removeListener(this);
}

} // namespace loom
