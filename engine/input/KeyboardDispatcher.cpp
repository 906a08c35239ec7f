/*
 * Keeps key listeners in one list of strong references and passes key releases to them in the
 * order they were added. Both handlers walk a copy of the list, so a callback can add or remove
 * listeners without upsetting the loop. Registration links listener and node in both directions,
 * and removal undoes both links.
 */
#include "input/KeyboardDispatcher.h"

#include "core/Node.h"

#include <algorithm>

namespace loom {

KeyboardDispatcher& KeyboardDispatcher::getInstance() {
    static KeyboardDispatcher dispatcher;
    return dispatcher;
}

void KeyboardDispatcher::addListener(KeyListener* listener, Node* node) {
    if (!listener || !node) return;
    RefPtr<KeyListener> keep = listener;
    // Adding a listener again moves it to the new node and to the end of the order. `keep` holds
    // it while the old links drop their references.
    if (listener->_registered) removeListener(listener);
    listener->_node = node;
    listener->_registered = true;
    _listeners.push_back(listener);
    node->addAttachment(listener);
}

void KeyboardDispatcher::removeListener(KeyListener* listener) {
    if (!listener || !listener->_registered) return;
    RefPtr<KeyListener> keep = listener;
    listener->_registered = false;
    std::erase_if(_listeners, [listener](const RefPtr<KeyListener>& l) { return l.get() == listener; });
    // When nodeDestroyed has already cleared the pointer, the dying node's attachment list is left
    // alone.
    if (Node* node = std::exchange(listener->_node, nullptr)) node->removeAttachment(listener);
}

bool KeyboardDispatcher::canHear(const KeyListener& listener) {
    return listener._registered && listener._enabled && listener._node && listener._node->isRunning();
}

void KeyboardDispatcher::handleBackKey() {
    std::vector<RefPtr<KeyListener>> listeners = _listeners;
    for (const auto& l : listeners) {
        // Checked again for each: an earlier listener may have left the scene or removed this one.
        if (!canHear(*l)) continue;
        if (auto released = l->onKeyReleased) released(KeyCode::Back);
        if (!canHear(*l)) continue;
        // One back press can call both callbacks of a listener, onKeyReleased first.
        if (auto back = l->onBackPressed) back();
    }
}

void KeyboardDispatcher::handleKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) {
        handleBackKey();
        return;
    }
    std::vector<RefPtr<KeyListener>> listeners = _listeners;
    for (const auto& l : listeners) {
        if (!canHear(*l)) continue;
        if (auto released = l->onKeyReleased) released(key);
    }
}

void KeyboardDispatcher::reset() {
    std::vector<RefPtr<KeyListener>> all = _listeners;
    for (const auto& l : all) removeListener(l.get());
}

} // namespace loom
