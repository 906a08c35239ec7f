/*
 * Turns one eased time into progress through a list of steps. Each update finishes the steps whose
 * end has passed, in order, and places the first unfinished one at its share of the time. Steps
 * are started only when reached, and the count of starts shows when a step has restarted the
 * sequence.
 */
#include "actions/Sequence.h"

#include <algorithm>

namespace loom {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        _actions.emplace_back(a);
        // Recorded before the length is added: steps of 1 s and 2 s start at 0 and 1, with a total
        // of 3. Skipping nulls in the same loop keeps both lists in step.
        _starts.push_back(total);
        total += a->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_runs;
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_current < _actions.size() && _currentStarted) _actions[_current]->stop();
    _currentStarted = false;
    // Moving past the end makes an update still on the call stack leave its loop, and later
    // updates do nothing.
    _current = _actions.size();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = _target;
    if (!target) return;
    const unsigned run = _runs;
    const double time = t >= 1 ? getDuration() : std::max(0.0, static_cast<double>(t) * getDuration());
    while (_current < _actions.size()) {
        FiniteTimeAction* a = _actions[_current].get();
        if (!_currentStarted) {
            // Started this late so that a step such as RotateBy reads the state the earlier steps
            // left behind.
            a->startWithTarget(target);
            _currentStarted = true;
        }
        const double start = _starts[_current];
        const double length = a->getDuration();
        // With steps of 1 s and 2 s and t = 0.5, time is 1.5: the first step ends and the second
        // gets (1.5 - 1) / 2 = 0.25.
        if (!actionTimeReached(time, start + length)) {
            a->update(static_cast<float>(std::clamp((time - start) / length, 0.0, 1.0)));
            return;
        }
        a->update(1.0f);
        // A step may stop the whole sequence (a callback that stops the node's actions).
        if (_target != target || _runs != run || _current >= _actions.size()) return;
        a->stop();
        ++_current;
        _currentStarted = false;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : _actions) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

} // namespace loom
