#pragma once
// Runs an action over and over; it is never done, only stopped. Time left over when one
// round ends goes to the next, so the rhythm does not drift with the frame times. An
// instant or 0-length action runs once per frame.
#include "actions/ActionInterval.h"
#include "actions/ActionTiming.h"
#include "core/RefPtr.h"

namespace loom {

class RepeatForever : public Action {
public:
    // Null (with an assertion log line) when the action is null.
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action) {
        _inner = action;
        return true;
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    // Null when the action has no reverse.
    RepeatForever* reverse() const;

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<FiniteTimeAction> _inner;
    ActionStartClock _clock;
    double _time = 0;  // within the running round
    unsigned _runs = 0;
};

} // namespace loom
