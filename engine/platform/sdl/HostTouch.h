#pragma once
// One step of the single finger as a host sees it, already in design units. The window host
// makes them from the mouse, the headless runner from a script; both hand them to the
// touch dispatcher through deliverToTouchDispatcher.
#include "core/Geometry.h"

namespace loom {

struct HostTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 point;

    constexpr bool operator==(const HostTouch&) const = default;
};

void deliverToTouchDispatcher(const HostTouch& touch);

} // namespace loom
