/*
 * Reads the target's angle at the start and sets start plus a share of the turn on each update.
 */
#include "actions/RotateBy.h"

#include "core/Node.h"

namespace loom {

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    _angle = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    // Computed from the start angle rather than added per frame, so rounding does not build up and
    // t above 1 overshoots.
    if (_target) _target->setRotation(_start + _angle * t);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), _angle); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -_angle); }

} // namespace loom
