#include "app/CommandLine.h"

#include "platform/math/FromChars.h"

namespace {

template <class N>
bool ReadNumber(const std::string& text, N& value) {
    auto [end, failure] = platform::FromChars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size();
}

// "1280x720": both sides whole numbers from 1 to 16384.
bool ReadSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ReadNumber(text.substr(0, x), w) || !ReadNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

} // namespace

const char* CommandLine::Usage() {
    return "usage: moonbrew [options]\n"
           "  --headless          no window and no sound; 60 frames a second, as fast as it can\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --scene NAME        start in that scene\n"
           "  --seed N            seed of the random numbers\n"
           "  --prefs PATH        the preferences file\n"
           "  --content DIR       the content folder\n"
           "  --log-level LEVEL   info, warning, error or off\n"
           "  --dump-tree         print the active scene's objects at exit\n"
           "  --screenshot FILE   write the last frame as a PNG file at exit\n"
           "  --window WxH        the window's size at start, or of offscreen frames (1280x720)\n"
           "  --fullscreen        start in full screen; F11 switches\n"
           "  --renderer KIND     gpu or software: how a window is drawn (MOONBREW_RENDERER\n"
           "                      too; by default software where GL draws in software)\n"
           "  --script FILE       play the commands of FILE at 60 frames a second, then stop\n"
           "  --record FILE       write the play's input to FILE as a play script, with the seed\n"
           "  --soak EVENTS       send random taps, drags and back presses to every scene (or\n"
           "                      the --scene given) and fail at the first fault\n"
           "  --autoplay          play the whole game through as a child would, and fail at the\n"
           "                      first thing that goes against what it expects\n"
           "  --autoplay-fail K   let mini-game K (0 hidden object, 1 gardening, 2 unblock,\n"
           "                      3 memory) run out of time on the first brew\n"
           "  --ads MODE          how the house ad services behave: ready (default), none,\n"
           "                      fail, skip (the first service serves videos) or slow\n"
           "  --version           print the version\n";
}

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (option == "--headless") {
            headless = true;
        } else if (option == "--dump-tree") {
            dumpTree = true;
        } else if (option == "--fullscreen") {
            fullscreen = true;
        } else if (option == "--renderer") {
            const std::string* text = value();
            if (!text || !(renderer = platform::RendererChoiceNamed(*text)))
                return "--renderer needs gpu or software";
        } else if (option == "--window") {
            const std::string* text = value();
            if (!text || !ReadSize(*text, windowWidth, windowHeight))
                return "--window needs a size such as 1280x720";
        } else if (option == "--script") {
            const std::string* text = value();
            if (!text) return "--script needs a file";
            script = *text;
        } else if (option == "--record") {
            const std::string* text = value();
            if (!text) return "--record needs a file";
            record = *text;
        } else if (option == "--soak") {
            long n = 0;
            const std::string* text = value();
            if (!text || !ReadNumber(*text, n) || n < 0) return "--soak needs a whole number";
            soak = n;
        } else if (option == "--autoplay") {
            autoplay = true;
        } else if (option == "--autoplay-fail") {
            int k = 0;
            const std::string* text = value();
            if (!text || !ReadNumber(*text, k) || k < 0 || k > 3)
                return "--autoplay-fail needs a mini-game from 0 to 3";
            autoplay = true;
            autoplayFail = k;
        } else if (option == "--version") {
            version = true;
        } else if (option == "--help" || option == "-h") {
            help = true;
        } else if (option == "--frames") {
            long n = 0;
            const std::string* text = value();
            if (!text || !ReadNumber(*text, n) || n < 0) return "--frames needs a whole number";
            frames = n;
        } else if (option == "--seconds") {
            double s = 0;
            const std::string* text = value();
            if (!text || !ReadNumber(*text, s) || !(s >= 0)) return "--seconds needs a number";
            seconds = s;
        } else if (option == "--seed") {
            const std::string* text = value();
            std::uint64_t number = 0;
            if (!text || !ReadNumber(*text, number)) return "--seed needs a whole number";
            seed = number;
        } else if (option == "--scene") {
            const std::string* text = value();
            if (!text) return "--scene needs a name";
            scene = *text;
        } else if (option == "--prefs") {
            const std::string* text = value();
            if (!text) return "--prefs needs a path";
            prefsPath = *text;
        } else if (option == "--content") {
            const std::string* text = value();
            if (!text) return "--content needs a folder";
            contentDir = *text;
        } else if (option == "--screenshot") {
            const std::string* text = value();
            if (!text) return "--screenshot needs a file";
            screenshot = *text;
        } else if (option == "--log-level") {
            const std::string* text = value();
            if (!text) return "--log-level needs a level";
            if (*text == "info")
                logLevel = platform::LogLevel::Info;
            else if (*text == "warning")
                logLevel = platform::LogLevel::Warning;
            else if (*text == "error")
                logLevel = platform::LogLevel::Error;
            else if (*text == "off")
                logOff = true;
            else
                return "--log-level takes info, warning, error or off";
        } else if (option == "--ads") {
            const std::string* text = value();
            std::optional<platform::HouseAdMode> mode =
                text ? platform::ParseHouseAdMode(*text) : std::nullopt;
            if (!mode) return "--ads takes ready, none, fail, skip or slow";
            ads = *mode;
        } else {
            return "unknown option " + option;
        }
    }
    // A script decides when the run ends.
    // A script, a soak or the autoplay decides when the run ends, and only one plays.
    const char* player = script ? "--script" : soak ? "--soak" : autoplay ? "--autoplay" : nullptr;
    if (player && (frames || seconds))
        return std::string(player) + " does not go with --frames or --seconds";
    if (int(script.has_value()) + int(soak.has_value()) + int(autoplay) > 1)
        return "--script, --soak and --autoplay do not go together";
    return std::nullopt;
}
