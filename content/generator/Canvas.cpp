/*
 * Holds the colour arithmetic and the lifetime of a cairo surface with its context. A canvas
 * creates both together, a move hands both over, and the destructor and move assignment free them
 * through the same release(). Painting one canvas on another leaves the target's cairo state as it
 * was.
 */
#include "Canvas.h"

#include <utility>

namespace contentgen {

Rgba Rgba::hex(uint32_t rgb, double alpha) {
    // 0xff8000 gives r 1, g 128/255 and b 0; bits above the low 24 are ignored.
    return Rgba{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgba Rgba::mix(const Rgba& other, double t) const {
    return Rgba{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Canvas::Canvas(int width, int height) : _width(width), _height(height) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _cr = cairo_create(_surface);
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() { release(); }

// The source keeps its width and height but no surface, so it must be assigned again before
// drawing.
Canvas::Canvas(Canvas&& other) noexcept
    : _surface(std::exchange(other._surface, nullptr)), _cr(std::exchange(other._cr, nullptr)),
      _width(other._width), _height(other._height) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        _surface = std::exchange(other._surface, nullptr);
        _cr = std::exchange(other._cr, nullptr);
        _width = other._width;
        _height = other._height;
    }
    return *this;
}

void Canvas::release() {
    if (_cr) cairo_destroy(_cr);
    if (_surface) cairo_surface_destroy(_surface);
    _cr = nullptr;
    _surface = nullptr;
}

uint32_t* Canvas::pixels() const { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface)); }

// Cairo gives the stride in bytes; step rows by this, not by the width.
int Canvas::strideWords() const { return cairo_image_surface_get_stride(_surface) / 4; }

void Canvas::paint(const Canvas& other, double x, double y, double scale, double alpha) const {
    cairo_save(_cr);
    // Translating before scaling keeps x and y unscaled.
    cairo_translate(_cr, x, y);
    cairo_scale(_cr, scale, scale);
    cairo_set_source_surface(_cr, other.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(_cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(_cr, alpha);
    cairo_restore(_cr);
}

} // namespace contentgen
