/*
 * Blends rows of premultiplied pixels, taking as many as it can at a time and finishing with
 * PixelBlend one by one. Over and TintedOver start with eights where the processor has AVX2, then
 * go on in fours with SSE2; ColourOver and Mix start with fours. The index `i` is handed from
 * stage to stage, so each pixel is dealt with once. The vector arithmetic rounds as PixelBlend
 * does, so a pixel's result does not depend on its place in the row.
 */
#include "platform/sdl/RowBlend.h"

#include "platform/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

#if defined(__SSE2__)
// Each 16-bit lane times the other's / 255, rounded as PixelBlend rounds.
[[gnu::always_inline]] inline __m128i Times(__m128i a, __m128i b) {
    // Division by 255 without dividing, and without leaving 16 bits: 255 * 255 + 128 = 65153, plus
    // its own high byte 254 is 65407, and the high byte of that is 255.
    __m128i product = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// The four pixels' 255 - alpha in each lane of their channels: two pixels a register.
[[gnu::always_inline]] inline void Remaining(__m128i source, __m128i& low, __m128i& high) {
    // The alpha is copied into both halves of its 32-bit lane, then each lane is doubled, so one
    // pixel's value faces all four of its channels. An alpha of 128 becomes 127 four times.
    __m128i alpha = _mm_srli_epi32(source, 24);
    alpha = _mm_sub_epi16(_mm_set1_epi16(255), _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)));
    low = _mm_unpacklo_epi32(alpha, alpha);
    high = _mm_unpackhi_epi32(alpha, alpha);
}

[[gnu::always_inline]] inline __m128i Over4(__m128i source, __m128i destination) {
    const __m128i zero = _mm_setzero_si128();
    __m128i low;
    __m128i high;
    Remaining(source, low, high);
    // Interleaving with zero widens bytes to 16-bit lanes, two pixels a register, in the same
    // order as `low` and `high`.
    __m128i kept = _mm_packus_epi16(Times(_mm_unpacklo_epi8(destination, zero), low),
                                    Times(_mm_unpackhi_epi8(destination, zero), high));
    // No carry is lost, as a premultiplied channel is at most its alpha: with alpha 128, at most
    // 128 is added to at most 127.
    return _mm_add_epi8(source, kept);
}

// The tint must already be widened to 16-bit lanes; callers do that once before their loop.
[[gnu::always_inline]] inline __m128i Modulate4(__m128i source, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(Times(_mm_unpacklo_epi8(source, zero), tint),
                            Times(_mm_unpackhi_epi8(source, zero), tint));
}

// Unaligned access, since a row may start at any pixel.
[[gnu::always_inline]] inline __m128i Load(const Uint32* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
[[gnu::always_inline]] inline void Store(Uint32* at, __m128i value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value);
}
#endif

#if defined(__x86_64__)
// The same eight at a time, on processors with AVX2: each half of a register is worked as the
// four-at-a-time code works its register.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Times8(__m256i a, __m256i b) {
    __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Over8(__m256i source,
                                                                 __m256i destination) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i alpha = _mm256_srli_epi32(source, 24);
    alpha = _mm256_sub_epi16(_mm256_set1_epi16(255),
                             _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16)));
    // The 256-bit unpack and pack instructions work within each 128-bit half, so packing undoes
    // the unpacking and the pixels keep their order.
    __m256i kept = _mm256_packus_epi16(
        Times8(_mm256_unpacklo_epi8(destination, zero), _mm256_unpacklo_epi32(alpha, alpha)),
        Times8(_mm256_unpackhi_epi8(destination, zero), _mm256_unpackhi_epi32(alpha, alpha)));
    return _mm256_add_epi8(source, kept);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load8(const Uint32* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
[[gnu::target("avx2"), gnu::always_inline]] inline void Store8(Uint32* at, __m256i value) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
}

// Must be asked before any of the AVX2 functions is called, since their instructions fault on a
// processor without them. The answer is kept after the first call.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Each returns how many pixels it blended, a multiple of eight; the rest is left to the caller.
[[gnu::target("avx2")]] int OverAvx2(Uint32* to, const Uint32* from, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i source = Load8(from + i);
        // One bit for each of the 32 bytes, all set only when all eight alphas are 255. A group
        // with even one other alpha takes the blending path.
        unsigned opaque = static_cast<unsigned>(_mm256_movemask_epi8(
            _mm256_cmpeq_epi32(_mm256_srli_epi32(source, 24), _mm256_set1_epi32(255))));
        if (opaque == 0xffffffffu) {
            Store8(to + i, source);
        } else if (static_cast<unsigned>(_mm256_movemask_epi8(
                       _mm256_cmpeq_epi32(source, _mm256_setzero_si256()))) != 0xffffffffu) {
            // Reached only when some texel is not zero; eight clear ones leave the target neither
            // read nor written.
            Store8(to + i, Over8(source, Load8(to + i)));
        }
    }
    return i;
}

