#pragma once
// Draws one frame into a picture of the design size with the software renderer, whatever
// renderer the director normally uses, and saves it as a PNG. Needs no display.
#include <string>
#include <vector>

namespace loom {

class FrameCapture {
public:
    // Runs one Director::step(dt) with a software canvas as the renderer, puts the previous
    // renderer back and writes the picture to path. False, with one log line, when the
    // canvas cannot be made or the file cannot be written; the frame is stepped either way,
    // so the run's frame count does not depend on the picture.
    static bool stepAndSave(float dt, const std::string& path);
    // The same, writing the one picture to every path; for each path, whether it was written.
    static std::vector<bool> stepAndSave(float dt, const std::vector<std::string>& paths);
};

} // namespace loom
