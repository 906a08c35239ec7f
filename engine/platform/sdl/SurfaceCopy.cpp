#include "platform/sdl/SurfaceCopy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace loom {

namespace {

// Beyond this a corner is not turned into an int (nothing on any surface lies there).
constexpr float kFarthest = 1 << 24;

// How the surface keeps a pixel's bytes: red first or blue first, alpha or an unused byte.
struct Layout {
    bool blueFirst;
    bool hasAlpha;
};

// One row: `count` pixels from `out`, texels from `texels`; colour m in the texel's order (r, g, b, a).
template <BlendMode Mode, bool BlueFirst, bool HasAlpha>
void copyRowPlain(uint32_t* out, const uint8_t* texels, int count, const uint32_t m[4]) {
    for (int k = 0; k < count; ++k, texels += 4) {
        const uint32_t sr = texels[0] * m[0] / 255, sg = texels[1] * m[1] / 255, sb = texels[2] * m[2] / 255,
                       sa = texels[3] * m[3] / 255;
        // The source in the surface's byte order, bytes 0 to 3.
        const uint32_t s[4] = {BlueFirst ? sb : sr, sg, BlueFirst ? sr : sb, sa};
        const uint32_t d = out[k];
        uint32_t n[4];
        for (int c = 0; c < 4; ++c) {
            const uint32_t dc = (d >> (8 * c)) & 0xffu;
            if constexpr (Mode == BlendMode::Alpha) {
                n[c] = (c == 3 ? s[c] : s[c] * sa / 255) + dc * (255 - sa) / 255;
            } else if constexpr (Mode == BlendMode::Additive) {
                n[c] = c == 3 ? dc : std::min(255u, dc + s[c] * sa / 255);
            } else {
                n[c] = s[c];
            }
        }
        if constexpr (!HasAlpha) n[3] = 0;
        out[k] = n[0] | (n[1] << 8) | (n[2] << 16) | (n[3] << 24);
    }
}

#if defined(__SSE2__)
// x / 255 truncated, for each 16-bit lane: (x * 0x8081) >> 23, which holds for every x below 65536.
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// A row's last `count` pixels (fewer than N) and their texels, copied aside so that a copier of
// N pixels at a time reads and writes nothing past the row; put back after.
template <int N>
struct LastFew {
    LastFew(uint32_t* row, const uint8_t* from, int n) : out(row), count(n) {
        std::memcpy(texels, from, static_cast<size_t>(count) * 4);
        std::memcpy(pixels, out, static_cast<size_t>(count) * 4);
    }
    void putBack() const { std::memcpy(out, pixels, static_cast<size_t>(count) * 4); }

    alignas(32) uint8_t texels[N * 4] = {};
    alignas(32) uint32_t pixels[N] = {};
    uint32_t* out;
    int count;
};

// Two pixels as 16-bit lanes, blended; t the texels (already in the surface's order), d the surface.
template <BlendMode Mode, bool HasAlpha>
inline __m128i blendTwo(__m128i t, __m128i d, __m128i mod, __m128i colourLanes, __m128i alphaFull) {
    const __m128i s = div255(_mm_mullo_epi16(t, mod));
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i n;
    if constexpr (Mode == BlendMode::Alpha) {
        // The alpha lane takes sa * 255 / 255 = sa.
        const __m128i by = _mm_or_si128(_mm_and_si128(sa, colourLanes), alphaFull);
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
        n = _mm_add_epi16(div255(_mm_mullo_epi16(s, by)), div255(_mm_mullo_epi16(d, keep)));
    } else if constexpr (Mode == BlendMode::Additive) {
        // The alpha lane adds nothing; packing caps each channel at 255.
        n = _mm_add_epi16(d, div255(_mm_mullo_epi16(s, _mm_and_si128(sa, colourLanes))));
    } else {
        n = s;
    }
    if constexpr (!HasAlpha) n = _mm_and_si128(n, colourLanes);
    return n;
}

template <BlendMode Mode, bool BlueFirst, bool HasAlpha>
void copyRow(uint32_t* out, const uint8_t* texels, int count, const uint32_t m[4]) {
    const __m128i zero = _mm_setzero_si128();
    const uint32_t m0 = BlueFirst ? m[2] : m[0], m2 = BlueFirst ? m[0] : m[2];
    const __m128i mod = _mm_setr_epi16(static_cast<short>(m0), static_cast<short>(m[1]), static_cast<short>(m2),
                                       static_cast<short>(m[3]), static_cast<short>(m0), static_cast<short>(m[1]),
                                       static_cast<short>(m2), static_cast<short>(m[3]));
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphaFull = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    auto four = [&](uint32_t* at, const uint8_t* from) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i tLow = _mm_unpacklo_epi8(t, zero), tHigh = _mm_unpackhi_epi8(t, zero);
        if constexpr (BlueFirst) {
            tLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tLow, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
            tHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tHigh, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        }
        const __m128i low = blendTwo<Mode, HasAlpha>(tLow, _mm_unpacklo_epi8(d, zero), mod, colourLanes, alphaFull);
        const __m128i high = blendTwo<Mode, HasAlpha>(tHigh, _mm_unpackhi_epi8(d, zero), mod, colourLanes, alphaFull);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(low, high));
    };
    int k = 0;
    for (; k + 4 <= count; k += 4) four(out + k, texels + static_cast<size_t>(k) * 4);
    if (k == count) return;
    LastFew<4> few(out + k, texels + static_cast<size_t>(k) * 4, count - k);
    four(few.pixels, few.texels);
    few.putBack();
}
#else
template <BlendMode Mode, bool BlueFirst, bool HasAlpha>
void copyRow(uint32_t* out, const uint8_t* texels, int count, const uint32_t m[4]) {
    copyRowPlain<Mode, BlueFirst, HasAlpha>(out, texels, count, m);
}
#endif

