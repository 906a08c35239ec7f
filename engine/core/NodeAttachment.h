#pragma once
#include "core/Ref.h"

namespace loom {

class Node;

// Something that lives beside a node (a touch listener, for example) and must hear
// when the node enters or leaves the running scene, or dies. Rooms above core use
// it to attach themselves to nodes without core knowing them.
class NodeAttachment : public Ref {
public:
    virtual void nodeEntered(Node*) {}
    virtual void nodeExited(Node*) {}
    // The node is being destroyed; the attachment must forget it.
    virtual void nodeDestroyed(Node*) {}
};

} // namespace loom
