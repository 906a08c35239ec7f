#pragma once
// A picture: its size at once, its RGBA pixels on the CPU when somebody asks for them. A
// picture from a file is decoded the first time its pixels are asked for (headless runs
// that draw nothing never decode), and a backend that has made its own copy lets the CPU
// pixels go, since the file gives them again. A render target holds its clear colour until
// pixels are needed, and after a backend has drawn into it the picture stays with that
// backend until somebody reads it. A backend keeps its copy in a slot on the texture.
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
    // Copies this backend's picture into rgba (width * height * 4 bytes, row 0 first): how a
    // render target drawn by the backend reaches the CPU. False when it cannot.
    virtual bool readPixels(std::vector<uint8_t>& rgba) {
        (void)rgba;
        return false;
    }

private:
    const void* _owner;
};

class Texture : public Ref {
public:
    // The largest side of a picture read from a file: what every drawing backend we run on can
    // hold as one texture (the game's largest picture is 1280 px high). A larger picture is not
    // loaded, with one log line; a PNG or JPEG is refused from its header, before decoding.
    static constexpr int kMaxSide = 4096;

    // A PNG or JPEG file (a full path); reads only its size now and decodes it into RGBA when
    // the pixels are first needed. Null and one log line when the file is not a picture.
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

    // Row-major RGBA, row 0 first: decoded, read back from the backend that drew it or
    // filled with the clear colour on first use. A picture that cannot be decoded after all
    // is transparent (one log line).
    const std::vector<uint8_t>& getPixels() const;
    Color4B pixelAt(int x, int y) const;
    // The pixels are on the CPU now (no decoding, reading back or filling is pending).
    bool hasPixelsInMemory() const { return !_pixels.empty() || _width == 0 || _height == 0; }
    // A backend that has uploaded the pixels tells the texture; a picture that its file can
    // give again lets its CPU copy go.
    void pixelsUploaded();
    // Replaces the pixels (same size); backends upload again on their next use.
    void updatePixels(std::vector<uint8_t> rgba);
    // Sets every pixel to one colour without making the pixels now (a render target's clear
    // where nothing draws).
    void fillPixels(Color4B color);
    // Counts pixel changes, so that backend copies know when they are stale.
    unsigned getPixelsVersion() const { return _version; }

    // --- backend slots ---
    BackendTexture* backendFor(const void* owner) const;
    void setBackend(std::unique_ptr<BackendTexture> backend);
    void dropBackend(const void* owner);
    // A backend that has drawn into a render target: its copy is now the picture, the CPU
    // pixels are read back from it when asked for (or when the backend lets it go).
    void drawnByBackend(BackendTexture* current);

    Texture() = default;

protected:
    ~Texture() override;

private:
    // Where the pixels come from while they are not on the CPU.
    enum class Source {
        Memory,   // only the CPU copy: given pixels, or a picture changed after loading
        File,     // the picture file at _path
        Fill,     // every pixel _fill (a render target not drawn into)
        Backend,  // the backend copy _drawnBy (a render target a backend drew into)
    };
    size_t byteCount() const { return static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4; }
    void bringPixelsIn() const;
    void decodeFile() const;
    void setPixels(std::vector<uint8_t> rgba);

    int _width = 0, _height = 0;
    bool _renderTarget = false;
    std::string _path;
    // Filled on demand by the const getters, hence mutable.
    mutable std::vector<uint8_t> _pixels;
    mutable Source _source = Source::Memory;
    Color4B _fill = Color4B(0, 0, 0, 0);
    mutable BackendTexture* _drawnBy = nullptr;
    unsigned _version = 1;
    std::vector<std::unique_ptr<BackendTexture>> _backends;
};

} // namespace loom
