#include "platform/services/Application.h"

#include "platform/Engine.h"

#include <spawn.h>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cctype>
#include <thread>

extern char** environ;

namespace platform {

bool Application::IsOpenableLink(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool scheme = lower.starts_with("https://") || lower.starts_with("http://");
    if (!scheme || url.size() > 2048) return false;
    // Refuses spaces and control characters; the unsigned cast lets bytes from 0x80 up, as in
    // UTF-8, through.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log::Warning("Refused to open a link that is not http or https");
        return false;
    }
    Application& app = Engine::Current().application;
    app.openedLinks.emplace_back(url);
    if (!app.launchBrowser) return true;
    std::string link(url);
#ifdef __EMSCRIPTEN__
    // In the browser a new tab, which knows nothing of the game's page.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, link.c_str());
    return true;
#else
    // The link goes to the opener as one argument; no shell ever sees it.
    char program[] = "xdg-open";
    char* argv[] = {program, link.data(), nullptr};
    // The opener gets none of the game's files, whichever of them are still open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child;
    int failed = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        Log::Warning("No program to open links with");
        return false;
    }
    // Reaped off the main thread: an opener may take its time, and the frame must not wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
#endif
}

void Application::Quit(int status) {
    Application& app = Engine::Current().application;
    app.quitRequested = true;
    // Quit(0) after Quit(3) still leaves 3.
    if (status != 0) app.exitStatus = status;
}
void Application::SetMultiTouch(bool on) {
    Engine::Current().application.multiTouch = on;
}
void Application::KeepScreenOn(bool on) {
    Engine::Current().application.keepScreenOn = on;
}
void Application::SetLogEnabled(bool on) {
    Engine::Current().log.SetEnabled(on);
}

} // namespace platform
