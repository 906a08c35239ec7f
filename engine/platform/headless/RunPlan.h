#pragma once
// How long a host runs, which frames it saves as pictures, and what it does around each frame.
// Frames count from 1: frame k is the k-th Director::step of the run.
#include <functional>
#include <string>
#include <vector>

namespace loom {

// One picture of a frame (an input script's `shot`).
struct FramePicture {
    long frame = 0;
    std::string path;

    bool operator==(const FramePicture&) const = default;
};

struct RunPlan {
    // 0 runs until the director is asked to end (or a frame hook stops the run).
    long frames = 0;
    // Empty: no picture.
    std::string screenshotPath;
    // 0 stands for the last frame (then frames must be set).
    long screenshotFrame = 0;
    // More pictures, besides the screenshot.
    std::vector<FramePicture> pictures;
    // Window host: 0 steps each frame by the real frame time; a value > 0 steps every frame by
    // exactly that, as headless runs do, so that a recorded or replayed game is the same
    // frame for frame whatever the machine's speed. Headless runs always step 1/60 s.
    float fixedFrameTime = 0;

    bool wantsScreenshot() const { return !screenshotPath.empty(); }
    // The frame of the screenshot, 0 for none.
    long captureFrame() const {
        if (!wantsScreenshot()) return 0;
        return screenshotFrame > 0 ? screenshotFrame : frames;
    }
    // Every picture of frame `frame`: the screenshot first, then the others in their order.
    std::vector<std::string> picturesOf(long frame) const;
    // The last frame with a picture, 0 for none.
    long lastPictureFrame() const;
    // How many pictures the plan asks for.
    size_t pictureCount() const { return pictures.size() + (wantsScreenshot() ? 1 : 0); }
};

// What a host does around each frame besides stepping it. The hooks may be empty.
struct FrameHooks {
    // Just before frame k is stepped (the frame's input goes in here); false stops the run
    // without stepping it.
    std::function<bool(long frame)> beforeFrame;
    // Just after frame k was stepped; false stops the run after it.
    std::function<bool(long frame)> afterFrame;
};

struct RunResult {
    long framesRun = 0;
    // The screenshot was written.
    bool screenshotSaved = false;
    // Pictures of the plan (the screenshot included) that were not written: the run ended
    // before their frame, or saving failed.
    size_t picturesMissing = 0;
    // The run did what the plan asked: every requested picture was written.
    bool succeeded = false;
};

// The pictures a run that stopped after `framesRun` frames never reached, each logged once by
// `host` ("HeadlessRunner", "SdlWindowHost"); their number.
size_t logPicturesNotReached(const RunPlan& plan, long framesRun, const char* host);

} // namespace loom
