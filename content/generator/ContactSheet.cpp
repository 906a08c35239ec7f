// One picture of every frame, atlas, banner and background with its name, grouped by where the
// game uses it, so that a person can judge the whole set at a glance.
#include "Jobs.h"
#include "Paint.h"
#include "Text.h"

#include <algorithm>
#include <string>

namespace contentgen {

namespace {

constexpr int kWidth = 1800, kCell = 140, kLabel = 30, kMargin = 20, kHeading = 44;

// Longer names always come out at 9 + 3 + 8 = 20 characters and keep their end, where the number
// and extension are: CandyIngredientA0.png becomes CandyIngr...ntA0.png.
std::string shorten(const std::string& name) {
    return name.size() <= 20 ? name : name.substr(0, 9) + "..." + name.substr(name.size() - 8);
}

} // namespace

// Lays the pictures out twice: once to add up the height, which the surface needs when it is
// created, and once to draw. Both passes must break rows and groups alike, or the sheet ends up
// too short or too tall.
void makeContactSheet(Output& out) {
    std::vector<Output::Shown> shown = out.takeShown();
    // (1800 - 40) / 140 rounds down to 12 pictures a row.
    const int perRow = (kWidth - 2 * kMargin) / kCell;
    // First pass: the height.
    int height = kMargin, col = 0;
    std::string group;
    for (const auto& s : shown) {
        if (s.group != group) {
            // Closes a part-filled row only; a full row was already counted when col went back to
            // 0.
            if (col) height += kCell + kLabel;
            height += kHeading;
            col = 0;
            group = s.group;
        }
        if (++col == perRow) {
            height += kCell + kLabel;
            col = 0;
        }
    }
    if (col) height += kCell + kLabel;
    height += kMargin;

    Canvas sheet(kWidth, height);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.97, 0.95, 0.97);
    cairo_paint(cr);
    TextStyle heading;
    heading.size = 26;
    heading.top = heading.bottom = Rgba::hex(0x8e1b5c);
    TextStyle label;
    label.size = 11;
    label.bold = false;
    label.top = label.bottom = Rgba::hex(0x333333);
    int y = kMargin;
    col = 0;
    group.clear();
    for (const auto& s : shown) {
        if (s.group != group) {
            if (col) y += kCell + kLabel;
            col = 0;
            group = s.group;
            // Drops the leading number: "1 Candy sheet" becomes "Candy sheet". Without a space,
            // npos + 1 wraps to 0 and the whole name stays.
            drawTextAt(cr, group.substr(group.find(' ') + 1), kMargin, y + 32, heading);
            y += kHeading;
        }
        const int x = kMargin + col * kCell;
        // A checkerboard behind each picture shows its transparent parts.
        for (int cy = 0; cy < kCell - 10; cy += 10)
            for (int cx = 0; cx < kCell - 10; cx += 10) {
                bool dark = ((cx + cy) / 10) % 2;
                cairo_rectangle(cr, x + 5 + cx, y + cy, 10, 10);
                cairo_set_source_rgb(cr, dark ? 0.86 : 0.93, dark ? 0.86 : 0.93, dark ? 0.9 : 0.95);
                cairo_fill(cr);
            }
        // Centres the thumb unscaled in the 130-unit box: one 76 wide starts 27 in.
        sheet.paint(s.thumb, x + 5 + (kCell - 10 - s.thumb.width()) / 2.0, y + (kCell - 10 - s.thumb.height()) / 2.0);
        drawTextAt(cr, shorten(s.name), x + 6, y + kCell + 2, label);
        TextStyle size = label;
        size.size = 10;
        size.top = size.bottom = Rgba::hex(0x888888);
        drawTextAt(cr, std::to_string(s.width) + " x " + std::to_string(s.height), x + 6, y + kCell + 16, size);
        if (++col == perRow) {
            y += kCell + kLabel;
            col = 0;
        }
    }
    out.writePng("contact-sheet.png", sheet);
}

} // namespace contentgen
