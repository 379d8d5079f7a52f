// A fault in a content file: what is wrong and on which line.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
public:
    // line is 1-based; 0 when no line applies.
    ContentError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

} // namespace platform
