/*
 * Keeps one counted reference per key, so repeated requests for a key share one texture. The key
 * is the name as the caller wrote it, not the resolved path, so two spellings of one file make two
 * textures. Lookups hand out plain pointers, which the caller must retain to keep past a removal.
 */
#include "render/TextureCache.h"

#include "core/FileUtils.h"
#include "core/Log.h"

namespace loom {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (auto it = _textures.find(path); it != _textures.end()) return it->second.get();
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        log("TextureCache: picture not found: %s", path.c_str());
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(full);  // logs its own line on failure
    // A failed load is not stored, so the next request for that name tries the file again.
    if (texture) _textures[path] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture) _textures[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

// One texture may sit under several keys, so the walk goes on after a match.
void TextureCache::removeTexture(Texture* texture) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.get() == texture) {
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { _textures.erase(key); }

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // The map's own entry accounts for the one reference.
        if (it->second->getReferenceCount() == 1) {
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::prepareAll(Renderer& renderer) {
    for (auto& [key, texture] : _textures) renderer.prepareTexture(texture.get());
}

void TextureCache::removeAllTextures() { _textures.clear(); }

} // namespace loom
