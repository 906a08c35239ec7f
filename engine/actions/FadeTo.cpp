/*
 * Fades in a straight line from the opacity read at start to the wanted value; updates work from
 * that start, not from the current opacity.
 */
#include "actions/FadeTo.h"

#include "core/Node.h"

#include <algorithm>
#include <cmath>

namespace loom {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    _to = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    // Eased curves overshoot; opacity stays within its range.
    float value = std::round(_from + (static_cast<float>(_to) - _from) * t);
    // The clamp must come before the cast, since converting a float that does not fit uint8_t is
    // undefined.
    _target->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

FadeTo* FadeTo::clone() const { return create(getDuration(), _to); }

} // namespace loom
