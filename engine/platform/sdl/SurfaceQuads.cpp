#include "platform/sdl/SurfaceQuads.h"

#include "core/Assert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace loom {

namespace {

// The smallest int not below v, for v well inside the int's range.
inline int ceilToInt(float v) {
    const int i = static_cast<int>(v);
    return static_cast<float>(i) < v ? i + 1 : i;
}

// One channel's place in a pixel.
struct Channel {
    int shift;
    bool present;
};

Channel channel(Uint32 mask) {
    if (mask == 0) return {0, false};
    return {__builtin_ctz(mask), true};
}

// a * b / 255, rounded, for bytes.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The pixels of one row run: `count` pixels from `out`, the texel coordinates in 16.16 fixed
// point starting at (u, v) and stepping by (du, dv) a pixel.
struct Run {
    uint32_t* out;
    int count;
    int32_t u, v, du, dv;
    // Pixels after the run that are still in the surface's row: a group of four that ends
    // past the run may touch them, and gives them back unchanged.
    int slack = 0;
};

struct Layout {
    int r, g, b, a;  // channel shifts
    bool hasAlpha;
};

template <BlendMode Mode>
void blendRun(const Run& run, const SurfaceQuads::Picture& picture, const Layout& l, Color4B color) {
    const uint32_t cr = color.r, cg = color.g, cb = color.b, ca = color.a;
    const int maxU = picture.width - 1, maxV = picture.height - 1;
    const auto* texels = reinterpret_cast<const uint8_t*>(picture.rgba);
    int32_t u = run.u, v = run.v;
    for (int k = 0; k < run.count; ++k, u += run.du, v += run.dv) {
        const int tu = std::clamp(u >> 16, 0, maxU), tv = std::clamp(v >> 16, 0, maxV);
        const uint8_t* texel = texels + (static_cast<size_t>(tv) * static_cast<size_t>(picture.width) + static_cast<size_t>(tu)) * 4;
        const uint32_t sa = mul255(texel[3], ca);
        if (Mode != BlendMode::None && sa == 0) continue;
        const uint32_t sr = mul255(texel[0], cr), sg = mul255(texel[1], cg), sb = mul255(texel[2], cb);
        uint32_t& pixel = run.out[k];
        const uint32_t d = pixel;
        const uint32_t dr = (d >> l.r) & 0xffu, dg = (d >> l.g) & 0xffu, db = (d >> l.b) & 0xffu;
        uint32_t nr, ng, nb, na = 0xffu;
        if constexpr (Mode == BlendMode::Alpha) {
            const uint32_t keep = 255 - sa;
            nr = mul255(sr, sa) + mul255(dr, keep);
            ng = mul255(sg, sa) + mul255(dg, keep);
            nb = mul255(sb, sa) + mul255(db, keep);
            if (l.hasAlpha) na = sa + mul255((d >> l.a) & 0xffu, keep);
        } else if constexpr (Mode == BlendMode::Additive) {
            nr = std::min(255u, dr + mul255(sr, sa));
            ng = std::min(255u, dg + mul255(sg, sa));
            nb = std::min(255u, db + mul255(sb, sa));
            if (l.hasAlpha) na = (d >> l.a) & 0xffu;
        } else {
            nr = sr;
            ng = sg;
            nb = sb;
            na = sa;
        }
        uint32_t out = (nr << l.r) | (ng << l.g) | (nb << l.b);
        if (l.hasAlpha) out |= std::min(na, 255u) << l.a;
        pixel = out;
    }
}

// Pictures that are white wherever they show (particles' usually are): only their alpha
// counts, and a pixel blends as two lanes of two channels each (red and blue, green and alpha
// in whichever order the surface keeps them) with two multiplications.
constexpr uint32_t kLanes = 0x00ff00ffu;

// x / 255 for each 16-bit lane of x (each lane below 255 * 256), rounded.
inline uint32_t lanesDiv255(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// True when every texel coordinate of the run lies inside the picture (they change linearly,
// so its ends tell), and the run may be read without clamping.
bool runInside(const Run& run, const SurfaceQuads::Picture& picture) {
    const int64_t last = run.count - 1;
    const int64_t u0 = run.u, u1 = run.u + last * run.du, v0 = run.v, v1 = run.v + last * run.dv;
    const int64_t w = int64_t{picture.width} << 16, h = int64_t{picture.height} << 16;
    return std::min(u0, u1) >= 0 && std::max(u0, u1) < w && std::min(v0, v1) >= 0 && std::max(v0, v1) < h;
}

#if defined(__SSE2__)
// Four pixels at a time with 16-bit lanes, for runs inside the picture; returns how many
// pixels it drew (a multiple of four), the rest are left to the plain loop. A run along one
// row of texels (a quad that is not turned) reads that row alone.
template <BlendMode Mode, bool OneTexelRow>
int blendWhiteRunSse2(const Run& run, const SurfaceQuads::Picture& picture, uint32_t source, uint32_t sourceAlpha) {
    const size_t stride = static_cast<size_t>(picture.width) * 4;
    const uint8_t* alphas = picture.rgba + 3;
    if constexpr (OneTexelRow) alphas += static_cast<size_t>(run.v >> 16) * stride;
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alphaScale = _mm_set1_epi16(static_cast<short>(sourceAlpha));
    // The source colour twice, as 16-bit lanes.
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
    // (x + 128) / 255 for lanes below 65408: one high multiplication.
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(257));
    auto div255 = [&](__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, half), by255); };
    // Kept in locals: the pixels written could otherwise be taken to change the run.
    int32_t u = run.u, v = run.v;
    const int32_t du = run.du, dv = run.dv;
    uint32_t* const pixels = run.out;
    const int count = run.count;
    auto texel = [&]() -> uint32_t {
        size_t at = static_cast<size_t>(u >> 16) * 4;
        if constexpr (!OneTexelRow) at += static_cast<size_t>(v >> 16) * stride;
        u += du;
        if constexpr (!OneTexelRow) v += dv;
        return alphas[at];
    };
    const int reach = count + std::min(run.slack, 3);
    int k = 0;
    for (; k + 4 <= reach; k += 4) {
        // Past the run's end the alpha is 0, which leaves a pixel exactly as it was.
        const int left = count - k;
        const uint32_t a0 = texel(), a1 = left > 1 ? texel() : 0, a2 = left > 2 ? texel() : 0, a3 = left > 3 ? texel() : 0;
        const uint32_t packed = a0 | (a1 << 8) | (a2 << 16) | (a3 << 24);
        if (packed == 0) continue;
        // sa for the four pixels, then each spread over its pixel's four channels.
        const __m128i sa = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(packed)), zero), alphaScale));
        const __m128i pairs = _mm_unpacklo_epi16(sa, sa);
        const __m128i sa01 = _mm_unpacklo_epi32(pairs, pairs), sa23 = _mm_unpackhi_epi32(pairs, pairs);
        auto* out = reinterpret_cast<__m128i*>(pixels + k);
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (Mode == BlendMode::Alpha) {
            const __m128i d01 = _mm_unpacklo_epi8(d, zero), d23 = _mm_unpackhi_epi8(d, zero);
            const __m128i r01 = div255(_mm_add_epi16(_mm_mullo_epi16(src, sa01), _mm_mullo_epi16(d01, _mm_sub_epi16(full, sa01))));
            const __m128i r23 = div255(_mm_add_epi16(_mm_mullo_epi16(src, sa23), _mm_mullo_epi16(d23, _mm_sub_epi16(full, sa23))));
            _mm_storeu_si128(out, _mm_packus_epi16(r01, r23));
        } else {
            const __m128i r01 = div255(_mm_mullo_epi16(src, sa01)), r23 = div255(_mm_mullo_epi16(src, sa23));
            _mm_storeu_si128(out, _mm_adds_epu8(d, _mm_packus_epi16(r01, r23)));
        }
    }
    return std::min(k, count);
}
#endif

