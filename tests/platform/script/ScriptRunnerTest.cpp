/*
 * Plays scripts inside the test process, against the fixture scene, and looks at the scene, the
 * messages and the frame count afterwards. Run parses the text, hands the commands to a
 * ScriptRunner and gives it a callback that steps the engine by one frame. Small behaviours added
 * to scene objects record what the scripted input did to them. The engine, hooks, messages and
 * frame count last for a whole test, so a test that runs several scripts has to reset what it
 * compares, and hooks must be set before Run.
 */
#include "platform/script/ScriptRunner.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEventData.h"
#include "platform/objects/Behaviour.h"
#include "platform/script/ScriptFixture.h"
#include "platform/services/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Notes where a drag began, went and ended.
class DragProbe : public Behaviour,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<Vec2> drags;
    std::optional<Vec2> began;
    std::optional<Vec2> ended;

    // The press position is where the pointer went down. By the time a drag is recognised the
    // pointer may have moved on, so the current position could differ from it.
    void OnBeginDrag(PointerEventData& data) override { began = data.pressPosition; }
    void OnDrag(PointerEventData& data) override { drags.push_back(data.position); }
    void OnEndDrag(PointerEventData& data) override { ended = data.position; }
};

class CancelCounter : public Behaviour {
public:
    int presses = 0;

protected:
    // The bool adds 0 or 1, so presses counts the frames in which Cancel went down, not those in
    // which it is held.
    void Update() override { presses += Input::GetButtonDown("Cancel"); }
};