// Opaque white: SDL copies the texels as they are, or blends them with arithmetic of its own
// that differs with the surface: into RGBA32 (the texture's own format) each channel is
// s * a / 256 + d * (255 - a) / 256 (each term truncated), alpha taken as s = 255; into the
// others d + (s - d) * a / 256 (floored), alpha (RGB888's unused byte too) a + da * (255 - a) / 256.
// Alpha 0 leaves the pixel, alpha 255 copies the texel. Unblended, RGB888's unused byte is left.
template <bool BlueFirst>
void copyRowOpaqueBlend(uint32_t* out, const uint8_t* texels, int count) {
    for (int k = 0; k < count; ++k, texels += 4) {
        const uint32_t a = texels[3];
        if (a == 0) continue;
        const uint32_t s[4] = {BlueFirst ? texels[2] : texels[0], texels[1], BlueFirst ? texels[0] : texels[2], a};
        if (a == 255) {
            out[k] = s[0] | (s[1] << 8) | (s[2] << 16) | (0xffu << 24);
            continue;
        }
        const uint32_t d = out[k];
        uint32_t n[4];
        for (int c = 0; c < 4; ++c) {
            const int dc = static_cast<int>((d >> (8 * c)) & 0xffu);
            if (!BlueFirst) {
                const uint32_t sc = c == 3 ? 255 : s[c];
                n[c] = ((sc * a) >> 8) + ((static_cast<uint32_t>(dc) * (255 - a)) >> 8);
            } else if (c == 3) {
                n[c] = a + ((static_cast<uint32_t>(dc) * (255 - a)) >> 8);
            } else {
                n[c] = static_cast<uint32_t>(dc + ((static_cast<int>(s[c]) - dc) * static_cast<int>(a) >> 8));
            }
        }
        out[k] = n[0] | (n[1] << 8) | (n[2] << 16) | (n[3] << 24);
    }
}

// Opaque white, unblended: the texels as they are; RGB888's unused byte is left.
template <bool BlueFirst, bool HasAlpha>
void copyRowOpaqueNone(uint32_t* out, const uint8_t* texels, int count) {
    for (int k = 0; k < count; ++k, texels += 4) {
        const uint32_t r = texels[0], g = texels[1], b = texels[2];
        const uint32_t rgb = BlueFirst ? (b | (g << 8) | (r << 16)) : (r | (g << 8) | (b << 16));
        out[k] = rgb | (HasAlpha ? static_cast<uint32_t>(texels[3]) << 24 : out[k] & 0xff000000u);
    }
}

#if defined(__SSE2__)
// Four texels, red and blue swapped in each when BlueFirst.
template <bool BlueFirst>
inline __m128i inSurfaceOrder(__m128i t) {
    if constexpr (!BlueFirst) return t;
    const __m128i redBlue = _mm_set1_epi32(0x00ff00ff);
    const __m128i swapped = _mm_or_si128(_mm_slli_epi32(t, 16), _mm_srli_epi32(t, 16));
    return _mm_or_si128(_mm_andnot_si128(redBlue, t), _mm_and_si128(redBlue, swapped));
}

// Two pixels as 16-bit lanes: t the texels (in the surface's order), d the surface.
template <bool BlueFirst>
inline __m128i blendOpaqueTwo(__m128i t, __m128i d) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i keep = _mm_sub_epi16(full, a);
    __m128i n;
    if constexpr (!BlueFirst) {
        // The alpha lane counts the source as 255.
        const __m128i s = _mm_or_si128(_mm_and_si128(t, colourLanes), _mm_andnot_si128(colourLanes, full));
        n = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
    } else {
        // d + (s - d) * a / 256, floored, is (s * a + d * (256 - a)) / 256, whose products and
        // their sum stay below 65536.
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), a);
        const __m128i colour = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, a), _mm_mullo_epi16(d, rest)), 8);
        const __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
        n = _mm_or_si128(_mm_and_si128(colourLanes, colour), _mm_andnot_si128(colourLanes, alpha));
    }
    // Alpha 255 copies the texel, alpha 0 leaves the pixel.
    const __m128i copies = _mm_cmpeq_epi16(a, full), leaves = _mm_cmpeq_epi16(a, _mm_setzero_si128());
    n = _mm_or_si128(_mm_and_si128(copies, t), _mm_andnot_si128(copies, n));
    return _mm_or_si128(_mm_and_si128(leaves, d), _mm_andnot_si128(leaves, n));
}