#if defined(__x86_64__)
#define LOOM_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline
// A lambda inside an AVX2 function, compiled for AVX2 too.
#define LOOM_AVX2_LAMBDA __attribute__((target("avx2"), always_inline))

// What the eight-pixel loop keeps the same over a quad: the picture, the colour and the constants.
struct WhiteAvx2 {
    __m256i lane, width, maxU, maxV, zero, full, half16, by255, alphaScale, src;
    const int* texels;
    // The same as plain numbers, for the runs walked texel by texel.
    const SurfaceQuads::Picture* picture;
    uint32_t source, sourceAlpha;
};

__attribute__((target("avx2"))) inline WhiteAvx2 whiteAvx2(const SurfaceQuads::Picture& picture, uint32_t source,
                                                           uint32_t sourceAlpha) {
    WhiteAvx2 c;
    c.lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    c.width = _mm256_set1_epi32(picture.width);
    c.maxU = _mm256_set1_epi32(picture.width - 1);
    c.maxV = _mm256_set1_epi32(picture.height - 1);
    c.zero = _mm256_setzero_si256();
    c.full = _mm256_set1_epi16(255);
    c.half16 = _mm256_set1_epi16(128);
    c.by255 = _mm256_set1_epi16(static_cast<short>(257));
    c.alphaScale = _mm256_set1_epi32(static_cast<int>(sourceAlpha));
    c.src = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(source)), c.zero);
    c.texels = reinterpret_cast<const int*>(picture.rgba);
    c.picture = &picture;
    c.source = source;
    c.sourceAlpha = sourceAlpha;
    return c;
}

// (x + 128) / 255 for 16-bit lanes below 65408 (a macro: a lambda would not be compiled for AVX2).
#define LOOM_DIVIDE_255_AVX2(x) _mm256_mulhi_epu16(_mm256_add_epi16((x), c.half16), c.by255)

// Eight pixels d blended with the colour at alphas sa (a 32-bit lane each, below 256).
template <BlendMode Mode>
LOOM_AVX2_INLINE __m256i blendedAvx2(__m256i d, __m256i sa, const WhiteAvx2& c) {
    const __m256i twice = _mm256_or_si256(sa, _mm256_slli_epi32(sa, 16));
    const __m256i saLo = _mm256_unpacklo_epi32(twice, twice), saHi = _mm256_unpackhi_epi32(twice, twice);
    if constexpr (Mode == BlendMode::Alpha) {
        const __m256i dLo = _mm256_unpacklo_epi8(d, c.zero), dHi = _mm256_unpackhi_epi8(d, c.zero);
        const __m256i rLo = LOOM_DIVIDE_255_AVX2(_mm256_add_epi16(_mm256_mullo_epi16(c.src, saLo), _mm256_mullo_epi16(dLo, _mm256_sub_epi16(c.full, saLo))));
        const __m256i rHi = LOOM_DIVIDE_255_AVX2(_mm256_add_epi16(_mm256_mullo_epi16(c.src, saHi), _mm256_mullo_epi16(dHi, _mm256_sub_epi16(c.full, saHi))));
        return _mm256_packus_epi16(rLo, rHi);
    } else {
        const __m256i rLo = LOOM_DIVIDE_255_AVX2(_mm256_mullo_epi16(c.src, saLo)), rHi = LOOM_DIVIDE_255_AVX2(_mm256_mullo_epi16(c.src, saHi));
        return _mm256_adds_epu8(d, _mm256_packus_epi16(rLo, rHi));
    }
}

template <BlendMode Mode>
LOOM_AVX2_INLINE void blendEightAtAvx2(uint32_t* out, __m256i sa, const WhiteAvx2& c) {
    auto* pixels = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(pixels, blendedAvx2<Mode>(_mm256_loadu_si256(pixels), sa, c));
}

