/*
 * Plays a parsed script against the running engine, one command at a time, and stops at the first
 * that does not pass. Run hands each command to RunCommand, which acts through a Finger that runs
 * the frames, calls a hook, or checks the state of the game. Objects are looked up and points
 * turned into screen positions only when their command runs, so they follow the scene and screen
 * of that moment. Failures go through Report, whose status becomes the result of Run.
 */
#include "platform/script/ScriptRunner.h"

#include "platform/Engine.h"
#include "platform/script/Finger.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

#include <cmath>

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

// Rounds to the nearest frame, because ScriptRecorder writes seconds to four decimals and cutting
// off the fraction could lose a frame. A short enough time gives 0 frames.
int FramesOf(double seconds) {
    return static_cast<int>(std::lround(seconds * ScriptRunner::framesPerSecond));
}

// Why an object is out of the hierarchy: itself, or the nearest parent that is off.
std::string InactiveReason(const GameObject& object) {
    if (!object.activeSelf()) return "it inactive";
    // If the walk ends on null, every parent is on itself, which leaves the scene: objects are
    // active only in a live one.
    const GameObject* off = object.parent();
    while (off && off->activeSelf())
        off = off->parent();
    return "it inactive in the hierarchy (" + (off ? off->path() : "its scene") + " is inactive)";
}

} // namespace

ScriptRunner::ScriptRunner(Engine& engine, Script script, Hooks hooks, std::ostream& messages)
    : engine(engine), script(std::move(script)), hooks(std::move(hooks)), messages(messages) {
    // The sink keeps each line for expect-log and still prints it. It holds this, so the runner
    // must stay at its address until the destructor removes the sink.
    engine.log.SetSink([this](LogLevel level, std::string_view text) {
        logLines.emplace_back(text);
        Log::Print(level, text);
    });
}

ScriptRunner::~ScriptRunner() {
    engine.log.SetSink({});
}

int ScriptRunner::Run(const std::function<void()>& frame) {
    for (const ScriptCommand& command : script.commands) {
        // Checked before each command, so a quit during the last one still passes.
        if (engine.application.quitRequested)
            return Report(command, failed, "the game quit before this line");
        if (int status = RunCommand(command, frame); status != passed) return status;
    }
    return passed;
}

int ScriptRunner::RunCommand(const ScriptCommand& command, const std::function<void()>& frame) {
    // A quit stops the frames; the next command, if any, reports it.
    Finger finger(engine, frame);
    switch (command.kind) {
    case Kind::Wait:
        finger.Wait(FramesOf(command.seconds));
        return passed;
    case Kind::Tap: {
        std::optional<Vec2> at = ScreenPoint(command.from);
        if (!at) return Report(command, badScript, "no object " + command.from.path);
        finger.Tap(*at);
        return passed;
    }
    case Kind::Drag: {
        // Both ends are fixed before the press, so the drag goes to where the target object was at
        // the start, even if it moves meanwhile.
        std::optional<Vec2> from = ScreenPoint(command.from);
        std::optional<Vec2> to = ScreenPoint(command.to);
        if (!from || !to)
            return Report(command, badScript,
                          "no object " + (from ? command.to : command.from).path);
        // A move a frame, so that handlers see the drag go by as a finger would make it.
        finger.Drag(*from, *to, FramesOf(command.seconds));
        return passed;
    }
    case Kind::Back:
        finger.Back();
        return passed;
    case Kind::Screenshot:
        // Without a screenshot hook the command fails as not written; dump-tree without its hook
        // passes.
        if (hooks.screenshot && hooks.screenshot(command.text)) return passed;
        return Report(command, notWritten, "the screenshot " + command.text + " was not written");
    case Kind::ExpectScene: {
        std::string found = SceneManager::ActiveSceneName();
        if (found == command.text) return passed;
        return Report(command, failed, "expected scene " + command.text + ", found scene " + found);
    }
    case Kind::ExpectActive:
        return ExpectActive(command, true);
    case Kind::ExpectInactive:
        return ExpectActive(command, false);
    case Kind::ExpectLog:
        return ExpectLog(command);
    case Kind::DumpTree:
        engine.layout().LayOutScenes();
        if (hooks.dumpTree) hooks.dumpTree();
        return passed;
    }
    return passed;
}

std::optional<Vec2> ScriptRunner::ScreenPoint(const ScriptCommand::Target& target) const {
    if (target.point) {
        // The reverse of ScriptRecorder::Point. With an area from 0,0 to 960,540, the point
        // 480,270 is the fraction 0.25,0.25 and lands on 240,135.
        Rect viewport = engine.screen().referenceArea();
        Vec2 fraction{target.point->x / Script::referenceCanvas.x,
                      target.point->y / Script::referenceCanvas.y};
        return viewport.min + Vec2{fraction.x * viewport.width(), fraction.y * viewport.height()};
    }
    GameObject* object = GameObject::FindInScenes(target.path, true);
    if (!object) return std::nullopt;
    // Rectangles are placed during a frame; after a scene load they wait for the next one, and
    // the script looks before it (dump-tree does the same).
    engine.layout().LayOutScenes();
    Vec3 world = object->position();
    // An object with a rectangle is touched at the centre of its bounds, as its position need not
    // be there; others are touched at their position.
    if (object->rect()) {
        Rect bounds = RectLayout::WorldRect(*object);
        Vec2 centre = (bounds.min + bounds.max) * 0.5f;
        world = {centre.x, centre.y, world.z};
    }
    return CameraView::Main(engine).WorldToScreen(world).xy();
}

int ScriptRunner::ExpectActive(const ScriptCommand& command, bool active) {
    GameObject* object = GameObject::FindInScenes(command.text, true);
    // A missing object is an error in the script for both commands, so expect-inactive does not
    // pass for an object that is gone.
    if (!object) return Report(command, badScript, "no object " + command.text);
    if (object->activeInHierarchy() == active) return passed;
    return Report(command, failed,
                  "expected " + command.text + (active ? " active" : " inactive") + ", found " +
                      (active ? InactiveReason(*object) : "it active"));
}

// Searches every line logged since the runner was made, not just those since the last command.
// Lines are not used up, so one can satisfy several commands.
int ScriptRunner::ExpectLog(const ScriptCommand& command) {
    for (const std::string& line : logLines)
        if (line.find(command.text) != std::string::npos) return passed;
    std::string found = logLines.empty() ? "no log line at all"
                                         : "none among " + std::to_string(logLines.size()) +
                                               " lines (the last: \"" + logLines.back() + "\")";
    return Report(command, failed,
                  "expected a log line containing \"" + command.text + "\", found " + found);
}

// Hands the status back so that a caller can report and return in one statement. The prefix has
// the same form as in the messages of Script::Parse.
int ScriptRunner::Report(const ScriptCommand& command, int status, const std::string& message) {
    messages << script.name << ":" << command.line << ": " << message << "\n";
    return status;
}

} // namespace platform
