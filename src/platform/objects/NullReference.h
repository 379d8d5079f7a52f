// Thrown when code reaches through an empty reference; the engine's guard catches it.
#pragma once

#include <stdexcept>

namespace platform {

class NullReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
