#pragma once
// Runs an action a number of times in a row, on one clock like a Sequence: time left over
// when one round ends goes to the next. An instant action repeats all its rounds at once.
#include "actions/ActionInterval.h"
#include "core/RefPtr.h"

namespace loom {

class Repeat : public ActionInterval {
public:
    // Null (with an assertion log line) when the action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

private:
    // Ends the running round; false when that stopped or restarted this action.
    bool finishRound(Node* target, unsigned run);

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 0;
    unsigned _completed = 0;
    unsigned _runs = 0;
};

} // namespace loom
