/*
 * Picks an equivalent start angle within half a turn of the end, then blends between the two.
 */
#include "actions/RotateTo.h"

#include "core/Node.h"

#include <cmath>

namespace loom {

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    _end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The turn still to make, folded into -180..180.
    float diff = std::fmod(_end - target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes 20, so the turn runs from -10 up to 10.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    _start = _end - diff;
}

void RotateTo::update(float t) {
    // At t = 1 the end is written as given, free of rounding from the blend.
    if (_target) _target->setRotation(t == 1.0f ? _end : _start + (_end - _start) * t);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), _end); }

} // namespace loom
