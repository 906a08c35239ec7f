// Full-screen pictures: a candy land of sky, clouds, hills and lollipop trees in a colour theme.
#pragma once

#include "Canvas.h"
#include "Paint.h"

#include <vector>

namespace contentgen {

struct Theme {
    Rgba skyTop, skyBottom, hillFar, hillNear, accent;
    uint64_t seed;
};

Theme playTheme();
Theme coverTheme();
Theme mapTheme(int page);  // 1..4

// `path` (top-left origin pixels) is drawn as a candy trail under everything else in front of the
// hills; empty for none.
Canvas drawBackdrop(const Theme& theme, int w, int h, const std::vector<Point>& path = {});

// Stage buttons of the four stage-map page templates, in page coordinates (bottom-left origin):
// 9, 10, 7 and 9 stages, numbered upwards.
std::vector<Point> stageButtonPositions(int templateNumber);

} // namespace contentgen
