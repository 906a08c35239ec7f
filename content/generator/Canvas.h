// A cairo image surface with its drawing context, plus the colour type used by every picture.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace contentgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    static Rgba hex(uint32_t rgb, double alpha = 1.0);
    Rgba mix(const Rgba& other, double t) const;  // t = 0 gives *this, 1 gives other
    Rgba lighter(double t) const { return mix(Rgba{1, 1, 1, a}, t); }
    Rgba darker(double t) const { return mix(Rgba{0, 0, 0, a}, t); }
    Rgba withAlpha(double alpha) const { return Rgba{r, g, b, alpha}; }
};

// Owns an ARGB32 surface and a context on it. Move-only.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Premultiplied ARGB words, row by row; call flush() before and markDirty() after writing.
    uint32_t* pixels() const;
    int strideWords() const;
    void flush() const { cairo_surface_flush(_surface); }
    void markDirty() const { cairo_surface_mark_dirty(_surface); }

    // Draws another canvas with its top-left corner at (x, y), optionally scaled.
    void paint(const Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0) const;

private:
    void release();

    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
    int _width = 0;
    int _height = 0;
};

} // namespace contentgen
