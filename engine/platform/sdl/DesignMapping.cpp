#include "platform/sdl/DesignMapping.h"

#include <algorithm>
#include <cmath>

namespace loom {

DesignMapping::DesignMapping(Size window, Size design) : _window(window), _design(design) {
    if (window.width <= 0 || window.height <= 0 || design.width <= 0 || design.height <= 0) return;
    const double scale = std::min(static_cast<double>(window.width) / design.width,
                                  static_cast<double>(window.height) / design.height);
    // Whole units, so that the bars' edges fall on pixel edges; never wider than the window.
    double w = std::min<double>(window.width, std::round(design.width * scale));
    double h = std::min<double>(window.height, std::round(design.height * scale));
    // A window within a unit of the aspect (as the fitted first size, rounded down on each
    // axis, often is) is filled whole: a stretch that small does not show, a one-unit bar does.
    if (window.width - w <= 1 && window.height - h <= 1) {
        w = window.width;
        h = window.height;
    }
    const double x = std::floor((window.width - w) / 2);
    const double y = std::floor((window.height - h) / 2);
    _viewport = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

bool DesignMapping::isOnPicture(Vec2 p) const {
    // Half-open, as pixels are: the first unit of the right bar is not on the picture.
    return p.x >= _viewport.minX() && p.x < _viewport.maxX() && p.y >= _viewport.minY() && p.y < _viewport.maxY();
}

Vec2 DesignMapping::toDesign(Vec2 windowPoint) const {
    // An empty window maps everything to the design's top left corner instead of dividing
    // by zero.
    const float sx = _viewport.size.width > 0 ? _design.width / _viewport.size.width : 0.0f;
    const float sy = _viewport.size.height > 0 ? _design.height / _viewport.size.height : 0.0f;
    return {(windowPoint.x - _viewport.minX()) * sx, _design.height - (windowPoint.y - _viewport.minY()) * sy};
}

Size DesignMapping::fitWindow(Size usableScreen, Size design, double share) {
    if (design.width <= 0 || design.height <= 0) return {1, 1};
    // In double and with a hair of slack, so that a screen whose share is a whole number of
    // pixels is not rounded down by one.
    double maxW = static_cast<double>(usableScreen.width) * share;
    double maxH = static_cast<double>(usableScreen.height) * share;
    double scale = std::min(maxW / design.width, maxH / design.height);
    double w = std::floor(design.width * scale + 1e-4);
    double h = std::floor(design.height * scale + 1e-4);
    return {static_cast<float>(std::max(w, 1.0)), static_cast<float>(std::max(h, 1.0))};
}

} // namespace loom
