// Saving what the game shows, for scripts and the --screenshot option.
#pragma once

#include <string>

namespace platform {

// Writes the last drawn frame as a PNG file; false, with an error logged, when no frame has
// been drawn or the file cannot be written.
bool SaveScreenshot(const std::string& file);

} // namespace platform
