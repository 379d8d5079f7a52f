/*
 * Draws one scene of big rotated, mirrored and radially filled pictures at three output shapes and
 * compares the frames with stored reference pictures. Each shape is one parameter, holding the
 * frame size and the reference's name, and both tests run for it. The accelerated frame is held to
 * the same picture as the software frame, with looser limits, so the two renderers are tied
 * together through the reference.
 */
#include "platform/render/Offscreen.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Stripes and rings show streaks, wrapping and a mapping read from the wrong place.
const char* banner = R"(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="200">
  <rect width="500" height="200" fill="#f0d020"/>
  <rect y="40" width="500" height="30" fill="#6030a0"/>
  <rect y="130" width="500" height="30" fill="#20a060"/>
  <circle cx="80" cy="100" r="60" fill="#d02020"/>
  <circle cx="420" cy="100" r="60" fill="#2050d0"/>
  <rect x="240" width="20" height="200" fill="#202020"/>
</svg>)";

// Pictures hundreds of pixels across, turned, scaled, mirrored and filled round: the sizes at
// which SDL's software triangle filler overflows unless it is given them in pieces.
const char* largeScene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Turned
        rect: {size: [1700, 680], pos: [0, 120]}
        transform: {rotation: 8}
        components: [{type: Image, picture: Pictures/Banner}]
      - name: MirroredTurned
        rect: {size: [1000, 400], pos: [300, -260]}
        transform: {rotation: -20, scale: [-1.2, 1.2, 1]}
        components: [{type: Image, picture: Pictures/Banner, color: "#FFFFFFC0"}]
      - name: RadialFill
        rect: {size: [900, 900], pos: [-500, -200]}
        components: [{type: Image, picture: Pictures/Banner, fillMethod: Radial, fillAmount: 0.6}]
)";

struct OutputSize {
    int width;
    int height;
    const char* reference;
};

class LargePictures : public ::testing::TestWithParam<OutputSize> {};

TEST_P(LargePictures, TurnedAndScaledDrawCleanlyInSoftware) {
    Offscreen screen(GetParam().width, GetParam().height);
    screen.engine.WriteFile("resources/Pictures/Banner.svg", banner);
    auto frame = screen.Show("Large", largeScene);
    ASSERT_TRUE(frame);
    // The default limits apply: a channel may be off by up to 24, and a single pixel beyond that
    // fails the test.
    ExpectLooksLike(*frame, GetParam().reference);
}

TEST_P(LargePictures, AcceleratedDrawsTheSame) {
    AcceleratedWindow window(GetParam().width, GetParam().height);
    // Show reads the frame through the renderer pointer, so the skip has to come before it.
    if (!window.renderer) GTEST_SKIP() << window.error;
    window.engine.WriteFile("resources/Pictures/Banner.svg", banner);
    auto frame = window.Show("Large", largeScene);
    ASSERT_TRUE(frame);
    // At 1280x720 a share of 0.02 lets up to 18432 of the 921600 pixels be off by more than 48.
    ExpectLooksLike(*frame, GetParam().reference, 48, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LargePictures,
                         ::testing::Values(OutputSize{1280, 720, "large-16x9"},
                                           OutputSize{1404, 648, "large-19.5x9"},
                                           OutputSize{1024, 768, "large-4x3"}),
                         [](const auto& info) {
                             // Test names take only letters, digits and underscores. Skipping the
                             // six characters of "large-" and replacing the dot turns
                             // "large-19.5x9" into "19_5x9".
                             std::string name = info.param.reference + 6;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
