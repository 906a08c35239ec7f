#pragma once
// Draws textured quads of one colour each (particles) straight into a 32-bit SDL surface, for
// SDL's software renderer: SDL draws each such quad through a temporary surface per triangle,
// which costs tens of microseconds a quad; here a quad costs about as much as its pixels.
// A quad is given by three of its corners in the surface's pixels (y down), as
// Renderer::drawQuads orders them: the fourth is corner 1 + corner 2 - corner 0 (a square
// turned, scaled and moved, as every particle is). A pixel is covered when its centre is
// inside; its texel is taken nearest, as SDL's own triangles take it, multiplied by the quad's
// colour and blended like SDL's blend modes.
#include "core/Geometry.h"
#include "core/Renderer.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace loom {

class SurfaceQuads {
public:
    // Where some of a picture's texels lie, in texel units: between low and high in u, v,
    // u + v and u - v (an octagon around them, each texel's square whole, with a margin for
    // rounding).
    struct Octagon {
        float low[4], high[4];
        bool empty = true;
    };
    // For each level L of reach, the octagon of the texels whose alpha is at least 2^L: a
    // colour's alpha that makes every texel below 2^L vanish leaves only pixels inside it.
    using Reach = std::array<Octagon, 8>;

    struct Picture {
        const uint8_t* rgba;  // rows top first, 4 bytes a texel
        int width, height;
        bool white = false;   // every texel that shows is white (isWhite)
        const Reach* reach = nullptr;  // where its texels are, if looked at (lookAt)
    };

    // True when every texel of the picture with some alpha is pure white.
    static bool isWhite(const uint8_t* rgba, int width, int height);
    // Where the texels of each level of alpha lie (what Picture::reach points to).
    static Reach lookAt(const uint8_t* rgba, int width, int height);

    // True for the surfaces it can draw into: 32 bits a pixel, 8 bits a channel.
    static bool canDrawInto(const SDL_Surface* surface);

    // How many pixels a step may draw: as many as the processor's vector instructions take
    // (what the renderer draws with), or one (the plain loops, which every wider way matches
    // pixel for pixel).
    enum class Step { Widest, Single };

    // Draws one quad into the surface, within clip (pixels).
    static void draw(SDL_Surface* surface, const SDL_Rect& clip, const Picture& picture, const Vec2 corners[3],
                     const Vec2 uv[3], Color4B color, BlendMode blend, Step how = Step::Widest);
};

} // namespace loom
