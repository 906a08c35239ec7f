#include "platform/headless/HeadlessRunner.h"

#include "core/Director.h"
#include "core/Log.h"
#include "platform/headless/FrameCapture.h"
#include "platform/headless/SoftwareCanvas.h"

#include <algorithm>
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
    const long lastPicture = plan.lastPictureFrame();
    std::unique_ptr<SoftwareCanvas> canvas = lastPicture > 0 ? canvasForPicture() : nullptr;
    if (canvas) director.setRenderer(&canvas->renderer());
    size_t saved = 0;
    for (long frame = 1; plan.frames == 0 || frame <= plan.frames; ++frame) {
        if (director.isEnding()) break;
        for (const HostTouch& touch : _script.at(frame)) {
            if (_sink) _sink(touch);
        }
        if (_hooks.beforeFrame && !_hooks.beforeFrame(frame)) break;
        const std::vector<std::string> paths = plan.picturesOf(frame);
        std::vector<bool> written;
        if (!paths.empty() && !canvas) {
            written = FrameCapture::stepAndSave(kFrameTime, paths);
        } else {
            director.step(kFrameTime);
            for (const std::string& path : paths) {
                written.push_back(canvas->savePng(path));
                if (!written.back()) log("HeadlessRunner: cannot write %s", path.c_str());
            }
        }
        saved += static_cast<size_t>(std::count(written.begin(), written.end(), true));
        // The screenshot comes first among a frame's pictures.
        if (frame == plan.captureFrame()) result.screenshotSaved = written.front();
        if (canvas && frame == lastPicture) {
            director.setRenderer(&_nullRenderer);
            canvas.reset();
        }
        result.framesRun = frame;
        if (_hooks.afterFrame && !_hooks.afterFrame(frame)) break;
    }
    if (canvas) director.setRenderer(&_nullRenderer);
    logPicturesNotReached(plan, result.framesRun, "HeadlessRunner");
    result.picturesMissing = plan.pictureCount() - std::min(plan.pictureCount(), saved);
    result.succeeded = result.picturesMissing == 0;
    return result;
}

} // namespace loom
