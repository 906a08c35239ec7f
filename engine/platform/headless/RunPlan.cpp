/*
 * Works out which pictures a run plan wants at a frame, which frame is the last to need one, and
 * which were missed when a run stopped early, counting the screenshot along with the list.
 */
#include "platform/headless/RunPlan.h"

#include "core/Log.h"

#include <algorithm>

namespace loom {

std::vector<std::string> RunPlan::picturesOf(long frame) const {
    std::vector<std::string> paths;
    // captureFrame gives 0 when there is no screenshot, so without this test frame 0 would match
    // it and add an empty path.
    if (frame <= 0) return paths;
    if (captureFrame() == frame) paths.push_back(screenshotPath);
    for (const FramePicture& p : pictures)
        if (p.frame == frame) paths.push_back(p.path);
    return paths;
}

long RunPlan::lastPictureFrame() const {
    long last = captureFrame();
    for (const FramePicture& p : pictures) last = std::max(last, p.frame);
    return last;
}

size_t logPicturesNotReached(const RunPlan& plan, long framesRun, const char* host) {
    size_t missing = 0;
    // Frame 0 here means that neither screenshotFrame nor frames is set, so there is nothing to
    // compare with framesRun.
    if (plan.wantsScreenshot() && plan.captureFrame() == 0) {
        log("%s: a picture was asked for without a frame count or a frame to capture", host);
        ++missing;
    } else if (plan.wantsScreenshot() && plan.captureFrame() > framesRun) {
        log("%s: the run ended after %ld frames, before frame %ld; no picture saved", host, framesRun,
            plan.captureFrame());
        ++missing;
    }
    for (const FramePicture& p : plan.pictures) {
        if (p.frame <= framesRun) continue;
        log("%s: the run ended after %ld frames, before frame %ld; %s not saved", host, framesRun, p.frame,
            p.path.c_str());
        ++missing;
    }
    return missing;
}

} // namespace loom
