#include "render/ImageHeader.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace loom {

namespace {

unsigned bigEndian16(const uint8_t* p) { return (static_cast<unsigned>(p[0]) << 8) | p[1]; }

uint32_t bigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

std::optional<ImageSize> checked(uint32_t width, uint32_t height) {
    // Sizes no decoder would accept are left for the decoder to refuse.
    constexpr uint32_t kLargest = 1u << 16;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the IHDR chunk, which a PNG must start with: its width and height.
std::optional<ImageSize> pngSize(std::ifstream& in) {
    std::array<uint8_t, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    return checked(bigEndian32(&head[16]), bigEndian32(&head[20]));
}

bool isFrameMarker(uint8_t m) {
    // SOF0..SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the segments after SOI up to the first frame header, which holds the height and width.
std::optional<ImageSize> jpegSize(std::ifstream& in) {
    uint8_t soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return std::nullopt;
    for (;;) {
        int c = in.get();
        if (c != 0xFF) return std::nullopt;
        while (c == 0xFF) c = in.get();  // fill bytes
        if (c == EOF) return std::nullopt;
        const auto marker = static_cast<uint8_t>(c);
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or scan before any frame
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a length
        uint8_t len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
        const unsigned length = bigEndian16(len);
        if (length < 2) return std::nullopt;
        if (isFrameMarker(marker)) {
            uint8_t frame[5];  // precision, height, width
            if (length < 7 || !in.read(reinterpret_cast<char*>(frame), 5)) return std::nullopt;
            return checked(bigEndian16(&frame[3]), bigEndian16(&frame[1]));
        }
        in.seekg(static_cast<std::streamoff>(length - 2), std::ios::cur);
        if (!in) return std::nullopt;
    }
}

} // namespace

std::optional<ImageSize> readImageSize(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    const int first = in.peek();
    if (first == 0x89) return pngSize(in);
    if (first == 0xFF) return jpegSize(in);
    return std::nullopt;
}

} // namespace loom
