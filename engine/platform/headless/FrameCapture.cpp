/*
 * Steps the director once with a software canvas in place of its renderer, then writes that one
 * picture to each path. The canvas takes the design size rounded to whole pixels; RendererSwap
 * holds the replacement only for the step, and the results come back in the order of the paths.
 */
#include "platform/headless/FrameCapture.h"

#include "core/Director.h"
#include "core/Log.h"
#include "platform/headless/SoftwareCanvas.h"

#include <cmath>

namespace loom {

namespace {

// Puts the director's renderer back however the frame ends.
class RendererSwap {
public:
    explicit RendererSwap(Renderer* replacement) : _previous(Director::getInstance().getRenderer()) {
        Director::getInstance().setRenderer(replacement);
    }
    ~RendererSwap() { Director::getInstance().setRenderer(_previous); }
    RendererSwap(const RendererSwap&) = delete;
    RendererSwap& operator=(const RendererSwap&) = delete;

private:
    Renderer* _previous;
};

} // namespace

bool FrameCapture::stepAndSave(float dt, const std::string& path) {
    return stepAndSave(dt, std::vector<std::string>{path}).front();
}

std::vector<bool> FrameCapture::stepAndSave(float dt, const std::vector<std::string>& paths) {
    Director& director = Director::getInstance();
    Size design = director.getWinSize();
    SoftwareCanvas canvas(static_cast<int>(std::lround(design.width)), static_cast<int>(std::lround(design.height)),
                          design);
    if (!canvas.isValid()) {
        // The step has not run yet, so its frame number is the total so far plus one.
        log("FrameCapture: cannot make a %g x %g picture; frame %u not saved", design.width, design.height,
            director.getTotalFrames() + 1);
        director.step(dt);
        return std::vector<bool>(paths.size(), false);
    }
    {
        // The inner block puts the old renderer back before the files are written and before the
        // canvas goes away.
        RendererSwap swap(&canvas.renderer());
        director.step(dt);
    }
    std::vector<bool> saved;
    for (const std::string& path : paths) {
        saved.push_back(canvas.savePng(path));
        if (!saved.back()) log("FrameCapture: cannot write %s", path.c_str());
    }
    return saved;
}

} // namespace loom
