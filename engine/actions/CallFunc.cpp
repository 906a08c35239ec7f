#include "actions/CallFunc.h"

namespace loom {

CallFunc* CallFunc::create(std::function<void()> func) { return createAutoreleased<CallFunc>(std::move(func)); }

void CallFunc::update(float t) {
    (void)t;
    if (!_func) return;
    // The call may stop this action and drop the last owner of the function; keep a copy.
    auto func = _func;
    func();
}

} // namespace loom
