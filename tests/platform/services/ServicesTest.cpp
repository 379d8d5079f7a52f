/*
 * Exercises the clock's fixed steps, seeded random numbers, the opening of web links and log
 * filtering. Clock, Random and one of the log tests use bare objects, while the rest need a
 * TestEngine, whose application and log the static calls of Application and Log act on. Two link
 * tests go further and start a real child process: a script put first on PATH stands in for the
 * system's opener and leaves its findings in files, which the tests poll for.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

using namespace platform;

namespace {

TEST(Clock, FixedStepsFollowGameTime) {
    // 60 frames of 1/60 s make one second and 50 steps, so a step is 0.02 s of scaled time. One
    // frame, about 0.0167 s, is too short for a step and gives 0; at scale 2 the same 60 frames
    // cover two seconds and give 100.
    struct Case {
        float scale;
        int frames;
        int steps;
    } cases[] = {{1, 60, 50}, {1, 1, 0}, {0.5f, 60, 25}, {0, 60, 0}, {2, 60, 100}};
    for (auto& c : cases) {
        Clock clock;
        clock.SetTimeScale(c.scale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i)
            steps += clock.BeginFrame(1.0 / 60);
        EXPECT_EQ(steps, c.steps) << c.scale << " x " << c.frames;
        EXPECT_NEAR(clock.Time(), c.frames / 60.0 * c.scale, 1e-9);
    }
    Clock stalled;
    // A third of a second holds 16 whole steps of 0.02 s, 0.32 s in all; a 17th would need 0.34 s.
    EXPECT_EQ(stalled.BeginFrame(30), 16) << "a stall adds at most a third of a second";
}

TEST(Random, SeededRangesAreRepeatableAndInBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int x = a.NextInt(-3, 4);
        EXPECT_EQ(x, b.NextInt(-3, 4));
        differs |= x != c.NextInt(-3, 4);
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        seen.insert(x);
        float f = a.NextFloat();
        // The floats of b and c are drawn only to keep their sequences level with a's; without
        // b's, the next comparison of a and b would be between different positions.
        b.NextFloat();
        c.NextFloat();
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 1);
    }
    // The upper bound is exclusive, so -3 to 4 has the seven values -3 to 3, and 1000 draws must
    // hit each of them.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.NextInt(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(a.NextInt(5, 2), 5);
}

TEST(Application, OnlyWebLinksOpen) {
    TestEngine engine;
    // The scheme is matched whatever its case, and a space or a line break refuses a link even
    // when it starts with https.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/moonbrew", true}, {"HTTP://example.org", true},
        {"file:///etc/passwd", false},          {"javascript:alert(1)", false},
        {"https://x.org/a b", false},           {"https://x.org/\n; rm -rf ~", false},
        {"ftp://example.org", false},           {"", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(engine->application.openedLinks.size(), 2u) << "headless runs record, never launch";
}

// The opener of links, found on PATH, replaced by one that notes its process and ends.
class FakeOpener {
public:
    FakeOpener() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "moonbrew-opener-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // mutable buffer.
        folder = mkdtemp(pattern.data());
        // The order in the script matters. The list of open files is written first and the pid
        // last, under a temporary name that mv then swaps in, so a pid that can be read is
        // complete and means the list is complete too.
        std::ofstream(folder / "xdg-open")
            << "#!/bin/sh\nls -l /proc/$$/fd > \"" << (folder / "files").string() << "\"\n"
            << "echo $$ > \"" << (folder / "pid").string() << ".new\"\nmv \""
            << (folder / "pid").string() << ".new\" \"" << (folder / "pid").string() << "\"\n";
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH");
        // The folder goes in front so that its xdg-open is found before a real one; the old
        // entries stay because the script itself needs ls and mv.
        setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    }
    ~FakeOpener() {
        setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    // The opener's process id once it has run, or 0.
    int Pid() const {
        // Until the file exists the stream fails to open and the read leaves pid untouched, hence
        // the 0.
        int pid = 0;
        std::ifstream(folder / "pid") >> pid;
        return pid;
    }

    // What the opener had open, as `ls -l` lists it.
    std::string Files() const {
        std::ifstream in(folder / "files");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path folder;
    std::string oldPath;
};

TEST(Application, TheLinkOpenerInheritsNoFileOfTheGame) {
    TestEngine engine;
    FakeOpener opener;
    engine->application.launchBrowser = true;
    // A stream of the standard library, open without close-on-exec.
    std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("moonbrew-kept-" + std::to_string(getpid()));
    std::ofstream stream(kept);
    ASSERT_TRUE(Application::OpenURL("https://example.org/moonbrew"));
    // Polls every 50 ms, at most 200 times, so a missing opener fails the test after about ten
    // seconds.
    for (int tries = 0; tries < 200 && opener.Pid() == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Without this check an opener that never ran would leave an empty list, and the search below
    // would pass for nothing.
    ASSERT_NE(opener.Pid(), 0);
    // The listing shows each descriptor as a link to its target, so an inherited stream would
    // appear under the kept file's name.
    EXPECT_EQ(opener.Files().find(kept.filename().string()), std::string::npos) << opener.Files();
    stream.close();
    std::filesystem::remove(kept);
}

TEST(Application, AnOpenedLinkLeavesNoProcessBehind) {
    TestEngine engine;
    FakeOpener opener;
    engine->application.launchBrowser = true;
    ASSERT_TRUE(Application::OpenURL("https://example.org/moonbrew"));
    // A process not waited for stays listed, as a zombie, until the game exits.
    auto gone = [&] {
        int pid = opener.Pid();
        // The pid must be known first: 0 means the script has not reported yet, and as /proc has
        // no entry 0 it would pass for a process that is gone.
        return pid > 0 && !std::filesystem::exists("/proc/" + std::to_string(pid));
    };
    for (int tries = 0; tries < 200 && !gone(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(gone());
}

TEST(Logging, LevelsAndSwitchingOff) {
    TestEngine engine;
    Log::Info("one");
    engine->log.SetMinimumLevel(LogLevel::Warning);
    Log::Info("two");
    Log::Warning("three");
    Application::SetLogEnabled(false);
    Log::Error("four");
    // "two" falls to the minimum level and "four" to the switch, which silences even errors.
    EXPECT_EQ(engine.lines, (std::vector<std::string>{"info: one", "warning: three"}));
}

TEST(Logging, DebugLinesAreHiddenUnlessAskedFor) {
    Log log;
    std::vector<std::string> seen;
    log.SetSink([&](LogLevel, std::string_view text) { seen.emplace_back(text); });
    log.Write(LogLevel::Debug, "chatter");
    log.Write(LogLevel::Info, "one");
    log.SetMinimumLevel(LogLevel::Debug);
    log.Write(LogLevel::Debug, "asked for");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "asked for"}));
}

} // namespace
