#include "platform/sdl/SdlWindow.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

// SDL's dummy video driver: a real window of the library, without a display.
class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = SdlWindow::Open({"test", 640, 360, false}, error);
    }
    ~SdlWindowTest() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    TestEngine engine;
    std::string error;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, TellsTheScreenItsPixelSize) {
    ASSERT_TRUE(window) << error;
    window->PumpEvents(engine->input());
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
}

TEST_F(SdlWindowTest, F11SwitchesFullScreenBothWays) {
    ASSERT_TRUE(window) << error;
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    Push(f11);
    window->PumpEvents(engine->input());
    EXPECT_TRUE(window->fullscreen());
    // Held down, the key repeats; only a new press switches back.
    f11.key.repeat = 1;
    Push(f11);
    window->PumpEvents(engine->input());
    EXPECT_TRUE(window->fullscreen());
    f11.key.repeat = 0;
    Push(f11);
    window->PumpEvents(engine->input());
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(SdlWindowTest, EventsReachTheGame) {
    ASSERT_TRUE(window) << error;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 320;
    press.button.y = 90;
    Push(press);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window->PumpEvents(engine->input());
    engine.Step();
    EXPECT_TRUE(engine->input().pointer().wentDown);
    EXPECT_EQ(engine->input().pointer().position, (Vec2{320, 270}));
    EXPECT_TRUE(engine->application.quitRequested);
}

TEST(SdlWindowOpen, WithoutADisplayGivesSdlsReason) {
    TestEngine engine;
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({"test", 640, 360, false}, error));
    EXPECT_FALSE(error.empty());
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
