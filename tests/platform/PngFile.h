#pragma once
// Reads a PNG back for the checks: its size and the colour of a pixel.
#include "core/Geometry.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string>

struct PngFile {
    int width = 0;
    int height = 0;
    SDL_Surface* rgba = nullptr;

    static std::optional<PngFile> read(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return std::nullopt;
        PngFile png;
        png.rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!png.rgba) return std::nullopt;
        png.width = png.rgba->w;
        png.height = png.rgba->h;
        return png;
    }

    // x right, y down from the top-left corner.
    loom::Color4B pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    PngFile() = default;
    PngFile(PngFile&& o) noexcept : width(o.width), height(o.height), rgba(o.rgba) { o.rgba = nullptr; }
    PngFile& operator=(PngFile&&) = delete;
    PngFile(const PngFile&) = delete;
    ~PngFile() {
        if (rgba) SDL_FreeSurface(rgba);
    }
};
