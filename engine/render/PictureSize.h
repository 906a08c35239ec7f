#pragma once
// The pixel size a PNG or JPEG file declares in its header, read before anything is decoded, so
// that a small file claiming an enormous picture is refused without allocating it.
#include <cstdint>
#include <optional>
#include <vector>

namespace loom {

struct PictureSize {
    long width = 0;
    long height = 0;
};

// The size in a PNG's IHDR chunk or in a JPEG's first frame header; nullopt for anything else
// (another format, or a header cut short).
std::optional<PictureSize> readPictureSize(const std::vector<uint8_t>& bytes);

} // namespace loom
