#include "render/FontCache.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/TextureCache.h"

#include <SDL_ttf.h>

namespace loom {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { purge(); }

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
    TTF_Font* font = TTF_OpenFont(full.c_str(), pixelSize);
    if (!font) {
        log("Label: cannot open font %s: %s", file.c_str(), TTF_GetError());
        return nullptr;
    }
    _ttf[key] = font;
    return font;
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
    std::string dir = slash == std::string::npos ? std::string() : fntFile.substr(0, slash + 1);
    auto font = BMFontConfiguration::parse(files.getStringFromFile(full), dir, fntFile);
    if (font) _fnt[fntFile] = font;
    return font;
}

bool FontCache::preloadBMFont(const std::string& fntFile) {
    std::shared_ptr<const BMFontConfiguration> font = bmFont(fntFile);
    if (!font) return false;
    bool all = true;
    for (const std::string& page : font->pages) all = !page.empty() && TextureCache::getInstance().addImage(page) && all;
    return all;
}

void FontCache::purge() {
    for (auto& [key, font] : _ttf) TTF_CloseFont(font);
    _ttf.clear();
    _fnt.clear();
    if (_ttfReady) {
        TTF_Quit();
        _ttfReady = false;
    }
}

} // namespace loom
