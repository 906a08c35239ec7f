/*
 * Each setter takes the combined state before its change, and apply compares it with the state
 * after, calling a hook only on a difference.
 */
#include "platform/sdl/ForegroundTracker.h"

namespace loom {

void ForegroundTracker::setMinimised(bool minimised) {
    bool was = isForeground();
    _minimised = minimised;
    apply(was);
}

void ForegroundTracker::setFocused(bool focused) {
    bool was = isForeground();
    _focused = focused;
    apply(was);
}

void ForegroundTracker::apply(bool wasForeground) {
    bool now = isForeground();
    if (now == wasForeground) return;
    const auto& hook = now ? _hooks.enterForeground : _hooks.enterBackground;
    // The new state is already stored here, so a hook that asks isForeground gets the new answer.
    if (hook) hook();
}

} // namespace loom
