// Loads every scene, template and asset of a content folder and lists every fault.
#pragma once

#include <string>
#include <vector>

namespace platform {
class Engine;
class Scene;
} // namespace platform

class ContentChecker {
public:
    explicit ContentChecker(platform::Engine& engine) : engine(engine) {}
    // Each fault names the file and, where there is one, the line.
    std::vector<std::string> CheckAll();
    int FilesChecked() const { return files; }

private:
    void CheckScenes(std::vector<std::string>& faults);
    void CheckResources(std::vector<std::string>& faults);
    void CheckLookups(const platform::Scene& scene, const std::string& file,
                      std::vector<std::string>& faults);

    platform::Engine& engine;
    int files = 0;
};
