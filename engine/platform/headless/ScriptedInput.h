#pragma once
// Touches a test (or a tool) plays into a headless run at given frames. Each entry is
// delivered just before its frame is stepped, so frame k's updates already see it; entries
// of one frame keep the order they were added in.
#include "platform/sdl/HostTouch.h"

#include <map>
#include <vector>

namespace loom {

class ScriptedInput {
public:
    ScriptedInput& touchBegan(long frame, Vec2 point) { return add(frame, HostTouch::Phase::Began, point); }
    ScriptedInput& touchMoved(long frame, Vec2 point) { return add(frame, HostTouch::Phase::Moved, point); }
    ScriptedInput& touchEnded(long frame, Vec2 point) { return add(frame, HostTouch::Phase::Ended, point); }
    ScriptedInput& touchCancelled(long frame, Vec2 point) { return add(frame, HostTouch::Phase::Cancelled, point); }

    // Down at `frame`, up at the next frame, at one point.
    ScriptedInput& tap(long frame, Vec2 point);
    // Down at `frame` on `from`, one move per frame for `moves` frames in even steps ending on
    // `to`, up on `to` the frame after the last move. moves < 1 counts as 1.
    ScriptedInput& drag(long frame, Vec2 from, Vec2 to, int moves);
    // Where the i-th of `moves` even moves from `from` to `to` lands (i = moves is `to`).
    static Vec2 dragPoint(Vec2 from, Vec2 to, int moves, int i);

    // What to deliver before frame `frame`, in order.
    std::vector<HostTouch> at(long frame) const;
    bool empty() const { return _entries.empty(); }
    // The last frame that has an entry, 0 when empty.
    long lastFrame() const { return _entries.empty() ? 0 : _entries.rbegin()->first; }

private:
    ScriptedInput& add(long frame, HostTouch::Phase phase, Vec2 point);

    std::multimap<long, HostTouch> _entries;
};

} // namespace loom
