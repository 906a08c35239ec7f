#pragma once
// Calls a function with the node running it, once, when it is reached.
#include "actions/ActionInstant.h"

#include <functional>

namespace loom {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    bool init(std::function<void(Node*)> func) {
        _func = std::move(func);
        return true;
    }

    void update(float t) override;
    CallFuncN* clone() const override { return create(_func); }
    CallFuncN* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> _func;
};

} // namespace loom
