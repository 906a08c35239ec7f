#pragma once
// Pictures for emitters: the file an emitter names, or a soft round dot drawn in code
// when it names none or the file is missing.
#include <string>

namespace loom {

class Texture;

class ParticleTexture {
public:
    // White, with alpha falling smoothly from the centre to the rim; shared through the TextureCache.
    static Texture* softDot();
    // The picture `name` beside baseDir (or anywhere on the search paths); the soft dot when
    // name is empty, and also (after one log line) when the picture cannot be had.
    static Texture* forEmitter(const std::string& baseDir, const std::string& name);
};

} // namespace loom