// Eight pixels from `out` at texel coordinates (u, v) (16.16 fixed point), those outside
// `live` left as they are: the texels' alphas gathered in one instruction and clamped to the
// picture in the lanes, blended in 16-bit lanes as in the four-pixel loop.
template <BlendMode Mode>
LOOM_AVX2_INLINE void blendEightAvx2(uint32_t* out, __m256i u, __m256i v, __m256i live, const WhiteAvx2& c) {
    // Clamped to the picture: the ends of a run may fall a rounding step outside it.
    const __m256i tu = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), c.zero), c.maxU);
    const __m256i tv = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), c.zero), c.maxV);
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(tv, c.width), tu);
    const __m256i gathered = _mm256_mask_i32gather_epi32(c.zero, c.texels, at, live, 4);
    const __m256i a = _mm256_srli_epi32(gathered, 24);
    if (_mm256_testz_si256(a, a)) return;
    // sa = a * alpha / 255; a * alpha + 128 stays below 65536, so 16-bit lanes hold it (the
    // upper half of each 32-bit lane stays 0).
    blendEightAtAvx2<Mode>(out, LOOM_DIVIDE_255_AVX2(_mm256_mullo_epi16(a, c.alphaScale)), c);
}

// A run along which a texel covers at least this many pixels (on average, its u and v
// together) is drawn from the texels it passes rather than pixel by pixel. At most a quarter of
// a texel edge a pixel keeps the texels of any sixteen pixels in a row within six in a row of
// the texels the run passes (fifteen steps pass at most four edges of one coordinate and five
// of both), which one permutation of eight picks from.
constexpr int kStretchedPixels = 4;
static_assert(kStretchedPixels >= 4);

// Also only where the run's coordinates stay well inside an int (they never do otherwise), so
// that adding steps in lanes and counting edges agree.
bool stretched(const Run& run) {
    if ((int64_t{std::abs(run.du)} + std::abs(run.dv)) * kStretchedPixels > (int64_t{1} << 16)) return false;
    constexpr int64_t kFar = int64_t{1} << 30;
    const int64_t last = run.count + 8;
    auto near = [&](int64_t w0, int64_t dw) { return std::abs(w0) < kFar && std::abs(w0 + last * dw) < kFar; };
    return near(run.u, run.du) && near(run.v, run.dv);
}

// The pixels of a stretched run are drawn in pieces of this many (a multiple of eight), so
// that what their texels give fits on the stack.
constexpr int kStretchedPiece = 1024;
// The texels a piece passes: at most half an edge a pixel, and one more for each coordinate
// starting anywhere in a texel; and eight read past the last. (The texels past the piece are
// put after them.)
constexpr int kStretchedTexels = (kStretchedPiece / 2 + 2 + 1 + 8 + 7) / 8 * 8;

// How many of those a piece of `length` pixels may reach, in eights.
inline int stretchedTexels(const Run& run, int64_t length) {
    const int64_t edges = (length * (int64_t{std::abs(run.du)} + std::abs(run.dv)) >> 16) + 3;
    return static_cast<int>(std::min<int64_t>(kStretchedTexels, (edges + 8 + 7) / 8 * 8));
}

// What a pixel over texel (tu, tv) takes (a coordinate outside the picture clamped to it): the
// colour's share to add, in the surface's layout, or (blending) its alpha sa.
template <BlendMode Mode>
uint32_t takenFrom(int32_t tu, int32_t tv, const WhiteAvx2& c) {
    const SurfaceQuads::Picture& p = *c.picture;
    const size_t at = static_cast<size_t>(std::clamp(tv, 0, p.height - 1)) * static_cast<size_t>(p.width) +
                      static_cast<size_t>(std::clamp(tu, 0, p.width - 1));
    const uint32_t sa = mul255(p.rgba[at * 4 + 3], c.sourceAlpha);
    if constexpr (Mode == BlendMode::Alpha) return sa;
    return lanesDiv255((c.source & kLanes) * sa) | (lanesDiv255(((c.source >> 8) & kLanes) * sa) << 8);
}

// Puts what each texel a piece of a run passes into gives its pixels under the number of edges
// the piece passes before it, for the texels entered across the edges of one coordinate
// (`along`: u if AlongU, else v). Entered at pixel j, such a texel lies its own edges passed so
// far plus the other coordinate's at j (where both pass an edge at one pixel, both put the same
// texel there). Eight edges at a time, the pixel where the coordinate reaches each found in
// floating point and set right by the exact fixed-point coordinate.
template <BlendMode Mode, bool AlongU>
__attribute__((target("avx2"))) void passTexelsAvx2(int32_t along0, int32_t alongStep, int32_t other0, int32_t otherStep,
                                                    int length, uint32_t* taken, int reached, const WhiteAvx2& c) {
    if (alongStep == 0) return;
    // Counted as rising: a falling coordinate w as -w - 1, whose texels run the other way.
    const bool rising = alongStep > 0;
    const int32_t w0 = rising ? along0 : -along0 - 1, dw = rising ? alongStep : -alongStep;
    const __m256i firstCounted = _mm256_set1_epi32(w0 >> 16), start = _mm256_set1_epi32(w0), step = _mm256_set1_epi32(dw);
    const __m256i firstTexel = _mm256_set1_epi32(along0 >> 16), firstOther = _mm256_set1_epi32(other0 >> 16);
    const __m256i otherStart = _mm256_set1_epi32(other0), otherSteps = _mm256_set1_epi32(otherStep);
    const __m256i lengths = _mm256_set1_epi32(length);
    const __m256 inverse = _mm256_set1_ps(1.0f / static_cast<float>(dw));
    alignas(32) int32_t ats[8];
    alignas(32) uint32_t shares[8];
    for (__m256i passed = _mm256_add_epi32(c.lane, _mm256_set1_epi32(1));; passed = _mm256_add_epi32(passed, _mm256_set1_epi32(8))) {
        // The pixel j at which the coordinate first reaches the edge: w0 + j * dw >= edge. Half
        // a pixel short of where floating point puts it (which is off by far less than half),
        // rounded up, is that pixel or the one before; the exact coordinate there tells which.
        const __m256i edge = _mm256_slli_epi32(_mm256_add_epi32(firstCounted, passed), 16);
        const __m256 reaches = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(edge, start)), inverse);
        __m256i j = _mm256_cvttps_epi32(_mm256_ceil_ps(_mm256_sub_ps(reaches, _mm256_set1_ps(0.5f))));
        j = _mm256_sub_epi32(j, _mm256_cmpgt_epi32(edge, _mm256_add_epi32(start, _mm256_mullo_epi32(j, step))));
        const __m256i live = _mm256_cmpgt_epi32(lengths, j);
        if (_mm256_testz_si256(live, live)) return;
        const __m256i texel = rising ? _mm256_add_epi32(firstTexel, passed) : _mm256_sub_epi32(firstTexel, passed);
        const __m256i other = _mm256_srai_epi32(_mm256_add_epi32(otherStart, _mm256_mullo_epi32(j, otherSteps)), 16);
        const __m256i at = _mm256_add_epi32(passed, _mm256_abs_epi32(_mm256_sub_epi32(other, firstOther)));
        const __m256i tu = AlongU ? texel : other, tv = AlongU ? other : texel;
        const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(tu, c.zero), c.maxU);
        const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(tv, c.zero), c.maxV);
        const __m256i texels = _mm256_mask_i32gather_epi32(c.zero, c.texels, _mm256_add_epi32(_mm256_mullo_epi32(cv, c.width), cu), live, 4);
        const __m256i sa = LOOM_DIVIDE_255_AVX2(_mm256_mullo_epi16(_mm256_srli_epi32(texels, 24), c.alphaScale));
        __m256i share = sa;
        if constexpr (Mode == BlendMode::Additive) {
            const __m256i twice = _mm256_or_si256(sa, _mm256_slli_epi32(sa, 16));
            const __m256i saLo = _mm256_unpacklo_epi32(twice, twice), saHi = _mm256_unpackhi_epi32(twice, twice);
            share = _mm256_packus_epi16(LOOM_DIVIDE_255_AVX2(_mm256_mullo_epi16(c.src, saLo)),
                                        LOOM_DIVIDE_255_AVX2(_mm256_mullo_epi16(c.src, saHi)));
        }
        const __m256i beyond = _mm256_and_si256(live, _mm256_cmpgt_epi32(at, _mm256_set1_epi32(reached - 8)));
        LOOM_ASSERT(_mm256_testz_si256(beyond, beyond), "a piece passing more texels than its steps allow");
        // Edges past the piece's end are put where nothing is read, without a branch.
        _mm256_store_si256(reinterpret_cast<__m256i*>(ats), _mm256_blendv_epi8(_mm256_set1_epi32(kStretchedTexels), at, live));
        _mm256_store_si256(reinterpret_cast<__m256i*>(shares), share);
        for (int l = 0; l < 8; ++l) taken[ats[l]] = shares[l];
    }
}

