#pragma once
// LOOM_ASSERT(cond, message): stops the program when a condition that only a programmer's
// mistake can break does not hold, instead of letting the mistake vanish behind a silent
// early return. On failure it writes one line through the engine log, naming the condition,
// the message, the source file, the function and the line, then aborts.
//
// Asserts are on unless the build turns them off: the CMake option LOOM_ASSERTS (default ON)
// passes LOOM_ASSERTS=0 when switched off. They stay on in the Release tree on purpose: `make
// test` and `make run` share that tree, and the tests must run with them. So keep conditions
// cheap (a pointer, a range, a flag) and free of side effects: with asserts off they are not
// evaluated at all.
//
// This is not the creation-failure line of LOOM_ASSERT_LOG (core/Log.h): a creation that
// fails logs "Assert failed: ..." and returns null, which its caller handles. LOOM_ASSERT is
// for states the program has no answer to.
#include "core/Log.h"

#include <cstdlib>

#ifndef LOOM_ASSERTS
#define LOOM_ASSERTS 1
#endif

namespace loom {

[[noreturn]] inline void assertFailed(const char* cond, const char* msg, const char* file,
                                      const char* func, int line) {
    log("Assertion failed: %s (%s) %s function:%s line:%d", cond, msg, file, func, line);
    std::abort();
}

} // namespace loom

#if LOOM_ASSERTS
#define LOOM_ASSERT(cond, msg)                                                   \
    ((cond) ? static_cast<void>(0)                                               \
            : ::loom::assertFailed(#cond, (msg), __FILE__, __func__, __LINE__))
#else
#define LOOM_ASSERT(cond, msg) static_cast<void>(sizeof((cond) ? 1 : 0))
#endif
