/*
 * Maps one eased time onto several rounds of an inner action. Each update works out how many
 * rounds should have ended by now, finishes those one by one, then places the running round at
 * what is left. The count of starts tells it when an inner step has stopped or restarted the whole
 * action.
 */
#include "actions/Repeat.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace loom {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        LOOM_ASSERT_LOG("Repeat::create needs an action");
        return nullptr;
    }
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    _inner = action;
    _times = times;
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_runs;
    _completed = 0;
    // With zero times the inner action is never started, and update returns at once.
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_completed < _times) _inner->stop();
    _completed = _times;
    ActionInterval::stop();
}

bool Repeat::finishRound(Node* target, unsigned run) {
    _inner->update(1.0f);
    // The inner update may run code that stops or restarts this action; the run number catches a
    // restart on the same target.
    if (_target != target || _runs != run) return false;
    _inner->stop();
    ++_completed;
    if (_completed < _times) _inner->startWithTarget(target);
    return true;
}

void Repeat::update(float t) {
    Node* target = _target;
    if (!target || _completed >= _times) return;
    const unsigned run = _runs;
    const double round = _inner->getDuration();
    const double time = t >= 1 ? getDuration() : std::max(0.0, static_cast<double>(t) * getDuration());

    // Rounds whose end this time has passed.
    unsigned due = _times;
    // With a 2 s round, 3 times and t = 0.5, time is 3 and one round is due; the second then gets
    // (3 - 2) / 2 = 0.5. At t >= 1, or with a round of length 0, all rounds are due, so the
    // division below never sees a zero round.
    if (t < 1 && round > 0)
        due = static_cast<unsigned>(std::min<double>(_times, std::floor((time + kActionTimeEpsilon) / round)));
    while (_completed < due)
        if (!finishRound(target, run)) return;
    if (_completed < _times) _inner->update(static_cast<float>(std::clamp((time - _completed * round) / round, 0.0, 1.0)));
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? create(r, _times) : nullptr;
}

} // namespace loom
