/*
 * Steps the engine frame by frame under one of several drivers chosen by the options. Prepare
 * comes first: it builds the script runner, the recorder and, unless headless, the window with its
 * renderer, and gives an exit status when one of them fails. Run then hands control to the script,
 * the soak, the autoplay or the free loop, and whichever it is calls back into Frame for its
 * steps. The window and recorder pointers double as mode flags: Frame and RunFree test them for
 * null.
 */
#include "app/GameLoop.h"

#include "app/Soak.h"
#include "app/TreeDump.h"
#include "app/autoplay/Autoplay.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/headless/OffscreenRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Screen.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

// Seconds per frame at the script runner's rate; also the pace that RunFree holds in a window.
constexpr double fixedFrame = 1.0 / platform::ScriptRunner::framesPerSecond;

// --renderer, else MOONBREW_RENDERER, else the one that suits the GL driver.
platform::RendererChoice RendererChoice(const CommandLine& options) {
    if (options.renderer) return *options.renderer;
    const char* asked = std::getenv("MOONBREW_RENDERER");
    // A variable set to nothing counts as unset, so it brings no warning.
    if (!asked || !*asked) return platform::RendererChoice::Automatic;
    if (auto choice = platform::RendererChoiceNamed(asked)) return *choice;
    platform::Log::Warning(std::string("MOONBREW_RENDERER is '") + asked +
                           "', neither gpu nor software: the GL driver decides");
    return platform::RendererChoice::Automatic;
}

} // namespace

GameLoop::GameLoop(platform::Engine& engine, const CommandLine& options)
    : engine(engine), options(options) {}

// The body runs before the members are destroyed, so the window still exists while its renderer is
// dropped.
GameLoop::~GameLoop() {
    // The window's renderer goes before the window.
    if (window) engine.rendering().SetBackend(nullptr);
}

// An unreadable script gives badScript, the other failures 1; nothing returned means that Run may
// follow.
std::optional<int> GameLoop::Prepare() {
    bool screenshots = options.screenshot.has_value();
    if (options.script) {
        std::string problem;
        std::optional<platform::Script> read = platform::Script::Read(*options.script, problem);
        if (!read) {
            std::cerr << problem << "\n";
            return platform::ScriptRunner::badScript;
        }
        // A script's own screenshot commands need a renderer as much as --screenshot does. They
        // are looked for here because the script is moved into its runner below.
        screenshots |= std::any_of(read->commands.begin(), read->commands.end(),
                                   [](const platform::ScriptCommand& c) {
                                       return c.kind == platform::ScriptCommand::Kind::Screenshot;
                                   });
        platform::ScriptRunner::Hooks hooks;
        hooks.screenshot = platform::SaveScreenshot;
        // The scene is looked up when the dump is asked for, as the script may have changed it by
        // then. The hook keeps this object's address, which stays good since a GameLoop cannot be
        // copied.
        hooks.dumpTree = [this] { DumpTree(engine.scenes.ActiveScene(), std::cout); };
        script = std::make_unique<platform::ScriptRunner>(engine, std::move(*read),
                                                          std::move(hooks), std::cerr);
    }
    if (options.record) {
        // Binary keeps the line ends as written on every platform; an earlier recording in the
        // same file is lost.
        recording.open(*options.record, std::ios::binary | std::ios::trunc);
        if (!recording) {
            std::cerr << "moonbrew: " << *options.record << " cannot be written\n";
            return 1;
        }
        // The heading gives the command that repeats the play, with defaults filled in: without
        // --window it ends in "--window 1280x720".
        recording << "# Recorded play, seed " << options.seed.value_or(1) << ". Replay:\n"
                  << "# moonbrew --script FILE --seed " << options.seed.value_or(1) << " --scene "
                  << options.firstScene() << " --window " << options.windowWidth << "x"
                  << options.windowHeight << "\n";
        recorder = std::make_unique<platform::ScriptRecorder>(engine, recording);
    }
    if (options.headless) {
        // Laid out for the --window size, drawn or not; frames are drawn, offscreen, only when
        // they are to be seen.
        platform::Screen::SetSize(options.windowWidth, options.windowHeight);
        // Without screenshots nothing is attached and that counts as success; a failed attachment
        // ends the run with 1. Window stays null on this path, which later frees RunFree from real
        // time.
        bool drawn =
            !screenshots || platform::OffscreenRenderer::AttachIfNone(
                                engine.rendering(), options.windowWidth, options.windowHeight);
        return drawn ? std::nullopt : std::optional<int>(1);
    }
    std::string error;
    // Both steps report into the same error, so the message below fits whichever failed.
    window = platform::SdlWindow::Open(
        {"Moonbrew", options.windowWidth, options.windowHeight, options.fullscreen}, error);
    std::unique_ptr<platform::SdlRenderer> renderer =
        window ? platform::SdlRenderer::ForWindow(window->window(), RendererChoice(options), error)
               : nullptr;
    if (!renderer) {
        std::cerr << "moonbrew: no window (" << error << "); --headless runs without one\n";
        return 1;
    }
    engine.rendering().SetBackend(std::move(renderer));
    // Unlike a missing window, a missing sound device does not stop the game.
    if (auto sound = platform::SdlAudioBackend::Open(error))
        engine.audio().SetBackend(std::move(sound));
    else
        platform::Log::Warning("No sound device (" + error + "): the game plays silently");
    return std::nullopt;
}