template <bool BlueFirst>
void copyRowOpaqueBlendSse2(uint32_t* out, const uint8_t* texels, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
    auto four = [&](uint32_t* out4, const uint8_t* from) {
        const __m128i t = inSurfaceOrder<BlueFirst>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
        auto* at = reinterpret_cast<__m128i*>(out4);
        const __m128i alpha = _mm_and_si128(t, alphas);
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas));
        if (opaque == 0xffff) {
            _mm_storeu_si128(at, t);
            return;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) return;
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = blendOpaqueTwo<BlueFirst>(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blendOpaqueTwo<BlueFirst>(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    };
    int k = 0;
    for (; k + 4 <= count; k += 4) four(out + k, texels + static_cast<size_t>(k) * 4);
    if (k == count) return;
    LastFew<4> few(out + k, texels + static_cast<size_t>(k) * 4, count - k);
    four(few.pixels, few.texels);
    few.putBack();
}

template <bool BlueFirst, bool HasAlpha>
void copyRowOpaqueNoneSse2(uint32_t* out, const uint8_t* texels, int count) {
    const __m128i padByte = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        __m128i t = inSurfaceOrder<BlueFirst>(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + static_cast<size_t>(k) * 4)));
        auto* at = reinterpret_cast<__m128i*>(out + k);
        if constexpr (!HasAlpha) t = _mm_or_si128(_mm_andnot_si128(padByte, t), _mm_and_si128(padByte, _mm_loadu_si128(at)));
        _mm_storeu_si128(at, t);
    }
    copyRowOpaqueNone<BlueFirst, HasAlpha>(out + k, texels + static_cast<size_t>(k) * 4, count - k);
}

#if defined(__x86_64__)
#define LOOM_AVX2_PATHS 1
// The same eight pixels at a time where the processor has AVX2 (checked at run time). The
// 256-bit lanes hold pixels 0, 1, 4, 5 and 2, 3, 6, 7 as 16-bit channels; packing puts them back.
#define LOOM_AVX2 __attribute__((target("avx2")))
#define LOOM_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

LOOM_AVX2_INLINE __m256i div255Avx2(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's alpha channel (16-bit lanes) in all four of its lanes.
LOOM_AVX2_INLINE __m256i alphaInEveryLaneAvx2(__m256i x) {
    return _mm256_shuffle_epi8(x, _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                   7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
}

// Red and blue swapped in each of eight texels when BlueFirst.
template <bool BlueFirst>
LOOM_AVX2_INLINE __m256i inSurfaceOrderAvx2(__m256i t) {
    if constexpr (!BlueFirst) return t;
    return _mm256_shuffle_epi8(t, _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5,
                                                   4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
}

// As blendTwo, four pixels.
template <BlendMode Mode, bool HasAlpha>
LOOM_AVX2_INLINE __m256i blendFourAvx2(__m256i t, __m256i d, __m256i mod, __m256i colourLanes, __m256i alphaFull) {
    const __m256i s = div255Avx2(_mm256_mullo_epi16(t, mod));
    const __m256i sa = alphaInEveryLaneAvx2(s);
    __m256i n;
    if constexpr (Mode == BlendMode::Alpha) {
        const __m256i by = _mm256_or_si256(_mm256_and_si256(sa, colourLanes), alphaFull);
        const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
        n = _mm256_add_epi16(div255Avx2(_mm256_mullo_epi16(s, by)), div255Avx2(_mm256_mullo_epi16(d, keep)));
    } else if constexpr (Mode == BlendMode::Additive) {
        n = _mm256_add_epi16(d, div255Avx2(_mm256_mullo_epi16(s, _mm256_and_si256(sa, colourLanes))));
    } else {
        n = s;
    }
    if constexpr (!HasAlpha) n = _mm256_and_si256(n, colourLanes);
    return n;
}

// The 32-bit lanes before the n-th, for the last few pixels of a row: loaded and stored through
// this mask, the others are neither read nor written.
LOOM_AVX2_INLINE __m256i firstLanesAvx2(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Eight texels (in the picture's order) over eight pixels.
template <BlendMode Mode, bool BlueFirst, bool HasAlpha>
LOOM_AVX2_INLINE __m256i blendEightAvx2(__m256i texels, __m256i d, __m256i mod) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i colourLanes = _mm256_set1_epi64x(0x0000ffffffffffffLL);
    const __m256i alphaFull = _mm256_set1_epi64x(0x00ff000000000000LL);
    const __m256i t = inSurfaceOrderAvx2<BlueFirst>(texels);
    const __m256i low = blendFourAvx2<Mode, HasAlpha>(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(d, zero), mod,
                                                      colourLanes, alphaFull);
    const __m256i high = blendFourAvx2<Mode, HasAlpha>(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(d, zero), mod,
                                                       colourLanes, alphaFull);
    return _mm256_packus_epi16(low, high);
}

// True when all eight texels are transparent.
LOOM_AVX2_INLINE bool allClearAvx2(__m256i t) {
    const __m256i alphas = _mm256_and_si256(t, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_setzero_si256())) == -1;
}

// A row of `count` pixels, eight at a time, blended by `blend` with the texels `texels.eight(k)`
// gives for pixels k to k + 7; the last few through a mask. Eight transparent texels are passed
// over where the blend leaves the pixels under them as they are (Blend::kClearLeaves).
template <typename Texels, typename Blend>
LOOM_AVX2_INLINE void blendRowAvx2(uint32_t* out, const Texels& texels, int count, const Blend& blend) {
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i t = texels.eight(k);
        if (Blend::kClearLeaves && allClearAvx2(t)) continue;
        auto* at = reinterpret_cast<__m256i*>(out + k);
        _mm256_storeu_si256(at, blend(t, _mm256_loadu_si256(at)));
    }
    if (k == count) return;
    const __m256i mask = firstLanesAvx2(count - k);
    auto* at = reinterpret_cast<int*>(out + k);
    _mm256_maskstore_epi32(at, mask, blend(texels.few(k, mask), _mm256_maskload_epi32(at, mask)));
}

// A picture's row of texels.
struct PictureRowAvx2 {
    LOOM_AVX2_INLINE __m256i eight(int k) const {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + static_cast<size_t>(k) * 4));
    }
    LOOM_AVX2_INLINE __m256i few(int k, __m256i mask) const {
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(texels + static_cast<size_t>(k) * 4), mask);
    }
    const uint8_t* texels;
};

