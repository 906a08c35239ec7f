#include "input/KeyListener.h"

#include "input/KeyboardDispatcher.h"

namespace loom {

KeyListener* KeyListener::create() { return createAutoreleased<KeyListener>(); }

void KeyListener::nodeDestroyed(Node*) {
    // The node is clearing its attachments: forget it without touching its list.
    _node = nullptr;
    KeyboardDispatcher::getInstance().removeListener(this);
}

} // namespace loom
