#pragma once
// Reading and writing picture files through SDL_image, which is opened the first time a
// picture is decoded or saved: a run that draws nothing (headless, no screenshot) never loads
// it nor the dozen image libraries behind it.
#include <string>

struct SDL_Surface;

namespace loom::PictureCodec {

// Decodes a PNG or JPEG file into a new surface (the caller frees it); null with the reason
// in `error` when it cannot.
SDL_Surface* load(const std::string& path, std::string& error);
// False with the reason in `error` when the PNG cannot be written.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

} // namespace loom::PictureCodec
