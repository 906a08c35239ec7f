/*
 * Reads the target's scale at the start and blends each axis from there to its end value. ScaleBy
 * builds on the same start and end fields.
 */
#include "actions/ScaleTo.h"

#include "core/Node.h"

namespace loom {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // From 1 to 3, t = 0.25 gives 1.5; t is not clamped, so an overshooting curve goes past the
    // end.
    _target->setScaleX(_startX + (_endX - _startX) * t);
    _target->setScaleY(_startY + (_endY - _startY) * t);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), _endX, _endY); }

} // namespace loom
