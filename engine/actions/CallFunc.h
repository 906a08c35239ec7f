#pragma once
// Calls a function once, when it is reached. An empty function is a step that does nothing.
#include "actions/ActionInstant.h"

#include <functional>

namespace loom {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    bool init(std::function<void()> func) {
        _func = std::move(func);
        return true;
    }

    void update(float t) override;
    CallFunc* clone() const override { return create(_func); }
    // Played backwards a call is still the same call.
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> _func;
};

} // namespace loom
