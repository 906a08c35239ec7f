#pragma once
// Runs an interval action through an easing curve: the inner action gets curve(t) instead
// of t. The kinds of curve are in EaseCurve.h, EaseRate.h and EaseElastic.h.
#include "actions/ActionInterval.h"
#include "core/RefPtr.h"

namespace loom {

using EaseFunction = float (*)(float);
using EaseRateFunction = float (*)(float, float);

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;

    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    bool initWithAction(ActionInterval* inner);
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> _inner;
};

} // namespace loom
