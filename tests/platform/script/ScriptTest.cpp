/*
 * Checks how script text becomes commands, without an engine or a scene: the kind, seconds, text
 * and targets of good lines, and the message for bad ones. Script::Parse and Script::Read give
 * back an empty optional on failure and put the reason in the problem string. The tables for good
 * lines go through ParseOne, which parses a single line, while the tests on line numbers and on
 * failures call Script directly.
 */
#include "platform/script/Script.h"

#include <gtest/gtest.h>

using namespace platform;
using Kind = ScriptCommand::Kind;

namespace {

// Gives a default command when the line does not parse or holds more or less than one command, so
// a caller's loop goes on to its next case instead of reading from an empty list.
ScriptCommand ParseOne(const std::string& line) {
    std::string problem;
    std::optional<Script> script = Script::Parse(line, "play.txt", problem);
    EXPECT_TRUE(script) << problem;
    if (!script || script->commands.size() != 1) return {};
    return script->commands.front();
}

// An argument is the rest of the line with its inner spaces, so "shots/home 1.png" stays one path,
// while spaces around the whole line are dropped.
TEST(Script, ReadsEachCommand) {
    struct Case {
        const char* line;
        Kind kind;
        double seconds;
        const char* text;
    } cases[] = {
        {"wait 1.5", Kind::Wait, 1.5, ""},
        {"wait 0", Kind::Wait, 0, ""},
        {"back", Kind::Back, 0, ""},
        {"screenshot shots/home 1.png", Kind::Screenshot, 0, "shots/home 1.png"},
        {"expect-scene 01_Home", Kind::ExpectScene, 0, "01_Home"},
        {"expect-active Canvas/Pop Up", Kind::ExpectActive, 0, "Canvas/Pop Up"},
        {"expect-inactive Canvas/Popup", Kind::ExpectInactive, 0, "Canvas/Popup"},
        {"expect-log Saved: 3 items", Kind::ExpectLog, 0, "Saved: 3 items"},
        {"  dump-tree  ", Kind::DumpTree, 0, ""},
    };
    for (const Case& c : cases) {
        ScriptCommand command = ParseOne(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
}

// A target fills either point or path and leaves the other empty. Paths may hold spaces, so a drag
// is split at the word "to", and a last number after a target is its duration: "Canvas/Big Pot 2"
// is the path "Canvas/Big Pot" and 2 seconds. Without one the duration is 0.3.
TEST(Script, ReadsTargetsAsPointsOrPaths) {
    struct Case {
        const char* line;
        std::optional<Vec2> from;
        std::string fromPath;
        std::optional<Vec2> to;
        std::string toPath;
        double seconds;
    } cases[] = {
        {"tap 960,540", Vec2{960, 540}, "", {}, "", 0},
        {"tap 0, 1080", Vec2{0, 1080}, "", {}, "", 0},
        // The margin of a wider screen, past the canvas.
        {"tap -210.5,1100", Vec2{-210.5f, 1100}, "", {}, "", 0},
        {"tap Canvas/Play Button", {}, "Canvas/Play Button", {}, "", 0},
        {"drag Canvas/Gem to 100,200", {}, "Canvas/Gem", Vec2{100, 200}, "", 0.3},
        {"drag 10,20 to Canvas/Pot 1.5", Vec2{10, 20}, "", {}, "Canvas/Pot", 1.5},
        // A lone number after "to" is the target's name, not a duration.
        {"drag Canvas/A to 2", {}, "Canvas/A", {}, "2", 0.3},
        {"drag Canvas/Big Gem to Canvas/Big Pot 2", {}, "Canvas/Big Gem", {}, "Canvas/Big Pot", 2},
    };
    for (const Case& c : cases) {
        ScriptCommand command = ParseOne(c.line);
        EXPECT_EQ(command.from.point, c.from) << c.line;
        EXPECT_EQ(command.from.path, c.fromPath) << c.line;
        EXPECT_EQ(command.to.point, c.to) << c.line;
        EXPECT_EQ(command.to.path, c.toPath) << c.line;
        // The 0 in the tap rows is only a filler, so seconds are compared for drags alone.
        if (command.kind == Kind::Drag) {
            EXPECT_EQ(command.seconds, c.seconds) << c.line;
        }
    }
}

TEST(Script, SkipsBlankLinesAndCommentsAndKeepsLineNumbers) {
    std::string problem;
    std::optional<Script> script =
        Script::Parse("# start\n\nwait 1\r\n   # indented comment\n\tback\n", "play.txt", problem);
    ASSERT_TRUE(script) << problem;
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[0].line, 3);
    EXPECT_EQ(script->commands[1].line, 5);
}

// One bad line refuses the whole script, even after a good one as in the first case. Words are
// case-sensitive, and a number must take up its whole word, so "2s" fails.
TEST(Script, RejectsABadLineNamingIt) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"wait 1\njump 3", "play.txt:2: unknown command jump"},
        {"Tap 1,1", "play.txt:1: unknown command Tap"},
        {"wait", "play.txt:1: wait: needs a number of seconds"},
        {"wait -1", "play.txt:1: wait: needs a number of seconds"},
        {"wait 2s", "play.txt:1: wait: needs a number of seconds"},
        {"wait nan", "play.txt:1: wait: needs a number of seconds"},
        {"tap", "play.txt:1: tap: needs a target"},
        {"tap 10,ten", "play.txt:1: tap: bad target 10,ten"},
        {"tap 1,2,3", "play.txt:1: tap: bad target 1,2,3"},
        {"drag Canvas/A", "play.txt:1: drag: needs FROM to TO"},
        {"drag to Canvas/A", "play.txt:1: drag: needs FROM to TO"},
        {"drag Canvas/A to", "play.txt:1: drag: needs FROM to TO"},
        {"drag Canvas/A to Canvas/B 0", "play.txt:1: drag: needs more than 0 seconds"},
        {"drag Canvas/A to 1,x", "play.txt:1: drag: bad target 1,x"},
        {"back now", "play.txt:1: back: takes nothing after it"},
        {"dump-tree all", "play.txt:1: dump-tree: takes nothing after it"},
        {"screenshot", "play.txt:1: screenshot: needs an argument"},
        {"expect-scene  ", "play.txt:1: expect-scene: needs an argument"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(Script::Parse(c.text, "play.txt", problem)) << c.text;
        // Compares the start only, which leaves a message free to say more after it.
        EXPECT_TRUE(problem.starts_with(c.problem)) << c.text << " gave " << problem;
    }
}

// The same string serves both calls, so the second check also shows that a new message replaces
// the old one instead of being added to it.
TEST(Script, AFileThatCannotBeReadIsAProblem) {
    std::string problem;
    EXPECT_FALSE(Script::Read("no-such-script.txt", problem));
    EXPECT_EQ(problem, "no-such-script.txt: cannot be read: no such file");
    EXPECT_FALSE(Script::Read(".", problem));
    EXPECT_EQ(problem, ".: cannot be read: a folder, not a file");
}

} // namespace
