#include "Frame/EssentialFiles.h"

#include "Frame/LoadRes.h"
#include "core/AutoreleasePool.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/QuietStderr.h"
#include "render/FontCache.h"
#include "render/ImageHeader.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

#include <SDL_ttf.h>

#include <functional>
#include <vector>

namespace {

constexpr const char* kTrueTypeFonts[] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
constexpr const char* kBitmapFonts[] = {
    "fonts/Score0/font.fnt", "fonts/Score1/font.fnt", "fonts/Score2/font.fnt",  "fonts/Score3/font.fnt",
    "fonts/Score4/font.fnt", "fonts/Score5/font.fnt", "fonts/CoinNum/font.fnt", "fonts/HanZi/BuyPropInfo/font.fnt",
};
// Any size will do, since opening the face is what can fail: the size the layouts use most, so
// that the faces the check opens are theirs too (two more faces cost a level start 0.3-0.5 ms).
constexpr int kProbeFontSize = 24;

// A face that opens can still be cut short: drawing one glyph reads its outline.
bool trueTypeFontDraws(const std::string& file) {
    TTF_Font* font = loom::FontCache::getInstance().ttfFont(file, kProbeFontSize);
    if (!font) return false;
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, "Ag", SDL_Color{255, 255, 255, 255});
    if (!glyph) {
        loom::log("Label: cannot draw with font %s: %s", file.c_str(), TTF_GetError());
        return false;
    }
    SDL_FreeSurface(glyph);
    return true;
}

bool bitmapFontLoads(const std::string& file) {
    auto font = loom::FontCache::getInstance().bmFont(file);
    if (!font) return false;
    if (font->pages.empty()) {
        loom::log("BMFont: %s has no page picture", file.c_str());
        return false;
    }
    for (const std::string& page : font->pages)
        if (!loom::TextureCache::getInstance().addImage(page)) return false;
    return true;
}

// Its picture is decoded only when first drawn: a picture cut short is found from its chunks.
bool candySheetLoads() {
    auto& frames = loom::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(LoadRes::kCandySheet) &&
        frames.addSpriteFramesWithFile(LoadRes::kCandySheet) <= 0)
        return false;
    const loom::SpriteFrame* frame = frames.anyFrameOf(LoadRes::kCandySheet);
    const loom::Texture* picture = frame ? frame->getTexture() : nullptr;
    if (!picture || picture->getPath().empty() || loom::pictureFileWhole(picture->getPath())) return true;
    loom::log("Texture: %s is cut short", picture->getPath().c_str());
    return false;
}

} // namespace

std::optional<std::string> EssentialFiles::findMissing() {
    const std::string& root = loom::FileUtils::getInstance().getResourceRoot();
    if (!loom::FileUtils::getInstance().isDirectoryExist(root)) return "the resource folder " + root + " is missing";

    struct Check {
        std::string file;
        std::function<bool()> usable;
    };
    std::vector<Check> checks{{LoadRes::kCandySheet, candySheetLoads}};
    for (const char* f : kTrueTypeFonts) checks.push_back({f, [f] { return trueTypeFontDraws(f); }});
    for (const char* f : kBitmapFonts) checks.push_back({f, [f] { return bitmapFontLoads(f); }});

    // The readers log why they fail; that reason becomes part of the one line. What the picture
    // and font libraries print by themselves about a damaged file says nothing more.
    std::vector<std::string> reasons;
    loom::setLogSink([&reasons](const std::string& line) { reasons.push_back(line); });
    std::optional<std::string> missing;
    {
        loom::QuietStderr quiet;
        for (const Check& c : checks) {
            if (c.usable()) continue;
            missing = c.file + " is missing or unreadable";
            if (!reasons.empty()) *missing += " (" + reasons.front() + ")";
            break;
        }
    }
    loom::setLogSink(nullptr);
    // What the readers made is held by their caches; the pool's share goes now, as at the end of
    // a frame, so that a run that stops before its first frame leaves nothing behind.
    loom::AutoreleasePool::getInstance().clear();
    return missing;
}
