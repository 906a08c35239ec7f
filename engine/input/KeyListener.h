#pragma once
// Hears keys through the KeyboardDispatcher while its node is in the running scene.
#include "core/NodeAttachment.h"
#include "input/KeyCode.h"

#include <functional>

namespace loom {

class KeyListener : public NodeAttachment {
public:
    static KeyListener* create();
    bool init() { return true; }

    // The back key was pressed and released.
    std::function<void()> onBackPressed;
    // Any key released, the back key included.
    std::function<void(KeyCode)> onKeyReleased;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    bool isRegistered() const { return _registered; }

    void nodeDestroyed(Node* node) override;

private:
    friend class KeyboardDispatcher;
    Node* _node = nullptr;  // not owned: the node owns this listener through its attachments
    bool _enabled = true;
    bool _registered = false;
};

} // namespace loom
