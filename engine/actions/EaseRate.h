#pragma once
// Easing by a power of t with a rate (EaseIn: t^rate, EaseOut: t^(1/rate), EaseInOut).
// Only EaseInOut has an exact backwards twin; reverse() of the other two is null.
#include "actions/ActionEase.h"
#include "actions/Easing.h"
#include "core/Log.h"

namespace loom {

template <EaseRateFunction Curve, bool SelfMirrored>
class EaseRate : public ActionEase {
public:
    // Null (with an assertion log line) when the action is null.
    static EaseRate* create(ActionInterval* action, float rate) {
        if (!action) {
            LOOM_ASSERT_LOG("an easing needs an action");
            return nullptr;
        }
        return createAutoreleased<EaseRate>(action, rate);
    }
    // A rate of 0 or less has no sensible curve (t^-1 runs off to infinity); it eases linearly.
    bool init(ActionInterval* action, float rate) {
        _rate = rate > 0 ? rate : 1;
        return initWithAction(action);
    }
    float getRate() const { return _rate; }

    EaseRate* clone() const override { return create(_inner->clone(), _rate); }
    EaseRate* reverse() const override {
        if (!SelfMirrored) return nullptr;
        auto* inner = dynamic_cast<ActionInterval*>(_inner->reverse());
        return inner ? create(inner, _rate) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t, _rate); }

private:
    float _rate = 1;
};

using EaseIn = EaseRate<easing::easeIn, false>;
using EaseOut = EaseRate<easing::easeOut, false>;
using EaseInOut = EaseRate<easing::easeInOut, true>;

} // namespace loom