// Any colour: blendEightAvx2 with the colour in the surface's order.
template <BlendMode Mode, bool BlueFirst, bool HasAlpha>
struct ColouredAvx2 {
    LOOM_AVX2_INLINE explicit ColouredAvx2(const uint32_t m[4]) {
        const uint64_t m0 = BlueFirst ? m[2] : m[0], m2 = BlueFirst ? m[0] : m[2];
        mod = _mm256_set1_epi64x(static_cast<long long>(m0 | (m[1] << 16) | (m2 << 32) | (static_cast<uint64_t>(m[3]) << 48)));
    }
    LOOM_AVX2_INLINE __m256i operator()(__m256i t, __m256i d) const {
        return blendEightAvx2<Mode, BlueFirst, HasAlpha>(t, d, mod);
    }
    // Blended or added, a transparent texel adds nothing; RGB888's unused byte is written 0, though.
    static constexpr bool kClearLeaves = Mode != BlendMode::None && HasAlpha;
    __m256i mod;
};

template <BlendMode Mode, bool BlueFirst, bool HasAlpha>
LOOM_AVX2 void copyRowAvx2(uint32_t* out, const uint8_t* texels, int count, const uint32_t m[4]) {
    blendRowAvx2(out, PictureRowAvx2{texels}, count, ColouredAvx2<Mode, BlueFirst, HasAlpha>(m));
}

// As blendOpaqueTwo, four pixels.
template <bool BlueFirst>
LOOM_AVX2_INLINE __m256i blendOpaqueFourAvx2(__m256i t, __m256i d) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i a = alphaInEveryLaneAvx2(t);
    const __m256i colourLanes = _mm256_set1_epi64x(0x0000ffffffffffffLL);
    const __m256i keep = _mm256_sub_epi16(full, a);
    __m256i n;
    if constexpr (!BlueFirst) {
        const __m256i s = _mm256_or_si256(_mm256_and_si256(t, colourLanes), _mm256_andnot_si256(colourLanes, full));
        n = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, a), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8));
    } else {
        const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), a);
        const __m256i colour =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(t, a), _mm256_mullo_epi16(d, rest)), 8);
        const __m256i alpha = _mm256_add_epi16(a, _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8));
        n = _mm256_or_si256(_mm256_and_si256(colourLanes, colour), _mm256_andnot_si256(colourLanes, alpha));
    }
    const __m256i copies = _mm256_cmpeq_epi16(a, full), leaves = _mm256_cmpeq_epi16(a, _mm256_setzero_si256());
    n = _mm256_or_si256(_mm256_and_si256(copies, t), _mm256_andnot_si256(copies, n));
    return _mm256_or_si256(_mm256_and_si256(leaves, d), _mm256_andnot_si256(leaves, n));
}