[[gnu::target("avx2")]] int TintedOverAvx2(Uint32* to, const Uint32* from, int count, Uint32 tint) {
    const __m256i zero = _mm256_setzero_si256();
    // Doubling the tint within each half lets one register serve both the low and the high pixels.
    __m256i tints = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), zero);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i source = Load8(from + i);
        // Clear texels stay clear under any tint. There is no shortcut for opaque ones here, as a
        // tint can change their colour and alpha.
        if (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(source, zero))) ==
            0xffffffffu)
            continue;
        // The tint comes before the blend because the tinted alpha decides how much of the target
        // remains: 255 under a tint alpha of 128 becomes 128 and keeps 127 / 255.
        __m256i tinted = _mm256_packus_epi16(Times8(_mm256_unpacklo_epi8(source, zero), tints),
                                             Times8(_mm256_unpackhi_epi8(source, zero), tints));
        Store8(to + i, Over8(tinted, Load8(to + i)));
    }
    return i;
}
#endif

} // namespace

void RowBlend::Over(Uint32* to, const Uint32* from, int count) {
    int i = 0;
#if defined(__x86_64__)
    // Leaves at most seven pixels, of which the next loop takes four and the last loop up to
    // three.
    if (HasAvx2()) i = OverAvx2(to, from, count);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i source = Load(from + i);
        // Nothing to draw from four clear texels; four opaque ones replace the pixels.
        int opaque =
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(source, 24), _mm_set1_epi32(255)));
        if (opaque == 0xffff) {
            Store(to + i, source);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(source, _mm_setzero_si128())) != 0xffff) {
            Store(to + i, Over4(source, Load(to + i)));
        }
    }
#endif
    for (; i < count; ++i)
        to[i] = PixelBlend::Over(from[i], to[i]);
}

void RowBlend::TintedOver(Uint32* to, const Uint32* from, int count, Uint32 tint) {
    // Opaque white leaves a texel unchanged, so the multiplication is dropped and opaque groups
    // can be stored directly.
    if (tint == 0xffffffff) return Over(to, from, count);
    int i = 0;
#if defined(__x86_64__)
    if (HasAvx2()) i = TintedOverAvx2(to, from, count, tint);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    for (; i + 4 <= count; i += 4) {
        __m128i source = Load(from + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(source, zero)) == 0xffff) continue;
        Store(to + i, Over4(Modulate4(source, tints), Load(to + i)));
    }
#endif
    for (; i < count; ++i)
        to[i] = PixelBlend::Over(PixelBlend::Modulate(from[i], tint), to[i]);
}

void RowBlend::ColourOver(Uint32* to, int count, Uint32 colour) {
    int i = 0;
#if defined(__SSE2__)
    // One colour fills the whole register, so the same source serves each group.
    __m128i source = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 4 <= count; i += 4)
        Store(to + i, Over4(source, Load(to + i)));
#endif
    for (; i < count; ++i)
        to[i] = PixelBlend::Over(colour, to[i]);
}

// The weight runs from 0, which gives `a`, to 256, which gives `b`. Channels of 100 and 200 at
// weight 64 give (19200 + 12800) / 256 = 125.
void RowBlend::Mix(Uint32* out, const Uint32* a, const Uint32* b, int count, Uint32 weight) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i towardB = _mm_set1_epi16(static_cast<short>(weight));
    __m128i towardA = _mm_set1_epi16(static_cast<short>(256 - weight));
    // The two weights add up to 256, so the sum is at most 255 * 256 = 65280 and fits a 16-bit
    // lane. The shift drops the fraction, just as PixelBlend::Mix does for the leftover pixels.
    auto half = [&](__m128i x, __m128i y) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(x, towardA), _mm_mullo_epi16(y, towardB)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i x = Load(a + i);
        __m128i y = Load(b + i);
        Store(out + i,
              _mm_packus_epi16(half(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero)),
                               half(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero))));
    }
#endif
    for (; i < count; ++i)
        out[i] = PixelBlend::Mix(a[i], b[i], weight);
}

} // namespace platform
