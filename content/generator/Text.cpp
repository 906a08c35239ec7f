/*
 * Opens a regular and a bold face and uses them to measure and draw styled text with cairo.
 * Fonts::load stores the folder and opens the faces for the calling thread; another thread opens
 * its own set when it first asks for a face. Measuring and drawing select the font through the
 * same helper, so their numbers agree, and centring builds on both. Loading has to come before
 * other threads draw, because they read the folder without taking the lock.
 */
#include "Text.h"

#include "Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <memory>
#include <mutex>

namespace contentgen {

namespace {

std::string g_folder;
std::mutex g_folderMutex;

// One FreeType library and two faces per thread: FreeType faces are not shared between threads.
struct ThreadFonts {
    FT_Library library = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};
    cairo_font_face_t* cairoFaces[2] = {nullptr, nullptr};
    // Set on the first attempt, failed or not, so a thread does not try twice. A later load with
    // another folder leaves the faces this thread already has.
    bool tried = false;

    // The faces live as long as the process: cairo keeps fonts in its own caches past any
    // point where this thread could safely release them.

    bool open(const std::string& folder) {
        if (tried) return cairoFaces[0] && cairoFaces[1];
        tried = true;
        if (FT_Init_FreeType(&library) != 0) return false;
        const char* names[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
        for (int i = 0; i < 2; ++i) {
            std::string path = folder + "/" + names[i];
            if (FT_New_Face(library, path.c_str(), 0, &faces[i]) != 0) {
                std::fprintf(stderr, "contentgen: cannot open font %s\n", path.c_str());
                return false;
            }
            cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
        }
        return true;
    }
};

ThreadFonts& threadFonts() {
    thread_local ThreadFonts fonts;
    return fonts;
}

void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, Fonts::face(style.bold));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* opts = cairo_font_options_create();
    // Without hinting, glyphs and advances scale evenly with the size instead of snapping to whole
    // pixels.
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
}

} // namespace

bool Fonts::load(const std::string& folder) {
    {
        std::lock_guard lock(g_folderMutex);
        g_folder = folder;
    }
    return threadFonts().open(folder);
}

const std::string& Fonts::folder() { return g_folder; }

cairo_font_face_t* Fonts::face(bool bold) {
    ThreadFonts& f = threadFonts();
    if (!f.tried) f.open(g_folder);
    // Null when that face could not be opened; cairo_set_font_face then falls back to cairo's
    // default font.
    return f.cairoFaces[bold ? 1 : 0];
}

TextSize measureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_font_extents(cr, &fe);
    cairo_restore(cr);
    TextSize s;
    s.width = te.x_advance;
    s.ascent = fe.ascent;
    s.descent = fe.descent;
    s.inkLeft = te.x_bearing;
    s.inkTop = te.y_bearing;
    s.inkWidth = te.width;
    s.inkHeight = te.height;
    return s;
}

void drawTextAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style) {
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    if (style.shadow > 0) {
        cairo_new_path(cr);
        // The shadow falls half as far to the right as down: 7 gives an offset of (3.5, 7).
        cairo_move_to(cr, x + style.shadow * 0.5, baseline + style.shadow);
        cairo_text_path(cr, text.c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        setColor(cr, style.outline);
        // A stroke is centred on the glyph's edge, so twice the width leaves outlineWidth showing
        // outside. The fill that follows covers the inner half, which is why the outline comes
        // first.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    double y0 = baseline + te.y_bearing, y1 = y0 + te.height;
    // Text without ink, such as a single space, has no height; one pixel keeps the gradient from
    // having zero length.
    if (y1 <= y0) y1 = y0 + 1;
    fillVertical(cr, style.top, style.bottom, y0, y1);
    // The path is not part of the state cairo_save keeps, so cairo_restore would not remove glyphs
    // left in it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    TextSize s = measureText(cr, text, style);
    // Centres the visible ink, not the advance: with inkLeft 2 and inkWidth 100, cx 320 gives x
    // 268 and ink from 270 to 370.
    double x = cx - s.inkLeft - s.inkWidth / 2;
    double baseline = cy - s.inkTop - s.inkHeight / 2;
    drawTextAt(cr, text, x, baseline, style);
}

} // namespace contentgen
