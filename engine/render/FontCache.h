#pragma once
// Opened fonts, shared by labels: TrueType faces per (file, size) and parsed bitmap fonts.
// SDL2_ttf is initialised on first use.
#include "core/MappedFile.h"
#include "render/BMFontConfiguration.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace loom {

class FontCache {
public:
    static FontCache& getInstance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Resolved through FileUtils; null and one log line when missing or unreadable.
    TTF_Font* ttfFont(const std::string& file, int pixelSize);
    std::shared_ptr<const BMFontConfiguration> bmFont(const std::string& fntFile);
    // Reads a bitmap font and puts its page pictures into the texture cache, so that its
    // first label reads no file; false (logged) when the font or a page is missing.
    bool preloadBMFont(const std::string& fntFile);
    // Closes every font (labels keep what they already rendered).
    void purge();

private:
    FontCache() = default;
    ~FontCache();

    TTF_Font* openFace(const std::string& fullPath, int pixelSize);

    std::map<std::string, MappedFile> _files;  // by full path; the faces below read them
    std::map<std::pair<std::string, int>, TTF_Font*> _ttf;
    std::map<std::string, std::shared_ptr<const BMFontConfiguration>> _fnt;
    bool _ttfReady = false;
};

} // namespace loom
