// How an engine is set up: where content and preferences live, the random seed.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct EngineOptions {
    std::string contentDir = "content";
    // Empty: preferences stay in memory.
    std::string prefsPath;
    std::uint64_t seed = 1;
    // Where built scenes are kept for the next start; empty: in memory only.
    std::string cacheDir;
    // What the build made of the content, read before the cache; empty: nothing cooked.
    std::string cookedDir;
};

} // namespace platform
