#pragma once
// The window shows the whole design screen stretched to it, each axis on its own (no borders,
// no cropping). This maps window points (origin top left, y down) to design units (origin
// bottom left, y up) and picks the window's first size.
#include "core/Geometry.h"

namespace loom {

class DesignMapping {
public:
    DesignMapping(Size window, Size design) : _window(window), _design(design) {}

    // A window point (mouse coordinates) in design units. Points outside the window map
    // outside the design screen; they are not clamped, so a drag that leaves the window
    // keeps its direction.
    Vec2 toDesign(Vec2 windowPoint) const;

    Size window() const { return _window; }
    Size design() const { return _design; }

    // The largest window of the design's aspect that takes at most `share` of the usable
    // screen's height and width, in whole pixels, at least 1 x 1.
    static Size fitWindow(Size usableScreen, Size design, double share = 0.9);

private:
    Size _window;
    Size _design;
};

} // namespace loom
