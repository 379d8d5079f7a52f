/*
 * Turns the program's arguments into the fields of a CommandLine. Table binds each option to a
 * handler that writes straight into this object, Parse runs the table and then refuses options
 * that contradict each other, and Usage takes the help text from the same table, so that help and
 * parsing cannot differ. The handlers hold references to the fields, so a table must not outlive
 * its CommandLine.
 */
#include "app/CommandLine.h"

#include "platform/math/FromChars.h"

#include <limits>

namespace {

using platform::OptionTable;
using Handler = OptionTable::Handler;

// The whole text must be the number: "12x" yields 12 but stops before the end, and is refused. By
// then the value may already be written, so callers read into a local first.
template <class N>
bool ReadNumber(const std::string& text, N& value) {
    auto [end, failure] = platform::FromChars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size();
}

// "1280x720": both sides whole numbers from 1 to 16384.
bool ReadSize(const std::string& text, int& width, int& height) {
    // Split at the first x, so "1280x720x2" leaves "720x2" for the height, which is refused.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ReadNumber(text.substr(0, x), w) || !ReadNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    // Written only after both sides have passed, so a bad size leaves the earlier one whole.
    width = w;
    height = h;
    return true;
}

// A number from `low` to `high`; NaN is none.
template <class N>
Handler Number(std::optional<N>& into, N low, N high = std::numeric_limits<N>::max()) {
    // The field is held by reference and the limits by value, as the handler runs after this
    // function has returned.
    return [&into, low, high](const std::string& text) {
        N number{};
        // The range is tested as a negated "inside", because NaN fails every comparison: asking
        // for "below or above" instead would let it through.
        if (!ReadNumber(text, number) || !(number >= low && number <= high)) return false;
        into = number;
        return true;
    };
}

// A value whose name `named` reads, or nothing for a name it does not know.
template <class Value, class Named>
Handler Choice(Value& into, Named named) {
    // A name that is not known leaves the field at its default and returns false to report it.
    return [&into, named](const std::string& text) {
        auto value = named(text);
        if (value) into = *value;
        return value.has_value();
    };
}

// Compares with the names the log itself uses, so there is no second list of spellings to keep in
// step.
std::optional<platform::LogLevel> LogLevelNamed(const std::string& name) {
    for (platform::LogLevel level : {platform::LogLevel::Debug, platform::LogLevel::Info,
                                     platform::LogLevel::Warning, platform::LogLevel::Error})
        if (name == platform::LogLevelName(level)) return level;
    return std::nullopt;
}

} // namespace

OptionTable CommandLine::Table() {
    auto logLevelOrOff = [this](const std::string& text) {
        // "off" is not a log level, so it sets a flag of its own and leaves logLevel alone; any
        // other text must name a level.
        if (text != "off") return Choice(logLevel, LogLevelNamed)(text);
        logOff = true;
        return true;
    };
    // One option fills two fields, which none of the general handlers does.
    auto window = [this](const std::string& text) {
        return ReadSize(text, windowWidth, windowHeight);
    };
    // Each row gives the option, its value's placeholder, the help text, what a valid value is and
    // the handler. Flags leave the placeholder and the description of the value empty; --help adds
    // a short form at the end.
    return OptionTable(
        "moonbrew",
        {
            {"--headless", "", "no window and no sound; 60 frames a second, as fast as it can", "",
             OptionTable::Flag(headless)},
            {"--frames", "N", "stop after N frames", "a whole number", Number(frames, 0L)},
            {"--seconds", "S", "stop after S seconds of game time", "a number",
             Number(seconds, 0.0)},
            {"--scene", "NAME", "start in that scene", "a name", OptionTable::Store(scene)},
            {"--seed", "N", "seed of the random numbers", "a whole number",
             Number<std::uint64_t>(seed, 0)},
            {"--prefs", "PATH", "the preferences file", "a path", OptionTable::Store(prefsPath)},
            {"--content", "DIR", "the content folder", "a folder", OptionTable::Store(contentDir)},
            {"--log-level", "LEVEL", "how much the log says: debug, info, warning, error or off",
             "debug, info, warning, error or off", logLevelOrOff},
            {"--dump-tree", "", "print the active scene's objects at exit", "",
             OptionTable::Flag(dumpTree)},
            {"--screenshot", "FILE", "write the last frame as a PNG file at exit", "a file",
             OptionTable::Store(screenshot)},
            {"--window", "WxH", "the window's size at start, or of offscreen frames (1280x720)",
             "a size such as 1280x720", window},
            {"--fullscreen", "", "start in full screen; F11 switches", "",
             OptionTable::Flag(fullscreen)},
            {"--renderer", "KIND",
             "gpu or software: how a window is drawn (MOONBREW_RENDERER too; by default software "
             "where GL draws in software)",
             "gpu or software", Choice(renderer, platform::RendererChoiceNamed)},
            {"--script", "FILE", "play the commands of FILE at 60 frames a second, then stop",
             "a file", OptionTable::Store(script)},
            {"--record", "FILE", "write the play's input to FILE as a play script, with the seed",
             "a file", OptionTable::Store(record)},
            {"--soak", "EVENTS",
             "send random taps, drags and back presses to every scene (or the --scene given) and "
             "fail at the first fault",
             "a whole number", Number(soak, 0L)},
            {"--autoplay", "",
             "play the whole game through as a child would, and fail at the first thing that goes "
             "against what it expects",
             "", OptionTable::Flag(autoplay)},
            {"--autoplay-fail", "K",
             "autoplay, with mini-game K running out of time on the first brew: 0 hidden "
             "object, 1 gardening, 2 unblock, 3 memory",
             "a mini-game from 0 to 3", Number(autoplayFail, 0, 3)},
            {"--ads", "MODE",
             "how the house ad services behave: ready (default), none, fail, skip (the first "
             "service serves videos) or slow",
             "ready, none, fail, skip or slow", Choice(ads, platform::ParseHouseAdMode)},
            {"--version", "", "print the version", "", OptionTable::Flag(version)},
            {"--help", "", "print this help", "", OptionTable::Flag(help), "-h"},
        });
}

// The table is bound to a temporary object whose fields are never read: only the texts matter
// here.
std::string CommandLine::Usage() {
    return CommandLine().Table().Usage();
}

// Returns the error to print, or nothing if all is well. Fields set before an error was found keep
// their new values.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& arguments) {
    if (std::optional<std::string> error = Table().Parse(arguments)) return error;
    // Done before the checks below, so that --autoplay-fail 2 with --frames 100 is refused just as
    // --autoplay would be.
    if (autoplayFail) autoplay = true;
    // A script, a soak or the autoplay decides when the run ends, and only one plays.
    const char* player = script ? "--script" : soak ? "--soak" : autoplay ? "--autoplay" : nullptr;
    // What counts is that an option was given, not its value: --frames 0 clashes too. With --soak
    // 500 --seconds 10 the message names --soak.
    if (player && (frames || seconds))
        return std::string(player) + " does not go with --frames or --seconds";
    // Adds up the players given: --script with --autoplay makes 2 and is refused.
    if (int(script.has_value()) + int(soak.has_value()) + int(autoplay) > 1)
        return "--script, --soak and --autoplay do not go together";
    return std::nullopt;
}
