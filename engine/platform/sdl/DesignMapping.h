#pragma once
// The window shows the whole design screen at its own aspect, as large as fits and centred;
// the rest of the window is bars (letterboxing). This maps window points (origin top left,
// y down) to design units (origin bottom left, y up), tells points on the picture from points
// in the bars, and picks the window's first size.
#include "core/Geometry.h"

namespace loom {

class DesignMapping {
public:
    DesignMapping(Size window, Size design);

    // Where the design screen is shown, in window units (origin top left): the largest
    // rectangle of the design's aspect that fits, in whole units, centred (an odd unit left
    // over goes to the right or bottom bar); the whole window when it is within a unit of the
    // aspect. Empty for an empty window.
    Rect viewport() const { return _viewport; }
    // True for a point on the picture, false for a point in a bar or outside the window.
    bool isOnPicture(Vec2 windowPoint) const;

    // A window point (mouse coordinates) in design units. Points off the picture map outside
    // the design screen; they are not clamped, so a drag that leaves the picture keeps its
    // direction.
    Vec2 toDesign(Vec2 windowPoint) const;

    Size window() const { return _window; }
    Size design() const { return _design; }

    // The largest window of the design's aspect that takes at most `share` of the usable
    // screen's height and width, in whole pixels, at least 1 x 1.
    static Size fitWindow(Size usableScreen, Size design, double share = 0.9);

private:
    Size _window;
    Size _design;
    Rect _viewport;
};

} // namespace loom
