// What an animator tells of the state it plays: which one, how long, and how far in.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct AnimatorStateInfo {
    std::string name;
    // Seconds one pass of the clip takes at the state's speed.
    float length = 0;
    // Passes of the clip so far: 0.5 halfway through the first, 2 after two loops.
    float normalizedTime = 0;
    bool loop = false;

    // False when no state plays.
    bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

} // namespace platform
