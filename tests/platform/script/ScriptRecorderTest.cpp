#include "platform/script/ScriptRecorder.h"
#include "platform/input/InputSystem.h"
#include "platform/script/ScriptFixture.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace platform;

namespace {

class ScriptRecorderTest : public ::testing::Test {
protected:
    ScriptRecorderTest() { engine.LoadScene("Fixture", scriptFixtureScene); }

    // What a recorder makes of a script's play.
    std::string Record(const std::string& text) {
        std::string problem;
        std::optional<Script> script = Script::Parse(text, "play.txt", problem);
        EXPECT_TRUE(script) << problem;
        if (!script) return {};
        std::ostringstream out, messages;
        ScriptRecorder recorder(*engine, out);
        ScriptRunner runner(*engine, std::move(*script), {}, messages);
        EXPECT_EQ(runner.Run([&] {
            engine.Step();
            recorder.Frame();
        }),
                  ScriptRunner::passed)
            << messages.str();
        recorder.Finish();
        return out.str();
    }

    TestEngine engine;
};

// A recording plays the same input in the same frames: what it writes is the script again, with
// objects as the points they were at.
TEST_F(ScriptRecorderTest, WritesTheInputOfAScriptedPlay) {
    struct Case {
        int width;
        int height;
        const char* script;
        const char* recorded;
    } cases[] = {
        {1920, 1080, "wait 0.5\ntap 200,150\nwait 1\n", "wait 0.5\ntap 200,150\nwait 1\n"},
        {1920, 1080, "tap Canvas/Open\n", "tap 200,150\n"},
        {1920, 1080, "back\nwait 0.1\nback\n", "back\nwait 0.1\nback\n"},
        {1920, 1080, "drag 100,100 to 400,100.5 0.5\nback\n",
         "drag 100,100 to 400,100.5 0.5\nback\n"},
        // A press held still is a drag that goes nowhere.
        {1920, 1080, "drag 10,20 to 10,20 0.25\n", "drag 10,20 to 10,20 0.25\n"},
        // Frames that are not whole hundredths of a second.
        {1920, 1080, "wait 0.0167\ntap 1,1\nwait 1.3833\n", "wait 0.0167\ntap 1,1\nwait 1.3833\n"},
        // Points of the reference canvas on other screens, and past it on a wider one.
        {1280, 720, "tap Canvas/Open\ntap 1919,1079\n", "tap 200,150\ntap 1919,1079\n"},
        {2340, 1080, "tap -200,540\ndrag 0,0 to 2120,1080 1\n",
         "tap -200,540\ndrag 0,0 to 2120,1080 1\n"},
        {1440, 1080, "tap 960,-150\n", "tap 960,-150\n"},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(Record(c.script), c.recorded) << c.width << "x" << c.height << " " << c.script;
    }
}

// Input from a window comes as it likes: a release on the frame after a press, but elsewhere,
// still takes the frames a drag needs; a press still held at the end came to nothing yet.
TEST_F(ScriptRecorderTest, WritesAWindowsInputAsTheNearestScript) {
    std::ostringstream out;
    ScriptRecorder recorder(*engine, out);
    auto frame = [&] {
        engine.Step();
        recorder.Frame();
    };
    InputSystem& input = engine->input();
    input.PointerMove({50, 50});
    frame();
    input.PointerDown({100, 100});
    input.PointerUp({300, 100});
    frame();
    frame();
    input.PointerDown({10, 10});
    input.PressBack();
    frame();
    input.PointerMove({20, 10});
    frame();
    frame();
    recorder.Finish();
    EXPECT_EQ(out.str(), "wait 0.0167\n"
                         "drag 100,100 to 300,100 0.0167\n"
                         "back\n"
                         "wait 0.0167\n");
}

} // namespace
