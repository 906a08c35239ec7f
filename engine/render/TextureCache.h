#pragma once
// Textures by file name: each picture is decoded once and shared.
#include "core/RefPtr.h"
#include "core/Renderer.h"
#include "render/Texture.h"

#include <map>
#include <string>

namespace loom {

class TextureCache {
public:
    static TextureCache& getInstance();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture, resolved through FileUtils and keyed by the name given;
    // null and one log line when the file is missing or cannot be decoded.
    Texture* addImage(const std::string& path);
    // Puts a texture made elsewhere under a key (replacing what was there).
    void addTexture(const std::string& key, Texture* texture);
    // Null when not loaded; never reads a file.
    Texture* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    // Gets every texture in the cache ready to draw on `renderer` (Renderer::prepareTexture).
    void prepareAll(Renderer& renderer);
    void removeAllTextures();
    size_t size() const { return _textures.size(); }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture>> _textures;
};

} // namespace loom