// Eight texels (in the picture's order) over eight pixels, opaque white.
template <bool BlueFirst>
LOOM_AVX2_INLINE __m256i blendOpaqueEightAvx2(__m256i texels, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i t = inSurfaceOrderAvx2<BlueFirst>(texels);
    const __m256i alpha = _mm256_and_si256(t, alphas);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphas)) == -1) return t;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) return d;
    const __m256i low = blendOpaqueFourAvx2<BlueFirst>(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i high = blendOpaqueFourAvx2<BlueFirst>(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_packus_epi16(low, high);
}

// Opaque white, blended.
template <bool BlueFirst>
struct OpaqueAvx2 {
    LOOM_AVX2_INLINE __m256i operator()(__m256i t, __m256i d) const { return blendOpaqueEightAvx2<BlueFirst>(t, d); }
    static constexpr bool kClearLeaves = true;
};

template <bool BlueFirst>
LOOM_AVX2 void copyRowOpaqueBlendAvx2(uint32_t* out, const uint8_t* texels, int count) {
    blendRowAvx2(out, PictureRowAvx2{texels}, count, OpaqueAvx2<BlueFirst>{});
}
#endif
#define LOOM_OPAQUE_BLEND copyRowOpaqueBlendSse2
#define LOOM_OPAQUE_NONE copyRowOpaqueNoneSse2
#else
#define LOOM_OPAQUE_BLEND copyRowOpaqueBlend
#define LOOM_OPAQUE_NONE copyRowOpaqueNone
#endif

using RowCopier = void (*)(uint32_t*, const uint8_t*, int, const uint32_t*);

template <void (*Row)(uint32_t*, const uint8_t*, int)>
void ignoringColour(uint32_t* out, const uint8_t* texels, int count, const uint32_t*) {
    Row(out, texels, count);
}

// `wide`: the AVX2 copiers, where there are any.
RowCopier opaqueRowCopier(BlendMode blend, Layout l, [[maybe_unused]] bool wide) {
    if (blend == BlendMode::Alpha) {
#if LOOM_AVX2_PATHS
        if (wide) {
            return l.blueFirst ? ignoringColour<copyRowOpaqueBlendAvx2<true>> : ignoringColour<copyRowOpaqueBlendAvx2<false>>;
        }
#endif
        return l.blueFirst ? ignoringColour<LOOM_OPAQUE_BLEND<true>> : ignoringColour<LOOM_OPAQUE_BLEND<false>>;
    }
    if (!l.blueFirst) return ignoringColour<LOOM_OPAQUE_NONE<false, true>>;
    return l.hasAlpha ? ignoringColour<LOOM_OPAQUE_NONE<true, true>> : ignoringColour<LOOM_OPAQUE_NONE<true, false>>;
}
#undef LOOM_OPAQUE_BLEND
#undef LOOM_OPAQUE_NONE

template <BlendMode Mode>
RowCopier rowCopier(Layout l, [[maybe_unused]] bool wide) {
#if LOOM_AVX2_PATHS
    if (wide) {
        if (l.blueFirst) return l.hasAlpha ? copyRowAvx2<Mode, true, true> : copyRowAvx2<Mode, true, false>;
        return l.hasAlpha ? copyRowAvx2<Mode, false, true> : copyRowAvx2<Mode, false, false>;
    }
#endif
    if (l.blueFirst) return l.hasAlpha ? copyRow<Mode, true, true> : copyRow<Mode, true, false>;
    return l.hasAlpha ? copyRow<Mode, false, true> : copyRow<Mode, false, false>;
}

RowCopier rowCopier(BlendMode blend, Layout l, bool wide) {
    switch (blend) {
    case BlendMode::Alpha: return rowCopier<BlendMode::Alpha>(l, wide);
    case BlendMode::Additive: return rowCopier<BlendMode::Additive>(l, wide);
    case BlendMode::None: return rowCopier<BlendMode::None>(l, wide);
    }
    return rowCopier<BlendMode::Alpha>(l, wide);
}

// Where a pixel of a stretched row or column takes its texels: `first` and the next one (the
// last texel has a copy of itself after it) weighed 128 - weight and weight.
struct Tap {
    int first;
    uint32_t weight;
};

// The taps of `pixels` pixels stretched over `texels` texels (see SurfaceCopy.h): one
// division for them all.
class Stretch {
public:
    Stretch(int texels, int pixels)
        : _texels(texels), _step((static_cast<int64_t>(texels) << 16) / pixels), _first((_step - 65535) >> 1) {}

    Tap at(int pixel) const {
        const int64_t at = std::max<int64_t>(0, _first + pixel * _step);
        const int whole = static_cast<int>(at >> 16);
        if (whole >= _texels - 1) return Tap{_texels - 1, 0};
        return Tap{whole, static_cast<uint32_t>((at & 0xffff) >> 9)};
    }

private:
    int _texels;
    int64_t _step, _first;
};

// A row is stretched this many pixels at a time, from at most kMixedTexels texels, in buffers
// on the stack; a wider copy takes several turns.
constexpr int kChunkPixels = 256;
constexpr int kMixedTexels = 512;
// Room after a mixed row for the lanes written past it.
constexpr int kMixedSpare = 16;

// A chunk's columns: where each takes its texels in a mixed row (the channel its texel starts
// at, from the chunk's first texel on), and its weights as the lanes take them, the word
// (weight << 16) | (128 - weight) four times over.
// After the last, kSpareColumns copies of it stand in for the columns a row's last few pixels
// lack when stretched eight at a time (those pixels are not kept).
constexpr int kSpareColumns = 8;
struct Columns {
    void set(int k, Tap tap) {
        channel[k] = static_cast<ptrdiff_t>(tap.first) * 4;
        const uint32_t word = (tap.weight << 16) | (128 - tap.weight);
        for (uint32_t& w : weights[k]) w = word;
    }
    void end(int count) {
        for (int k = count; k < count + kSpareColumns; ++k) {
            channel[k] = channel[count - 1];
            std::copy_n(weights[count - 1], 4, weights[k]);
        }
    }

    ptrdiff_t channel[kChunkPixels + kSpareColumns];
    alignas(32) uint32_t weights[kChunkPixels + kSpareColumns][4];
};

// The sum of the weighed four, ((t00 (128 - f) + t10 f) (128 - g) + (t01 (128 - f) + t11 f) g) >> 14,
// is taken down first: m = t0 (128 - g) + t1 g (at most 255 * 128, 16 bits), then across:
// (m0 (128 - f) + m1 f) >> 14, the very same value.

// `channels` channels of the rows `upper` and `lower` weighed 128 - g and g.
void mixRowsPlain(int16_t* out, const uint8_t* upper, const uint8_t* lower, uint32_t g, int channels) {
    for (int k = 0; k < channels; ++k) out[k] = static_cast<int16_t>(upper[k] * (128 - g) + lower[k] * g);
}

// `count` texels (RGBA) from the mixed row at the columns from `from` on.
void stretchAcrossPlain(uint8_t* out, const int16_t* mixed, const Columns& columns, int from, int count) {
    for (int k = from; k < from + count; ++k, out += 4) {
        const int16_t* m = mixed + columns.channel[k];
        const int32_t f = static_cast<int32_t>(columns.weights[k][0] >> 16);
        for (int ch = 0; ch < 4; ++ch) out[ch] = static_cast<uint8_t>((m[ch] * (128 - f) + m[ch + 4] * f) >> 14);
    }
}

#if defined(__SSE2__)
void mixRows(int16_t* out, const uint8_t* upper, const uint8_t* lower, uint32_t g, int channels) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(128 - g)), take = _mm_set1_epi16(static_cast<short>(g));
    int k = 0;
    for (; k + 16 <= channels; k += 16) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + k));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + k));
        const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(u, zero), keep),
                                          _mm_mullo_epi16(_mm_unpacklo_epi8(l, zero), take));
        const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(u, zero), keep),
                                           _mm_mullo_epi16(_mm_unpackhi_epi8(l, zero), take));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k + 8), high);
    }
    mixRowsPlain(out + k, upper + k, lower + k, g, channels - k);
}

