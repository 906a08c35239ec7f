#pragma once
// Easing by a fixed curve of t (sine, exponential, back, bounce). The mirror curve, when
// given, is the one that plays the same motion backwards; reverse() uses it.
#include "actions/ActionEase.h"
#include "actions/Easing.h"
#include "core/Log.h"

namespace loom {

template <EaseFunction Curve, EaseFunction Mirror>
class EaseCurve : public ActionEase {
public:
    // Null (with an assertion log line) when the action is null.
    static EaseCurve* create(ActionInterval* action) {
        if (!action) {
            LOOM_ASSERT_LOG("an easing needs an action");
            return nullptr;
        }
        return createAutoreleased<EaseCurve>(action);
    }
    bool init(ActionInterval* action) { return initWithAction(action); }

    EaseCurve* clone() const override { return create(_inner->clone()); }
    ActionEase* reverse() const override {
        auto* inner = dynamic_cast<ActionInterval*>(_inner->reverse());
        return inner ? EaseCurve<Mirror, Curve>::create(inner) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t); }
};

using EaseSineIn = EaseCurve<easing::sineIn, easing::sineOut>;
using EaseSineOut = EaseCurve<easing::sineOut, easing::sineIn>;
using EaseSineInOut = EaseCurve<easing::sineInOut, easing::sineInOut>;
using EaseExponentialIn = EaseCurve<easing::exponentialIn, easing::exponentialOut>;
using EaseExponentialOut = EaseCurve<easing::exponentialOut, easing::exponentialIn>;
using EaseExponentialInOut = EaseCurve<easing::exponentialInOut, easing::exponentialInOut>;
using EaseBackIn = EaseCurve<easing::backIn, easing::backOut>;
using EaseBackOut = EaseCurve<easing::backOut, easing::backIn>;
using EaseBackInOut = EaseCurve<easing::backInOut, easing::backInOut>;
using EaseBounceIn = EaseCurve<easing::bounceIn, easing::bounceOut>;
using EaseBounceOut = EaseCurve<easing::bounceOut, easing::bounceIn>;
using EaseBounceInOut = EaseCurve<easing::bounceInOut, easing::bounceInOut>;

} // namespace loom
