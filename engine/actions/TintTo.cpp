/*
 * Reads the target's colour at the start and blends each channel from it to the end colour on
 * every update.
 */
#include "actions/TintTo.h"

#include "core/Node.h"

#include <algorithm>
#include <cmath>

namespace loom {

namespace {

// Rounds to the nearest step: 0 to 255 at 0.5 gives 127.5, so 128. The clamp matters when t
// overshoots: at 1.2 the value 306 would not fit a byte.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    float value = std::round(from + (static_cast<float>(to) - from) * t);
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

TintTo* TintTo::create(float duration, Color3B color) { return createAutoreleased<TintTo>(duration, color); }

bool TintTo::init(float duration, Color3B color) {
    _to = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (_target) _target->setColor(Color3B{mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)});
}

TintTo* TintTo::clone() const { return create(getDuration(), _to); }

} // namespace loom
