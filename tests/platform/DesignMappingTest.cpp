#include "platform/sdl/DesignMapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using loom::DesignMapping;
using loom::Rect;
using loom::Size;
using loom::Vec2;

const Size kDesign{720, 1280};

// One window size: where the picture lies in it, and points mapped to design units (points
// in a bar map off the design screen and are not on the picture).
struct PointCase {
    Vec2 window;
    Vec2 design;
    bool onPicture;
};

struct LetterboxCase {
    const char* name;
    Size window;
    Rect viewport;
    std::vector<PointCase> points;
};

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, KeepsTheDesignAspectCentredAndMapsPointsThroughIt) {
    const LetterboxCase& c = GetParam();
    const DesignMapping mapping(c.window, kDesign);
    EXPECT_EQ(mapping.viewport(), c.viewport);
    for (const PointCase& p : c.points) {
        const Vec2 d = mapping.toDesign(p.window);
        EXPECT_NEAR(d.x, p.design.x, 1e-3f) << p.window.x << "," << p.window.y;
        EXPECT_NEAR(d.y, p.design.y, 1e-3f) << p.window.x << "," << p.window.y;
        EXPECT_EQ(mapping.isOnPicture(p.window), p.onPicture) << p.window.x << "," << p.window.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Letterbox,
    testing::Values(
        // One pixel per design unit: no bars, only y turns. The right and bottom edges are the
        // first units past the picture.
        LetterboxCase{"designSize", {720, 1280}, {0, 0, 720, 1280},
                      {{{0, 0}, {0, 1280}, true}, {{100, 200}, {100, 1080}, true},
                       {{719, 1279}, {719, 1}, true}, {{720, 1280}, {720, 0}, false}}},
        // Half size at the same aspect: both axes double, still no bars.
        LetterboxCase{"halfSize", {360, 640}, {0, 0, 360, 640}, {{{90, 160}, {180, 960}, true}}},
        // Twice as wide as the aspect: the height decides, bars of 360 left and right.
        LetterboxCase{"wideWindow", {1440, 1280}, {360, 0, 720, 1280},
                      {{{360, 0}, {0, 1280}, true}, {{720, 640}, {360, 640}, true},
                       {{1079, 1279}, {719, 1}, true}, {{100, 640}, {-260, 640}, false},
                       {{1080, 640}, {720, 640}, false}, {{1400, 10}, {1040, 1270}, false}}},
        // A landscape desktop window: the picture is 360 x 640 in the middle of 1000 x 640.
        LetterboxCase{"landscape", {1000, 640}, {320, 0, 360, 640},
                      {{{500, 320}, {360, 640}, true}, {{319, 320}, {-2, 640}, false}}},
        // Taller than the aspect: bars above and below.
        LetterboxCase{"tallWindow", {720, 1600}, {0, 160, 720, 1280},
                      {{{360, 160}, {360, 1280}, true}, {{360, 1439}, {360, 1}, true},
                       {{360, 100}, {360, 1340}, false}, {{360, 1500}, {360, -60}, false}}},
        // An odd unit left over goes to the right bar; the scale is the height's.
        LetterboxCase{"oddBars", {401, 640}, {20, 0, 360, 640},
                      {{{20, 0}, {0, 1280}, true}, {{379, 0}, {718, 1280}, true},
                       {{380, 0}, {720, 1280}, false}, {{19, 0}, {-2, 1280}, false}}},
        // A size that does not divide evenly: the picture is rounded to whole units.
        LetterboxCase{"roundedPicture", {500, 500}, {109, 0, 281, 500},
                      {{{109, 0}, {0, 1280}, true}, {{390, 500}, {720, 0}, false}}},
        // The fitted first window of a full HD screen is a unit short of the aspect: no bar.
        LetterboxCase{"withinAUnitOfTheAspect", {526, 936}, {0, 0, 526, 936}, {{{263, 468}, {360, 640}, true}}},
        // A drag that leaves the window keeps going past the design screen's edge.
        LetterboxCase{"outsideTheWindow", {360, 640}, {0, 0, 360, 640}, {{{-10, 700}, {-20, -120}, false}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Letterbox, AnEmptyWindowHasNoPictureAndDoesNotDivideByZero) {
    const DesignMapping mapping(Size(0, 0), kDesign);
    EXPECT_EQ(mapping.viewport(), Rect());
    EXPECT_EQ(mapping.toDesign(Vec2(5, 5)), Vec2(0, 1280));
    EXPECT_FALSE(mapping.isOnPicture(Vec2(0, 0)));
}

struct FitCase {
    const char* name;
    Size usable;
    Size window;
};

class FitWindow : public testing::TestWithParam<FitCase> {};

TEST_P(FitWindow, KeepsNineBySixteenWithinTheScreen) {
    const FitCase& c = GetParam();
    Size w = DesignMapping::fitWindow(c.usable, kDesign);
    EXPECT_EQ(w, c.window);
    EXPECT_LE(w.width, c.usable.width);
    EXPECT_LE(w.height, c.usable.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitWindow,
    testing::Values(
        // A landscape desktop: the height decides (90% of it).
        FitCase{"fullHd", {1920, 1040}, {526, 936}},
        FitCase{"largeScreen", {2560, 1400}, {708, 1260}},
        // A portrait screen narrower than 9:16: the width decides.
        FitCase{"narrowPortrait", {600, 1400}, {540, 960}},
        // Taller than the design itself: the window grows past 720 x 1280.
        FitCase{"hugeScreen", {3840, 2100}, {1063, 1890}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FitWindow, NeverZero) {
    EXPECT_EQ(DesignMapping::fitWindow(Size(0, 0), kDesign), Size(1, 1));
}

} // namespace