// Column k's texel's channels and the next one's side by side in 16-bit lanes, times their weights.
inline __m128i across(const int16_t* mixed, const Columns& columns, int k) {
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + columns.channel[k]));
    const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(columns.weights[k]));
    return _mm_srai_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(both, _mm_srli_si128(both, 8)), weights), 14);
}

void stretchAcross(uint8_t* out, const int16_t* mixed, const Columns& columns, int count) {
    int k = 0;
    for (; k + 2 <= count; k += 2) {
        const __m128i words = _mm_packs_epi32(across(mixed, columns, k), across(mixed, columns, k + 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k * 4), _mm_packus_epi16(words, words));
    }
    stretchAcrossPlain(out + k * 4, mixed, columns, k, count - k);
}
#if LOOM_AVX2_PATHS
LOOM_AVX2 void mixRowsAvx2(int16_t* out, const uint8_t* upper, const uint8_t* lower, uint32_t g, int channels) {
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(128 - g)), take = _mm256_set1_epi16(static_cast<short>(g));
    int k = 0;
    for (; k + 16 <= channels; k += 16) {
        const __m256i u = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + k)));
        const __m256i l = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + k)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                            _mm256_add_epi16(_mm256_mullo_epi16(u, keep), _mm256_mullo_epi16(l, take)));
    }
    if (k == channels) return;
    // The last few texels through a mask; the lanes after them are written (kMixedSpare), not kept.
    const __m128i mask = _mm_cmpgt_epi32(_mm_set1_epi32((channels - k) / 4), _mm_setr_epi32(0, 1, 2, 3));
    const __m256i u = _mm256_cvtepu8_epi16(_mm_maskload_epi32(reinterpret_cast<const int*>(upper + k), mask));
    const __m256i l = _mm256_cvtepu8_epi16(_mm_maskload_epi32(reinterpret_cast<const int*>(lower + k), mask));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                        _mm256_add_epi16(_mm256_mullo_epi16(u, keep), _mm256_mullo_epi16(l, take)));
}

// As across, columns k and k + 1: k's channels in the low 128-bit lane, the next one's in the high one.
LOOM_AVX2_INLINE __m256i acrossTwoAvx2(const int16_t* mixed, const Columns& columns, int k) {
    const __m256i both = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(mixed + columns.channel[k + 1]),
                                             reinterpret_cast<const __m128i*>(mixed + columns.channel[k]));
    const __m256i weights = _mm256_load_si256(reinterpret_cast<const __m256i*>(columns.weights[k]));
    // Each channel of the texel beside the same channel of the next one.
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10,
                                           11, 4, 5, 12, 13, 6, 7, 14, 15);
    return _mm256_srai_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(both, pairs), weights), 14);
}

