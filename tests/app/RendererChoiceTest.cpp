/*
 * Checks how the game picks between drawing with the GPU and with its own compositor, first
 * through the functions that read names, then by running the program in a real window. The window
 * tests read the choice and its reason from the program's output. An option goes before the
 * MOONBREW_RENDERER variable, and with neither the GL driver decides. Those tests skip themselves
 * where there is no display, and the automatic choice is checked only where a GL renderer can be
 * had.
 */
#include "platform/sdl/RendererChoice.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

// The AMD string contains LLVM and is still hardware, so that word alone cannot mark a software
// rasteriser. An empty string counts as hardware, and choice names must match in case.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirGlRendererString) {
    struct Case {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        // A browser's WebGL drawn on the processor, by the unmasked name.
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader "
         "driver)",
         true},
        {"ANGLE (NVIDIA, NVIDIA GeForce GTX 1650 Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    EXPECT_EQ(platform::RendererChoiceNamed("gpu"), platform::RendererChoice::Gpu);
    EXPECT_EQ(platform::RendererChoiceNamed("software"), platform::RendererChoice::Software);
    EXPECT_EQ(platform::RendererChoiceNamed("GPU"), std::nullopt);
}

// One frame in a window on the display the tests run on (a virtual one without a GPU in CI).
class RendererInAWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    }
    // setenv changes the test process itself, so a value left behind would reach later tests.
    void TearDown() override { unsetenv("MOONBREW_RENDERER"); }
    static std::string Run(std::vector<std::string> arguments, const char* environment = nullptr) {
        // Without a value the variable is removed, not left alone, so one set in the shell that
        // started the tests cannot decide the outcome.
        if (environment)
            setenv("MOONBREW_RENDERER", environment, 1);
        else
            unsetenv("MOONBREW_RENDERER");
        arguments.insert(arguments.end(), {"--frames", "1", "--window", "320x180"});
        ProgramRun run = RunProgram(MOONBREW_BINARY, arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        return run.output;
    }
};

TEST_F(RendererInAWindow, TheOptionOrTheEnvironmentChoosesAndTheDriverDecidesOtherwise) {
    const std::string compositor = "Drawing with our own compositor";
    EXPECT_NE(Run({"--renderer", "software"}).find(compositor + ", as asked"), std::string::npos);
    EXPECT_NE(Run({}, "software").find(compositor + ", as asked"), std::string::npos);
    EXPECT_NE(Run({"--renderer", "software"}, "gpu").find(compositor + ", as asked"),
              std::string::npos)
        << "the option goes before the environment";
    EXPECT_NE(Run({}, "sideways").find("MOONBREW_RENDERER is 'sideways'"), std::string::npos);

    std::string gpu = Run({"--renderer", "gpu"});
    std::smatch driver;
    // The first group is the driver's name. In "(opengl, llvmpipe (LLVM 15.0.6, 256 bits)), as
    // asked" the part before it stops at the first comma, and the greedy group runs on to the last
    // "), as asked", keeping the name's own comma and brackets.
    if (!std::regex_search(gpu, driver,
                           std::regex(R"(Drawing with the GPU \(opengl[^,]*, (.*)\), as asked)")))
        GTEST_SKIP() << "no GL renderer on this display: " << gpu;
    std::string automatic = Run({});
    // Without a GPU the driver need not even be loaded to know.
    if (platform::IsSoftwareRasteriser(driver[1].str()))
        EXPECT_TRUE(automatic.find(compositor + ", since the GL driver " + driver[1].str() +
                                   " draws in software") != std::string::npos ||
                    automatic.find(compositor +
                                   ", since GL has no device but Mesa's software rasteriser") !=
                        std::string::npos)
            << automatic;
    else
        EXPECT_NE(automatic.find("Drawing with the GPU"), std::string::npos) << automatic;
}

} // namespace
