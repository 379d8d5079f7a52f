// The debug log: lines at four levels, switchable off, with a sink tests can capture.
#pragma once

#include "platform/services/LogLevel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    struct Line {
        LogLevel level;
        std::string text;
    };

    // Write to the current engine's log, or to standard error when there is no engine.
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Where lines go without a sink: a line of standard error.
    static void Print(LogLevel level, std::string_view text);

    void Write(LogLevel level, std::string_view text);
    void SetEnabled(bool on) { enabled = on; }
    bool Enabled() const { return enabled; }
    void SetMinimumLevel(LogLevel level) { minimum = level; }
    // Replaces where lines go; an empty sink restores standard error.
    void SetSink(Sink sink) { this->sink = std::move(sink); }
    // While set, every line written is also kept there, whatever the level: a load that is
    // copied later rather than done again says its lines again.
    void Record(std::vector<Line>* lines) { recording = lines; }
    std::vector<Line>* Recording() const { return recording; }

private:
    bool enabled = true;
    LogLevel minimum = LogLevel::Info;
    Sink sink;
    std::vector<Line>* recording = nullptr;
};

} // namespace platform
