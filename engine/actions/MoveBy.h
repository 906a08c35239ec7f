#pragma once
// Moves the node by a distance over the duration. Moves stack: a second move running on
// the same node adds its own path instead of fighting over the position.
#include "actions/ActionInterval.h"
#include "core/Geometry.h"

namespace loom {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

} // namespace loom