// A stretched run, eight pixels at a time without looking up each pixel's texel. A piece of the
// run is walked from texel edge to texel edge first, what each texel it passes gives its pixels
// worked out once, in the order they are passed; the n-th texel is the one whose u and v lie n
// edges in all from the piece's first. Eight pixels then count their edges in lanes and take
// their shares with one permutation. It draws every pixel of the run, the last few with masked
// loads and stores where the surface's row ends, and returns their count (as blendRunAvx2
// returns how many it drew).
template <BlendMode Mode>
__attribute__((target("avx2"))) int blendStretchedRunAvx2(const Run& run, const WhiteAvx2& c) {
    const int count = run.count;
    const int reach = count + std::min(run.slack, 7);
    // And one past them for the edges past the piece.
    alignas(32) uint32_t taken[kStretchedTexels + 8];
    // Kept in a local: the pixels written could otherwise be taken to change the run.
    uint32_t* const out = run.out;
    for (int k = 0; k < count; k += kStretchedPiece) {
        const int end = std::min(count, k + kStretchedPiece);
        // The piece's coordinates as the eight-pixel loop would have them.
        const int32_t u0 = run.u + k * run.du, v0 = run.v + k * run.dv;
        const int length = end - k;
        const int reached = stretchedTexels(run, length);
        // Cleared at least as far as most rows need, so that the loop runs alike from row to row.
        for (int i = 0; i < std::max(reached, 64); i += 8) _mm256_store_si256(reinterpret_cast<__m256i*>(taken + i), c.zero);
        taken[0] = takenFrom<Mode>(u0 >> 16, v0 >> 16, c);
        passTexelsAvx2<Mode, true>(u0, run.du, v0, run.dv, length, taken, reached, c);
        passTexelsAvx2<Mode, false>(v0, run.dv, u0, run.du, length, taken, reached, c);

        // Edges are counted on coordinates that rise: a falling one's bits turned over (-w - 1,
        // whose texel is -1 - w's) rises as it falls.
        const int32_t flipU = run.du < 0 ? -1 : 0, flipV = run.dv < 0 ? -1 : 0;
        const __m256i stepU = _mm256_set1_epi32((flipU ? -run.du : run.du) * 8), stepV = _mm256_set1_epi32((flipV ? -run.dv : run.dv) * 8);
        __m256i lu = _mm256_add_epi32(_mm256_set1_epi32(u0 ^ flipU), _mm256_mullo_epi32(c.lane, _mm256_set1_epi32(flipU ? -run.du : run.du)));
        __m256i lv = _mm256_add_epi32(_mm256_set1_epi32(v0 ^ flipV), _mm256_mullo_epi32(c.lane, _mm256_set1_epi32(flipV ? -run.dv : run.dv)));
        const __m256i first = _mm256_set1_epi32(((u0 ^ flipU) >> 16) + ((v0 ^ flipV) >> 16));
        // Edges passed since the piece's first pixel by the next eight pixels.
        auto edgesNext = [&]() LOOM_AVX2_LAMBDA {
            const __m256i edges = _mm256_sub_epi32(_mm256_add_epi32(_mm256_srai_epi32(lu, 16), _mm256_srai_epi32(lv, 16)), first);
            lu = _mm256_add_epi32(lu, stepU);
            lv = _mm256_add_epi32(lv, stepV);
            return edges;
        };
        // What the texels passed give pixels that lie `edges` past the piece's first, all within
        // eight of the texel `before` edges past.
        auto given = [&](__m256i edges, int before) LOOM_AVX2_LAMBDA {
            const __m256i shares = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taken + before));
            return _mm256_permutevar8x32_epi32(shares, _mm256_sub_epi32(edges, _mm256_set1_epi32(before)));
        };
        // Eight pixels d with what they take.
        auto taking = [&](__m256i d, __m256i share) LOOM_AVX2_LAMBDA {
            if constexpr (Mode == BlendMode::Alpha) return blendedAvx2<Mode>(d, share, c);
            return _mm256_adds_epu8(d, share);
        };
        // Blending passes over eight pixels that take nothing; adding 0 leaves a pixel as it was,
        // and costs less than a branch that the ragged rim of a faint quad's visible texels
        // would often take the wrong way.
        auto take = [&](int at, __m256i share) LOOM_AVX2_LAMBDA {
            if (Mode == BlendMode::Alpha && _mm256_testz_si256(share, share)) return;
            auto* pixels = reinterpret_cast<__m256i*>(out + at);
            _mm256_storeu_si256(pixels, taking(_mm256_loadu_si256(pixels), share));
        };
        const int last = std::min(reach, k + kStretchedPiece);
        int i = k;
        // Sixteen pixels at a time share one load of what the texels give.
        for (; i + 16 <= end; i += 16) {
            const __m256i edges = edgesNext(), more = edgesNext();
            const int before = _mm256_cvtsi256_si32(edges);
            take(i, given(edges, before));
            take(i + 8, given(more, before));
        }
        for (; i + 8 <= end; i += 8) {
            const __m256i edges = edgesNext();
            take(i, given(edges, _mm256_cvtsi256_si32(edges)));
        }
        if (i < end) {
            // The run's last few pixels. Those past its end take nothing: where the surface's
            // row goes on, they stay as they were; where it ends, they are not touched.
            const __m256i edges = edgesNext(), live = _mm256_cmpgt_epi32(_mm256_set1_epi32(end - i), c.lane);
            const __m256i share = _mm256_and_si256(given(edges, _mm256_cvtsi256_si32(edges)), live);
            if (i + 8 <= last) {
                take(i, share);
            } else if (!_mm256_testz_si256(share, share)) {
                auto* pixels = reinterpret_cast<int*>(out + i);
                _mm256_maskstore_epi32(pixels, live, taking(_mm256_maskload_epi32(pixels, live), share));
            }
        }
    }
    return count;
}

