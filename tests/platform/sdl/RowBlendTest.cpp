/*
 * Holds the row blending routines to the results of the single pixel ones, which serve as the
 * reference. For each length and start within one table of texels it blends a row over a computed
 * background, plainly, tinted, with one flat colour and as a weighted mix, and compares pixel by
 * pixel. The match must be exact, with no tolerance for rounding.
 */
#include "platform/sdl/RowBlend.h"
#include "platform/sdl/PixelBlend.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Rows of every length up to a few groups of eight, of clear, opaque and part-covering texels
// mixed, over a background of many shades: eight or four at a time must come out as one at a
// time.
TEST(RowBlend, AsPixelByPixelAtAnyLengthAndMixOfTexels) {
    // Nine opaque texels in a row are followed by eight clear ones, so some groups hold one kind
    // alone: from offset 20 the first eight are all clear, and from offset 0 texels 12 to 15 are
    // all opaque. Elsewhere the kinds mix within a group.
    const Uint32 texels[] = {0x00000000, 0xff102030, 0x80406080, 0x01010000, 0xffffffff, 0x00000000,
                             0x00000000, 0x00000000, 0x7f7f7f7f, 0xc0102030, 0x00000000, 0xff000000,
                             0xffffffff, 0xff808080, 0xff000000, 0xff102030, 0xffffffff, 0xff808080,
                             0xff000000, 0xff102030, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
                             0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x80406080, 0x00000000,
                             0x40202020, 0x00000000};
    const Uint32 tints[] = {0xffffffff, 0x80808080, 0xff00ff80, 0x40102040};
    constexpr int texelCount = sizeof(texels) / sizeof(texels[0]);
    // Length 0 must pass through without harm. Starting 5 texels further each time shifts the mix
    // against the groups of four and eight, so a texel meets different places in a group and in
    // the leftover tail.
    for (int count = 0; count < texelCount; ++count)
        for (int offset = 0; offset + count <= texelCount; offset += 5) {
            std::vector<Uint32> background;
            // Keeps the top byte at 0xff, so the background is opaque, and spreads the lower
            // three: pixel 0 is 0xff000000 and pixel 1 is 0xff2a1b37.
            for (int i = 0; i < count; ++i)
                background.push_back(0xff000000 | (i * 0x2a1b37u & 0xffffff));
            const Uint32* from = texels + offset;

            // The routines blend in place, so each gets its own copy and the untouched background
            // remains for the expected value.
            std::vector<Uint32> over = background;
            RowBlend::Over(over.data(), from, count);
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(over[i], PixelBlend::Over(from[i], background[i]))
                    << "over, " << count << " from " << offset << ", pixel " << i;

            for (Uint32 tint : tints) {
                std::vector<Uint32> tinted = background;
                RowBlend::TintedOver(tinted.data(), from, count, tint);
                for (int i = 0; i < count; ++i)
                    EXPECT_EQ(tinted[i],
                              PixelBlend::Over(PixelBlend::Modulate(from[i], tint), background[i]))
                        << "tinted " << std::hex << tint << std::dec << ", " << count << " from "
                        << offset << ", pixel " << i;
                std::vector<Uint32> coloured = background;
                RowBlend::ColourOver(coloured.data(), count, tint);
                for (int i = 0; i < count; ++i)
                    EXPECT_EQ(coloured[i], PixelBlend::Over(tint, background[i]))
                        << "colour " << std::hex << tint << std::dec << ", pixel " << i;
            }

            // Goes up to 256, one more than a byte holds, so 255 and 256 must stay distinct
            // weights.
            for (Uint32 weight : {0u, 1u, 128u, 255u, 256u}) {
                std::vector<Uint32> mixed(count);
                RowBlend::Mix(mixed.data(), from, background.data(), count, weight);
                for (int i = 0; i < count; ++i)
                    EXPECT_EQ(mixed[i], PixelBlend::Mix(from[i], background[i], weight))
                        << "mix " << weight << ", pixel " << i;
            }
        }
}

} // namespace
