#pragma once
// An action that runs over its duration. Each step adds the frame's time (see
// ActionTiming.h for the first step) and calls update(t) with t = elapsed / duration
// clamped to 0..1; the step that reaches the end calls update(1) and the action is done.
// A 0-length interval finishes at its first step with update(1).
#include "actions/ActionTiming.h"
#include "actions/FiniteTimeAction.h"

namespace loom {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    ActionInterval* clone() const override = 0;

    double getElapsed() const { return _elapsed; }

protected:
    bool initWithDuration(float duration) {
        setDuration(duration);
        return true;
    }

private:
    ActionStartClock _clock;
    double _elapsed = 0;
    bool _done = false;
};

} // namespace loom
