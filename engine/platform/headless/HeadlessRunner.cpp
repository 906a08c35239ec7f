#include "platform/headless/HeadlessRunner.h"

#include "core/Director.h"
#include "core/Log.h"
#include "platform/headless/FrameCapture.h"

namespace loom {

HeadlessRunner::HeadlessRunner() {
    Director& director = Director::getInstance();
    director.setRenderer(&_nullRenderer);
    director.setFrameSize(director.getWinSize());
}

HeadlessRunner::~HeadlessRunner() {
    Director& director = Director::getInstance();
    if (director.getRenderer() == &_nullRenderer) director.setRenderer(nullptr);
}

RunResult HeadlessRunner::run(const RunPlan& plan) {
    Director& director = Director::getInstance();
    RunResult result;
    const long capture = plan.captureFrame();
    for (long frame = 1; plan.frames == 0 || frame <= plan.frames; ++frame) {
        if (director.isEnding()) break;
        for (const HostTouch& touch : _script.at(frame)) {
            if (_sink) _sink(touch);
        }
        if (frame == capture) {
            result.screenshotSaved = FrameCapture::stepAndSave(kFrameTime, plan.screenshotPath);
        } else {
            director.step(kFrameTime);
        }
        result.framesRun = frame;
    }
    if (plan.wantsScreenshot() && capture == 0) {
        log("HeadlessRunner: a picture was asked for without a frame count or a frame to capture");
    } else if (plan.wantsScreenshot() && result.framesRun < capture) {
        log("HeadlessRunner: the run ended after %ld frames, before frame %ld; no picture saved", result.framesRun,
            capture);
    }
    result.succeeded = !plan.wantsScreenshot() || result.screenshotSaved;
    return result;
}

} // namespace loom
