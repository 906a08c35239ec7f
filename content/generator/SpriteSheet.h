// Packs named frames into one picture and writes it with its property list of frames.
#pragma once

#include "Canvas.h"
#include "Output.h"

#include <map>
#include <string>

namespace contentgen {

class SpriteSheet {
public:
    void add(const std::string& name, Canvas canvas);
    bool has(const std::string& name) const { return _frames.contains(name); }

    // Writes `plistPath` and the picture beside it (same name, .png); every frame is also shown on
    // the contact sheet under `group`. Returns false when the frames do not fit in `maxWidth` x 4096.
    bool write(Output& out, const std::string& plistPath, const std::string& group, int maxWidth = 1024) const;

private:
    std::map<std::string, Canvas> _frames;  // ordered by name: the same sheet every run
};

std::string xmlEscape(const std::string& text);

} // namespace contentgen
