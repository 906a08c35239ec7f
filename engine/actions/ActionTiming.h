#pragma once
// How actions count time.
//
// The time of frame n is the sum of the dt of frames 1..n; code that runs inside frame n, or
// between frame n and n + 1, runs "at" that time. An action started at time T finishes in the
// first frame whose time reaches T + duration:
//  - started between frames (a touch handler, a test, a scene's init), its first step counts
//    the whole dt of the next frame;
//  - started inside a frame (a timer, an update, a callback of another action), it belongs to
//    that frame's time already, so a step in the same frame counts nothing.
// So a 0.2 s move started in a callback at 0.5 s ends in the frame at 0.7 s, and a chain of
// delayed callbacks keeps its rhythm however it is started.
#include "core/Director.h"

namespace loom {

// Boundaries closer than this count as reached, so that float durations summed frame by
// frame (12 x 1/60 against 0.2) end in the frame they are meant to.
inline constexpr double kActionTimeEpsilon = 1e-5;

inline bool actionTimeReached(double time, double boundary) { return time >= boundary - kActionTimeEpsilon; }

// Remembers the frame an action started in and filters its first dt by the rule above.
class ActionStartClock {
public:
    void start() {
        _startFrame = Director::getInstance().getFrameNumber();
        _firstStep = true;
    }
    float count(float dt) {
        if (!_firstStep) return dt;
        _firstStep = false;
        return Director::getInstance().getFrameNumber() == _startFrame ? 0.0f : dt;
    }

private:
    unsigned _startFrame = 0;
    bool _firstStep = true;
};

} // namespace loom
