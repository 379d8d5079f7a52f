/*
 * Feeds hand-made SDL events to SdlInput and checks what the engine's input system reports for
 * them. Handle passes an event on to the input system and a step of the engine then makes it the
 * state of that frame, so the tests step after the events whose pointer or back state they read.
 * Mouse positions are in window units and finger positions are fractions of the window, both
 * measured from the top left; the pointer is in pixels from the bottom left.
 */
#include "platform/sdl/SdlInput.h"
#include "platform/input/InputSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// SDL_Event is a union, so the part that belongs to the type has to be filled: motion for a move,
// button for a press or release. A move ignores the button argument.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = device;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = device;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// The position is a fraction from 0 to 1 of the window's width and height, as SDL reports touches.
// The finger's id is what tells one touch from another.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A repeat other than 0 marks an event sent because the key is being held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// A 640 x 360 window drawn at twice the pixels, as on a high-DPI screen.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { input.SetSizes({640, 360}, {1280, 720}); }

    // Each event in a frame of its own, as the pointer's state after each.
    std::vector<InputSystem::PointerState> Feed(const std::vector<SDL_Event>& events) {
        std::vector<InputSystem::PointerState> states;
        for (const SDL_Event& event : events) {
            input.Handle(event, engine->input());
            // The step comes after each event because wentDown and wentUp tell of a single frame;
            // two events in one frame could hide each other.
            engine.Step();
            states.push_back(engine->input().pointer());
        }
        return states;
    }

    TestEngine engine;
    SdlInput input;
};

TEST_F(SdlInputTest, MouseIsThePointerInPixelsFromTheBottomLeft) {
    auto states = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 160, 90), Mouse(SDL_MOUSEMOTION, 640, 360),
                        Mouse(SDL_MOUSEBUTTONUP, 0, 0)});
    EXPECT_TRUE(states[0].wentDown);
    // (160, 90) doubles to (320, 180) in pixels, and y is turned over: 720 - 180 = 540.
    EXPECT_EQ(states[0].position, (Vec2{320, 540}));
    EXPECT_TRUE(states[1].held);
    EXPECT_EQ(states[1].position, (Vec2{1280, 0}));
    EXPECT_TRUE(states[2].wentUp);
    EXPECT_EQ(states[2].position, (Vec2{0, 720}));
}

TEST_F(SdlInputTest, TouchIsThePointerFromItsFractionOfTheWindow) {
    auto states =
        Feed({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 7, 0.5f, 1.0f),
              Finger(SDL_FINGERUP, 7, 0.5f, 1.0f)});
    EXPECT_TRUE(states[0].wentDown);
    // A quarter of 1280 is 320, and a quarter down from the top leaves 720 - 180 = 540.
    EXPECT_EQ(states[0].position, (Vec2{320, 540}));
    EXPECT_EQ(states[1].position, (Vec2{640, 0}));
    EXPECT_TRUE(states[2].wentUp);
}

TEST_F(SdlInputTest, OnlyTheFirstHolderMovesThePointer) {
    auto states = Feed({
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        // A second finger, the mouse and SDL's mouse copy of the touch are all ignored.
        Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
        Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f),
        Mouse(SDL_MOUSEBUTTONDOWN, 10, 10),
        Mouse(SDL_MOUSEMOTION, 10, 10, 0, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, 2, 0.2f, 0.2f),
        Finger(SDL_FINGERUP, 1, 0.75f, 0.5f),
        // Once it has let go, the other finger's touches count again.
        Finger(SDL_FINGERDOWN, 2, 0.25f, 0.5f),
    });
    // Events 1 to 5 come from others while finger 1 holds the pointer, so it must stay pressed at
    // the middle of the screen, where finger 1 went down.
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_TRUE(states[i].held) << "event " << i;
        EXPECT_EQ(states[i].position, (Vec2{640, 360})) << "event " << i;
    }
    EXPECT_TRUE(states[6].wentUp);
    // The release carries a position of its own, and the pointer takes it: 0.75 x 1280 = 960.
    EXPECT_EQ(states[6].position, (Vec2{960, 360}));
    EXPECT_TRUE(states[7].wentDown);
    EXPECT_EQ(states[7].position, (Vec2{320, 360}));
}

TEST_F(SdlInputTest, OtherMouseButtonsDoNotPress) {
    // The second event is a left release with no left press before it, and it must not count as
    // one either.
    auto states = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT),
                        Mouse(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_FALSE(states[0].wentDown);
    EXPECT_FALSE(states[1].wentUp);
}

TEST_F(SdlInputTest, BackKeysPressCancelOncePerPress) {
    struct Case {
        SDL_Event key;
        bool back;
    } cases[] = {
        {Key(SDLK_ESCAPE), true},
        {Key(SDLK_AC_BACK), true},
        {Key(SDLK_ESCAPE, 1), false},
        {Key(SDLK_SPACE), false},
    };
    for (const Case& c : cases) {
        input.Handle(c.key, engine->input());
        // A back press lasts one frame. The step after each key lets an earlier press run out, so
        // the two cases that expect none are not misled by the ones before them.
        engine.Step();
        EXPECT_EQ(engine->input().backPressed(), c.back) << c.key.key.keysym.sym;
    }
}

TEST_F(SdlInputTest, ClosingTheWindowAsksTheGameToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit, engine->input());
    // No step is needed here: Handle sets the request at once.
    EXPECT_TRUE(engine->application.quitRequested);
}

} // namespace
