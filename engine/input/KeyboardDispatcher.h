#pragma once
// Hands key presses to the key listeners whose node is in the running scene, in the order
// they were added. Listeners may be added or removed from inside a callback.
#include "core/RefPtr.h"
#include "input/KeyCode.h"
#include "input/KeyListener.h"

#include <vector>

namespace loom {

class Node;

class KeyboardDispatcher {
public:
    static KeyboardDispatcher& getInstance();
    KeyboardDispatcher(const KeyboardDispatcher&) = delete;
    KeyboardDispatcher& operator=(const KeyboardDispatcher&) = delete;

    // The listener becomes the node's attachment, so it goes away with the node.
    void addListener(KeyListener* listener, Node* node);
    void removeListener(KeyListener* listener);
    size_t getListenerCount() const { return _listeners.size(); }

    // --- entry points for the hosts ---
    // Escape or Backspace on desktop, the back key on Android.
    void handleBackKey();
    void handleKeyReleased(KeyCode key);

    void reset();

private:
    KeyboardDispatcher() = default;
    static bool canHear(const KeyListener& listener);

    friend class KeyListener;
    std::vector<RefPtr<KeyListener>> _listeners;
};

} // namespace loom
