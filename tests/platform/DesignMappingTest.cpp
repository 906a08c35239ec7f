#include "platform/sdl/DesignMapping.h"

#include <gtest/gtest.h>

namespace {

using loom::DesignMapping;
using loom::Size;
using loom::Vec2;

const Size kDesign{720, 1280};

struct MappingCase {
    const char* name;
    Size window;
    Vec2 windowPoint;
    Vec2 design;
};

class WindowToDesign : public testing::TestWithParam<MappingCase> {};

TEST_P(WindowToDesign, StretchesEachAxisAndTurnsYUp) {
    const MappingCase& c = GetParam();
    Vec2 p = DesignMapping(c.window, kDesign).toDesign(c.windowPoint);
    EXPECT_NEAR(p.x, c.design.x, 1e-3f);
    EXPECT_NEAR(p.y, c.design.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowToDesign,
    testing::Values(
        // One pixel per design unit: only y turns.
        MappingCase{"sameSizeTopLeft", {720, 1280}, {0, 0}, {0, 1280}},
        MappingCase{"sameSizeBottomRight", {720, 1280}, {720, 1280}, {720, 0}},
        MappingCase{"sameSizeInside", {720, 1280}, {100, 200}, {100, 1080}},
        // Half size at the same aspect: both axes double.
        MappingCase{"halfSize", {360, 640}, {90, 160}, {180, 960}},
        // A wide window: x and y scale differently (the picture is stretched, not boxed).
        MappingCase{"wideWindow", {1440, 640}, {1440, 320}, {720, 640}},
        MappingCase{"wideWindowCorner", {1440, 640}, {360, 0}, {180, 1280}},
        // A tall, narrow window.
        MappingCase{"narrowWindow", {180, 1280}, {45, 320}, {180, 960}},
        // A drag that leaves the window keeps going past the design screen's edge.
        MappingCase{"outsideTheWindow", {360, 640}, {-10, 700}, {-20, -120}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(WindowToDesign, EmptyWindowDoesNotDivideByZero) {
    Vec2 p = DesignMapping(Size(0, 0), kDesign).toDesign(Vec2(5, 5));
    EXPECT_EQ(p, Vec2(0, 1280));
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
