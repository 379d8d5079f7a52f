// Writes the input of a play as a play script while it runs: taps, drags and back presses at
// points of the reference canvas, and the waits between them in whole frames. Each line is
// written as soon as its command is whole, so that a play that ends badly can still be replayed.
#pragma once

#include "platform/math/Vec2.h"

#include <optional>
#include <ostream>
#include <string>

namespace platform {

class Engine;

class ScriptRecorder {
public:
    ScriptRecorder(Engine& engine, std::ostream& out);

    // After each frame, with the input that the frame took.
    void Frame();
    // At the end of the play: the frames since the last command. A press still held is left
    // out, as nothing came of it yet.
    void Finish();

private:
    struct Press {
        long frame = 0;
        Vec2 from;
        Vec2 last;
        bool moved = false;
    };

    // A command that took the frames from start on, after a wait for the frames before it.
    void Write(long start, long frames, const std::string& command);
    void Release(long frame);
    // The screen point as X,Y of the reference canvas.
    std::string Point(Vec2 screen) const;

    Engine& engine;
    std::ostream& out;
    long frame = 0;
    // The first frame that no written line accounts for.
    long unwritten = 0;
    std::optional<Press> press;
};

} // namespace platform
