#include "platform/headless/HeadlessRunner.h"

#include "core/Director.h"
#include "core/Log.h"
#include "platform/headless/FrameCapture.h"
#include "platform/headless/SoftwareCanvas.h"

#include <cmath>
#include <memory>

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

namespace {

// A picture of frame N must show what earlier frames drew into render textures (the play
// scene bakes its background once, when it is entered), so every frame up to N is drawn in
// software; null when the canvas cannot be made (the picture is then attempted alone).
std::unique_ptr<SoftwareCanvas> canvasForPicture() {
    Size design = Director::getInstance().getWinSize();
    auto canvas = std::make_unique<SoftwareCanvas>(static_cast<int>(std::lround(design.width)),
                                                   static_cast<int>(std::lround(design.height)), design);
    return canvas->isValid() ? std::move(canvas) : nullptr;
}

} // namespace

RunResult HeadlessRunner::run(const RunPlan& plan) {
    Director& director = Director::getInstance();
    RunResult result;
    const long capture = plan.captureFrame();
    std::unique_ptr<SoftwareCanvas> canvas = capture > 0 ? canvasForPicture() : nullptr;
    if (canvas) director.setRenderer(&canvas->renderer());
    for (long frame = 1; plan.frames == 0 || frame <= plan.frames; ++frame) {
        if (director.isEnding()) break;
        for (const HostTouch& touch : _script.at(frame)) {
            if (_sink) _sink(touch);
        }
        if (frame == capture && canvas) {
            director.step(kFrameTime);
            result.screenshotSaved = canvas->savePng(plan.screenshotPath);
            if (!result.screenshotSaved) log("HeadlessRunner: cannot write %s", plan.screenshotPath.c_str());
            director.setRenderer(&_nullRenderer);
            canvas.reset();
        } else if (frame == capture) {
            result.screenshotSaved = FrameCapture::stepAndSave(kFrameTime, plan.screenshotPath);
        } else {
            director.step(kFrameTime);
        }
        result.framesRun = frame;
    }
    if (canvas) director.setRenderer(&_nullRenderer);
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
