/*
 * Finds the picture an emitter draws with. forEmitter() tries the named file beside baseDir, then
 * the bare name, and loads it through the TextureCache; an empty name, a missing file or a failed
 * load all end in softDot(). The dot is computed pixel by pixel and then kept in the same cache,
 * so emitters share it.
 */
#include "particles/ParticleTexture.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace loom {

namespace {

constexpr const char* kSoftDotKey = "loom/particles/soft-dot";
constexpr int kSoftDotSize = 32;

Texture* makeSoftDot() {
    std::vector<uint8_t> rgba(kSoftDotSize * kSoftDotSize * 4);
    const float centre = (kSoftDotSize - 1) / 2.0f;
    for (int y = 0; y < kSoftDotSize; ++y) {
        for (int x = 0; x < kSoftDotSize; ++x) {
            // The divisor is 16, half the width, so the rim touches the picture's edge: at column
            // 0, row 15 the distance is about 0.97 and alpha rounds to 1, while a corner lies at
            // about 1.37 and clamps to 0.
            float dx = (static_cast<float>(x) - centre) / (centre + 0.5f);
            float dy = (static_cast<float>(y) - centre) / (centre + 0.5f);
            float edge = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            // Smoothstep keeps the rim free of a hard edge.
            float alpha = edge * edge * (3 - 2 * edge);
            size_t i = static_cast<size_t>((y * kSoftDotSize + x) * 4);
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
            rgba[i + 3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return Texture::createWithPixels(kSoftDotSize, kSoftDotSize, std::move(rgba));
}

} // namespace

Texture* ParticleTexture::softDot() {
    auto& cache = TextureCache::getInstance();
    if (Texture* dot = cache.getTextureForKey(kSoftDotKey)) return dot;
    Texture* dot = makeSoftDot();
    cache.addTexture(kSoftDotKey, dot);
    return dot;
}

Texture* ParticleTexture::forEmitter(const std::string& baseDir, const std::string& name) {
    if (name.empty()) return softDot();
    auto& files = FileUtils::getInstance();
    std::string beside = baseDir.empty() || baseDir.back() == '/' ? baseDir + name : baseDir + "/" + name;
    std::string path = files.isFileExist(beside) ? beside : files.isFileExist(name) ? name : std::string();
    if (path.empty()) {
        log("ParticleSystem: picture %s not found; drawing a soft dot", beside.c_str());
        return softDot();
    }
    Texture* texture = TextureCache::getInstance().addImage(path);  // logs when it cannot decode
    return texture ? texture : softDot();
}

} // namespace loom
