#pragma once
// Copies a picture's texels into a 32-bit SDL surface, multiplied by a colour and blended, with
// the very pixels SDL's software renderer makes for the same straight rectangle (SDL_RenderGeometry
// of two triangles over it, one colour all over, the diagonal from the top left to the bottom
// right corner), unscaled or scaled. SDL copies a rectangle whose colour is not opaque white
// through a general blitter: a score digit of 31 x 62 texels at half alpha takes it 17-35 us,
// here about 4; opaque white ones it blends itself at 4-9 us a digit or a candy, here 2-3 (a whole
// 720 x 1280 picture 1 ms, here 0.2-0.3). A scaled candy of 76 x 76 pixels costs SDL some 30 us,
// here about 5; a faded score digit of 41 x 62 texels at 22 x 33 pixels here about 1.6. Rows go
// eight pixels at a time where the processor has AVX2, four with SSE2 (see Lanes).
// What SDL does was found by comparing with it over random pictures, colours, scales, positions
// with fractional parts, clips and surface edges, for these three surface formats: RGBA32 (the
// headless canvas), ARGB8888 and RGB888 (window surfaces).
//
// Where: SDL truncates the rectangle's top left corner and its size to whole pixels, and the
// texture coordinates of its corners times the picture's size (in float) to whole texels; the
// copy is unscaled when the two sizes agree. Scaled, a texture in linear scale mode (as every
// picture is) is stretched to the pixels first. Each pixel column (rows alike) takes a source
// position in 16.16 fixed point: step = texels * 65536 / pixels (truncated), the first at
// (step - 65536) / 2 (halves up), each next one a step on; below 0 it is the first texel, from
// the last texel on the last one. With i and f the position's whole part and the top 7 bits of
// its fraction, and likewise j and g down, each channel is
//   ((t[i][j] (128 - f) + t[i+1][j] f) (128 - g) + (t[i][j+1] (128 - f) + t[i+1][j+1] f) g) >> 14
// and the stretched texels are blended as an unscaled copy of them. Where a clip (not the
// surface's edge) cuts a scaled rectangle SDL stretches only the part inside: it moves each side
// of the rectangle past the clip onto it and the texels' side by that distance over the scale,
// rounds both rectangles and stretches the one over the other (see cutBy). The whole picture
// upside down (a render target, stored bottom row first) is its rows the other way round:
// unscaled, exactly as SDL copies it; scaled, stretched as above, where SDL would turn it through
// another path smoothed in a way of its own (a window smaller than the design screen shows the
// background and the board's grid so, drawn here in every frame and every part of one alike,
// some three times faster).
//
// How, with any colour but opaque white: with m the colour and t the texel, each channel
// s = t * m / 255 (divisions truncate), then
//   Alpha:    d = s * sa / 255 + d * (255 - sa) / 255, the surface's alpha likewise from sa
//   Additive: d = min(255, d + s * sa / 255), the surface's alpha kept
//   None:     d = s
// and RGB888's unused byte is written 0. Opaque white blends and copies otherwise (see
// SurfaceCopy.cpp); added, it is as above.
#include "core/Geometry.h"
#include "core/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace loom {

class SurfaceCopy {
public:
    struct Picture {
        const uint8_t* rgba;  // rows top first, 4 bytes a texel
        int width, height;
    };
    // A copy of `texels` (width, height) from the texel `from` of the picture to `to` in the
    // surface, stretched when the sizes differ.
    struct Placement {
        SDL_Rect to;
        SDL_Point from;
        SDL_Point texels;
        // The picture's rows go to the surface last first (a render target, stored bottom row
        // first, shown upright).
        bool upsideDown = false;
    };

    // Where SDL's software renderer copies a straight rectangle from its top left corner to its
    // bottom right one (pixels, y down) showing the texture coordinates from uvTopLeft to
    // uvBottomRight of a picture of width x height texels; nothing when it would show the
    // picture flipped (but for the whole picture upside down), reach outside it, or make nothing.
    static std::optional<Placement> straight(SDL_FPoint topLeft, SDL_FPoint bottomRight, SDL_FPoint uvTopLeft,
                                             SDL_FPoint uvBottomRight, int width, int height);

    // The copy as SDL draws it inside `clip`: a scaled one that the clip cuts inside the surface
    // is stretched anew from the texels left over the pixels left (see above); others are only
    // cut where they are drawn. Nothing when nothing is left of it.
    static std::optional<Placement> cutBy(const Placement& placement, const SDL_Rect& clip, int pictureWide,
                                          int pictureHigh, int surfaceWide, int surfaceHigh);

    // True for the surface formats whose pixels this matches SDL's for.
    static bool canDrawInto(const SDL_Surface* surface);

    // The widest lanes the processor has (AVX2 where it has them, else SSE2's), or SSE2's alone
    // (to compare the two: both make the same pixels).
    enum class Lanes { Widest, Narrow };

    // Draws the copy into the surface, within clip (pixels).
    static void draw(SDL_Surface* surface, const SDL_Rect& clip, const Picture& picture, const Placement& placement,
                     Color4B color, BlendMode blend, Lanes lanes = Lanes::Widest);
};

} // namespace loom
