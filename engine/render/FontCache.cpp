/*
 * Keeps opened fonts so that each is loaded once: TrueType faces by file name and pixel size,
 * bitmap fonts by file name. SDL_ttf is started when the first face is needed and stopped by
 * purge, which also empties the caches. Failed loads are not stored, so the next request tries
 * again.
 */
#include "render/FontCache.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/TextureCache.h"

#include <SDL_ttf.h>

#include <cstdint>

namespace loom {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { purge(); }

// The cache owns the returned face; callers must not close it or use it after purge.
TTF_Font* FontCache::ttfFont(const std::string& file, int pixelSize) {
    if (pixelSize <= 0) pixelSize = 1;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = _ttf.find(key); it != _ttf.end()) return it->second;
    std::string full = FileUtils::getInstance().fullPathForFilename(file);
    if (full.empty()) {
        log("Label: font not found: %s", file.c_str());
        return nullptr;
    }
    if (!_ttfReady) {
        if (TTF_Init() != 0) {
            log("Label: cannot start SDL_ttf: %s", TTF_GetError());
            return nullptr;
        }
        _ttfReady = true;
    }
    TTF_Font* font = openFace(full, pixelSize);
    if (!font) {
        log("Label: cannot open font %s: %s", file.c_str(), TTF_GetError());
        return nullptr;
    }
    _ttf[key] = font;
    return font;
}

TTF_Font* FontCache::openFace(const std::string& fullPath, int pixelSize) {
    // Every size of a face reads the one mapping of its file: opened from the file, FreeType's
    // reads of tables and glyphs were a seek and a read each, hundreds a level start.
    auto mapped = _files.find(fullPath);
    if (mapped == _files.end()) mapped = _files.emplace(fullPath, MappedFile(fullPath)).first;
    const MappedFile& file = mapped->second;
    // SDL_RWFromConstMem takes its size as an int, so a larger file, or one with an empty mapping,
    // is opened by path instead.
    if (file.empty() || file.size() > static_cast<size_t>(INT32_MAX)) return TTF_OpenFont(fullPath.c_str(), pixelSize);
    SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The 1 hands the stream over to SDL_ttf, which closes it with the font. The mapped bytes are
    // not copied, so they must stay in _files while the face is open.
    return bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
}

std::shared_ptr<const BMFontConfiguration> FontCache::bmFont(const std::string& fntFile) {
    if (auto it = _fnt.find(fntFile); it != _fnt.end()) return it->second;
    FileUtils& files = FileUtils::getInstance();
    std::string full = files.fullPathForFilename(fntFile);
    if (full.empty()) {
        log("Label: font not found: %s", fntFile.c_str());
        return nullptr;
    }
    size_t slash = fntFile.find_last_of('/');
    // Keeps the slash: "fonts/a.fnt" gives "fonts/", and a bare name gives an empty folder.
    std::string dir = slash == std::string::npos ? std::string() : fntFile.substr(0, slash + 1);
    auto font = BMFontConfiguration::parse(files.getStringFromFile(full), dir, fntFile);
    if (font) _fnt[fntFile] = font;
    return font;
}

bool FontCache::preloadBMFont(const std::string& fntFile) {
    std::shared_ptr<const BMFontConfiguration> font = bmFont(fntFile);
    if (!font) return false;
    bool all = true;
    // Testing all last lets the later pages load even after one has failed. An empty name, left by
    // a gap in the page ids, counts as a failure.
    for (const std::string& page : font->pages) all = !page.empty() && TextureCache::getInstance().addImage(page) && all;
    return all;
}

// Faces are closed before TTF_Quit, since they need the library still running. Bitmap fonts held
// elsewhere survive through their shared pointers.
void FontCache::purge() {
    for (auto& [key, font] : _ttf) TTF_CloseFont(font);
    _ttf.clear();
    _files.clear();  // after the faces reading them
    _fnt.clear();
    if (_ttfReady) {
        TTF_Quit();
        _ttfReady = false;
    }
}

} // namespace loom
