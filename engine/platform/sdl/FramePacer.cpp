/*
 * A restart sets the last tick and the deadline that each later tick moves on.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace loom {

void FramePacer::restart(double now, double interval) {
    _lastTick = now - interval;
    _deadline = now;
}

double FramePacer::tick(double now, double interval) {
    double dt = std::clamp(now - _lastTick, 0.0, kMaxFrameTime);
    _lastTick = now;
    _deadline += interval;
    // With a deadline of 1.00 and interval 0.02, a tick at 1.05 gives 1.07, not 1.02.
    if (_deadline < now) _deadline = now + interval;
    return dt;
}

double FramePacer::timeUntilNextFrame(double now) const {
    return std::max(0.0, _deadline - now);
}

} // namespace loom
