#pragma once
// Sprite frames by name, filled from sprite-sheet property lists.
#include "core/RefPtr.h"
#include "render/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace loom {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Reads a sheet: the texture is the metadata's textureFileName beside the plist, else the
    // plist's name with ".png". A missing or malformed sheet adds nothing and logs one line.
    // Returns the number of frames added.
    int addSpriteFramesWithFile(const std::string& plist);
    // Same with the texture named by the caller.
    int addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // A frame the named sheet added (its picture is the sheet's), or null.
    SpriteFrame* anyFrameOf(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when absent (no log: callers decide whether that is an error).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the named sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t size() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, std::set<std::string>> _framesOfFile;  // plist -> frame names
};

} // namespace loom