// A run eight pixels at a time where the processor has AVX2 (checked at run time); returns how
// many pixels it drew: all, unless the row ends too close after the run for the last eight.
template <BlendMode Mode>
__attribute__((target("avx2"))) int blendRunAvx2(const Run& run, const WhiteAvx2& c) {
    if (stretched(run)) return blendStretchedRunAvx2<Mode>(run, c);
    const int count = run.count;
    const int reach = count + std::min(run.slack, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(run.u), _mm256_mullo_epi32(c.lane, _mm256_set1_epi32(run.du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(run.v), _mm256_mullo_epi32(c.lane, _mm256_set1_epi32(run.dv)));
    const __m256i stepU = _mm256_set1_epi32(run.du * 8), stepV = _mm256_set1_epi32(run.dv * 8);
    int k = 0;
    for (; k + 8 <= reach; k += 8) {
        // Lanes past the run's end read nothing and have alpha 0: their pixels stay as they were.
        const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - k), c.lane);
        blendEightAvx2<Mode>(run.out + k, u, v, live, c);
        u = _mm256_add_epi32(u, stepU);
        v = _mm256_add_epi32(v, stepV);
    }
    return std::min(k, count);
}

template <BlendMode Mode>
__attribute__((target("avx2"))) int blendWhiteRunAvx2(const Run& run, const SurfaceQuads::Picture& picture,
                                                      uint32_t source, uint32_t sourceAlpha) {
    return blendRunAvx2<Mode>(run, whiteAvx2(picture, source, sourceAlpha));
}

#undef LOOM_DIVIDE_255_AVX2

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// `inside`: the run is known to lie inside the picture (else it is looked at); `wide`: the
// vector loops may draw it (else the plain loop draws every pixel).
template <BlendMode Mode>
void blendWhiteRun(const Run& run, const SurfaceQuads::Picture& picture, uint32_t source, uint32_t sourceAlpha,
                   bool inside, bool wide) {
    const int maxU = picture.width - 1, maxV = picture.height - 1;
    const uint8_t* alphas = picture.rgba + 3;
    const uint32_t srcLo = source & kLanes, srcHi = (source >> 8) & kLanes;
    int k = 0;
#if defined(__SSE2__)
#if defined(__x86_64__)
    if (wide && hasAvx2()) k = blendWhiteRunAvx2<Mode>(run, picture, source, sourceAlpha);
#endif
    if (wide && k == 0 && (inside || runInside(run, picture))) {
        k = run.dv == 0 ? blendWhiteRunSse2<Mode, true>(run, picture, source, sourceAlpha)
                        : blendWhiteRunSse2<Mode, false>(run, picture, source, sourceAlpha);
    }
#else
    (void)inside;  // only the vector paths skip the look at the picture's edges
    (void)wide;
#endif
    int32_t u = run.u + k * run.du, v = run.v + k * run.dv;
    for (; k < run.count; ++k, u += run.du, v += run.dv) {
        const int tu = std::clamp(u >> 16, 0, maxU), tv = std::clamp(v >> 16, 0, maxV);
        const uint32_t sa = mul255(alphas[(static_cast<size_t>(tv) * static_cast<size_t>(picture.width) + static_cast<size_t>(tu)) * 4], sourceAlpha);
        if (sa == 0) continue;
        uint32_t& pixel = run.out[k];
        const uint32_t d = pixel;
        const uint32_t dLo = d & kLanes, dHi = (d >> 8) & kLanes;
        if constexpr (Mode == BlendMode::Alpha) {
            const uint32_t keep = 255 - sa;
            pixel = lanesDiv255(srcLo * sa + dLo * keep) | (lanesDiv255(srcHi * sa + dHi * keep) << 8);
        } else {
            // Added and held at 255 in each lane; the surface's own alpha stays (the source has none).
            uint32_t lo = dLo + lanesDiv255(srcLo * sa), hi = dHi + lanesDiv255(srcHi * sa);
            lo |= ((lo & 0x01000100u) >> 8) * 0xffu;
            hi |= ((hi & 0x01000100u) >> 8) * 0xffu;
            pixel = (lo & kLanes) | ((hi & kLanes) << 8);
        }
    }
}

