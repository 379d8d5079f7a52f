#include "platform/script/ScriptRecorder.h"

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// Short, and exact enough that a replay lands on the same pixel and the same frame.
std::string Number(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    std::string shown = text;
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0')
            shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    return shown == "-0" ? "0" : shown;
}

std::string Seconds(long frames) {
    return Number(static_cast<double>(frames) / ScriptRunner::framesPerSecond, "%.4f");
}

} // namespace

ScriptRecorder::ScriptRecorder(Engine& engine, std::ostream& out) : engine(engine), out(out) {}

void ScriptRecorder::Frame() {
    const InputSystem& input = engine.input();
    for (const InputSystem::Event& event : input.events()) {
        switch (event.kind) {
        case InputSystem::Kind::Down:
            press = Press{frame, event.position, event.position};
            break;
        case InputSystem::Kind::Move:
        case InputSystem::Kind::Up:
            if (!press) break;
            press->last = event.position;
            press->moved |= event.position != press->from;
            if (event.kind == InputSystem::Kind::Up) Release(frame);
            break;
        }
    }
    if (input.backPressed()) Write(frame, 1, "back");
    ++frame;
}

void ScriptRecorder::Release(long up) {
    // A tap is a press and its release on the next frame; anything longer or moving is a drag,
    // replayed straight from the press to the release in the same frames.
    if (!press->moved && up == press->frame + 1) {
        Write(press->frame, 2, "tap " + Point(press->from));
    } else {
        long moves = std::max(1L, up - press->frame - 1);
        Write(press->frame, moves + 2,
              "drag " + Point(press->from) + " to " + Point(press->last) + " " + Seconds(moves));
    }
    press.reset();
}

void ScriptRecorder::Finish() {
    if (frame > unwritten) out << "wait " << Seconds(frame - unwritten) << "\n";
    unwritten = frame;
    out.flush();
}

void ScriptRecorder::Write(long start, long frames, const std::string& command) {
    // A back pressed while the pointer is held is written, and replayed, before that press.
    if (start > unwritten) out << "wait " << Seconds(start - unwritten) << "\n";
    out << command << "\n";
    out.flush();
    unwritten = std::max(unwritten, start) + frames;
}

std::string ScriptRecorder::Point(Vec2 screen) const {
    Rect area = engine.screen().referenceArea();
    double x = (screen.x - area.min.x) / area.width() * Script::referenceCanvas.x;
    double y = (screen.y - area.min.y) / area.height() * Script::referenceCanvas.y;
    return Number(x, "%.2f") + "," + Number(y, "%.2f");
}

} // namespace platform