// Eight texels from the mixed row at columns k to k + 7.
LOOM_AVX2_INLINE __m256i acrossEightAvx2(const int16_t* mixed, const Columns& columns, int k) {
    const __m256i ab = acrossTwoAvx2(mixed, columns, k), cd = acrossTwoAvx2(mixed, columns, k + 2);
    const __m256i ef = acrossTwoAvx2(mixed, columns, k + 4), gh = acrossTwoAvx2(mixed, columns, k + 6);
    // Packed, the low lane holds texels 0, 2, 4, 6, the high one 1, 3, 5, 7.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(ab, cd), _mm256_packs_epi32(ef, gh));
    return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

LOOM_AVX2 void stretchAcrossAvx2(uint8_t* out, const int16_t* mixed, const Columns& columns, int count) {
    int k = 0;
    for (; k + 8 <= count; k += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k * 4), acrossEightAvx2(mixed, columns, k));
    if (k == count) return;
    // The last few, with the spare columns after them.
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + k * 4), firstLanesAvx2(count - k), acrossEightAvx2(mixed, columns, k));
}
#endif
#else
void mixRows(int16_t* out, const uint8_t* upper, const uint8_t* lower, uint32_t g, int channels) {
    mixRowsPlain(out, upper, lower, g, channels);
}
void stretchAcross(uint8_t* out, const int16_t* mixed, const Columns& columns, int count) {
    stretchAcrossPlain(out, mixed, columns, 0, count);
}
#endif

} // namespace

std::optional<SurfaceCopy::Placement> SurfaceCopy::straight(SDL_FPoint topLeft, SDL_FPoint bottomRight,
                                                            SDL_FPoint uvTopLeft, SDL_FPoint uvBottomRight, int width,
                                                            int height) {
    auto near = [](SDL_FPoint p) { return std::fabs(p.x) < kFarthest && std::fabs(p.y) < kFarthest; };
    if (width <= 0 || height <= 0 || !near(topLeft) || !near(bottomRight)) return std::nullopt;
    if (!(topLeft.x < bottomRight.x && topLeft.y < bottomRight.y)) return std::nullopt;
    // The whole picture upside down, unscaled, is its rows the other way round, blended alike.
    if (uvTopLeft.y == 1 && uvBottomRight.y == 0) {
        std::optional<Placement> upright =
            straight(topLeft, bottomRight, SDL_FPoint{uvTopLeft.x, 0}, SDL_FPoint{uvBottomRight.x, 1}, width, height);
        if (!upright) return std::nullopt;
        upright->upsideDown = true;
        return upright;
    }
    // Coordinates running backwards flip the picture; below 0 SDL draws nothing.
    if (!(uvTopLeft.x >= 0 && uvTopLeft.y >= 0 && uvTopLeft.x < uvBottomRight.x && uvTopLeft.y < uvBottomRight.y &&
          uvBottomRight.x <= 1 && uvBottomRight.y <= 1))
        return std::nullopt;
    const SDL_Rect to{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                      static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const int fromX = static_cast<int>(uvTopLeft.x * w), fromY = static_cast<int>(uvTopLeft.y * h);
    const int texelsWide = static_cast<int>(uvBottomRight.x * w) - fromX;
    const int texelsHigh = static_cast<int>(uvBottomRight.y * h) - fromY;
    if (to.w <= 0 || to.h <= 0 || texelsWide <= 0 || texelsHigh <= 0) return std::nullopt;
    return Placement{to, SDL_Point{fromX, fromY}, SDL_Point{texelsWide, texelsHigh}};
}

std::optional<SurfaceCopy::Placement> SurfaceCopy::cutBy(const Placement& placement, const SDL_Rect& clip,
                                                         int pictureWide, int pictureHigh, int surfaceWide,
                                                         int surfaceHigh) {
    const SDL_Rect& to = placement.to;
    const bool scaled = placement.texels.x != to.w || placement.texels.y != to.h;
    // A copy reaching past the surface's edge SDL stretches whole aside and then cuts, as it
    // does any unscaled one; an upside down picture is stretched whole here in any case.
    const bool pastEdge = to.x < 0 || to.y < 0 || to.x + to.w > surfaceWide || to.y + to.h > surfaceHigh;
    if (!scaled || pastEdge || placement.upsideDown) return placement;
    const SDL_Rect whole{0, 0, surfaceWide, surfaceHigh};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&clip, &whole, &inside)) return std::nullopt;
    // Each side past the clip is moved onto it and the texels' side by the same distance over
    // the scale, in double; both rectangles are then rounded to whole pixels and texels.
    struct Span {
        double from0, from1, to0, to1;
    };
    auto cut = [](Span s, double scale, double low, double high) {
        if (s.to0 < low) {
            s.from0 += (low - s.to0) / scale;
            s.to0 = low;
        }
        if (s.to1 > high) {
            s.from1 -= (s.to1 - high) / scale;
            s.to1 = high;
        }
        return s;
    };
    auto span = [](int from, int texels, int at, int pixels) {
        return Span{static_cast<double>(from), static_cast<double>(from + texels), static_cast<double>(at),
                    static_cast<double>(at + pixels)};
    };
    const double scaleX = static_cast<double>(to.w) / placement.texels.x;
    const double scaleY = static_cast<double>(to.h) / placement.texels.y;
    const Span across =
        cut(span(placement.from.x, placement.texels.x, to.x, to.w), scaleX, inside.x, inside.x + inside.w);
    const Span down = cut(span(placement.from.y, placement.texels.y, to.y, to.h), scaleY, inside.y, inside.y + inside.h);
    auto rounded = [](double a0, double a1, double b0, double b1) {
        return SDL_Rect{static_cast<int>(std::round(a0)), static_cast<int>(std::round(b0)),
                        static_cast<int>(std::round(a1 - a0)), static_cast<int>(std::round(b1 - b0))};
    };
    SDL_Rect texels = rounded(across.from0, across.from1, down.from0, down.from1);
    SDL_Rect pixels = rounded(across.to0, across.to1, down.to0, down.to1);
    const SDL_Rect picture{0, 0, pictureWide, pictureHigh};
    if (!SDL_IntersectRect(&picture, &texels, &texels) || !SDL_IntersectRect(&inside, &pixels, &pixels))
        return std::nullopt;
    return Placement{pixels, SDL_Point{texels.x, texels.y}, SDL_Point{texels.w, texels.h}};
}

