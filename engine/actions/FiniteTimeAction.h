#pragma once
// An action with a known length in seconds: the kind that can sit in a Sequence, a
// Spawn or a Repeat. Composites drive their children through update(t) with t the
// child's own progress from 0 to 1 (eased curves may go a little outside that range).
#include "core/Action.h"

namespace loom {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

    // Sets the node to the state at progress t of the action.
    virtual void update(float t) = 0;

    FiniteTimeAction* clone() const override = 0;
    // The action that undoes this one, not started; null when there is no natural reverse.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    // Negative or NaN lengths count as 0: the action then ends at its first step.
    void setDuration(float d) { _duration = d > 0 ? d : 0; }

private:
    float _duration = 0;
};

} // namespace loom
