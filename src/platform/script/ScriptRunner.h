// Plays a script: its taps, drags and back presses go to the input a frame at a time, its
// checks run between frames. It keeps the log's lines from its making on, for expect-log.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/script/Script.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

class Engine;

class ScriptRunner {
public:
    // The program's exit statuses.
    static constexpr int passed = 0;
    static constexpr int notWritten = 1;
    static constexpr int badScript = 2;
    static constexpr int failed = 3;
    static constexpr int framesPerSecond = 60;

    // What the program, not the engine, does for a command.
    struct Hooks {
        std::function<bool(const std::string& file)> screenshot;
        std::function<void()> dumpTree;
    };

    ScriptRunner(Engine& engine, Script script, Hooks hooks, std::ostream& messages);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs the commands in order, calling frame() for each frame of 1/60 s they need, and stops
    // at the first that fails. Returns the exit status.
    int Run(const std::function<void()>& frame);

private:
    int RunCommand(const ScriptCommand& command, const std::function<void()>& frame);
    // The target's screen point; nothing when its object does not exist.
    std::optional<Vec2> ScreenPoint(const ScriptCommand::Target& target) const;
    int ExpectActive(const ScriptCommand& command, bool active);
    int ExpectLog(const ScriptCommand& command);
    int Report(const ScriptCommand& command, int status, const std::string& message);

    Engine& engine;
    Script script;
    Hooks hooks;
    std::ostream& messages;
    std::vector<std::string> logLines;
};

} // namespace platform
