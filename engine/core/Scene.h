#pragma once
#include "core/Node.h"

namespace loom {

// The root of what the director shows: a node the size of the design screen.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace loom