#if defined(__x86_64__)
// A turned quad of a white picture, as the plain row loop of SurfaceQuads::draw sees it.
struct TurnedQuad {
    uint8_t* rows;
    int pitch, surfaceWidth;
    int x0, x1, y0, y1;  // the pixels it may cover
    float c0x, c0y;
    float dsdx, dsdy, dtdx, dtdy;  // neither x step 0
    float inverseDsdx, inverseDtdx;
    float u0, v0, dus, dvs, dut, dvt;
    float dudx, dvdx;
    int32_t du, dv;
};

// Lanes times, and plus, one number (helpers: a lambda would not be compiled for AVX2).
LOOM_AVX2_INLINE __m256 times(__m256 a, float b) { return _mm256_mul_ps(a, _mm256_set1_ps(b)); }
LOOM_AVX2_INLINE __m256 plus(float a, __m256 b) { return _mm256_add_ps(_mm256_set1_ps(a), b); }

// The steps k along a row at which a quantity starting at `at` and changing by 1 / inverse a
// step crosses `low` and `high`, held within the bound (a step close to zero cannot overflow
// the int; past the row either way a bound leaves the run as it would be): the smaller
// crossing rounded up into `from`, the larger into `to`.
LOOM_AVX2_INLINE void crossings(__m256 at, float low, float high, float inverse, __m256 bound, __m256i& from,
                                __m256i& to) {
    const __m256 lowest = _mm256_sub_ps(_mm256_setzero_ps(), bound);
    const __m256 k0 = _mm256_min_ps(_mm256_max_ps(times(_mm256_sub_ps(_mm256_set1_ps(low), at), inverse), lowest), bound);
    const __m256 k1 = _mm256_min_ps(_mm256_max_ps(times(_mm256_sub_ps(_mm256_set1_ps(high), at), inverse), lowest), bound);
    from = _mm256_max_epi32(from, _mm256_cvttps_epi32(_mm256_ceil_ps(_mm256_min_ps(k0, k1))));
    to = _mm256_min_epi32(to, _mm256_cvttps_epi32(_mm256_ceil_ps(_mm256_max_ps(k0, k1))));
}

// Draws a turned quad with the eight-pixel loop, its constants made once and the runs of eight
// rows at a time found in the lanes. Every number is worked out as in the plain row loop (one
// lane a row), so both cover and sample the same pixels.
template <BlendMode Mode>
__attribute__((target("avx2"))) void drawTurnedWhiteAvx2(const TurnedQuad& q, const SurfaceQuads::Picture& picture,
                                                         uint32_t source, uint32_t sourceAlpha) {
    constexpr float kFixed = 65536.0f;
    // Where the texels lie that this colour's alpha leaves visible (alpha * a / 255 rounds to 0
    // below a = 128 / alpha): pixels outside their octagon would be left as they are.
    const SurfaceQuads::Octagon* reach = nullptr;
    if (picture.reach) {
        const uint32_t faintest = (128 + sourceAlpha - 1) / sourceAlpha;
        reach = &(*picture.reach)[static_cast<size_t>(31 - __builtin_clz(faintest))];
        if (reach->empty) return;
    }
    // How u, v, u + v and u - v change a pixel to the right (a step of 0 narrows nothing).
    const float steps[4] = {q.dudx, q.dvdx, q.dudx + q.dvdx, q.dudx - q.dvdx};
    float inverses[4];
    for (int i = 0; i < 4; ++i) inverses[i] = steps[i] != 0 ? 1 / steps[i] : 1e30f;

    const WhiteAvx2 c = whiteAvx2(picture, source, sourceAlpha);
    const int width = q.x1 - q.x0;
    const float px = static_cast<float>(q.x0) + 0.5f - q.c0x;
    const float sx = px * q.dsdx, tx = px * q.dtdx;
    const __m256 bound = _mm256_set1_ps(static_cast<float>(width + 1));
    for (int top = q.y0; top < q.y1; top += 8) {
        // s and t at the centre of pixel (x0, y) for the rows y of these lanes.
        const __m256i rowsHere = _mm256_add_epi32(_mm256_set1_epi32(top), c.lane);
        const __m256 py = _mm256_sub_ps(_mm256_add_ps(_mm256_cvtepi32_ps(rowsHere), _mm256_set1_ps(0.5f)), _mm256_set1_ps(q.c0y));
        const __m256 s = plus(sx, times(py, q.dsdy)), t = plus(tx, times(py, q.dtdy));
        // The run of each row inside the unit square: 0 <= s + k * dsdx < 1 and the same for t.
        __m256i from = _mm256_setzero_si256(), to = _mm256_set1_epi32(width);
        crossings(s, 0, 1, q.inverseDsdx, bound, from, to);
        crossings(t, 0, 1, q.inverseDtdx, bound, from, to);
        // The texel coordinates are worked out where the run enters the square and stepped from
        // there, as the plain loop steps them, also where the octagon starts the run later.
        const __m256i entry = from;
        if (reach) {
            // And inside the octagon, from the texel coordinates at pixel (x0, y).
            const __m256 u = _mm256_add_ps(plus(q.u0, times(s, q.dus)), times(t, q.dut));
            const __m256 v = _mm256_add_ps(plus(q.v0, times(s, q.dvs)), times(t, q.dvt));
            crossings(u, reach->low[0], reach->high[0], inverses[0], bound, from, to);
            crossings(v, reach->low[1], reach->high[1], inverses[1], bound, from, to);
            crossings(_mm256_add_ps(u, v), reach->low[2], reach->high[2], inverses[2], bound, from, to);
            crossings(_mm256_sub_ps(u, v), reach->low[3], reach->high[3], inverses[3], bound, from, to);
        }
        const __m256 firstF = _mm256_cvtepi32_ps(entry);
        const __m256 sf = _mm256_add_ps(s, times(firstF, q.dsdx)), tf = _mm256_add_ps(t, times(firstF, q.dtdx));
        const __m256 uf = _mm256_add_ps(plus(q.u0, times(sf, q.dus)), times(tf, q.dut));
        const __m256 vf = _mm256_add_ps(plus(q.v0, times(sf, q.dvs)), times(tf, q.dvt));
        alignas(32) int entries[8], firsts[8], lasts[8], us[8], vs[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(entries), entry);
        _mm256_store_si256(reinterpret_cast<__m256i*>(firsts), from);
        _mm256_store_si256(reinterpret_cast<__m256i*>(lasts), to);
        _mm256_store_si256(reinterpret_cast<__m256i*>(us), _mm256_cvttps_epi32(times(uf, kFixed)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(vs), _mm256_cvttps_epi32(times(vf, kFixed)));
        const int rowCount = std::min(8, q.y1 - top);
        for (int i = 0; i < rowCount; ++i) {
            const int first = firsts[i], last = lasts[i];
            if (first >= last) continue;
            Run run;
            run.out = reinterpret_cast<uint32_t*>(q.rows + static_cast<size_t>(top + i) * static_cast<size_t>(q.pitch)) + q.x0 + first;
            run.count = last - first;
            run.du = q.du;
            run.dv = q.dv;
            run.u = us[i] + (first - entries[i]) * run.du;
            run.v = vs[i] + (first - entries[i]) * run.dv;
            run.slack = q.surfaceWidth - (q.x0 + last);
            const int done = blendRunAvx2<Mode>(run, c);
            if (done == run.count) continue;
            // The end of a run close to the surface's right edge: the narrower loops.
            run.out += done;
            run.count -= done;
            run.u += done * run.du;
            run.v += done * run.dv;
            blendWhiteRun<Mode>(run, picture, source, sourceAlpha, false, true);
        }
    }
}
#undef LOOM_AVX2_INLINE
#endif

} // namespace

