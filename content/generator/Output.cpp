/*
 * Writes the jobs' results below one root folder and gathers thumbnails for the contact sheet. The
 * writers pass their relative path through prepare, which creates the folders first. Errors do not
 * throw: fail prints them and sets a flag that failed reports later, so a run carries on past a
 * bad file. The flag and the thumbnail list are shared between threads and guarded by one mutex;
 * file writing itself runs unlocked, so two jobs must not write the same path.
 */
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace contentgen {

namespace fs = std::filesystem;

std::string Output::prepare(const std::string& path) {
    fs::path full = fs::path(_root) / path;
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    if (ec) fail("cannot create folder for " + path);
    return full.string();
}

// Takes the lock itself, so call it without holding the mutex.
void Output::fail(const std::string& what) {
    std::fprintf(stderr, "contentgen: %s\n", what.c_str());
    std::lock_guard lock(_mutex);
    _failed = true;
}

bool Output::failed() const {
    std::lock_guard lock(_mutex);
    return _failed;
}

void Output::writeText(const std::string& path, const std::string& text) {
    std::ofstream out(prepare(path), std::ios::binary);
    out << text;
    if (!out) fail("cannot write " + path);
}

void Output::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(prepare(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write " + path);
}

void Output::copyFile(const std::string& from, const std::string& path) {
    std::error_code ec;
    fs::copy_file(from, prepare(path), fs::copy_options::overwrite_existing, ec);
    if (ec) fail("cannot copy " + from + " to " + path + ": " + ec.message());
}

void Output::writePng(const std::string& path, const Canvas& canvas) {
    canvas.flush();
    if (cairo_surface_write_to_png(canvas.surface(), prepare(path).c_str()) != CAIRO_STATUS_SUCCESS)
        fail("cannot write " + path);
}

void Output::writeJpg(const std::string& path, const Canvas& canvas, int quality) {
    canvas.flush();
    // A JPEG has no alpha: the picture is composed over white first.
    Canvas opaque(canvas.width(), canvas.height());
    cairo_set_source_rgb(opaque.cr(), 1, 1, 1);
    cairo_paint(opaque.cr());
    opaque.paint(canvas, 0, 0);
    opaque.flush();
    // The surface borrows the pixels of opaque instead of copying them, so opaque must outlive it.
    // After painting over white each pixel has full alpha, so cairo's premultiplied colours equal
    // the plain ones SDL expects.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(opaque.pixels(), opaque.width(), opaque.height(), 32,
                                                        opaque.strideWords() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        fail("cannot wrap " + path + " for JPEG: " + SDL_GetError());
        return;
    }
    if (IMG_SaveJPG(s, prepare(path).c_str(), quality) != 0) fail("cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
}

void Output::show(const std::string& group, const std::string& name, const Canvas& canvas) {
    const double box = 120.0;
    // Shrinks to fit 120 x 120 but never enlarges: a 290 x 35 strip becomes 120 x 14.
    double scale = std::min({1.0, box / canvas.width(), box / canvas.height()});
    int w = std::max(1, static_cast<int>(canvas.width() * scale + 0.5));
    int h = std::max(1, static_cast<int>(canvas.height() * scale + 0.5));
    Canvas thumb(w, h);
    thumb.paint(canvas, 0, 0, scale);
    // Locked only now, so that threads can scale their thumbnails side by side.
    std::lock_guard lock(_mutex);
    _shown.push_back(Shown{group, name, canvas.width(), canvas.height(), std::move(thumb)});
}

std::vector<Output::Shown> Output::takeShown() {
    std::lock_guard lock(_mutex);
    std::vector<Shown> all = std::move(_shown);
    _shown.clear();
    // Parallel jobs add pictures in varying order; sorting by group and name gives the same sheet
    // each run.
    std::stable_sort(all.begin(), all.end(), [](const Shown& a, const Shown& b) {
        return a.group != b.group ? a.group < b.group : a.name < b.name;
    });
    return all;
}

} // namespace contentgen
