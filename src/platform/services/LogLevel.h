// Severity of a debug log line.
#pragma once

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

} // namespace platform
