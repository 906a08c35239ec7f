#include "platform/sdl/DesignMapping.h"

#include <algorithm>
#include <cmath>

namespace loom {

Vec2 DesignMapping::toDesign(Vec2 windowPoint) const {
    // A window that is (for a moment) zero pixels wide or high maps everything to the origin
    // of that axis instead of dividing by zero.
    float sx = _window.width > 0 ? _design.width / _window.width : 0.0f;
    float sy = _window.height > 0 ? _design.height / _window.height : 0.0f;
    return {windowPoint.x * sx, _design.height - windowPoint.y * sy};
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
