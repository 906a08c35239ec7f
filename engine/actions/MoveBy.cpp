#include "actions/MoveBy.h"

#include "core/Node.h"

namespace loom {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, Vec2 delta) {
    _delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = _previousPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever else moved the node since the last update shifts our path along with it.
    Vec2 current = _target->getPosition();
    _startPosition += current - _previousPosition;
    Vec2 next = _startPosition + _delta * t;
    _target->setPosition(next);
    _previousPosition = next;
}

MoveBy* MoveBy::clone() const { return create(getDuration(), _delta); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -_delta); }

} // namespace loom
