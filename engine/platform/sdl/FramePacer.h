#pragma once
// Keeps the window's frames at the director's animation interval and measures the real
// frame time. Times are seconds on any steady clock.
//
// Deadlines advance by whole intervals from the previous deadline, so waiting in whole
// milliseconds does not drift; after a stall longer than an interval the schedule restarts
// from now instead of rushing frames to catch up. The measured frame time is clamped, so a
// stall (a dragged window, a debugger) never hands the game one huge step.
namespace loom {

class FramePacer {
public:
    // The longest frame time handed to the game.
    static constexpr double kMaxFrameTime = 0.1;

    // Starts a fresh schedule: the next tick is due now and reports one interval.
    void restart(double now, double interval);
    // Called when a frame starts: the frame time since the previous tick, within
    // [0, kMaxFrameTime]; schedules the next frame one interval on.
    double tick(double now, double interval);
    // Seconds to wait before the next frame is due (0 when it is due already).
    double timeUntilNextFrame(double now) const;

private:
    double _lastTick = 0;
    double _deadline = 0;
};

} // namespace loom