// Input is pumped before the engine steps, so that the step can act on it, and the recorder
// follows once the step is done.
void GameLoop::Frame(double delta) {
    if (window) window->PumpEvents(engine.input());
#ifdef __EMSCRIPTEN__
    platform::WebPage::Pump(engine.input());
#endif
    engine.Frame(delta);
    if (recorder) recorder->Frame();
}

// A script goes before a soak, and a soak before the autoplay, when several are asked for. The
// driver's own failure wins over the game's: an autoplay's 3 stays 3, while a 0 gives way to
// exitStatus.
int GameLoop::Run() {
    int status = 0;
    // These step their own frames; in a browser they run in one go, for the tests, and the page
    // learns how they ended.
    if (script) {
        status = script->Run([this] { Frame(fixedFrame); });
    } else if (options.soak) {
        // Left empty without --scene, which the soak takes as all its scenes; firstScene() would
        // confine it to the start scene.
        std::vector<std::string> scenes;
        if (options.scene) scenes.push_back(*options.scene);
        Soak soak(engine, *options.soak, options.seed.value_or(1), std::cerr);
        status = soak.Run(scenes, [this] { Frame(fixedFrame); });
    } else if (options.autoplay) {
#ifdef __EMSCRIPTEN__
        // Its frames are never shown, the run going in one go: drawing them only slows it.
        engine.rendering().SetBackend(nullptr);
#endif
        Autoplay autoplay(engine, options.seed.value_or(1), options.autoplayFail, std::cerr);
        status = autoplay.Run([this] { Frame(fixedFrame); });
    } else {
        status = RunFree();
    }
    if (recorder) recorder->Finish();
    // A game that could not go on fails the run, whatever the script made of it.
    status = status != 0 ? status : engine.application.exitStatus;
#ifdef __EMSCRIPTEN__
    platform::WebPage::Finish(status);
#endif
    return status;
}

// Returns 0 even when the game quits with a failure, since Run adds the game's exitStatus.
int GameLoop::RunFree() {
#ifdef __EMSCRIPTEN__
    // The page supplies the time step, and returning false ends its frames. The quit is checked
    // first, so no frame follows it.
    platform::WebPage::RunFrames([this](double delta) {
        if (engine.application.quitRequested) {
            platform::WebPage::Finish(engine.application.exitStatus);
            return false;
        }
        Frame(delta);
        return true;
    });
#endif
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0;; ++frame) {
        // Checked before the frame is played: --frames 3 plays frames 0, 1 and 2, and --frames 0
        // none.
        if (options.frames && frame >= *options.frames) break;
        // Added-up steps can land a hair under the limit, such as 0.9999999999 for 1 second;
        // without the slack that would cost another frame.
        if (options.seconds && engine.clock.Time() >= *options.seconds - 1e-9) break;
        if (engine.application.quitRequested) break;
        double delta = fixedFrame;
        // In a window frames take real time; the first is drawn at once. A recorded play keeps
        // the fixed frame, so that its replay meets every frame as it was.
        if (window && frame > 0) {
            // Counted from the previous frame's start, so the time spent on its work shortens the
            // sleep. When that work overran, the sleep returns at once and the measured delta is
            // longer.
            std::this_thread::sleep_until(last + std::chrono::duration<double>(fixedFrame));
            auto now = std::chrono::steady_clock::now();
            if (!recorder) delta = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        Frame(delta);
    }
    return 0;
}
