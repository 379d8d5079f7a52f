// The program's options, read from the command line through the table of them.
#pragma once

#include "game/GameTypes.h"
#include "platform/ads/HouseAdMode.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/services/LogLevel.h"
#include "platform/services/OptionTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    // Unset: the start scene (a soak plays every scene in turn).
    std::optional<std::string> scene;
    // Unset: headless and scripted runs take 1, so that they repeat; play in a window differs each
    // time.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> prefsPath;
    std::string contentDir;
    platform::LogLevel logLevel = platform::LogLevel::Info;
    bool logOff = false;
    bool dumpTree = false;
    std::optional<std::string> screenshot;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Unset: MOONBREW_RENDERER, or else the one that suits the GL driver.
    std::optional<platform::RendererChoice> renderer;
    std::optional<std::string> script;
    // Where the play's input is written as a play script.
    std::optional<std::string> record;
    // Random events to send to the game's scenes, looking for faults.
    std::optional<long> soak;
    bool autoplay = false;
    // The mini-game (by its group index) that the autoplay lets run out of time.
    std::optional<int> autoplayFail;
    platform::HouseAdMode ads = platform::HouseAdMode::Ready;
    bool version = false;
    bool help = false;

    std::string firstScene() const { return scene.value_or(startScene); }

    // Returns the error message, or nothing when the arguments are good.
    std::optional<std::string> Parse(const std::vector<std::string>& arguments);
    static std::string Usage();

private:
    // Each option with its handler, which sets this command line's fields.
    platform::OptionTable Table();
};
