// The bitmap font reader: any text as a font file, then a label drawn with it.
#include "support/FuzzSupport.h"

#include "render/FontCache.h"
#include "render/Label.h"
#include "render/PictureCodec.h"
#include "render/TextureCache.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace {

// The page the seed font names, as a real file: pages are read from disk.
void writePage(const std::string& path) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) std::abort();
    SDL_FillRect(page, nullptr, 0xffffffffu);
    std::string error;
    if (!loom::PictureCodec::savePng(page, path, error)) std::abort();
    SDL_FreeSurface(page);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool page = [] {
        writePage(loom::fuzz::scratchFolder() + "digits.png");
        return true;
    }();
    (void)page;
    const std::string path = loom::fuzz::writeInput("fuzz.fnt", data, size);
    // Each input is a new file under the same name: nothing read from the last one may stay.
    loom::FontCache::getInstance().purge();
    loom::TextureCache::getInstance().removeAllTextures();
    loom::fuzz::showFor(loom::Label::createWithBMFont(path, "Sugarloom 0123 \xc3\xa9\xe2\x82\xac"), 1);
    return 0;
}
