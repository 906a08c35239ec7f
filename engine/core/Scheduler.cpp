/*
 * Keeps timers in registration order and fires the due ones on each update(). Removal during a
 * pass only marks a timer dead; the list is purged once the pass ends, so indices stay valid while
 * callbacks run. Paused targets are remembered apart from their timers, so that timers added later
 * start paused as well.
 */
#include "core/Scheduler.h"

#include <algorithm>

namespace loom {

// Dead timers are passed over, so a key unscheduled during a pass can be registered again at once.
Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) {
    for (auto& t : _timers)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) const {
    return const_cast<Scheduler*>(this)->find(key, target);
}

void Scheduler::schedule(SchedulerFunc func, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (Timer* existing = find(key, target)) {
        // Only the interval changes; the old callback, delay, repeat count and elapsed time stay
        // in force.
        existing->interval = interval;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->func = std::move(func);
    t->target = target;
    t->key = key;
    t->interval = interval;
    t->delay = delay;
    t->repeat = repeat;
    t->paused = paused || isTargetPaused(target);
    _timers.push_back(std::move(t));
}

void Scheduler::scheduleUpdate(SchedulerFunc func, void* target, bool paused) {
    if (find("update", target)) return;
    schedule(std::move(func), target, 0, kRepeatForever, 0, paused, "update");
    // find() returned nothing above, so schedule() has surely appended and back() is the new
    // timer.
    _timers.back()->everyFrame = true;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = find(key, target)) t->dead = true;
    if (!_updating) purgeDead();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : _timers)
        if (t->target == target) t->dead = true;
    if (!_updating) purgeDead();
}

void Scheduler::forgetTarget(void* target) {
    std::erase(_pausedTargets, target);
    unscheduleAllForTarget(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) t->dead = true;
    _pausedTargets.clear();
    if (!_updating) purgeDead();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return find(key, target) != nullptr; }

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) _pausedTargets.push_back(target);
    for (auto& t : _timers)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    std::erase(_pausedTargets, target);
    // This also wakes timers that were registered with paused set.
    for (auto& t : _timers)
        if (t->target == target) t->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::fire(Timer& t, float dt) {
    if (t.everyFrame) {
        t.func(dt);
        return;
    }
    t.elapsed += dt;
    // The delay replaces the interval for the first firing only: delay 2 and interval 0.5 wait 2
    // seconds, then 0.5 each time. A timer fires at most once per update and carries the rest
    // over: with interval 0.5, a frame of 1.25 fires once and leaves 0.75.
    float threshold = (t.timesFired == 0 && t.delay > 0) ? t.delay : t.interval;
    if (t.elapsed < threshold) return;
    float since = t.elapsed;
    // An every-frame timer (interval 0) starts counting again from each firing.
    t.elapsed = threshold > 0 ? t.elapsed - threshold : 0;
    ++t.timesFired;
    // With repeat 2, the third firing makes timesFired 3 and ends the timer. It is marked before
    // the callback runs, so the callback can schedule the same key anew.
    if (t.repeat != kRepeatForever && t.timesFired > t.repeat) t.dead = true;
    // Copy: the callback may schedule or unschedule and so touch this timer.
    SchedulerFunc func = t.func;
    func(since);
}

void Scheduler::update(float dt) {
    dt *= _timeScale;
    _updating = true;
    // Timers registered during this pass start with the next frame.
    const size_t count = _timers.size();
    // Goes by index because a callback may append and reallocate the vector; the Timer itself
    // stays put behind its unique_ptr.
    for (size_t i = 0; i < count; ++i) {
        Timer& t = *_timers[i];
        if (t.dead || t.paused) continue;
        fire(t, dt);
    }
    _updating = false;
    purgeDead();
}

void Scheduler::purgeDead() {
    std::erase_if(_timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

} // namespace loom
