#pragma once
// Moves the node to a position over the duration (the distance is taken when it starts).
#include "actions/MoveBy.h"

namespace loom {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    // A move to a place has no way back that does not know where it started.
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 _endPosition;
};

} // namespace loom
