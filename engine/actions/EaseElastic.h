#pragma once
// Elastic easing with a period (a share of the duration, 0.3 by default).
#include "actions/ActionEase.h"
#include "actions/Easing.h"
#include "core/Log.h"

namespace loom {

template <EaseRateFunction Curve, EaseRateFunction Mirror>
class EaseElastic : public ActionEase {
public:
    // Null (with an assertion log line) when the action is null.
    static EaseElastic* create(ActionInterval* action, float period = easing::kElasticPeriod) {
        if (!action) {
            LOOM_ASSERT_LOG("an easing needs an action");
            return nullptr;
        }
        return createAutoreleased<EaseElastic>(action, period);
    }
    // A period of 0 or less would divide by zero; it falls back to the default.
    bool init(ActionInterval* action, float period) {
        _period = period > 0 ? period : easing::kElasticPeriod;
        return initWithAction(action);
    }
    float getPeriod() const { return _period; }

    EaseElastic* clone() const override { return create(_inner->clone(), _period); }
    ActionEase* reverse() const override {
        auto* inner = dynamic_cast<ActionInterval*>(_inner->reverse());
        return inner ? EaseElastic<Mirror, Curve>::create(inner, _period) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t, _period); }

private:
    float _period = easing::kElasticPeriod;
};

using EaseElasticIn = EaseElastic<easing::elasticIn, easing::elasticOut>;
using EaseElasticOut = EaseElastic<easing::elasticOut, easing::elasticIn>;
using EaseElasticInOut = EaseElastic<easing::elasticInOut, easing::elasticInOut>;

} // namespace loom
