/*
 * Builds a timetable of touches by frame: tap and drag expand into single entries, and at returns
 * copies of a frame's entries without removing them.
 */
#include "platform/headless/ScriptedInput.h"

#include <algorithm>

namespace loom {

ScriptedInput& ScriptedInput::add(long frame, HostTouch::Phase phase, Vec2 point) {
    // multimap keeps equal keys in insertion order.
    _entries.emplace(frame, HostTouch{phase, point});
    return *this;
}

ScriptedInput& ScriptedInput::tap(long frame, Vec2 point) {
    touchBegan(frame, point);
    return touchEnded(frame + 1, point);
}

ScriptedInput& ScriptedInput::drag(long frame, Vec2 from, Vec2 to, int moves) {
    moves = std::max(moves, 1);
    touchBegan(frame, from);
    // With frame 10 and 4 moves, the down is at 10, the moves at 11 to 14 and the up at 15.
    for (int i = 1; i <= moves; ++i) touchMoved(frame + i, dragPoint(from, to, moves, i));
    return touchEnded(frame + moves + 1, to);
}

Vec2 ScriptedInput::dragPoint(Vec2 from, Vec2 to, int moves, int i) {
    // The casts avoid integer division, which would give 0 for i below moves; max prevents a
    // division by zero.
    float t = static_cast<float>(i) / static_cast<float>(std::max(moves, 1));
    return from + (to - from) * t;
}

std::vector<HostTouch> ScriptedInput::at(long frame) const {
    std::vector<HostTouch> out;
    auto [first, last] = _entries.equal_range(frame);
    for (auto it = first; it != last; ++it) out.push_back(it->second);
    return out;
}

} // namespace loom
