// Every file the engine reads comes through here: a whole regular file of a bounded size.
// A folder, a FIFO, a device or a file too large is refused with the reason, never waited on or
// read without end; the file is opened close-on-exec, so no program the game starts holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Larger than any picture, sound, scene or cache file the game has.
constexpr std::uintmax_t readFileLimit = 64u << 20;

// The file's bytes, or nothing with the reason in `error` ("no such file", "a folder, not a
// file", ...).
std::optional<std::string> ReadFile(const std::string& file, std::string& error,
                                    std::uintmax_t limit = readFileLimit);

} // namespace platform
