/*
 * Loads sprite sheets into two maps: _frames finds a frame by name, and _framesOfFile keeps the
 * names each property list added. The second map also marks a sheet as loaded, so an entry left
 * without names is erased and the sheet can be read again. A load finds and parses the list,
 * settles the texture's name, gets the texture, and then checks each frame against the real
 * picture size before storing it.
 */
#include "render/SpriteFrameCache.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/TextureCache.h"

#include <cstdio>
#include <optional>

namespace loom {

namespace {

std::string folderOf(const std::string& path) {
    // The slash is kept, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
    // "menu.plist" gives an empty string.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "{x,y}" (spaces allowed).
std::optional<Vec2> parsePoint(const std::string& s) {
    float x = 0, y = 0;
    // sscanf answers the number of values it stored, or EOF for an empty text, so anything but 2
    // means that no point was read.
    if (std::sscanf(s.c_str(), " { %f , %f }", &x, &y) != 2) return std::nullopt;
    return Vec2(x, y);
}

// "{{x,y},{w,h}}".
std::optional<Rect> parseRect(const std::string& s) {
    float x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(s.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return std::nullopt;
    // Negative sizes are refused here, but a NaN passes this test and is stopped later by
    // fitsPicture().
    if (w < 0 || h < 0) return std::nullopt;
    return Rect(x, y, w, h);
}

// What parseFrame() could read of one entry. An original size that is not positive makes
// SpriteFrame::create() use the size of rect instead.
struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// Formats 0 (separate numbers), 1 and 2 (frame/offset/sourceSize strings) and 3 (textureRect...).
std::optional<FrameData> parseFrame(const ValueMap& d, int format) {
    FrameData f;
    // Format 0 reads no rotation key, so its frames stay unrotated.
    if (format == 0) {
        f.rect = Rect(valueAt(d, "x").asFloat(), valueAt(d, "y").asFloat(), valueAt(d, "width").asFloat(),
                      valueAt(d, "height").asFloat());
        f.offset = Vec2(valueAt(d, "offsetX").asFloat(), valueAt(d, "offsetY").asFloat());
        f.original = Size(valueAt(d, "originalWidth").asFloat(), valueAt(d, "originalHeight").asFloat());
        if (f.rect.size.width <= 0 || f.rect.size.height <= 0) return std::nullopt;
        return f;
    }
    // Format 3 differs from 1 and 2 only in its key names; the texts are parsed alike.
    const bool v3 = format == 3;
    auto rect = parseRect(valueAt(d, v3 ? "textureRect" : "frame").asString());
    if (!rect) return std::nullopt;
    f.rect = *rect;
    f.rotated = valueAt(d, v3 ? "textureRotated" : "rotated").asBool();
    // Only the rectangle is required. An unreadable offset or source size keeps its default and
    // the frame is still accepted.
    if (auto off = parsePoint(valueAt(d, v3 ? "spriteOffset" : "offset").asString())) f.offset = *off;
    if (auto src = parsePoint(valueAt(d, v3 ? "spriteSourceSize" : "sourceSize").asString()))
        f.original = Size(src->x, src->y);
    return f;
}

// Whether a frame lies inside its sheet's picture (a rotated frame is stored turned, its width
// running down the picture) and its untrimmed size is one a texture can have. The comparisons
// are written so that a number that is not finite fails them.
bool fitsPicture(const FrameData& f, const Texture& picture) {
    // A picture 20 wide and 50 high, stored turned at x 100, covers 50 across and 20 down. In a
    // sheet 140 wide it is refused, since 100 + 50 is more than 140, although 100 + 20 would fit.
    const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    const float x = f.rect.origin.x, y = f.rect.origin.y;
    const bool inside = x >= 0 && y >= 0 && x + w <= static_cast<float>(picture.getPixelsWide()) &&
                        y + h <= static_cast<float>(picture.getPixelsHigh());
    const auto side = static_cast<float>(Texture::kMaxSide);
    const bool sane = f.original.width <= side && f.original.height <= side;
    return inside && sane;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSpriteFramesWithFile(plist, {}); }

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // Sheets are known by the plist text as the caller wrote it, not by the resolved path. A sheet
    // already loaded answers 0, as failures do, and textureFile is then ignored;
    // isSpriteFramesWithFileLoaded() tells the cases apart.
    if (isSpriteFramesWithFileLoaded(plist)) return 0;
    FileUtils& files = FileUtils::getInstance();
    std::string full = files.fullPathForFilename(plist);
    if (full.empty()) {
        log("SpriteFrameCache: sheet not found: %s", plist.c_str());
        return 0;
    }
    ValueMap root = FileUtils::valueMapFromPlistText(files.getStringFromFile(full), plist);
    if (root.empty()) return 0;  // the plist reader has logged why
    const ValueMap& frames = valueAt(root, "frames").asValueMap();
    const ValueMap& meta = valueAt(root, "metadata").asValueMap();
    if (frames.empty()) {
        log("SpriteFrameCache: %s has no frames", plist.c_str());
        return 0;
    }
    // A sheet that names no format is read as format 2.
    const int format = valueAt(meta, "format").isNull() ? 2 : valueAt(meta, "format").asInt();
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: %s has unknown format %d", plist.c_str(), format);
        return 0;
    }

    std::string texName = textureFile;
    // The caller's name wins, then textureFileName, then realTextureFileName, and last the plist's
    // own name: "ui/menu.plist" gives "ui/menu.png".
    if (texName.empty()) {
        std::string metaName = valueAt(meta, "textureFileName").asString();
        if (metaName.empty()) metaName = valueAt(meta, "realTextureFileName").asString();
        if (metaName.empty()) {
            texName = plist.substr(0, plist.find_last_of('.')) + ".png";
        } else {
            // A relative name is taken from the plist's folder: "menu.png" named in
            // "ui/menu.plist" becomes "ui/menu.png".
            texName = FileUtils::isAbsolutePath(metaName) ? metaName : folderOf(plist) + metaName;
        }
    }
    Texture* texture = TextureCache::getInstance().addImage(texName);
    if (!texture) return 0;  // the texture cache has logged the missing picture

    int added = 0, broken = 0, outside = 0;
    // Creates the sheet's entry before any frame is known to be good; it is erased below when none
    // was added. The reference stays valid while _frames grows, as that is another map.
    std::set<std::string>& names = _framesOfFile[plist];
    for (const auto& [name, value] : frames) {
        auto data = parseFrame(value.asValueMap(), format);
        // One bad frame does not stop the sheet: bad ones are counted and reported in one line per
        // kind after the loop.
        if (!data) {
            ++broken;
            continue;
        }
        if (!fitsPicture(*data, *texture)) {
            ++outside;
            continue;
        }
        // A frame already cached under this name is replaced, whichever sheet it came from.
        _frames[name] = SpriteFrame::create(texture, data->rect, data->rotated, data->offset, data->original);
        names.insert(name);
        ++added;
    }
    if (broken > 0) log("SpriteFrameCache: %s: %d frames unreadable", plist.c_str(), broken);
    if (outside > 0) {
        log("SpriteFrameCache: %s: %d frames left out: outside the %d x %d picture or larger than %d a side",
            plist.c_str(), outside, texture->getPixelsWide(), texture->getPixelsHigh(), Texture::kMaxSide);
    }
    // Without this a sheet with no usable frame would count as loaded and could not be tried
    // again. The reference names must not be used after it.
    if (added == 0) _framesOfFile.erase(plist);
    return added;
}

SpriteFrame* SpriteFrameCache::anyFrameOf(const std::string& plist) const {
    auto names = _framesOfFile.find(plist);
    if (names == _framesOfFile.end()) return nullptr;
    // Goes through the names in sorted order and passes over those whose frame is no longer
    // cached.
    for (const std::string& name : names->second)
        if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
    return nullptr;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _framesOfFile.contains(plist);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
    // Several sheets may list the same name, so every set is searched. A sheet that loses its last
    // name stops counting as loaded.
    for (auto f = _framesOfFile.begin(); f != _framesOfFile.end();) {
        f->second.erase(name);
        f = f->second.empty() ? _framesOfFile.erase(f) : std::next(f);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _framesOfFile.find(plist);
    if (it == _framesOfFile.end()) return;
    for (const std::string& name : it->second) _frames.erase(name);
    // Comes last, because the loop above reads the names out of this very entry.
    _framesOfFile.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own reference, so no sprite or other holder uses the frame.
        if (it->second->getReferenceCount() == 1) {
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
    // A sheet counts as loaded while any of its frames is left.
    for (auto f = _framesOfFile.begin(); f != _framesOfFile.end();) {
        std::erase_if(f->second, [this](const std::string& n) { return !_frames.contains(n); });
        f = f->second.empty() ? _framesOfFile.erase(f) : std::next(f);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // Both maps go together: names left in _framesOfFile would make the next load of their sheet
    // return 0 and add nothing.
    _frames.clear();
    _framesOfFile.clear();
}

} // namespace loom
