#include "render/PictureSize.h"

#include <array>
#include <cstring>

namespace loom {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

long bigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
    long v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// Signature, then the IHDR chunk: length (4), "IHDR", width (4), height (4).
std::optional<PictureSize> pngSize(const std::vector<uint8_t>& b) {
    if (b.size() < 24 || std::memcmp(b.data(), kPngSignature.data(), kPngSignature.size()) != 0) return std::nullopt;
    if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return PictureSize{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// Start-of-frame markers: C0..CF except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions).
bool isFrameMarker(uint8_t m) { return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc; }

// Segments after SOI: FF, marker, length (2, counting itself), payload. A frame header's payload
// is precision (1), height (2), width (2).
std::optional<PictureSize> jpegSize(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) return std::nullopt;
        const uint8_t marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const auto length = static_cast<size_t>(bigEndian(b, at + 2, 2));
        if (length < 2) return std::nullopt;
        if (isFrameMarker(marker)) {
            if (at + 9 > b.size()) return std::nullopt;
            return PictureSize{bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> readPictureSize(const std::vector<uint8_t>& bytes) {
    if (auto png = pngSize(bytes)) return png;
    return jpegSize(bytes);
}

} // namespace loom
