#pragma once
// A full-screen node: content size is the design size and the anchor does not move it.
#include "core/Node.h"

namespace loom {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace loom
