/*
 * Drives a group of actions from one shared clock. All of them start together, and each update
 * converts the eased time to seconds and gives every unfinished action its own share of it. A flag
 * per action keeps a finished one from being updated again, and the count of starts reveals a
 * restart made from inside an action.
 */
#include "actions/Spawn.h"

#include <algorithm>

namespace loom {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        _actions.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_runs;
    // Reset before the actions start, as update and stop index these flags by action.
    _finished.assign(_actions.size(), false);
    for (auto& a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    // The size check covers a stop before the first start, when there are no flags yet.
    for (size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i]) _actions[i]->stop();
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    Node* target = _target;
    if (!target) return;
    const unsigned run = _runs;
    const double time = t >= 1 ? getDuration() : static_cast<double>(t) * getDuration();
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions[i].get();
        const double length = a->getDuration();
        // With lengths of 1 s and 4 s and t = 0.5, time is 2: the first action finishes and the
        // second gets 2 / 4 = 0.5.
        if (actionTimeReached(time, length)) {
            _finished[i] = true;
            a->update(1.0f);
            if (_target != target || _runs != run) return;
            a->stop();
        } else {
            // An eased time below 0 passes through; above 1 every action has finished.
            a->update(static_cast<float>(time / length));
            // An action may stop or restart the group; going on would then touch actions that this
            // call no longer drives.
            if (_target != target || _runs != run) return;
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : _actions) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& a : _actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    // The reversed actions again start together, so a shorter one is not moved to the end.
    return create(reversed);
}

} // namespace loom
