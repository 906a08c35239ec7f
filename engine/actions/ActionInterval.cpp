/*
 * Turns frame times into progress: startWithTarget resets the clock and the elapsed time, and step
 * adds up time until the duration is reached.
 */
#include "actions/ActionInterval.h"

#include <algorithm>

namespace loom {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _clock.start();
    _elapsed = 0;
    _done = false;
}

void ActionInterval::step(float dt) {
    if (_done) return;
    _elapsed += _clock.count(dt);
    const double duration = getDuration();
    if (actionTimeReached(_elapsed, duration)) {
        // Set before update, so code called from it already sees the action as done.
        _done = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(_elapsed / duration, 0.0, 1.0)));
}

} // namespace loom
