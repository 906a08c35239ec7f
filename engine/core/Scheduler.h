#pragma once
// Per-frame updates and timers, run in the order they were registered.
#include <climits>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace loom {

using SchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    // Boundaries closer than this count as reached (the same rule the actions follow).
    static constexpr double kTimeEpsilon = 1e-5;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls func every `interval` seconds (0: every frame), first after `delay`
    // (or after one interval when delay is 0); fires repeat + 1 times, or forever.
    // A second registration of the same key and target replaces the first's interval.
    void schedule(SchedulerFunc func, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(SchedulerFunc func, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(func), target, interval, kRepeatForever, 0, paused, key);
    }
    // The per-frame update of a target, under the key "update".
    void scheduleUpdate(SchedulerFunc func, void* target, bool paused);
    void unscheduleUpdate(void* target) { unschedule("update", target); }
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    // A target that goes away: its timers and its paused mark, so that neither outlives it (a
    // new object at the same address must not start paused).
    void forgetTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Seconds of game time per second of frame time (1 = normal).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void update(float dt);

private:
    struct Timer {
        SchedulerFunc func;
        void* target = nullptr;
        std::string key;
        float interval = 0;
        float delay = 0;
        unsigned repeat = 0;
        unsigned timesFired = 0;
        double elapsed = 0;  // double: 60 frames of 1/60 must add up to 1 s
        bool paused = false;
        bool dead = false;
        bool everyFrame = false;
    };
    Timer* find(const std::string& key, const void* target);
    const Timer* find(const std::string& key, const void* target) const;
    void fire(Timer& t, float dt);
    void purgeDead();

    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<void*> _pausedTargets;
    float _timeScale = 1;
    bool _updating = false;
};

} // namespace loom
