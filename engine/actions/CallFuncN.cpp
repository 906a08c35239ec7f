/*
 * Hands the running node to the stored function, through a local copy that outlives this action if
 * the call releases it.
 */
#include "actions/CallFuncN.h"

namespace loom {

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    return createAutoreleased<CallFuncN>(std::move(func));
}

void CallFuncN::update(float t) {
    (void)t;
    if (!_func || !_target) return;
    auto func = _func;
    func(_target);
}

} // namespace loom
