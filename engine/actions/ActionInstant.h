#pragma once
// An action that happens at once: its first step calls update(1) and it is done.
#include "actions/FiniteTimeAction.h"

namespace loom {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        _done = false;
    }
    void step(float dt) override {
        (void)dt;
        if (_done) return;
        _done = true;
        update(1.0f);
    }
    bool isDone() const override { return _done; }
    ActionInstant* clone() const override = 0;

private:
    bool _done = false;
};

} // namespace loom
