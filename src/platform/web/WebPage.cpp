#include "platform/web/WebPage.h"

#include "platform/input/InputSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// The page's own state lives in its script; these are the calls into it.
EM_JS(int, TakeBackPresses, (), { return Module.moonbrew.takeBackPresses(); });
EM_JS(char*, TakeStorageWarning, (), {
    const text = Module.moonbrew.takeStorageWarning();
    return text ? stringToNewUTF8(text) : 0;
});
EM_JS(int, PlayWaits, (), { return Module.moonbrew.playWaits() ? 1 : 0; });
EM_JS(void, ShowScene, (const char* name), { Module.moonbrew.showScene(UTF8ToString(name)); });
EM_JS(void, SyncStorage, (), { Module.moonbrew.writeThrough(); });
EM_JS(void, ReportEnd, (int status), { Module.moonbrew.finish(status); });
EM_JS(void, ReportFrameTime, (double milliseconds), { Module.moonbrew.frameTime(milliseconds); });

// Frames after a wait (a hidden tab, an upright device) go on where play stopped, not by the
// time that passed meanwhile.
constexpr double longestFrame = 0.1;

struct Loop {
    std::function<bool(double)> frame;
    double last = 0;
    bool waited = true;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void OnAnimationFrame() {
    Loop& loop = TheLoop();
    double now = emscripten_get_now() / 1000;
    if (PlayWaits()) {
        loop.waited = true;
        return;
    }
    double seconds = loop.waited ? 1.0 / 60 : std::min(now - loop.last, longestFrame);
    loop.waited = false;
    loop.last = now;
    bool goesOn = loop.frame(seconds);
    ReportFrameTime(emscripten_get_now() - now * 1000);
    if (!goesOn) emscripten_cancel_main_loop();
}

} // namespace

void WebPage::RunFrames(std::function<bool(double)> frame) {
    TheLoop().frame = std::move(frame);
    // Zero frames a second: the browser's animation frames.
    emscripten_set_main_loop(OnAnimationFrame, 0, true);
}

void WebPage::Pump(InputSystem& input) {
    static std::string shown;
    if (const std::string& scene = SceneManager::ActiveSceneName(); scene != shown) {
        shown = scene;
        ShowScene(scene.c_str());
    }
    for (int presses = TakeBackPresses(); presses > 0; --presses)
        input.PressBack();
    while (char* warning = TakeStorageWarning()) {
        Log::Warning(warning);
        free(warning);
    }
}

void WebPage::WriteThrough() {
    SyncStorage();
}

void WebPage::Finish(int status) {
    ReportEnd(status);
}

} // namespace platform
