#pragma once
// How long a host runs and which frame it saves as a picture. Frames count from 1: frame k
// is the k-th Director::step of the run.
#include <string>

namespace loom {

struct RunPlan {
    // 0 runs until the director is asked to end.
    long frames = 0;
    // Empty: no picture.
    std::string screenshotPath;
    // 0 stands for the last frame (then frames must be set).
    long screenshotFrame = 0;

    bool wantsScreenshot() const { return !screenshotPath.empty(); }
    // The frame to capture, 0 for none.
    long captureFrame() const {
        if (!wantsScreenshot()) return 0;
        return screenshotFrame > 0 ? screenshotFrame : frames;
    }
};

struct RunResult {
    long framesRun = 0;
    bool screenshotSaved = false;
    // The run did what the plan asked: a requested picture was written.
    bool succeeded = false;
};

} // namespace loom
