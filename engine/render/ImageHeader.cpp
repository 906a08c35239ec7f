#include "render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cerrno>
#include <cstdint>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace loom {

namespace {

unsigned bigEndian16(const uint8_t* p) { return (static_cast<unsigned>(p[0]) << 8) | p[1]; }

uint32_t bigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

std::optional<ImageSize> checked(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) return std::nullopt;
    // A side past an int stays the largest int: too large for any texture all the same.
    auto side = [](uint32_t v) { return static_cast<int>(std::min<uint32_t>(v, INT_MAX)); };
    return ImageSize{side(width), side(height)};
}

// The signature, then the IHDR chunk, which a PNG must start with: its width and height.
std::optional<ImageSize> pngSize(const std::array<uint8_t, 24>& head) {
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

// Up to `count` bytes at `offset`: how many there were before the file ended (or a read failed).
size_t readUpTo(int fd, uint8_t* to, size_t count, off_t offset) {
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = pread(fd, to + filled, count - filled, offset + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    return filled;
}

// `count` bytes at `offset`; false when the file ends before them.
bool readAt(int fd, uint8_t* to, size_t count, off_t offset) { return readUpTo(fd, to, count, offset) == count; }

// Chunk after chunk (length, type, data, check sum) from the signature to IEND: only each
// chunk's head is read, where it lies (a candy sheet of 300 KB has some forty chunks).
bool pngWhole(int fd) {
    off_t at = 8;
    for (;;) {
        uint8_t head[8];
        if (!readAt(fd, head, sizeof head, at)) return false;
        if (head[4] == 'I' && head[5] == 'E' && head[6] == 'N' && head[7] == 'D') return true;
        at += static_cast<off_t>(bigEndian32(head)) + 12;
    }
}

bool jpegWhole(int fd) {
    struct stat info {};
    uint8_t tail[2];
    return fstat(fd, &info) == 0 && info.st_size >= 2 && readAt(fd, tail, 2, info.st_size - 2) && tail[0] == 0xFF &&
           tail[1] == 0xD9;
}

} // namespace

bool pictureFileWhole(const std::string& fullPath) {
    const int fd = open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t first = 0;
    bool whole = true;
    if (!readAt(fd, &first, 1, 0)) {
        whole = true;  // an empty file is no picture: nothing to tell
    } else if (first == 0x89) {
        whole = pngWhole(fd);
    } else if (first == 0xFF) {
        whole = jpegWhole(fd);
    }
    close(fd);
    return whole;
}

std::optional<ImageSize> readImageSize(const std::string& fullPath) {
    // A PNG (nearly every picture) gives its size in its first 24 bytes: those are all that is
    // read, without a stream (which would fill a buffer of kilobytes, for each of a level
    // start's hundred and more pictures). A JPEG is walked segment by segment.
    std::array<uint8_t, 24> head{};
    const int fd = open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const size_t filled = readUpTo(fd, head.data(), head.size(), 0);
    close(fd);
    if (filled > 0 && head[0] == 0x89) return filled == head.size() ? pngSize(head) : std::nullopt;
    if (filled > 0 && head[0] == 0xFF) {
        std::ifstream in(fullPath, std::ios::binary);
        return in ? jpegSize(in) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace loom
