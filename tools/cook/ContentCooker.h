// Writes every scene and template of a content folder in the binary form the scene cache reads,
// each file named by its path below the content folder, so that the game reads it before its
// cache wherever it is installed.
#pragma once

#include <string>
#include <vector>

namespace platform {
class Engine;
} // namespace platform

class ContentCooker {
public:
    // The engine's content is what is cooked; its resources are cleared as each file is.
    explicit ContentCooker(platform::Engine& engine) : engine(engine) {}
    // Cooks into the folder; each fault names the file. Returns the number of files written.
    int CookAll(const std::string& out, std::vector<std::string>& faults);

private:
    platform::Engine& engine;
};
