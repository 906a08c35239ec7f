#pragma once
// Turns the window's state changes into the app's two lifecycle calls. The app is in the
// foreground while its window is neither minimised nor without focus. A window manager
// sends several events for one change (minimising also takes the focus; restoring gives
// both back), so the calls come only when the combined state really flips: once each, never
// twice in a row.
#include <functional>

namespace loom {

struct LifecycleHooks {
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
};

class ForegroundTracker {
public:
    ForegroundTracker() = default;
    explicit ForegroundTracker(LifecycleHooks hooks) : _hooks(std::move(hooks)) {}

    void setMinimised(bool minimised);
    void setFocused(bool focused);

    bool isForeground() const { return !_minimised && _focused; }

private:
    void apply(bool wasForeground);

    LifecycleHooks _hooks;
    // A new window is shown and focused; the first event that says otherwise sends the app away.
    bool _minimised = false;
    bool _focused = true;
};

} // namespace loom
