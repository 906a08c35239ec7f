#pragma once
// Waits for its duration and does nothing else: the pause between steps of a Sequence.
#include "actions/ActionInterval.h"

namespace loom {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return createAutoreleased<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }

    void update(float t) override { (void)t; }
    DelayTime* clone() const override { return create(getDuration()); }
    DelayTime* reverse() const override { return create(getDuration()); }
};

} // namespace loom