bool SurfaceQuads::canDrawInto(const SDL_Surface* surface) {
    if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat* f = surface->format;
    auto byteMask = [](Uint32 m) { return m == 0xffu || m == 0xff00u || m == 0xff0000u || m == 0xff000000u; };
    return byteMask(f->Rmask) && byteMask(f->Gmask) && byteMask(f->Bmask) && (f->Amask == 0 || byteMask(f->Amask));
}

SurfaceQuads::Reach SurfaceQuads::lookAt(const uint8_t* rgba, int width, int height) {
    // First each texel in the level of its own alpha's highest bit, then each level takes in
    // those above it. In whole texels: a side's low and high, kept empty while low > high.
    struct Bounds {
        int low[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, high[4] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    };
    std::array<Bounds, std::tuple_size_v<Reach>> levels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, rgba += 4) {
            const unsigned a = rgba[3];
            if (a == 0) continue;
            Bounds& b = levels[static_cast<size_t>(31 - __builtin_clz(a))];
            const int at[4] = {x, y, x + y, x - y};
            for (int i = 0; i < 4; ++i) {
                b.low[i] = std::min(b.low[i], at[i]);
                b.high[i] = std::max(b.high[i], at[i]);
            }
        }
    }
    Reach reach;
    for (size_t level = levels.size(); level-- > 0;) {
        if (level + 1 < levels.size()) {
            for (int i = 0; i < 4; ++i) {
                levels[level].low[i] = std::min(levels[level].low[i], levels[level + 1].low[i]);
                levels[level].high[i] = std::max(levels[level].high[i], levels[level + 1].high[i]);
            }
        }
        const Bounds& b = levels[level];
        Octagon& o = reach[level];
        o.empty = b.low[0] > b.high[0];
        if (o.empty) continue;
        // Texel (x, y) covers u from x to x + 1 and v from y to y + 1, so u + v from x + y to
        // x + y + 2 and u - v from x - y - 1 to x - y + 1. A pixel's texel is found in fixed
        // point a little off its exact place: half a texel of margin (one across the diagonals)
        // keeps every texel that shows inside.
        const float below[4] = {0.5f, 0.5f, 1.0f, 2.0f}, above[4] = {1.5f, 1.5f, 3.0f, 2.0f};
        for (int i = 0; i < 4; ++i) {
            o.low[i] = static_cast<float>(b.low[i]) - below[i];
            o.high[i] = static_cast<float>(b.high[i]) + above[i];
        }
    }
    return reach;
}

bool SurfaceQuads::isWhite(const uint8_t* rgba, int width, int height) {
    const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < texels; ++i, rgba += 4)
        if (rgba[3] != 0 && (rgba[0] != 255 || rgba[1] != 255 || rgba[2] != 255)) return false;
    return true;
}

