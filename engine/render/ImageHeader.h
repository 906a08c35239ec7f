#pragma once
// The size of a PNG or JPEG picture read from the first bytes of its file, without decoding
// it: a texture that nothing draws (headless runs) never pays for its pixels.
#include <optional>
#include <string>

namespace loom {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Nothing when the file cannot be read or is neither a PNG nor a baseline/progressive JPEG
// with a frame header; the caller then decodes the picture to find out.
std::optional<ImageSize> readImageSize(const std::string& fullPath);

// Whether a PNG holds every chunk up to its end chunk, or a JPEG ends with its end marker: a
// file cut short is found without decoding it. True for other files (nothing to tell).
bool pictureFileWhole(const std::string& fullPath);

} // namespace loom
