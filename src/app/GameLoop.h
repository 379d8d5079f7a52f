// Runs the game's frames: in a window in real time, in a browser from its animation frames, or
// headless as fast as it can; a script's frames go at the fixed rate in each.
#pragma once

#include "app/CommandLine.h"

#include "platform/script/ScriptRecorder.h"
#include "platform/script/ScriptRunner.h"
#include "platform/sdl/SdlWindow.h"

#include <fstream>
#include <memory>
#include <optional>

namespace platform {
class Engine;
}

class GameLoop {
public:
    GameLoop(platform::Engine& engine, const CommandLine& options);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // Reads the script, opens the recording, the window with its renderer and the sound device
    // (headless, an offscreen renderer when screenshots are asked for); before the first scene
    // loads, so that a bad script runs nothing. Returns the exit status when the game cannot go on.
    std::optional<int> Prepare();
    // Until the script ends, the frame or time limit is reached, or the game quits; returns
    // the exit status.
    int Run();

private:
    void Frame(double delta);
    int RunFree();

    platform::Engine& engine;
    const CommandLine& options;
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::ScriptRunner> script;
    std::ofstream recording;
    std::unique_ptr<platform::ScriptRecorder> recorder;
};
