/*
 * Turns a report's per-level tallies into one PNG chart. Everything is drawn on a single in-memory
 * cairo surface, back to front: white ground, grid and labels, bars with the mode strip, star
 * lines, then title and legend. Level numbers and rates reach pixels through two shared mappings,
 * so bars, lines and labels stay aligned. Colour, line width and font size are state of the one
 * cairo context and last until set again, so each step sets what it needs before drawing.
 */
#include "ReportPlot.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

struct Colour {
    double r, g, b;
};

struct ModeColour {
    const char* mode;
    Colour colour;
};

// Also drives the legend, whose entries follow this order.
constexpr std::array<ModeColour, 5> kModes = {{
    {"score", {0.35, 0.55, 0.85}},
    {"jelly", {0.90, 0.40, 0.65}},
    {"ingredients", {0.60, 0.42, 0.25}},
    {"time", {0.95, 0.62, 0.15}},
    {"collect", {0.30, 0.70, 0.40}},
}};

// A mode missing from the table gets grey, which has no legend entry.
Colour modeColour(const std::string& mode) {
    for (const ModeColour& m : kModes) {
        if (mode == m.mode) return m.colour;
    }
    return {0.6, 0.6, 0.6};
}

void setColour(cairo_t* cr, Colour c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Sets the size before measuring, since the extents depend on it. Centring subtracts the bearing
// too, so the inked box, not the text origin, is centred on x.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, bool centred = false) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, centred ? x - e.width / 2 - e.x_bearing : x, y);
    cairo_show_text(cr, s.c_str());
}

} // namespace

bool ReportPlot::save(const LevelsReport& report, const std::string& path) {
    const auto& levels = report.levels();
    // An empty map has no last element to read, so an empty report is laid out as if it had one
    // level.
    const int lastLevel = levels.empty() ? 1 : levels.rbegin()->first;
    constexpr double kLeft = 70, kRight = 20, kTop = 70, kBottom = 80, kPlotHeight = 420;
    const double step = 9.0;
    // Wide enough for the title and the legend however few levels there are.
    const int width = std::max(900, static_cast<int>(kLeft + kRight + step * lastLevel));
    const int height = static_cast<int>(kTop + kPlotHeight + kBottom);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    auto xOf = [&](int level) { return kLeft + step * (level - 1); };
    // Cairo's y grows downwards: a rate of 1 lands at 70, 0.25 at 385 and 0 at 490.
    auto yOf = [&](double fraction) { return kTop + kPlotHeight * (1.0 - fraction); };

    // Grid and axis labels.
    cairo_set_line_width(cr, 1);
    for (int p = 0; p <= 100; p += 25) {
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        // The half pixel centres the one-unit line on a pixel row, keeping it sharp.
        cairo_move_to(cr, kLeft, yOf(p / 100.0) + 0.5);
        cairo_line_to(cr, width - kRight, yOf(p / 100.0) + 0.5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        text(cr, 12, yOf(p / 100.0) + 4, std::to_string(p) + " %", 12);
    }
    for (int level = 10; level <= lastLevel; level += 10) {
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        text(cr, xOf(level) + step / 2, kTop + kPlotHeight + 38, std::to_string(level), 11, true);
    }

    // Win-rate bars, and the mode strip under the axis.
    for (const auto& [level, t] : levels) {
        setColour(cr, modeColour(t.mode));
        const double top = yOf(t.winRate());
        cairo_rectangle(cr, xOf(level) + 1, top, step - 2, kTop + kPlotHeight - top);
        cairo_fill(cr);
        // Drawn even for a level never won, whose bar has no height, so its mode still shows.
        cairo_rectangle(cr, xOf(level) + 1, kTop + kPlotHeight + 6, step - 2, 14);
        cairo_fill(cr);
    }

    // Star-rate lines.
    auto starLine = [&](int stars, Colour colour) {
        setColour(cr, colour);
        cairo_set_line_width(cr, 1.6);
        bool first = true;
        // Levels without runs are not in the map, so the line passes straight over the gap.
        for (const auto& [level, t] : levels) {
            const double x = xOf(level) + step / 2;
            const double y = yOf(t.rate(stars));
            if (first) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
            first = false;
        }
        cairo_stroke(cr);
    };
    starLine(2, {0.15, 0.15, 0.15});
    starLine(3, {0.85, 0.10, 0.10});

    // Title and legend.
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, kLeft, 26, "Level bot: win rate per level (bars, coloured by mode), 2+ stars (black), 3 stars (red)", 16);
    double x = kLeft;
    for (const ModeColour& m : kModes) {
        setColour(cr, m.colour);
        cairo_rectangle(cr, x, 40, 14, 14);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, x + 19, 52, m.mode, 13);
        x += 120;
    }
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, kLeft + step * lastLevel / 2, height - 14.0, "level", 13, true);

    cairo_destroy(cr);
    // Also false if the surface could not be created, as its error status is returned here.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}
