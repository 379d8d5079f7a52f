/*
 * Hands short SVG texts to the rules for pictures and checks that each unsupported feature gives
 * exactly one fault, which starts with its line number, while supported drawings give none.
 */
#include "content_check/SvgRules.h"

#include <gtest/gtest.h>

namespace {

TEST(SvgRules, FeaturesThePictureReaderIgnores) {
    struct Case {
        const char* svg;
        // Null when the picture must pass. Otherwise only the start of the fault, so its remaining
        // wording may change freely.
        const char* fault;
    } cases[] = {
        {"<svg>\n<circle r='4' fill='#f80'/>\n</svg>", nullptr},
        {"<svg>\n<text x='1'>Hi</text></svg>", "2: <text>"},
        {"<svg><use href='#a'/></svg>", "1: <use>"},
        {"<svg><defs><pattern id='p'/></defs></svg>", "1: a pattern fill"},
        {"<svg><g clip-path='url(#c)'/></svg>", "1: a clip path"},
        {"<svg><mask id='m'/></svg>", "1: a mask"},
        {"<svg><rect fill='rgba(0,0,0,0.5)'/></svg>", "1: an rgba() colour"},
        {"<svg><rect style='fill: hsl(20, 50%, 50%)'/></svg>", "1: an hsl() colour"},
        {"<svg>\n\n<linearGradient id='g' x1='0' y1='0' x2='1' y2='1'/></svg>",
         "3: a gradient with plain fractions"},
        {"<svg><linearGradient id='g' x1='0%' y1='0%' x2='100%' y2='100%'/></svg>", nullptr},
        {"<svg><radialGradient gradientUnits='userSpaceOnUse' cx='50' cy='50' r='40'/></svg>",
         nullptr},
    };
    for (auto& c : cases) {
        auto faults = SvgFaults(c.svg);
        // Must come before the check for one fault, which a passing picture would fail.
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.svg << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        // Stops the test unless there is exactly one fault, so that reading the first below is in
        // range.
        ASSERT_EQ(faults.size(), 1u) << c.svg;
        EXPECT_TRUE(faults[0].starts_with(c.fault)) << faults[0];
    }
}

} // namespace
