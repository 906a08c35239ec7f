#pragma once
// A picture in memory. The decoded RGBA pixels stay on the CPU, so a texture works
// without any drawing backend (headless runs); a backend that draws makes its own
// copy the first time it needs one and keeps it in a slot on the texture.
#include "core/Geometry.h"
#include "core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace loom {

// One backend's copy of a texture. The backend derives from it; the texture owns it.
class BackendTexture {
public:
    explicit BackendTexture(const void* owner) : _owner(owner) {}
    virtual ~BackendTexture() = default;
    BackendTexture(const BackendTexture&) = delete;
    BackendTexture& operator=(const BackendTexture&) = delete;

    const void* owner() const { return _owner; }
    // The texture's pixel version this copy was made from.
    unsigned version = 0;

private:
    const void* _owner;
};

class Texture : public Ref {
public:
    // The largest side of a picture read from a file: what every drawing backend we run on can
    // hold as one texture (the game's largest picture is 1280 px high). A larger picture is not
    // loaded, with one log line; a PNG or JPEG is refused from its header, before decoding.
    static constexpr int kMaxSide = 4096;

    // Decodes a PNG or JPEG file (a full path) into RGBA; null and one log line when it fails.
    static Texture* createFromFile(const std::string& fullPath);
    // Takes tightly packed RGBA pixels (width * height * 4 bytes); null when the size does not match.
    static Texture* createWithPixels(int width, int height, std::vector<uint8_t> rgba);
    // A picture a backend may draw into (RenderTexture); starts fully transparent.
    static Texture* createRenderTarget(int width, int height);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    bool isRenderTarget() const { return _renderTarget; }
    const std::string& getPath() const { return _path; }

    // Row-major RGBA, row 0 first.
    const std::vector<uint8_t>& getPixels() const { return _pixels; }
    Color4B pixelAt(int x, int y) const;
    // Replaces the pixels (same size); backends upload again on their next use.
    void updatePixels(std::vector<uint8_t> rgba);
    // Counts pixel changes, so that backend copies know when they are stale.
    unsigned getPixelsVersion() const { return _version; }

    // --- backend slots ---
    BackendTexture* backendFor(const void* owner) const;
    void setBackend(std::unique_ptr<BackendTexture> backend);
    void dropBackend(const void* owner);
    // A backend that copied its picture back into the CPU pixels (render targets) marks its
    // own copy as current, so it does not upload what it already has.
    void updatePixelsFromBackend(std::vector<uint8_t> rgba, BackendTexture* current);

    Texture() = default;

protected:
    ~Texture() override;

private:
    int _width = 0, _height = 0;
    bool _renderTarget = false;
    std::string _path;
    std::vector<uint8_t> _pixels;
    unsigned _version = 1;
    std::vector<std::unique_ptr<BackendTexture>> _backends;
};

} // namespace loom