void SurfaceQuads::draw(SDL_Surface* surface, const SDL_Rect& clip, const Picture& picture, const Vec2 corners[3],
                        const Vec2 uv[3], Color4B color, BlendMode blend, Step how) {
    if (color.a == 0 && blend != BlendMode::None) return;
    if (!picture.rgba || picture.width <= 0 || picture.height <= 0) return;
    // The quad as an affine map of the unit square: p = c0 + s * (c1 - c0) + t * (c2 - c0).
    const Vec2 c0 = corners[0];
    const Vec2 eu(corners[1].x - c0.x, corners[1].y - c0.y), ev(corners[2].x - c0.x, corners[2].y - c0.y);
    const float det = eu.x * ev.y - eu.y * ev.x;
    if (std::fabs(det) < 1e-6f) return;
    // The pixels whose centres the quad may cover, within the clip.
    const Vec2 all[4] = {c0, corners[1], corners[2], Vec2(corners[1].x + ev.x, corners[1].y + ev.y)};
    float minX = c0.x, maxX = c0.x, minY = c0.y, maxY = c0.y;
    for (const Vec2& c : all) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max(clip.x, static_cast<int>(std::ceil(minX - 0.5f)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(maxX - 0.5f)));
    const int y0 = std::max(clip.y, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(maxY - 0.5f)));
    if (x0 >= x1 || y0 >= y1) return;

    // s and t change by these for a step of one pixel in x or y.
    const float dsdx = ev.y / det, dsdy = -ev.x / det;
    const float dtdx = -eu.y / det, dtdy = eu.x / det;
    // Texel coordinates as s and t change.
    const float tw = static_cast<float>(picture.width), th = static_cast<float>(picture.height);
    const float u0 = uv[0].x * tw, v0 = uv[0].y * th;
    const float dus = (uv[1].x - uv[0].x) * tw, dvs = (uv[1].y - uv[0].y) * th;
    const float dut = (uv[2].x - uv[0].x) * tw, dvt = (uv[2].y - uv[0].y) * th;

    const SDL_PixelFormat* f = surface->format;
    const Channel r = channel(f->Rmask), g = channel(f->Gmask), b = channel(f->Bmask), a = channel(f->Amask);
    const Layout layout{r.shift, g.shift, b.shift, a.shift, a.present};
    // For a white picture, the quad's colour in the surface's layout: opaque for blending (the
    // alpha lane then comes out as sa + da * (1 - sa)), without alpha for adding.
    const bool whiteSource = picture.white;
    uint32_t source = (uint32_t{color.r} << r.shift) | (uint32_t{color.g} << g.shift) | (uint32_t{color.b} << b.shift);
    if (a.present && blend == BlendMode::Alpha) source |= 0xffu << a.shift;
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    constexpr float kFixed = 65536.0f;
    const float inverseDsdx = dsdx != 0 ? 1 / dsdx : 0, inverseDtdx = dtdx != 0 ? 1 / dtdx : 0;
    // Texel coordinates a pixel step in x.
    const float dudx = dsdx * dus + dtdx * dut, dvdx = dsdx * dvs + dtdx * dvt;

    const bool wide = how == Step::Widest;
    auto drawRun = [&](const Run& run, bool inside) {
        if (whiteSource && blend == BlendMode::Alpha) {
            blendWhiteRun<BlendMode::Alpha>(run, picture, source, color.a, inside, wide);
            return;
        }
        if (whiteSource && blend == BlendMode::Additive) {
            blendWhiteRun<BlendMode::Additive>(run, picture, source, color.a, inside, wide);
            return;
        }
        switch (blend) {
        case BlendMode::Alpha: blendRun<BlendMode::Alpha>(run, picture, layout, color); break;
        case BlendMode::Additive: blendRun<BlendMode::Additive>(run, picture, layout, color); break;
        case BlendMode::None: blendRun<BlendMode::None>(run, picture, layout, color); break;
        }
    };
    // The run of row y from pixel x0 to x0 + count, with s and t at its first pixel's centre.
    auto runAt = [&](int y, int first, int count, float sf, float tf) {
        Run run;
        run.out = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch)) + x0 + first;
        run.count = count;
        run.u = static_cast<int32_t>((u0 + sf * dus + tf * dut) * kFixed);
        run.v = static_cast<int32_t>((v0 + sf * dvs + tf * dvt) * kFixed);
        run.du = static_cast<int32_t>(dudx * kFixed);
        run.dv = static_cast<int32_t>(dvdx * kFixed);
        run.slack = surface->w - (x0 + first + count);
        return run;
    };

    if (eu.y == 0 && ev.x == 0) {
        // A quad that is not turned covers every pixel of its box, and each row runs the same
        // way; where the corner runs lie inside the picture, all do.
        const float sf = (static_cast<float>(x0) + 0.5f - c0.x) * dsdx;
        auto rowRun = [&](int y) { return runAt(y, 0, x1 - x0, sf, (static_cast<float>(y) + 0.5f - c0.y) * dtdy); };
        const bool inside = runInside(rowRun(y0), picture) && runInside(rowRun(y1 - 1), picture);
        for (int y = y0; y < y1; ++y) drawRun(rowRun(y), inside);
        return;
    }

#if defined(__x86_64__)
    if (wide && whiteSource && blend != BlendMode::None && dsdx != 0 && dtdx != 0 && hasAvx2()) {
        const TurnedQuad quad{rows, surface->pitch, surface->w, x0, x1, y0, y1, c0.x, c0.y, dsdx, dsdy, dtdx, dtdy,
                              inverseDsdx, inverseDtdx, u0, v0, dus, dvs, dut, dvt, dudx, dvdx,
                              static_cast<int32_t>(dudx * kFixed), static_cast<int32_t>(dvdx * kFixed)};
        if (blend == BlendMode::Alpha) {
            drawTurnedWhiteAvx2<BlendMode::Alpha>(quad, picture, source, color.a);
        } else {
            drawTurnedWhiteAvx2<BlendMode::Additive>(quad, picture, source, color.a);
        }
        return;
    }
#endif
    for (int y = y0; y < y1; ++y) {
        // s and t at the centre of pixel (x0, y).
        const float px = static_cast<float>(x0) + 0.5f - c0.x, py = static_cast<float>(y) + 0.5f - c0.y;
        const float s = px * dsdx + py * dsdy, t = px * dtdx + py * dtdy;
        // The run of this row inside the unit square: 0 <= s + k * dsdx < 1 and the same for t.
        int first = 0, last = x1 - x0;
        auto narrow = [&](float start, float step, float inverse) {
            if (step == 0) {
                if (start < 0 || start >= 1) last = first;
                return;
            }
            // Bounded, so that a step close to zero cannot overflow the int.
            const float bound = static_cast<float>(last + 1);
            float k0 = std::clamp(-start * inverse, -bound, bound), k1 = std::clamp((1 - start) * inverse, -bound, bound);
            if (k0 > k1) std::swap(k0, k1);
            first = std::max(first, ceilToInt(k0));
            last = std::min(last, ceilToInt(k1));
        };
        narrow(s, dsdx, inverseDsdx);
        narrow(t, dtdx, inverseDtdx);
        if (first >= last) continue;
        drawRun(runAt(y, first, last - first, s + static_cast<float>(first) * dsdx, t + static_cast<float>(first) * dtdx),
                false);
    }
}

} // namespace loom
