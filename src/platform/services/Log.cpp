/*
 * Carries a message from the static level calls to the current engine's log, which records it,
 * filters it and hands it to the sink or to standard error.
 */
#include "platform/services/Log.h"

#include "platform/Engine.h"

#include <cstdio>

namespace platform {

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Print(LogLevel level, std::string_view text) {
    // A view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
}

void Log::Write(LogLevel level, std::string_view text) {
    // Recording comes before the filter, so even a line that is switched off or below the minimum
    // is kept.
    if (recording) recording->push_back({level, std::string(text)});
    if (!enabled || level < minimum) return;
    if (sink) {
        sink(level, text);
        return;
    }
    Print(level, text);
}

static void WriteCurrent(LogLevel level, std::string_view text) {
    // Without an engine no filter applies, so debug lines are printed too.
    if (Engine::HasCurrent()) {
        Engine::Current().log.Write(level, text);
        return;
    }
    Log::Print(level, text);
}

void Log::Debug(std::string_view text) {
    WriteCurrent(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    WriteCurrent(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    WriteCurrent(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    WriteCurrent(LogLevel::Error, text);
}

} // namespace platform