bool SurfaceCopy::canDrawInto(const SDL_Surface* surface) {
    if (!surface || !surface->pixels || !surface->format) return false;
    const Uint32 f = surface->format->format;
    return f == SDL_PIXELFORMAT_RGBA32 || f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

void SurfaceCopy::draw(SDL_Surface* surface, const SDL_Rect& clip, const Picture& picture,
                       const Placement& placement, Color4B color, BlendMode blend, [[maybe_unused]] Lanes lanes) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect inside, drawn;
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&placement.to, &inside, &drawn)) return;
    const bool scaled = placement.texels.x != placement.to.w || placement.texels.y != placement.to.h;
    if (placement.from.x < 0 || placement.from.y < 0 || placement.from.x + placement.texels.x > picture.width ||
        placement.from.y + placement.texels.y > picture.height)
        return;
    const Layout layout{surface->format->format != SDL_PIXELFORMAT_RGBA32,
                        surface->format->format != SDL_PIXELFORMAT_RGB888};
    const bool opaqueWhite = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
#if LOOM_AVX2_PATHS
    const bool wide = lanes == Lanes::Widest && hasAvx2();
#else
    const bool wide = false;
#endif
    const RowCopier copyRow = opaqueWhite && blend != BlendMode::Additive ? opaqueRowCopier(blend, layout, wide)
                                                                          : rowCopier(blend, layout, wide);
    const uint32_t m[4] = {color.r, color.g, color.b, color.a};
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    auto surfaceRow = [&](int y) {
        return reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(drawn.y + y) * static_cast<size_t>(surface->pitch)) +
               drawn.x;
    };
    const size_t stride = static_cast<size_t>(picture.width) * 4;
    auto texelAt = [&](int x, int y) {
        return picture.rgba + static_cast<size_t>(placement.from.y + y) * stride +
               static_cast<size_t>(placement.from.x + x) * 4;
    };
    const int skippedX = drawn.x - placement.to.x, skippedY = drawn.y - placement.to.y;
    if (!scaled) {
        // The picture's rows for the rows drawn: from the top down, or (upside down) from the bottom up.
        for (int y = 0; y < drawn.h; ++y) {
            const int row = placement.upsideDown ? placement.to.h - 1 - skippedY - y : skippedY + y;
            copyRow(surfaceRow(y), texelAt(skippedX, row), drawn.w, m);
        }
        return;
    }
    // Each row is stretched, then blended as an unscaled row of those texels, a chunk of columns
    // at a time. A chunk's columns take the texels from `first` to the last column's, and the one
    // after that (or a copy of it, past the copy's last texel).
    const Stretch across(placement.texels.x, placement.to.w), down(placement.texels.y, placement.to.h);
    void (*mix)(int16_t*, const uint8_t*, const uint8_t*, uint32_t, int) = mixRows;
    void (*stretch)(uint8_t*, const int16_t*, const Columns&, int) = stretchAcross;
#if LOOM_AVX2_PATHS
    if (wide) {
        mix = mixRowsAvx2;
        stretch = stretchAcrossAvx2;
    }
#endif
    Columns columns;
    int16_t mixed[(kMixedTexels + 1) * 4 + kMixedSpare];
    alignas(16) uint8_t stretched[kChunkPixels * 4];
    for (int x0 = 0; x0 < drawn.w;) {
        const int first = across.at(skippedX + x0).first;
        int count = 0;
        for (; count < kChunkPixels && x0 + count < drawn.w; ++count) {
            const Tap c = across.at(skippedX + x0 + count);
            if (c.first - first >= kMixedTexels) break;
            columns.set(count, Tap{c.first - first, c.weight});
        }
        columns.end(count);
        const int mixedTexels = static_cast<int>(columns.channel[count - 1] / 4) + 1;
        const int takenTexels = std::min(mixedTexels + 1, placement.texels.x - first);
        for (int y = 0; y < drawn.h; ++y) {
            const Tap row = down.at(skippedY + y);
            const int next = std::min(row.first + 1, placement.texels.y - 1);
            const int upper = placement.upsideDown ? placement.texels.y - 1 - row.first : row.first;
            const int lower = placement.upsideDown ? placement.texels.y - 1 - next : next;
            mix(mixed, texelAt(first, upper), texelAt(first, lower), row.weight, takenTexels * 4);
            if (takenTexels == mixedTexels) std::copy_n(mixed + (mixedTexels - 1) * 4, 4, mixed + mixedTexels * 4);
            stretch(stretched, mixed, columns, count);
            copyRow(surfaceRow(y) + x0, stretched, count, m);
        }
        x0 += count;
    }
}

} // namespace loom
