/*
 * Loops an inner action by keeping the time within the current round and restarting the action
 * whenever that round ends. It is stepped directly with frame times instead of going through a
 * fixed duration.
 */
#include "actions/RepeatForever.h"

#include "core/Log.h"

#include <algorithm>

namespace loom {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        LOOM_ASSERT_LOG("RepeatForever::create needs an action");
        return nullptr;
    }
    return createAutoreleased<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++_runs;
    _clock.start();
    _time = 0;
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_target) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = _target;
    if (!target) return;
    const unsigned run = _runs;
    const double round = _inner->getDuration();
    _time += _clock.count(dt);
    // Taken apart from the loop below, which would never end on a zero length because subtracting
    // it leaves the time unchanged.
    if (round <= kActionTimeEpsilon) {
        _inner->update(1.0f);
        if (_target != target || _runs != run) return;
        _inner->stop();
        _inner->startWithTarget(target);
        _time = 0;
        return;
    }
    // One long frame can end several rounds: with a 0.5 s round and 1.2 s on the clock, two rounds
    // end and the third is placed at 0.2 / 0.5 = 0.4.
    while (actionTimeReached(_time, round)) {
        _inner->update(1.0f);
        // The inner action may have stopped or restarted this one, and then the round no longer
        // belongs to this call.
        if (_target != target || _runs != run) return;
        _inner->stop();
        _inner->startWithTarget(target);
        _time = std::max(0.0, _time - round);
    }
    _inner->update(static_cast<float>(_time / round));
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? create(r) : nullptr;
}

} // namespace loom
