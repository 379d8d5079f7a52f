// Application services: identifier, links, quitting, touch and screen settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Application {
public:
    static constexpr const char* identifier = "org.moonbrew.game";

    // Opens an http or https link in the desktop's browser; anything else is refused.
    static bool OpenURL(std::string_view url);
    // A status other than 0 ends the program with it: the game could not go on.
    static void Quit(int status = 0);
    static void SetMultiTouch(bool on);
    static void KeepScreenOn(bool on);
    static void SetLogEnabled(bool on);

    static bool IsOpenableLink(std::string_view url);

    bool quitRequested = false;
    int exitStatus = 0;
    bool multiTouch = false;
    bool keepScreenOn = false;
    // Headless runs record links instead of starting a browser.
    bool launchBrowser = false;
    std::vector<std::string> openedLinks;
};

} // namespace platform