class QuitAfter : public Behaviour {
public:
    double seconds = 0;

protected:
    void Update() override {
        if (Time::time() >= seconds) Application::Quit();
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() { engine.LoadScene("Fixture", scriptFixtureScene); }

    // Text that does not parse fails the test and gives -1, without running a frame. Messages and
    // frames add up over several calls in one test.
    int Run(const std::string& text) {
        std::string problem;
        std::optional<Script> script = Script::Parse(text, "play.txt", problem);
        EXPECT_TRUE(script) << problem;
        if (!script) return -1;
        ScriptRunner runner(*engine, std::move(*script), hooks, messages);
        return runner.Run([this] {
            ++frames;
            engine.Step();
        });
    }

    static GameObject* Object(const std::string& path) {
        // The true lets the search find inactive objects as well. The popup starts inactive, and
        // tests reach it through here to reset or check it.
        return GameObject::FindInScenes(path, true);
    }

    TestEngine engine;
    ScriptRunner::Hooks hooks;
    std::ostringstream messages;
    int frames = 0;
};

TEST_F(ScriptRunnerTest, WaitRunsThatManyFramesOfGameTime) {
    EXPECT_EQ(Run("wait 0\nwait 0.5\nwait 1"), ScriptRunner::passed);
    // A step is a sixtieth of a second: 0 frames for the first wait, 30 for the second and 60 for
    // the third. A wait of 0 must not cost a frame.
    EXPECT_EQ(frames, 90);
    EXPECT_NEAR(engine->clock.Time(), 1.5, 1e-6);
}

TEST_F(ScriptRunnerTest, TapsHitTheSameWidgetOnAnyScreen) {
    struct Case {
        int width;
        int height;
        const char* open;
        const char* close;
    } cases[] = {
        {1920, 1080, "Canvas/Open", "Canvas/Popup/Close"},
        {1920, 1080, "200,150", "1600,850"},
        // A canvas grown wider, and taller; past the reference canvas, on a wide screen's
        // margin, there is nothing to hit.
        {2400, 1080, "Canvas/Open", "1600,850"},
        {2400, 1080, "200,150", "-200,540\nexpect-active Canvas/Popup\ntap 1600,850"},
        {1000, 1000, "200,150", "Canvas/Popup/Close"},
        {1280, 720, "Canvas/Open", "Canvas/Popup/Close"},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        // Each case starts with the popup closed, even if the one before failed halfway and left
        // it open.
        Object("Canvas/Popup")->SetActive(false);
        // The targets are pasted in after "tap ", so a case can carry further lines in its close
        // text. The one with -200,540 taps the margin first, checks that the popup is still open,
        // and then taps Close. A screen of 2400 has 240 units of margin on each side, so that
        // point is on the screen.
        std::string script = std::string("tap ") + c.open + "\nexpect-active Canvas/Popup\n" +
                             "tap " + c.close + "\nexpect-inactive Canvas/Popup\n";
        EXPECT_EQ(Run(script), ScriptRunner::passed) << c.width << "x" << c.height << "\n"
                                                     << messages.str();
    }
}

TEST_F(ScriptRunnerTest, DragMovesThePointerThroughTheWayInSteps) {
    auto* probe = Object("Canvas/Gem")->AddComponent<DragProbe>();
    ASSERT_EQ(Run("drag Canvas/Gem to 1850,450 0.5"), ScriptRunner::passed) << messages.str();
    // Gem's corner is at 800,400 and it is 100 wide and high, so a drag that names it starts from
    // its middle, 850,450.
    EXPECT_EQ(probe->began, (Vec2{850, 450}));
    // Half a second is 30 frames with one move in each. This has to be an ASSERT, because back()
    // below may not be called on an empty list.
    ASSERT_EQ(probe->drags.size(), 30u);
    // Strictly rising positions show that the pointer travels in steps and never rests or jumps
    // straight to the end.
    for (size_t i = 1; i < probe->drags.size(); ++i)
        EXPECT_GT(probe->drags[i].x, probe->drags[i - 1].x);
    EXPECT_EQ(probe->drags.back(), (Vec2{1850, 450}));
    EXPECT_EQ(probe->ended, (Vec2{1850, 450}));
}

TEST_F(ScriptRunnerTest, BackPressesCancelForOneFrame) {
    auto* counter = Object("Canvas")->AddComponent<CancelCounter>();
    EXPECT_EQ(Run("back\nwait 0.5\nback"), ScriptRunner::passed);
    // The second back is the last line, so it is counted only if the runner still steps a frame
    // for it before it returns.
    EXPECT_EQ(counter->presses, 2);
}

TEST_F(ScriptRunnerTest, ScreenshotsAndTreeDumpsGoToTheProgram) {
    std::vector<std::string> calls;
    hooks.screenshot = [&](const std::string& file) {
        calls.push_back("shot " + file);
        return true;
    };
    hooks.dumpTree = [&] { calls.push_back("tree"); };
    EXPECT_EQ(Run("screenshot out/first.png\ndump-tree\nscreenshot b.png"), ScriptRunner::passed);
    EXPECT_EQ(calls, (std::vector<std::string>{"shot out/first.png", "tree", "shot b.png"}));
}

TEST_F(ScriptRunnerTest, AScreenshotNotWrittenStopsTheScript) {
    int dumps = 0;
    hooks.dumpTree = [&] { ++dumps; };
    // A missing hook and a hook that reports failure must end the same way: with notWritten and a
    // message naming the line and file. The dump-tree after it must not run in either case.
    for (bool hooked : {false, true}) {
        hooks.screenshot = nullptr;
        if (hooked) hooks.screenshot = [](const std::string&) { return false; };
        messages.str("");
        EXPECT_EQ(Run("wait 0.1\nscreenshot a.png\ndump-tree"), ScriptRunner::notWritten);
        EXPECT_EQ(messages.str(), "play.txt:2: the screenshot a.png was not written\n");
    }
    EXPECT_EQ(dumps, 0);
}

TEST_F(ScriptRunnerTest, ExpectationsReportWhatTheyFound) {
    Object("Canvas")->AddComponent<CancelCounter>();
    struct Case {
        const char* script;
        int status;
        const char* message;
    } cases[] = {
        {"expect-scene Fixture\nexpect-active Canvas/Open\nexpect-inactive Canvas/Popup\n"
         "expect-inactive Canvas/Popup/Message",
         ScriptRunner::passed, ""},
        {"\nexpect-scene Home", ScriptRunner::failed,
         "play.txt:2: expected scene Home, found scene Fixture\n"},
        {"expect-active Canvas/Popup", ScriptRunner::failed,
         "play.txt:1: expected Canvas/Popup active, found it inactive\n"},
        {"expect-active Canvas/Popup/Message", ScriptRunner::failed,
         "play.txt:1: expected Canvas/Popup/Message active, found it inactive in the hierarchy "
         "(Canvas/Popup is inactive)\n"},
        {"expect-inactive Canvas/Open", ScriptRunner::failed,
         "play.txt:1: expected Canvas/Open inactive, found it active\n"},
        {"expect-active Canvas/Nothing", ScriptRunner::badScript,
         "play.txt:1: no object Canvas/Nothing\n"},
        {"expect-inactive Popup/Close", ScriptRunner::badScript,
         "play.txt:1: no object Popup/Close\n"},
        {"tap Canvas/Gone", ScriptRunner::badScript, "play.txt:1: no object Canvas/Gone\n"},
        {"drag Canvas/Gem to Canvas/Gone", ScriptRunner::badScript,
         "play.txt:1: no object Canvas/Gone\n"},
    };
    // An object counts as active only if its parents are too: Message is on by itself but lies
    // under the closed popup, so it passes as inactive. Paths start at a root, which is why
    // Popup/Close is not found. A path that leads nowhere makes a bad script, not a failed
    // expectation, even in an expect line.
    for (const Case& c : cases) {
        messages.str("");
        EXPECT_EQ(Run(c.script), c.status) << c.script;
        EXPECT_EQ(messages.str(), c.message) << c.script;
    }
}

TEST_F(ScriptRunnerTest, ExpectLogFindsAnyLineSinceTheRunnerWasMade) {
    std::string problem;
    // The runner is made before the two log lines and run after them, so the lines it finds were
    // logged before its first frame. "ready" is in the older of the two, which shows that more
    // than the latest line is searched.
    ScriptRunner runner(*engine,
                        *Script::Parse("expect-log ready\nexpect-log later", "play.txt", problem),
                        hooks, messages);
    Log::Info("the pot is ready to brew");
    Log::Warning("nothing else");
    EXPECT_EQ(runner.Run([this] { engine.Step(); }), ScriptRunner::failed);
    EXPECT_EQ(messages.str(), "play.txt:2: expected a log line containing \"later\", found none "
                              "among 2 lines (the last: \"nothing else\")\n");
}

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailure) {
    int dumps = 0;
    hooks.dumpTree = [&] { ++dumps; };
    EXPECT_EQ(Run("dump-tree\nexpect-scene Other\ndump-tree\ntap Canvas/Open"),
              ScriptRunner::failed);
    // One dump means the line before the failure ran and the one after it did not. The popup still
    // being closed shows the same for the tap.
    EXPECT_EQ(dumps, 1);
    EXPECT_FALSE(Object("Canvas/Popup")->activeSelf());
}

TEST_F(ScriptRunnerTest, AQuitEndsTheScriptAndFailsTheLinesLeft) {
    Object("Canvas")->AddComponent<QuitAfter>()->seconds = 0.5;
    EXPECT_EQ(Run("wait 1\nexpect-scene Fixture"), ScriptRunner::failed);
    EXPECT_EQ(messages.str(), "play.txt:2: the game quit before this line\n");
    // The quit comes after about 30 frames, while the full wait would take 60. The limit of 40
    // tells the two apart with some room to spare.
    EXPECT_LT(frames, 40);
}

TEST_F(ScriptRunnerTest, AQuitOnTheLastLineIsTheEnd) {
    Object("Canvas")->AddComponent<QuitAfter>()->seconds = 0.5;
    // With the quit during the last line nothing is left to run, so a wait cut short still passes.
    EXPECT_EQ(Run("expect-scene Fixture\nwait 1"), ScriptRunner::passed) << messages.str();
}

} // namespace
