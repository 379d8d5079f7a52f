// Severity of a debug log line.
#pragma once

namespace platform {

// Debug lines (service chatter) are hidden unless asked for.
enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

} // namespace platform
